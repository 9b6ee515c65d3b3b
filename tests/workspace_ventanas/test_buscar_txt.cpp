// The find and replace window "Buscar Texto" and "Buscar siguiente", on document windows of the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>

#include "frm_buscar_txt.h"
#include "principal_de_prueba.h"
#include "procesador.h"

using ventanas_editor::frm_buscar_txt;
using ventanas_editor::procesador;

namespace {

// The tests compare captured message text to this string, so it has to match the window's wording
// exactly, accents included. A press that finds nothing more expects it.
const QString sin_mas =
    QStringLiteral("No se encontraron mas coincidencias, se ha buscado en la región especificada");

} // namespace

// init gives each test a fresh main window w and cleanup closes it. mensajes records the messages
// shown, and the tests read their texts and titles.
class test_buscar_txt : public QObject, ventanas_ide::principal_de_prueba {
    Q_OBJECT

    procesador* documento(const QString& titulo, const QString& texto) {
        // Creates a document window over the main window, titled like a path and holding the given
        // text. It is never saved, so cleanup clears its si_cambio.
        auto* d = new procesador(*w);
        d->setWindowTitle(titulo);
        d->RTB->setPlainText(texto);
        d->mostrar();
        return d;
    }

    frm_buscar_txt* abrir(procesador* d, bool reemplazo, const QString& seleccion = QString()) {
        // The mode and the target window go into the main window's search state before mostrar
        // lays the window out from them. A window that is already open comes back unchanged, so
        // the mode only counts for a new one.
        w->busqueda().modo_reemplazo = reemplazo;
        w->busqueda().ventana_busqueda = d;
        return frm_buscar_txt::mostrar(*w, seleccion);
    }

    static int seleccion(procesador* d) {
        const QTextCursor c = d->RTB->textCursor();
        // Gives the start of the current selection, or -1 with nothing selected. That is the same
        // value the data rows use for a press that ends in the message.
        return c.hasSelection() ? c.selectionStart() : -1;
    }

private slots:
    // The documents here were never saved: a save they would ask for is cancelled.
    void init() { QVERIFY(abrir_principal()); }

    void cleanup() {
        // The find window is deleted before the main window closes. Every document is marked
        // unchanged so that its close asks nothing.
        if (frm_buscar_txt* f = frm_buscar_txt::abierto())
            delete f;
        for (procesador* d : w->documentos())
            d->si_cambio = false;
        cerrar_principal();
    }

