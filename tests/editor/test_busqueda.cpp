// Find and replace: case, whole words, wrapping to the top, replace all, and the search state.
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "busqueda.h"
#include "coloreado.h"
#include "estilos_prueba.h"

using namespace editor;

// Table-driven checks of the plain-text search and replace functions, followed by the stateful
// search over a QTextDocument, where estado_busqueda carries the next start position between
// calls.
class test_busqueda : public QObject {
    Q_OBJECT

private slots:
    void buscar_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<int>("desde");
        QTest::addColumn<bool>("mayusculas");
        QTest::addColumn<bool>("completas");
        QTest::addColumn<int>("esperado");
        // Without case matching and without whole words, "CONT" is found inside "xcontador" at
        // index 1.
        QTest::newRow("mayusculas encuentran minusculas dentro de palabra")
            << "xcontador"
            << "CONT" << 0 << false << false << 1;
        QTest::newRow("acentos sin distinguir mayusculas") << "la ACCIÓN"
                                                           << "acción" << 0 << false << false << 3;
        QTest::newRow("desde despues de la primera") << "ab ab"
                                                     << "ab" << 1 << false << false << 3;
        QTest::newRow("coincidir mayusculas salta la otra") << "Ab ab"
                                                            << "ab" << 0 << true << false << 3;
        // "contar" at 0 and "cont_x" at 7 are rejected because a word character follows (the
        // underscore counts as one), so the first whole-word match is at 14.
        QTest::newRow("palabra completa salta la de dentro") << "contar cont_x cont"
                                                             << "cont" << 0 << false << true << 14;
        // '+' is not a word character, so "cont" at the very start counts as a whole word.
        QTest::newRow("palabra completa al principio") << "cont+1"
                                                       << "cont" << 0 << false << true << 0;
        QTest::newRow("no esta") << "abc"
                                 << "x" << 0 << false << false << -1;
        QTest::newRow("texto vacio no se busca") << "abc"
                                                 << "" << 0 << false << false << -1;
        // A start past the end (9 in a text of 3) returns -1 rather than failing.
        QTest::newRow("inicio pasado el final") << "abc"
                                                << "a" << 9 << false << false << -1;
        QTest::newRow("coincidencia que termina al final") << "abc"
                                                           << "c" << 2 << false << false << 2;
    }
    void buscar() {
        QFETCH(QString, texto);
        QFETCH(QString, buscado);
        QFETCH(int, desde);
        QFETCH(bool, mayusculas);
        QFETCH(bool, completas);
        QFETCH(int, esperado);
        QCOMPARE(buscar_texto(texto, buscado, desde, {mayusculas, completas}), esperado);
    }

    // After a match, inicio_busqueda moves to the end of that match (0 + 3 = 3). A failed search
    // resets it to 0, so the call after the failure wraps to the top.
    void vuelta_al_principio() {
        estado_busqueda e;
        const QString texto = "uno dos Uno";
        QCOMPARE(buscar_siguiente(e, texto, u"UNO"), 0);
        QCOMPARE(e.inicio_busqueda, 3);
        QCOMPARE(buscar_siguiente(e, texto, u"UNO"), 8);
        QCOMPARE(buscar_siguiente(e, texto, u"UNO"), -1); // the caller shows the message
        QCOMPARE(e.inicio_busqueda, 0);
        QCOMPARE(buscar_siguiente(e, texto, u"UNO"), 0); // and the next one starts at the top
    }

    void reemplazar_todos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<QString>("reemplazo");
        QTest::addColumn<bool>("completas");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("cuantas");
        QTest::addColumn<int>("inicio"); // inicio_busqueda afterwards
        // The row's inicio is the end of the last replacement in the new text: in "aa baa aa" the
        // last "aa" ends at 9. It is 0 when nothing was replaced.
        QTest::newRow("por uno mas largo que lo contiene") << "a ba a"
                                                           << "a"
                                                           << "aa" << false << "aa baa aa" << 3 << 9;
        // The scan is left to right and never overlaps: "xx" at 0 and at 2 are replaced, and the
        // fifth x is kept, giving "xxx" with the last replacement ending at 2.
        QTest::newRow("por uno mas corto, seguidas") << "xxxxx"
                                                     << "xx"
                                                     << "x" << false << "xxx" << 2 << 2;
        QTest::newRow("sin distinguir mayusculas") << "Ab aB"
                                                   << "ab"
                                                   << "c" << false << "c c" << 2 << 3;
        QTest::newRow("ninguna") << "abc"
                                 << "z"
                                 << "y" << false << "abc" << 0 << 0;
        QTest::newRow("por nada") << "a-b-c"
                                  << "-"
                                  << "" << false << "abc" << 2 << 2;
        QTest::newRow("solo palabras completas") << "i in int in"
                                                 << "in"
                                                 << "IN" << true << "i IN int IN" << 2 << 11;
        QTest::newRow("buscado vacio no hace nada") << "abc"
                                                    << ""
                                                    << "x" << false << "abc" << 0 << 0;
    }
    void reemplazar_todos() {
        QFETCH(QString, texto);
        QFETCH(QString, buscado);
        QFETCH(QString, reemplazo);
        QFETCH(bool, completas);
        QFETCH(QString, resultado);
        QFETCH(int, cuantas);
        QFETCH(int, inicio);
        const resultado_reemplazo r = editor::reemplazar_todos(texto, buscado, reemplazo, {false, completas});
        QCOMPARE(r.texto, resultado);
        QCOMPARE(r.sustituciones, cuantas);
        QCOMPARE(r.inicio_busqueda, inicio);

        // In a document: the same text, one undo step, plain replacements.
        QTextDocument d;
        // The whole text is inserted in the keyword format, so any plain-styled character
        // afterwards must come from a replacement.
        QTextCursor(&d).insertText(texto, formato_de(estilo_color::palabra_clave));
        estado_busqueda e;
        // Preset to a nonzero value to show that replace-all overwrites the start, even with the 0
        // of a row that has no matches.
        e.inicio_busqueda = 2;
        QCOMPARE(editor::reemplazar_todos(e, d, buscado, reemplazo, {false, completas}), cuantas);
        QCOMPARE(d.toPlainText(), resultado);
        QCOMPARE(e.inicio_busqueda, inicio);
        if (cuantas > 0) {
            // Each inserted character shows as '.' in estilos, so the dot count is matches ×
            // replacement length; for "por nada" that is 2 × 0.
            QCOMPARE(estilos(d).count(u'.'), cuantas * reemplazo.size());
            // A single undo restores the original text, which proves that all the replacements
            // form one undo step.
            d.undo();
            QCOMPARE(d.toPlainText(), texto);
        }
    }

    void en_documento() {
        QTextDocument d;
        // The search is case-insensitive across lines: the second match, "INT", is at 7, just
        // after the newline at 6.
        d.setPlainText("int a;\nINT b;");
        estado_busqueda e;
        QTextCursor c = buscar_siguiente(e, d, u"int");
        QCOMPARE(c.selectionStart(), 0);
        c = buscar_siguiente(e, d, u"int");
        QCOMPARE(c.selectionStart(), 7);
        QCOMPARE(c.selectedText(), QString("INT"));
        // Replace changes the selection only; the next match is found by the next search.
        QVERIFY(reemplazar_seleccion(c, "long"));
        QCOMPARE(d.toPlainText(), QString("int a;\nlong b;"));
        // The start stays at 7 + 3 = 10, the end of the replaced "INT", and is not moved for the
        // longer "long". From 10 only "g b;" is left, so the next search finds nothing.
        QCOMPARE(e.inicio_busqueda, 10);
        QVERIFY(buscar_siguiente(e, d, u"int").isNull());
        QTextCursor sin_seleccion(&d);
        // A cursor with no selection is refused and the document is unchanged.
        QVERIFY(!reemplazar_seleccion(sin_seleccion, "x"));
        QCOMPARE(d.toPlainText(), QString("int a;\nlong b;"));
    }

    void ventana_cerrada() {
        estado_busqueda e;
        // ventana_busqueda becomes null by itself when the object it points to is deleted.
        auto* ventana = new QObject;
        e.ventana_busqueda = ventana;
        delete ventana;
        QVERIFY(e.ventana_busqueda.isNull()); // a search then knows there is no window to search
    }

    void mensajes() {
        // The double space before the count is part of the expected text, so it must be kept.
        QCOMPARE(texto_sustituciones(0),
                 QString("Se ha buscado en la región especificada, se han realizado  0 sustituciones"));
        QCOMPARE(texto_sustituciones(12),
                 QString("Se ha buscado en la región especificada, se han realizado  12 sustituciones"));
        QCOMPARE(texto_sin_coincidencias(),
                 QString("No se encontraron mas coincidencias, se ha buscado en la región especificada"));
        QCOMPARE(titulo_fin_busqueda(), QString("Terminó la búsqueda"));
        QCOMPARE(titulo_fin_sustitucion(), QString("Terminó la sustitución"));
    }
};

QTEST_MAIN(test_busqueda)
#include "test_busqueda.moc"
