// Zentaro's main road as the user walks it, with Qt's real message boxes and file dialog, in the program's
// own event loop, offscreen and under X with a window manager: "Abrir", the load's box, "Programar" and the
// check of what was programmed on the simulated adapter. Zentaro is still there at the end, and ends with
// "&Salir".
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "banco_simulador.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "frm_principal.h"
#include "proceso_simulador.h"
#include "servidor_x.h"
#include "ventanas_reales.h"

using ventanas_programador::frm_principal;

class test_camino_zentaro : public QObject {
    Q_OBJECT

    const programador::configuracion config = programador::configuracion::zentaro();
    const prueba::cajas_del_programa cajas{config.titulo_programa};

private slots:
    void cleanup() { plataforma::reiniciar_esperas_para_pruebas(); }

    void abrir_programar_verificar() {
        QTemporaryDir dir;
        const QString carpeta = dir.path() + QLatin1Char('/');
        proceso_simulador simulador;
        QVERIFY(simulador.iniciar(carpeta + "ezport", {"--flash", carpeta + "flash.bin"}));
        QVERIFY(prueba::escribir(carpeta + "SETTINGS.TXT", "\"57600\",\"n\",\"8\",\"1\"\r\n\"" +
                                                               (carpeta + "ezport").toUtf8() + "\"\r\n"));
        const QString s19 = imagen_srec_cat(dir.path(), datos_prueba(0x2000));

        // As Zentaro's main() starts it.
        frm_principal ventana(carpeta, config);
        plataforma::fijar_ventana_principal(&ventana);
        prueba::guion_ventanas guion;
        prueba::bucle_programa bucle;
        bucle.correr([&] {
            QVERIFY(ventana.Form_Load());
            ventana.show();
            QVERIFY(prueba::activa(&ventana));

            guion.dialogo_fichero(s19).caja(QStringLiteral("Ha terminado de cargar el archivo"),
                                            QStringLiteral("Aceptar"));
            QVERIFY(prueba::pulsar(prueba::boton(&ventana, QStringLiteral("Abrir"))));
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            QVERIFY2(prueba::bucle_programa::sigue(), "Zentaro terminó al cargar el archivo");

            guion.caja(QStringLiteral("¡Ha terminado de grabar!"), QStringLiteral("Aceptar"));
            QVERIFY(prueba::pulsar(prueba::boton(&ventana, QStringLiteral("Programar dispositivo"))));
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            guion.caja(QStringLiteral("El programa de la Flash ha sido verificado, está correcto"),
                       QStringLiteral("Aceptar"));
            QVERIFY(prueba::pulsar(prueba::boton(&ventana, QStringLiteral("Chequear lo Programado"))));
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));

            QVERIFY(prueba::bucle_programa::sigue());
            QVERIFY(ventana.isVisible());

            // Zentaro ends by its own rule: "&Salir".
            for (QAction* a : ventana.findChildren<QAction*>())
                if (a->text() == QStringLiteral("&Salir"))
                    a->trigger();
            QVERIFY(!prueba::bucle_programa::sigue());
        });
        QVERIFY2(guion.cumplido(0), qPrintable(guion.informe()));
    }
};

NORVESSA_MAIN_VENTANAS(test_camino_zentaro)
#include "test_camino_zentaro.moc"
