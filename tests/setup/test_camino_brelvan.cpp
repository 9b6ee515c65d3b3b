// Brelvan's main road as the user walks it, with Qt's real message boxes, in the program's own event loop,
// offscreen and under X with a window manager: the four pages, then "Instalar" onto a drive C: that is a
// small disk. The first file does not fit: "Aceptar" goes on with the next file, "Cancelar" ends Brelvan.
#include <QApplication>
#include <QtTest>

#include "asistente_ventanas.h"
#include "disco_pequeno.h"
#include "ejecucion_prueba.h"
#include "raiz_prueba.h"
#include "servidor_x.h"
#include "ventanas_reales.h"

using ventanas_instalacion::asistente;

namespace {

// The page after `anterior`, once it is on screen; null when none came.
QWidget* siguiente_pagina(const asistente& a, const QWidget* anterior) {
    if (!QTest::qWaitFor([&] { return a.pagina() && a.pagina() != anterior; }, prueba::plazo_ventanas_ms))
        return nullptr;
    QWidget* p = a.pagina();
    return prueba::en_pantalla(p) ? p : nullptr;
}

} // namespace

class test_camino_brelvan : public QObject {
    Q_OBJECT

    const ritmo_instalacion_prueba ritmo{0.01};
    const prueba::cajas_del_programa cajas{QStringLiteral("Brelvan")};

private slots:
    void disco_lleno_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("Aceptar: el siguiente fichero") << QStringLiteral("Aceptar") << true;
        QTest::newRow("Cancelar: Brelvan termina") << QStringLiteral("Cancelar") << false;
    }
    void disco_lleno() {
        QFETCH(QString, boton);
        QFETCH(bool, sigue);
        raiz_prueba raiz;
        // The big file first: 256 KB on a disk of 64 KB.
        raiz.escribir("medio/GRANDE.BIN", QString(256 * 1024, QLatin1Char('x')));
        raiz.escribir("medio/PEQUENO.TXT", "p");
        const QStringList ide{"cabecera", "\"\",\"\",\"GRANDE.BIN\",\"256\"",
                              "\"\",\"\",\"PEQUENO.TXT\",\"1\""};
        raiz.escribir_lista("config_IDE.inf", ide);
        raiz.escribir_lista("config.inf", ide);
        raiz.escribir_lista("config_Cyg.inf", {"cabecera"});
        raiz.escribir_lista("system.inf", {"C:\\cygwin"});
        raiz.escribir_lista("system_var.inf", {});
        const prueba::disco_pequeno disco(raiz.raiz + "C", 64 * 1024);
        QVERIFY2(disco.montado(), qPrintable(disco.error()));
        const QString instalada = raiz.raiz + "C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA/";

        // As Brelvan's main() starts it.
        asistente pasos(instalacion::tipo_programa::instalador, raiz.medio());
        QObject::connect(&pasos, &asistente::terminar_programa, qApp, [] { QCoreApplication::exit(0); });
        prueba::guion_ventanas guion;
        prueba::bucle_programa bucle;
        bucle.correr([&] {
            pasos.empezar();
            QWidget* p = siguiente_pagina(pasos, nullptr);
            QVERIFY(p);
            for (const char* b : {"Continuar", "Aceptar", "Continuar", "btn_instalatodo"}) {
                QVERIFY2(prueba::pulsar(prueba::boton(p, b)), qPrintable(b));
                p = siguiente_pagina(pasos, p);
                QVERIFY2(p, qPrintable(b));
            }
            QCOMPARE(p->windowTitle(), QStringLiteral("NORVESSA, S.A. Instalador"));

            guion.caja(
                QStringLiteral("Ocurrió el siguiente error:  61 y el archivo : GRANDE.BIN no se ha podido "
                               "copiar. Presione ACEPTAR si desea continuar con la instalación o "
                               "CANCELAR para salir"),
                boton);
            QVERIFY(prueba::pulsar(prueba::boton(p, QStringLiteral("Instalar"))));
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            QVERIFY2(prueba::bucle_programa::sigue() == sigue,
                     sigue ? "Brelvan terminó tras «Aceptar»" : "Brelvan sigue tras «Cancelar»");
            QVERIFY(!QFileInfo::exists(instalada + "GRANDE.BIN"));
            QCOMPARE(QFileInfo::exists(instalada + "PEQUENO.TXT"), sigue);
            if (sigue) {
                QVERIFY(prueba::pulsar(prueba::boton(p, QStringLiteral("Salir")))); // no question
                QVERIFY(!prueba::bucle_programa::sigue());
            }
        });
        QVERIFY2(guion.cumplido(0), qPrintable(guion.informe()));
        // Nothing but the folders and what fitted was left on the small disk.
        QDirIterator restos(instalada, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        while (restos.hasNext())
            QCOMPARE(restos.next(), instalada + "PEQUENO.TXT");
    }
};

NORVESSA_MAIN_VENTANAS(test_camino_brelvan)
#include "test_camino_brelvan.moc"
