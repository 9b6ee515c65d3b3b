// Brelvan's main road as the user walks it, with Qt's real message boxes, in the program's own event loop,
// offscreen and under X with a window manager: the four pages, then "Instalar" onto a drive C: that is a
// small disk. The first file does not fit: "Aceptar" goes on with the next file and ends "Instalación
// Incompleta", "Cancelar" ends Brelvan. And the same pages walked with Enter alone.
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <functional>

#include "accesos_prueba.h"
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

// The lists of a medium whose IDE list holds the records `ide`, with no toolchain files.
void escribir_listas(const raiz_prueba& raiz, const QStringList& ide) {
    raiz.escribir_lista("config_IDE.inf", QStringList{"cabecera"} + ide);
    raiz.escribir_lista("config.inf", QStringList{"cabecera"} + ide);
    raiz.escribir_lista("config_Cyg.inf", {"cabecera"});
    raiz.escribir_lista("system.inf", {"C:\\cygwin"});
    raiz.escribir_lista("system_var.inf", {});
}

// Brelvan from the medium `medio` as its main() starts it, in the program's loop: `camino` goes on from the
// welcome page once it is on screen.
void brelvan(const QString& medio, const std::function<void(asistente& pasos, QWidget* pagina)>& camino) {
    asistente pasos(instalacion::tipo_programa::instalador, medio);
    QObject::connect(&pasos, &asistente::terminar_programa, qApp, [] { QCoreApplication::exit(0); });
    prueba::bucle_programa bucle;
    bucle.correr([&] {
        pasos.empezar();
        QWidget* p = siguiente_pagina(pasos, nullptr);
        QVERIFY(p);
        camino(pasos, p);
    });
}

const QString pregunta_salir =
    QStringLiteral("¿Está seguro de abandonar la instalación de IDE para coldfire de NORVESSA S.A.?");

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
        escribir_listas(raiz, {"\"\",\"\",\"GRANDE.BIN\",\"256\"", "\"\",\"\",\"PEQUENO.TXT\",\"1\""});
        // Entries for both files; the desktop one for the file that does not fit.
        raiz.escribir_lista("direct_acces.inf", {"\"P\",\"Grande\",\"\",\"GRANDE.BIN\",\"Norvessa\"",
                                                 "\"P\",\"Pequeno\",\"\",\"PEQUENO.TXT\",\"Norvessa\"",
                                                 "\"D\",\"\",\"\",\"GRANDE.BIN\",\"Grande\""});
        const prueba::disco_pequeno disco(raiz.raiz + "C", 64 * 1024);
        QVERIFY2(disco.montado(), qPrintable(disco.error()));
        const QString instalada = raiz.raiz + "C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA/";

        prueba::guion_ventanas guion;
        brelvan(raiz.medio(), [&](asistente& pasos, QWidget* p) {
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
                // A file was skipped: the run says so in red. No entry starts the file that is not there,
                // and the desktop, where only that file had one, is not asked about.
                const QLabel* linea = p->findChild<QLabel*>(QStringLiteral("txt_redactar_7"));
                QVERIFY(linea);
                QCOMPARE(linea->text(), QStringLiteral("Instalación Incompleta"));
                QCOMPARE(linea->palette().color(QPalette::WindowText), QColor(255, 0, 0));
                QVERIFY(
                    QFileInfo::exists(raiz.raiz + "home/.local/share/applications/Norvessa/Pequeno.desktop"));
                QVERIFY(
                    !QFileInfo::exists(raiz.raiz + "home/.local/share/applications/Norvessa/Grande.desktop"));
                QVERIFY(!QFileInfo::exists(raiz.raiz + "home/Desktop"));
                QCOMPARE(prueba::accesos_rotos(raiz.raiz + "home"), QStringList());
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

    // Enter alone walks Brelvan from its welcome page to the run window: each page opens with its forward
    // button holding the focus (the start page's picture button too, and "Instalar" in the run window).
    // Tab moves the focus on to "Salir", where Enter asks the exit question.
    void intro_recorre_las_paginas() {
        raiz_prueba raiz;
        raiz.escribir("medio/A.TXT", "a");
        escribir_listas(raiz, {"\"\",\"\",\"A.TXT\",\"1\""});
        prueba::guion_ventanas guion;
        brelvan(raiz.medio(), [&](asistente& pasos, QWidget* p) {
            QVERIFY(prueba::volver_a(p));
            QCOMPARE(QApplication::focusWidget(), prueba::boton(p, QStringLiteral("Continuar")));
            guion.caja(pregunta_salir, QStringLiteral("No"));
            prueba::teclear(p, QString(), {Qt::Key_Tab});
            QCOMPARE(QApplication::focusWidget(),
                     prueba::boton(p, QStringLiteral("Salir de la instalación")));
            prueba::teclear(p, QString(), {Qt::Key_Return});
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            QCOMPARE(pasos.pagina(), p);
            QVERIFY(prueba::volver_a(p));
            prueba::teclear(p, QString(), {Qt::Key_Backtab});

            for (const char* adelante : {"Continuar", "Aceptar", "Continuar", "btn_instalatodo"}) {
                QVERIFY2(prueba::volver_a(p), adelante);
                QVERIFY2(QApplication::focusWidget() == prueba::boton(p, QLatin1String(adelante)), adelante);
                prueba::teclear(p, QString(), {Qt::Key_Return});
                p = siguiente_pagina(pasos, p);
                QVERIFY2(p, adelante);
            }
            QCOMPARE(p->windowTitle(), QStringLiteral("NORVESSA, S.A. Instalador"));
            QVERIFY(prueba::volver_a(p));
            QCOMPARE(QApplication::focusWidget(), prueba::boton(p, QStringLiteral("Instalar")));
            QVERIFY(prueba::pulsar(prueba::boton(p, QStringLiteral("Salir"))));
        });
        QVERIFY2(guion.cumplido(0), qPrintable(guion.informe()));
    }
};

NORVESSA_MAIN_VENTANAS(test_camino_brelvan)
#include "test_camino_brelvan.moc"
