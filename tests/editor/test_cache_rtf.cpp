// The colour cache: RTF writer and reader, round trips and the faults that make a load fall back to text.
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "coloreado.h"
#include "documento_rtf.h"
#include "escritura_rtf.h"
#include "estilos_prueba.h"
#include "lectura_rtf.h"
#include "palabras_reservadas.h"

using namespace editor;

// Each writer/reader check goes through documento_rtf, which holds the text, styled runs (tramos),
// font name and size, between a QTextDocument and RTF bytes.
class test_cache_rtf : public QObject {
    Q_OBJECT

    static palabras_reservadas palabras_c() {
        // The three keywords that cargar_coloreado colours in these tests; any other word stays
        // plain.
        palabras_reservadas p;
        p.anadir({"int", "char", "return"});
        return p;
    }

private slots:
    void ida_y_vuelta_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("C con comentario") << "int main(void) // inicio\n{\n\treturn 0;\n}";
        QTest::newRow("acentos, ene y euro") << "char c = 'ñ'; // año, acción, 5 €";
        QTest::newRow("llaves y contrabarras") << "{ \"\\\\\" } // {\\par} \\u65?";
        QTest::newRow("fuera del plano basico") << "// 😀 𝄞 x";
        QTest::newRow("lineas vacias y final con salto") << "\n\nint a;\n\n";
        QTest::newRow("espacios al principio de linea") << "  int\n   x";
        QTest::newRow("caracteres de control") << "a\x0c"
                                                  "b\x01"
                                                  "c";
        QTest::newRow("documento vacio") << "";
    }
    void ida_y_vuelta() {
        QFETCH(QString, texto);
        QTextDocument original;
        original.setDefaultFont(QFont("Courier", 10));
        cargar_coloreado(original, texto, palabras_c());
        // documento_rtf::de must reproduce the document text exactly, empty text and control
        // characters included, before any RTF is written.
        const documento_rtf escrito = documento_rtf::de(original);
        QCOMPARE(escrito.texto, texto);
        const QByteArray rtf = escribir_rtf(escrito);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        for (char b : rtf)
            QVERIFY2(uchar(b) < 0x80, "the cache is 7-bit RTF");

        documento_rtf leido;
        // The round trip must keep the text, every run, the font name and the size 10 set as the
        // default font.
        QVERIFY(leer_rtf(rtf, leido));
        QCOMPARE(leido.texto, texto);
        QCOMPARE(leido.tramos, escrito.tramos);
        QCOMPARE(leido.fuente, QString("Courier"));
        QCOMPARE(leido.tamano, 10.0);

        QTextDocument vuelto;
        leido.poner_en(vuelto);
        QCOMPARE(vuelto.toPlainText(), original.toPlainText());
        QCOMPARE(estilos(vuelto), estilos(original));
        // poner_en leaves no undo history, so a loaded cache cannot be undone back to an empty
        // document.
        QVERIFY(!vuelto.isUndoAvailable());
    }

    // A font name with ';', braces and a non-ASCII letter must survive escaping, and a fractional
    // size of 10.5 must come back as 10.5.
    void fuente_con_nombre_raro() {
        documento_rtf d;
        d.anadir(u"x", qRgb(10, 20, 30), true);
        d.fuente = "Fuente; {rara} ñ";
        d.tamano = 10.5;
        documento_rtf leido;
        QVERIFY(leer_rtf(escribir_rtf(d), leido));
        QCOMPARE(leido.fuente, d.fuente);
        QCOMPARE(leido.tamano, 10.5);
        QCOMPARE(leido.tramos, d.tramos);
    }

    // A cache in the style other rich-text controls write: \'hh escapes, metadata groups, \uc0, \plain.
    void lector_tolerante_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("estilo");
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<double>("tamano");
        // \'f1 and \'80 are decoded through code page 1252 into the "ñ" and "€" of the expected
        // text, and \fs20 gives size 10 (\fs is in half points). The two NUL bytes after the final
        // brace are accepted.
        QTest::newRow("control enriquecido")
            << QByteArray(
                   "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 "
                   "Courier New;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green180\\blue0;}\r\n"
                   "{\\*\\generator Riched20 5.50.99.2050;}\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs20 int"
                   "\\cf0\\b0  x; \\cf2 // a\\'f1o \\'80\\cf0\\par\r\nb}\r\n") +
                   QByteArray(2, '\0')
            << "int x; // año €\nb"
            << "kkk....cccccccc\n."
            << "Courier New" << 10.0;
        // With no font table, the font name is empty and the size falls back to 12; \line becomes
        // a newline.
        QTest::newRow("sin tabla de fuentes ni colores")
            << QByteArray("{\\rtf1 hola\\line adios}") << "hola\nadios"
            << "....\n....."
            << "" << 12.0;
        QTest::newRow("\\uc0, \\plain, grupos anidados y simbolos")
            << QByteArray(
                   "{\\rtf1{\\fonttbl\\f0\\fnil Arial;\\f1 Courier;}{\\colortbl;\\red0\\green0\\blue255;}"
                   "{\\info{\\title x}}\\f1\\fs16\\uc0\\u241\\cf1\\b{\\b0 a}b\\plain\\~c\\tab\\{\\}\\\\}")
            << QString::fromUtf8("ñab\u00a0c\t{}\\") << ".?k......"
            << "Courier" << 8.0;
        // Each named symbol maps to its Unicode character; the unknown control word \desconocida
        // produces nothing.
        QTest::newRow("simbolos con nombre")
            << QByteArray("{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet"
                          "\\emspace\\enspace\\desconocida x}")
            << QString::fromUtf8("\u2014\u2013\u2018\u2019\u201c\u201d\u2022\u2003\u2002x") << ""
            << "" << 12.0;
        QTest::newRow("texto tras \\u con dos sustitutos")
            << QByteArray("{\\rtf1\\uc2\\u8364\\'80\\'80x\\uc1\\u-10179?\\u-8704?y}")
            << QString::fromUtf8("€x😀y") << ""
            << "" << 12.0;
    }
    void lector_tolerante() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, texto);
        QFETCH(QString, estilo);
        QFETCH(QString, fuente);
        QFETCH(double, tamano);
        documento_rtf d;
        QVERIFY(leer_rtf(rtf, d));
        QCOMPARE(d.texto, texto);
        QCOMPARE(d.fuente, fuente);
        QCOMPARE(d.tamano, tamano);
        // Rows with an empty estilo check only the text, font and size.
        if (!estilo.isEmpty()) {
            QTextDocument doc;
            d.poner_en(doc);
            QCOMPARE(estilos(doc), estilo);
        }
    }

    // Every row must make leer_rtf return false: malformed framing, bad escapes, references to
    // colour or font entries that do not exist, an oversized parameter, an unsupported code page,
    // deep nesting, and \bin asking for more bytes than remain.
    void fallos_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("vacio") << QByteArray();
        QTest::newRow("texto llano") << QByteArray("int x;\r\n");
        QTest::newRow("empieza con blancos") << QByteArray(" {\\rtf1 a}");
        QTest::newRow("sin cerrar") << QByteArray("{\\rtf1 abc");
        QTest::newRow("grupo interior sin cerrar") << QByteArray("{\\rtf1 {\\b abc}");
        QTest::newRow("llave de mas") << QByteArray("{\\rtf1 abc}}");
        QTest::newRow("datos tras el final") << QByteArray("{\\rtf1 abc} basura");
        QTest::newRow("escape hexadecimal malo") << QByteArray("{\\rtf1 \\'zz}");
        QTest::newRow("escape hexadecimal cortado") << QByteArray("{\\rtf1 \\'8");
        QTest::newRow("color que no esta en la tabla")
            << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}\\cf5 a}");
        QTest::newRow("color sin tabla") << QByteArray("{\\rtf1\\cf1 a}");
        QTest::newRow("fuente que no esta en la tabla") << QByteArray("{\\rtf1{\\fonttbl{\\f0 A;}}\\f3 a}");
        QTest::newRow("contrabarra al final") << QByteArray("{\\rtf1 a\\");
        QTest::newRow("parametro enorme") << QByteArray("{\\rtf1\\fs99999999999 a}");
        QTest::newRow("otra pagina de codigos") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'e0}");
        QTest::newRow("anidado sin fin")
            << QByteArray("{\\rtf1 ") + QByteArray(5000, '{') + QByteArray(5000, '}') + "}";
        QTest::newRow("binario mas largo que el fichero") << QByteArray("{\\rtf1 {\\*\\x\\bin999 ab}}");
    }
    void fallos() {
        QFETCH(QByteArray, rtf);
        documento_rtf d;
        // The target is filled first, so any partial write by a failing read would show up in the
        // text check.
        d.anadir(u"previo", qRgb(1, 2, 3), false);
        QVERIFY(!leer_rtf(rtf, d));
        QCOMPARE(d.texto, QString("previo")); // a failed read leaves the target untouched
    }

    void cache_cortada() {
        QTextDocument original;
        cargar_coloreado(original, "int a; // b\nchar c;", palabras_c());
        const QByteArray rtf = escribir_rtf(documento_rtf::de(original));
        documento_rtf d;
        for (int n = 0; n < rtf.size() - 3; ++n) // every cut before the closing brace fails
            QVERIFY2(!leer_rtf(rtf.left(n), d), qPrintable(QString::number(n)));
    }
};

QTEST_MAIN(test_cache_rtf)
#include "test_cache_rtf.moc"
