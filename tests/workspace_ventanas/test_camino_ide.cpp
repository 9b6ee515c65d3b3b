// The IDE's main road as the user walks it, with Qt's real message boxes and file dialog, offscreen and under
// X with a window manager: the splash clicked away, a source file opened from the toolbar, typing, the
// toolbar's save, typing again and Enter, and "Salir", which offers to save what was typed since; the keys
// that must not cost the user a text: Escape at the question of a closing document, Alt with a letter.
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "acceso_pruebas_mdiform.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "frm_buscar_txt.h"
#include "frm_presenta.h"
#include "procesador.h"
#include "servidor_x.h"
#include "teclas_ventanas.h"
#include "ventanas_reales.h"

using ventanas_ide::MDIform_ini;

class test_camino_ide : public QObject {
    Q_OBJECT

    const prueba::cajas_del_programa cajas{QStringLiteral("IDE")};

    // The start of every road: the splash, clicked away, then the main window, active.
    static void arrancar(MDIform_ini*& w) {
        const QPointer<ventanas_ide::frm_presenta> presentacion = new ventanas_ide::frm_presenta;
        presentacion->setAttribute(Qt::WA_DeleteOnClose);
        presentacion->show();
        // The user clicks the splash away; on a slow machine its three seconds may run out first, to the
        // same end.
        if (prueba::en_pantalla(presentacion))
            QVERIFY(prueba::pulsar(presentacion));
        QVERIFY(QTest::qWaitFor([] { return MDIform_ini::instancia(); }, prueba::plazo_ventanas_ms));
        w = MDIform_ini::instancia();
        QVERIFY(prueba::activa(w));
    }

    // The IDE started, and a source file with one line opened from the toolbar through the file dialog:
    // its document window, the active one.
    static void arrancar_y_abrir(prueba::guion_ventanas& guion, const QString& fichero, MDIform_ini*& w,
                                 ventanas_editor::procesador*& d) {
        QVERIFY(prueba::escribir(fichero, "int a;\r\n"));
        arrancar(w);
        if (QTest::currentTestFailed())
            return;
        guion.dialogo_fichero(fichero);
        QVERIFY(prueba::pulsar(acceso(*w).barra(1))); // "Abrir un fichero existente"
        QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        d = w->documento_activo();
        QVERIFY(d);
        QVERIFY(prueba::volver_a(w));
    }

private slots:
    // As the IDE's main() does.
    void initTestCase() { plataforma::alt_no_escribe(*qApp); }

    void cleanup() {
        delete MDIform_ini::instancia();
        plataforma::reiniciar_esperas_para_pruebas();
    }

    // A toolbar button takes no focus from the document: what the user types after a click on it goes on
    // into the text.
    void escribir_guardar_y_seguir_escribiendo() {
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("A.C"));
        prueba::guion_ventanas guion;
        prueba::bucle_programa().correr([&] {
            MDIform_ini* w = nullptr;
            ventanas_editor::procesador* d = nullptr;
            arrancar_y_abrir(guion, fichero, w, d);
            if (QTest::currentTestFailed())
                return;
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

    // Escape at the question of a closing document, and the window manager's close request, step back
    // from it: the question stays, and the document with its text; "Sí" then saves it.
    void escape_en_la_pregunta_no_pierde_el_texto() {
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("A.C"));
        QString pregunta;
        bool tras_escape = false;
        bool pedido = false;
        bool tras_cierre = false;
        QString texto_entonces;
        QPointer<ventanas_editor::procesador> d;
        prueba::guion_ventanas guion;
        prueba::bucle_programa().correr([&] {
            MDIform_ini* w = nullptr;
            ventanas_editor::procesador* abierto = nullptr;
            arrancar_y_abrir(guion, fichero, w, abierto);
            if (QTest::currentTestFailed())
                return;
            d = abierto;
            prueba::teclear(w, QStringLiteral("abc"), {Qt::Key_Return});
            guion.ventana<QMessageBox>(QStringLiteral("la pregunta al cerrar"), [&](QMessageBox& caja) {
                pregunta = caja.text();
                prueba::teclear(&caja, QString(), {Qt::Key_Escape});
                tras_escape = caja.isVisible();
                pedido = prueba::pedir_cierre(&caja);
                tras_cierre = caja.isVisible();
                texto_entonces = d ? d->RTB->toPlainText() : QString();
                prueba::pulsar(prueba::boton(&caja, QStringLiteral("Sí")));
            });
            d->marco()->close(); // the close button of the document's frame
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        });
        QCOMPARE(pregunta, QStringLiteral("Desea guardar el fichero antes de salir"));
        QVERIFY(tras_escape);
        QVERIFY2(pedido, "la petición de cierre no llegó a la pregunta");
        QVERIFY(tras_cierre);
        QCOMPARE(texto_entonces, QStringLiteral("int a;\nabc\n"));
        QVERIFY(!d);
        QCOMPARE(prueba::leer(fichero), QByteArray("int a;\r\nabc\r\n"));
    }

    // Alt with a letter that no menu takes types nothing, in a document or in a box of a window; the menu
    // keys go on working.
    void alt_con_letra_no_escribe() {
        prueba::bucle_programa().correr([&] {
            MDIform_ini* w = nullptr;
            arrancar(w);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(prueba::pulsar(acceso(*w).barra(0))); // "Crear un ficheronuevo"
            ventanas_editor::procesador* d = w->documento_activo();
            QVERIFY(d);
            QVERIFY(prueba::volver_a(w));
            const QString antes = d->RTB->toPlainText();
            QVERIFY(!d->modificado());
            QWindow* ventana = w->windowHandle();
            QTest::keyClick(ventana, Qt::Key_Y, Qt::AltModifier);
            QTest::keyClick(ventana, Qt::Key_Q, Qt::AltModifier);
            QCOMPARE(d->RTB->toPlainText(), antes);
            QVERIFY(!d->modificado());
            // The keys reach the document: a plain letter types.
            prueba::teclear(w, QStringLiteral("x"));
            QCOMPARE(d->RTB->toPlainText().remove(QLatin1Char('x')), antes);
            QCOMPARE(d->RTB->toPlainText().size(), antes.size() + 1);

            QTest::keyClick(ventana, Qt::Key_A, Qt::AltModifier);
            const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->title(), QStringLiteral("&Archivo"));
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());

            // The find window's box.
            QVERIFY(prueba::pulsar(acceso(*w).barra(6))); // "Buscar texto"
            ventanas_editor::frm_buscar_txt* buscar = ventanas_editor::frm_buscar_txt::abierto();
            QVERIFY(buscar);
            QVERIFY(prueba::activa(buscar));
            // It opens with the focus in the box of the text to find.
            const auto* caja = qobject_cast<QComboBox*>(QApplication::focusWidget());
            QVERIFY(caja && caja->isEditable() && caja->window() == buscar);
            prueba::teclear(buscar, QStringLiteral("ab"));
            QTest::keyClick(buscar->windowHandle(), Qt::Key_Y, Qt::AltModifier);
            QCOMPARE(caja->currentText(), QStringLiteral("ab"));
        });
    }
};

NORVESSA_MAIN_VENTANAS(test_camino_ide)
#include "test_camino_ide.moc"
