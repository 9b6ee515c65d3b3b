// The IDE's main road as the user walks it, with Qt's real message boxes and file dialog, offscreen and under
// X with a window manager: the splash clicked away, a source file opened from the toolbar, typing, the
// toolbar's save, typing again and Enter, and "Salir", which offers to save what was typed since.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "acceso_pruebas_mdiform.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "frm_presenta.h"
#include "procesador.h"
#include "servidor_x.h"
#include "ventanas_reales.h"

using ventanas_ide::MDIform_ini;

class test_camino_ide : public QObject {
    Q_OBJECT

    const prueba::cajas_del_programa cajas{QStringLiteral("IDE")};

private slots:
    void cleanup() {
        delete MDIform_ini::instancia();
        plataforma::reiniciar_esperas_para_pruebas();
    }

    // A toolbar button takes no focus from the document: what the user types after a click on it goes on
    // into the text.
    void escribir_guardar_y_seguir_escribiendo() {
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("A.C"));
        QVERIFY(prueba::escribir(fichero, "int a;\r\n"));
        prueba::guion_ventanas guion;
        guion.dialogo_fichero(fichero);
        prueba::bucle_programa bucle;
        bucle.correr([&] {
            const QPointer<ventanas_ide::frm_presenta> presentacion = new ventanas_ide::frm_presenta;
            presentacion->setAttribute(Qt::WA_DeleteOnClose);
            presentacion->show();
            // The user clicks the splash away; on a slow machine its three seconds may run out first, to the
            // same end.
            if (prueba::en_pantalla(presentacion))
                QVERIFY(prueba::pulsar(presentacion));
            QVERIFY(QTest::qWaitFor([] { return MDIform_ini::instancia(); }, prueba::plazo_ventanas_ms));
            MDIform_ini* w = MDIform_ini::instancia();
            QVERIFY(prueba::activa(w));

            QVERIFY(prueba::pulsar(acceso(*w).barra(1))); // "Abrir un fichero existente"
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            ventanas_editor::procesador* d = w->documento_activo();
            QVERIFY(d);
            QVERIFY(prueba::volver_a(w));
            prueba::teclear(w, QStringLiteral("abc"));
            QVERIFY(prueba::pulsar(acceso(*w).barra(2))); // "Guardar fichero activo"
            prueba::teclear(w, QStringLiteral("def"), {Qt::Key_Return});
            QVERIFY2(d->RTB->toPlainText().contains(QStringLiteral("abcdef\n")),
                     qPrintable(d->RTB->toPlainText()));
            const QByteArray guardado = prueba::leer(fichero);
            QVERIFY2(guardado.contains("abc") && !guardado.contains("def"), guardado.constData());

            // "Salir" offers the edits made since the save, and ends the program once they are saved.
            guion.caja(QStringLiteral("Desea guardar el fichero antes de salir"), QStringLiteral("Sí"));
            QVERIFY(prueba::pulsar(acceso(*w).barra(9)));
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            QVERIFY(!prueba::bucle_programa::sigue());
        });
        QVERIFY2(guion.cumplido(0), qPrintable(guion.informe()));
        QVERIFY2(prueba::leer(fichero).contains("abcdef\r\n"), prueba::leer(fichero).constData());
    }
};

NORVESSA_MAIN_VENTANAS(test_camino_ide)
#include "test_camino_ide.moc"