    // Successive presses of "Buscar siguiente": where each one selects (-1: the message, and the next
    // search starts again at the top).
    void buscar_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<bool>("palabras");
        QTest::addColumn<bool>("mayusculas");
        QTest::addColumn<QList<int>>("posiciones");
        // Case is ignored here, so CONT matches inside contador at 4 and inside contar at 14 (int
        // contador; is 13 characters plus its line end). The third press shows the message, and
        // the fourth wraps back to 4.
        QTest::newRow("mayúsculas halla minúsculas dentro de palabras")
            << "int contador;\ncontar();"
            << "CONT" << false << false << QList<int>{4, 14, -1, 4};
        // With case matched, only the lower-case cont at 5 counts. After the message the search
        // wraps back to it.
        QTest::newRow("coincidir mayúsculas") << "Cont cont CONT"
                                              << "cont" << false << true << QList<int>{5, -1, 5};
        // Whole words skip contador, giving matches at 0 and 14 (cont, space, contador, space).
        // Then come the message and a wrap to 0.
        QTest::newRow("palabras completas") << "cont contador cont"
                                            << "cont" << true << false << QList<int>{0, 14, -1, 0};
        // The searched text is trimmed to a, which is found at 0 and 6. texto_buscado is checked
        // below to hold the trimmed text.
        QTest::newRow("blancos alrededor no cuentan") << "a  x  a"
                                                      << "  a " << false << false << QList<int>{0, 6, -1};
        QTest::newRow("sin coincidencias") << "abc"
                                           << "z" << false << false << QList<int>{-1, -1};
    }

    void buscar() {
        QFETCH(QString, texto);
        QFETCH(QString, buscado);
        QFETCH(bool, palabras);
        QFETCH(bool, mayusculas);
        QFETCH(QList<int>, posiciones);
        procesador* d = documento(QStringLiteral("/tmp/a.c"), texto);
        frm_buscar_txt* f = abrir(d, false);
        f->Check1->setChecked(palabras);
        f->Check2->setChecked(mayusculas);
        f->txt_para_busca->setEditText(buscado);
        for (int esperada : posiciones) {
            mensajes->limpiar();
            // The caret goes to the end before every press. A match found earlier in the text
            // therefore shows that the search goes on from the window's last match, not from the
            // caret.
            d->RTB->moveCursor(QTextCursor::End);
            f->btn_buscar->click();
            QCOMPARE(seleccion(d), esperada);
            QCOMPARE(mensajes->textos(), esperada < 0 ? QStringList{sin_mas} : QStringList());
            // Replace is on only while a press has just selected a match.
            QCOMPARE(f->btn_reemp->isEnabled(), esperada >= 0);
        }
        QCOMPARE(w->busqueda().texto_buscado, buscado.trimmed());
        QCOMPARE(f->txt_para_busca->count(), 1); // the same text searched again is listed once
    }

    // With ab, two presses select 0 and then 3. Changing the text to b restarts from the top, so b
    // is found at 1, and both texts stay in the history.
    void texto_nuevo_empieza_arriba() {
        procesador* d = documento(QStringLiteral("/tmp/a.c"), QStringLiteral("ab ab ab"));
        frm_buscar_txt* f = abrir(d, false, QStringLiteral("ab"));
        f->btn_buscar->click();
        f->btn_buscar->click();
        QCOMPARE(seleccion(d), 3);
        f->txt_para_busca->setEditText(QStringLiteral("b"));
        f->btn_buscar->click();
        QCOMPARE(seleccion(d), 1);
        QCOMPARE(f->txt_para_busca->count(), 2);
    }

    void reemplazar_solo_la_seleccion() {
        procesador* d = documento(QStringLiteral("/tmp/a.c"), QStringLiteral("uno dos uno"));
        frm_buscar_txt* f = abrir(d, true, QStringLiteral("uno"));
        f->txt_para_reemp->setEditText(QStringLiteral("tres"));
        // Replace stays disabled until a find selects uno at 0.
        QVERIFY(!f->btn_reemp->isEnabled());
        f->btn_buscar->click();
        f->btn_reemp->click();
        // Only the selected match is replaced: the later uno stays, and the selection is gone.
        QCOMPARE(d->RTB->toPlainText(), QStringLiteral("tres dos uno"));
        QCOMPARE(seleccion(d), -1);
        f->btn_reemp->click(); // nothing selected: nothing happens
        QCOMPARE(d->RTB->toPlainText(), QStringLiteral("tres dos uno"));
        QCOMPARE(f->txt_para_reemp->count(), 2); // every Replace adds to the history
        f->btn_buscar->click();
        // In tres dos uno, the uno that remains starts at 9.
        QCOMPARE(seleccion(d), 9);
    }

    void reemplazar_todos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<QString>("reemplazo");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("cuenta");
        // Inserted text is not searched again: each a becomes aa once, which gives 2 replacements.
        QTest::newRow("por uno más largo que lo contiene") << "a-a"
                                                           << "a"
                                                           << "aa"
                                                           << "aa-aa" << 2;
        // Matches do not overlap: xxxx holds two xx, and each becomes y.
        QTest::newRow("por uno más corto, seguidos") << "xxxx"
                                                     << "xx"
                                                     << "y"
                                                     << "yy" << 2;
        // Replace all ignores case here, so Var, var and VAR all become v.
        QTest::newRow("sin mayúsculas") << "Var var VAR"
                                        << "var"
                                        << "v"
                                        << "v v v" << 3;
        // With no match the text stays as it was, and the message still comes, with a count of 0.
        QTest::newRow("ninguna") << "abc"
                                 << "z"
                                 << "y"
                                 << "abc" << 0;
    }

    void reemplazar_todos() {
        QFETCH(QString, texto);
        QFETCH(QString, buscado);
        QFETCH(QString, reemplazo);
        QFETCH(QString, resultado);
        QFETCH(int, cuenta);
        procesador* d = documento(QStringLiteral("/tmp/a.c"), texto);
        frm_buscar_txt* f = abrir(d, true, buscado);
        f->txt_para_reemp->setEditText(reemplazo);
        f->btn_todos->click();
        QCOMPARE(d->RTB->toPlainText(), resultado);
        QCOMPARE(
            mensajes->textos(),
            QStringList{
                QStringLiteral("Se ha buscado en la región especificada, se han realizado  %1 sustituciones")
                    .arg(cuenta)});
        QCOMPARE(mensajes->mostrados.first().titulo, QStringLiteral("Terminó la sustitución"));
        QCOMPARE(f->txt_para_busca->count(), 0); // replace all leaves the search history alone
        QCOMPARE(f->txt_para_reemp->count(), 1);
    }

    void la_disposicion_se_elige_al_cargar() {
        procesador* d = documento(QStringLiteral("/tmp/a.c"), QStringLiteral("x"));
        frm_buscar_txt* f = abrir(d, false);
        QVERIFY(f->btn_todos->isHidden() && f->txt_para_reemp->isHidden());
        // Asking again in replace mode returns the same window, and it keeps the search layout.
        QCOMPARE(abrir(d, true), f);
        QVERIFY(f->btn_todos->isHidden());
        // The open find window is listed among the main window's windows under its title.
        QCOMPARE(w->busca_vent_act(QStringLiteral("Buscar Texto")) > 0, true);
        f->btn_salir->click();
        // The window goes through a deferred delete. Flushing those deletes lets abierto() return
        // null and the title leave the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frm_buscar_txt::abierto());
        QCOMPARE(w->busca_vent_act(QStringLiteral("Buscar Texto")), qint16(-1));
        f = abrir(d, true);
        // A window opened fresh in replace mode shows the replace controls, starts with Replace
        // disabled, and is more than 190 pixels high.
        QVERIFY(!f->btn_todos->isHidden() && !f->txt_para_reemp->isHidden() && !f->btn_reemp->isEnabled());
        QVERIFY(f->height() > 190);
    }

    // The searched window closed while another stays open: the search goes on in the active one, from the
    // top.
    void ventana_cerrada() {
        procesador* a = documento(QStringLiteral("/tmp/a.c"), QStringLiteral("zz hola"));
        frm_buscar_txt* f = abrir(a, false, QStringLiteral("hola"));
        f->btn_buscar->click();
        // hola starts at 3 in zz hola.
        QCOMPARE(seleccion(a), 3);
        procesador* b = documento(QStringLiteral("/tmp/b.c"), QStringLiteral("hola hola"));
        // Deleting the searched document empties ventana_busqueda with no call from the test.
        delete a;
        QVERIFY(!w->busqueda().ventana_busqueda);
        acceso(*w).ventanas().enfocar(b);
        // With no window to search, the press takes the active document b from its start. There is
        // no message, hola is found at 0, and b becomes the searched window.
        f->btn_buscar->click();
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(seleccion(b), 0);
        QCOMPARE(w->busqueda().ventana_busqueda.data(), b);
    }

    void buscar_siguiente_sin_la_ventana() {
        procesador* d = documento(QStringLiteral("/tmp/a.c"), QStringLiteral("Pa pa"));
        w->busqueda().ventana_busqueda = d;
        // The static call searches without opening the find window and returns true when it
        // selects a match. Case is ignored, so Pa at 0 counts, then pa at 3.
        QVERIFY(frm_buscar_txt::buscar_siguiente(*w, QStringLiteral("pa")));
        QCOMPARE(seleccion(d), 0);
        QVERIFY(frm_buscar_txt::buscar_siguiente(*w, QStringLiteral("pa")));
        QCOMPARE(seleccion(d), 3);
        // The third call finds nothing, returns false and shows the message titled Terminó la
        // búsqueda. The next call wraps to 0.
        QVERIFY(!frm_buscar_txt::buscar_siguiente(*w, QStringLiteral("pa")));
        QCOMPARE(mensajes->textos(), QStringList{sin_mas});
        QCOMPARE(mensajes->mostrados.first().titulo, QStringLiteral("Terminó la búsqueda"));
        QVERIFY(frm_buscar_txt::buscar_siguiente(*w, QStringLiteral("pa")));
        QCOMPARE(seleccion(d), 0);
        QVERIFY(!frm_buscar_txt::abierto());
    }
};

QTEST_MAIN(test_buscar_txt)
#include "test_buscar_txt.moc"
