// The line index: entries per line, what a rebuild reports as changed, and a position's line.
#include <QtTest>

#include "indice_lineas.h"

using namespace editor;

using lista_posiciones = QVector<int>;

// Each test builds its own indice_lineas from whole texts, except dame_n_linea, which is static
// and reads the raw text it is given.
class test_indice_lineas : public QObject {
    Q_OBJECT

private slots:
    // Each expected entry of list_posicion_ini is the 0-based position where the next line starts,
    // and the last line gets the text length plus one, as if a one-character end followed it. For
    // example, in "ab\r\nc" the line "ab" ends after CR LF at 4, and "c" gets 5 + 1 = 6.
    void reconstruir_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<lista_posiciones>("posiciones");
        QTest::newRow("una linea") << "ab" << QStringList{"ab"} << lista_posiciones{3};
        // A text ending in a line end has one more, empty line after it, whose entry is 4 + 1 = 5.
        QTest::newRow("CR LF final: linea vacia al final") << "ab\r\n"
                                                           << QStringList{"ab", ""} << lista_posiciones{4, 5};
        QTest::newRow("linea vacia en medio")
            << "a\r\n\r\nb" << QStringList{"a", "", "b"} << lista_posiciones{3, 5, 7};
        QTest::newRow("CR LF") << "ab\r\nc" << QStringList{"ab", "c"} << lista_posiciones{4, 6};
        // A document's own text ends its lines with LF alone: the last character is not dropped.
        QTest::newRow("LF solo") << "ab\nc" << QStringList{"ab", "c"} << lista_posiciones{3, 5};
        QTest::newRow("LF solo tras linea vacia")
            << "\n\nx" << QStringList{"", "", "x"} << lista_posiciones{1, 2, 4};
        // Only CR LF and LF split lines, so a lone CR stays in the line text and counts toward its
        // length: 3 + 1 = 4.
        QTest::newRow("CR suelto se queda en la linea")
            << "a\rb" << QStringList{"a\rb"} << lista_posiciones{4};
    }
    void reconstruir() {
        QFETCH(QString, texto);
        QFETCH(QStringList, lineas);
        QFETCH(lista_posiciones, posiciones);
        indice_lineas i;
        i.actual_cambios(u"uno\ndos\ntres\ncuatro\ncinco\nseis"); // a longer index first: it must shrink
        i.actual_cambios(texto);
        // list_ver_linas holds each line without its CR LF or LF, and its size must match the new
        // text rather than the six lines read before.
        QCOMPARE(i.list_ver_linas, lineas);
        QCOMPARE(i.list_posicion_ini, posiciones);
        QCOMPARE(i.numero_lineas(), lineas.size());
    }

    // An empty text reports no change through actual_cambios and keeps the old index, while
    // actual_todo rebuilds it as one empty line whose entry follows the length-plus-one rule: 0 +
    // 1 = 1.
    void texto_vacio() {
        indice_lineas i;
        i.actual_cambios(u"a\nb");
        QVERIFY(i.actual_cambios(u"").vacio());
        QCOMPARE(i.list_ver_linas, QStringList({"a", "b"})); // left as it was
        i.actual_todo(u"");
        QCOMPARE(i.list_ver_linas, QStringList({""}));
        QCOMPARE(i.list_posicion_ini, lista_posiciones({1}));
    }

    void lineas_tocadas_data() {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta_nueva");
        QTest::addColumn<int>("hasta_vieja");
        QTest::newRow("sin cambios") << "a\nb\nc"
                                     << "a\nb\nc" << 1 << 1 << 1;
        QTest::newRow("una linea cambiada") << "a\nb\nc"
                                            << "a\nX\nc" << 1 << 2 << 2;
        QTest::newRow("Intro en medio") << "a\nbc\nd"
                                        << "a\nb\nc\nd" << 1 << 3 << 2;
        QTest::newRow("linea borrada") << "a\nb\nc"
                                       << "a\nc" << 1 << 1 << 2;
        QTest::newRow("linea anadida al final") << "a\nb"
                                                << "a\nb\n"
                                                << 2 << 3 << 2;
        QTest::newRow("todo distinto") << "a\nb"
                                       << "x" << 0 << 1 << 2;
    }
    void lineas_tocadas() {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(int, desde);
        QFETCH(int, hasta_nueva);
        QFETCH(int, hasta_vieja);
        indice_lineas i;
        i.actual_cambios(antes);
        // The test method is also named lineas_tocadas, so the type must be named with its
        // namespace here.
        const editor::lineas_tocadas t = i.actual_cambios(despues);
        // Unchanged text is checked only as an empty report, so the numbers in the "sin cambios"
        // row are never compared.
        if (antes == despues)
            QVERIFY(t.vacio());
        else
            QCOMPARE(t, (editor::lineas_tocadas{desde, hasta_nueva, hasta_vieja}));
    }

    void dame_n_linea_data() {
        QTest::addColumn<int>("posicion");
        QTest::addColumn<int>("linea");
        // "ab", CR, LF, "cd", CR, LF, "e"
        QTest::newRow("inicio") << 0 << 0;
        QTest::newRow("justo antes del CR") << 2 << 0;
        QTest::newRow("entre CR y LF") << 3 << 0;
        QTest::newRow("tras el primer LF") << 4 << 1;
        QTest::newRow("ultima linea") << 8 << 2;
        QTest::newRow("fin del texto") << 9 << 2;
        QTest::newRow("pasado el fin") << 10 << 0;
        QTest::newRow("negativa") << -1 << 0;
    }
    void dame_n_linea() {
        QFETCH(int, posicion);
        QFETCH(int, linea);
        QCOMPARE(indice_lineas::dame_n_linea(u"ab\r\ncd\r\ne", posicion), linea);
    }

    void inicio_de_linea() {
        indice_lineas i;
        QCOMPARE(i.inicio_linea(0), 0);
        i.actual_cambios(u"ab\r\ncd\r\ne");
        QCOMPARE(i.inicio_linea(-3), 0);
        QCOMPARE(i.inicio_linea(0), 0);
        QCOMPARE(i.inicio_linea(1), 4);
        QCOMPARE(i.inicio_linea(2), 8);
        QCOMPARE(i.inicio_linea(3), -1); // no such line
    }
};

QTEST_GUILESS_MAIN(test_indice_lineas)
#include "test_indice_lineas.moc"
