// A "SETTINGS.TXT" with a field missing or empty, as the user meets it in either programmer window, with
// Qt's real message boxes and file dialog, offscreen and under X with a window manager: the window's load and
// the serial settings dialog read it (the IDE's window says so each time, Zentaro says nothing), neither
// rewrites it, and the save that follows "Abrir" writes it whole again.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "banco_simulador.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "frm_cfg_pto_serial.h"
#include "frm_principal.h"
#include "proceso_simulador.h"
#include "servidor_x.h"
#include "ventanas_reales.h"

using ventanas_programador::frm_principal;

namespace {

QAction* entrada(const QWidget& ventana, const QString& texto) {
    for (QAction* a : ventana.findChildren<QAction*>())
        if (a->text() == texto)
            return a;
    return nullptr;
}

ventanas_programador::frm_cfg_pto_serial* dialogo_ajustes() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<ventanas_programador::frm_cfg_pto_serial*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class test_ajustes_incompletos : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { plataforma::reiniciar_esperas_para_pruebas(); }

    void leer_y_sanar_data() {
        QTest::addColumn<bool>("ide");
        QTest::newRow("zentaro") << false;
        QTest::newRow("ide") << true;
    }
    void leer_y_sanar() {
        QFETCH(bool, ide);
        const programador::configuracion config =
            ide ? programador::configuracion::ventana_ide() : programador::configuracion::zentaro();
        const prueba::cajas_del_programa cajas{config.titulo_programa};
        QTemporaryDir dir;
        const QString carpeta = dir.path() + QLatin1Char('/');
        proceso_simulador simulador;
        QVERIFY(simulador.iniciar(carpeta + "ezport"));
        // The stop bits written back empty by an earlier save, and a blank line before the port.
        const QByteArray enlace = (carpeta + "ezport").toUtf8();
        const QByteArray danado = "\"9600\",\"n\",\"8\",\"\"\r\n\r\n\"" + enlace + "\"\r\n";
        QVERIFY(prueba::escribir(carpeta + "SETTINGS.TXT", danado));
        const QString s19 = imagen_srec_cat(dir.path(), datos_prueba(0x100));
        const QString aviso = QStringLiteral("Se ha producido un error:  62, al leer el fichero: "
                                             "SETTINGS.TXT, es posible que los datos no sean "
                                             "válidos o existan lineas en blanco");

        frm_principal ventana(carpeta, config);
        plataforma::fijar_ventana_principal(&ventana);
        prueba::guion_ventanas guion;
        prueba::bucle_programa().correr([&] {
            if (ide)
                guion.caja(aviso, QStringLiteral("Aceptar"));
            QVERIFY(ventana.Form_Load());
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            ventana.show();
            QVERIFY(prueba::activa(&ventana));

            // The settings dialog reads the file again.
            if (ide)
                guion.caja(aviso, QStringLiteral("Aceptar"));
            QAction* puerto_serial = entrada(ventana, QStringLiteral("Puerto Serial"));
            QVERIFY(puerto_serial);
            puerto_serial->trigger();
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            auto* dialogo = dialogo_ajustes();
            QVERIFY(dialogo);
            QVERIFY(prueba::en_pantalla(dialogo));
            QVERIFY(prueba::pulsar(prueba::boton(dialogo, QStringLiteral("Salir"))));
            QVERIFY(prueba::volver_a(&ventana));
            QCOMPARE(prueba::leer(carpeta + "SETTINGS.TXT"), danado);

            // "Abrir" saves the settings before the load: the file is whole again.
            guion.dialogo_fichero(s19).caja(config.texto_fin_carga, QStringLiteral("Aceptar"));
            QVERIFY(prueba::pulsar(prueba::boton(&ventana, QStringLiteral("Abrir"))));
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            QCOMPARE(prueba::leer(carpeta + "SETTINGS.TXT"),
                     "\"9600\",\"n\",\"8\",\"1\"\r\n\"" + enlace + "\"\r\n");
            QVERIFY(prueba::bucle_programa::sigue());
        });
        QVERIFY2(guion.cumplido(0), qPrintable(guion.informe()));
    }
};

NORVESSA_MAIN_VENTANAS(test_ajustes_incompletos)
#include "test_ajustes_incompletos.moc"
