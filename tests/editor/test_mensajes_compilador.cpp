// The error log's compiler messages and the separator splitter of the log and include navigation.
#include <QtTest>

#include "mensajes_compilador.h"
#include "rutinas_internas.h"
#include "separador_palabras.h"

using namespace editor;

class test_mensajes_compilador : public QObject {
    Q_OBJECT

private slots:
    // A line that is no message yields no value, so its other columns go unused; a column of 0
    // means the message gave none.
    void mensajes_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<bool>("es_mensaje");
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("texto");
        // The drive letter's colon stays part of the file name and does not end it.
        QTest::newRow("gcc 2.95, ruta de Windows")
            << "C:\\DIR\\MAIN.C:12: parse error before `}'" << true << "C:\\DIR\\MAIN.C" << 12 << 0
            << "parse error before `}'";
        QTest::newRow("gcc 2.95, barras normales")
            << "C:/DIR/MAIN.C:12: warning: unused variable `x'" << true << "C:/DIR/MAIN.C" << 12 << 0
            << "warning: unused variable `x'";
        QTest::newRow("gcc 12, ruta nativa") << "/home/ana/p/main.c:7:5: error: 'x' undeclared" << true
                                             << "/home/ana/p/main.c" << 7 << 5 << "error: 'x' undeclared";
        // The trailing CR of a line from a CR LF log is dropped from the text.
        QTest::newRow("gcc 12, nombre relativo con CR")
            << "MAIN.C:3:1: warning: no newline\r" << true << "MAIN.C" << 3 << 1 << "warning: no newline";
        // A number following the line number with no colon after it is read as text, not as a
        // column.
        QTest::newRow("texto que empieza con un numero")
            << "a.c:4: 3 errores" << true << "a.c" << 4 << 0 << "3 errores";
        QTest::newRow("ruta con blancos")
            << "/tmp/mi proyecto/a.c:9:2: error: x" << true << "/tmp/mi proyecto/a.c" << 9 << 2 << "error: x";
        // An include chain line gives the file and line it names with empty text, without its
        // trailing colon or comma.
        QTest::newRow("incluido desde")
            << "In file included from /p/main.c:1:" << true << "/p/main.c" << 1 << 0 << "";
        QTest::newRow("incluido desde, continuacion")
            << "                 from /p/defs.h:2," << true << "/p/defs.h" << 2 << 0 << "";
        QTest::newRow("funcion sin linea") << "main.c: In function 'main':" << false << "" << 0 << 0 << "";
        QTest::newRow("enlazador")
            << "/usr/bin/m68k-linux-gnu-ld: main.o:(.text+0x8): undefined reference to `f'" << false << ""
            << 0 << 0 << "";
        QTest::newRow("collect2") << "collect2: error: ld returned 1 exit status" << false << "" << 0 << 0
                                  << "";
        QTest::newRow("linea 0") << "<built-in>:0: aviso" << false << "" << 0 << 0 << "";
        QTest::newRow("linea demasiado grande") << "a.c:99999999999: x" << false << "" << 0 << 0 << "";
        QTest::newRow("vacia") << "" << false << "" << 0 << 0 << "";
    }
    void mensajes() {
        QFETCH(QString, linea);
        QFETCH(bool, es_mensaje);
        QFETCH(QString, fichero);
        QFETCH(int, numero);
        QFETCH(int, columna);
        QFETCH(QString, texto);
        const auto m = leer_mensaje_compilador(linea);
        QCOMPARE(m.has_value(), es_mensaje);
        // Fields are compared only for lines read as messages.
        if (m)
            QCOMPARE(*m, (mensaje_compilador{fichero, numero, columna, texto}));
    }

    // campos_separados and separar_palabras must give the same fields: empty fields between
    // separators are dropped, signs around a field are trimmed, and a field that trimming empties
    // is kept as an empty string.
    void separar_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("separador");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("signos alrededor") << "(¿Qué?)"
                                          << ":" << QStringList{"Qué"};
        // QStringList{" "}.mid(1) is an empty list, since blanks, CR and LF alone make no field.
        QTest::newRow("solo separadores") << ":: :\r\n"
                                          << ":" << QStringList{" "}.mid(1);
        QTest::newRow("dos separadores seguidos") << "a::b"
                                                  << ":" << QStringList{"a", "b"};
        // Splitting on ":" also splits the path at the drive's colon, and the final "." and the
        // leading blank of the text are trimmed.
        QTest::newRow("mensaje del registro")
            << "C:\\DIR\\MAIN.C:12: parse error."
            << ":" << QStringList{"C", "\\DIR\\MAIN.C", "12", "parse error"};
        QTest::newRow("campo que la limpieza vacia") << "a:.:b"
                                                     << ":" << QStringList{"a", "", "b"};
        QTest::newRow("comillas") << "#include \"defs.h\""
                                  << "\"" << QStringList{"#include", "defs.h"};
    }
    void separar() {
        QFETCH(QString, texto);
        QFETCH(QString, separador);
        QFETCH(QStringList, campos);
        QCOMPARE(campos_separados(texto, separador[0]), campos);
        separar_palabras(texto, separador[0]);
        // separar_palabras leaves its fields in rutinas::tokens from index 1 to num_tokens, so
        // token k matches campos[k - 1].
        QCOMPARE(rutinas::num_tokens, campos.size());
        for (int k = 1; k <= rutinas::num_tokens; ++k)
            QCOMPARE(rutinas::tokens[k], campos[k - 1]);
    }

    // Only a preprocessor include with a non-empty quoted name yields a name. Blanks may come
    // before and after the "#", and a quoted string after the first one is ignored.
    void include_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("nombre"); // empty: nothing to open
        QTest::newRow("comillas") << "#include \"defs.h\""
                                  << "defs.h";
        QTest::newRow("blancos delante") << "   #  include \"defs.h\""
                                         << "defs.h";
        QTest::newRow("comentario detras") << "#include \"defs.h\" // \"otro\""
                                           << "defs.h";
        QTest::newRow("angulos") << "#include <stdio.h>"
                                 << "";
        QTest::newRow("sin comillas") << "#define X 1"
                                      << "";
        QTest::newRow("no es del preprocesador") << "x = \"a.h\";"
                                                 << "";
        QTest::newRow("comillas vacias") << "#include \"\""
                                         << "";
    }
    void include() {
        QFETCH(QString, linea);
        QFETCH(QString, nombre);
        const auto n = nombre_include(linea);
        QCOMPARE(n.value_or(QString()), nombre);
        // An empty expected name stands for no value, so an empty quoted name must give no value
        // rather than an empty string.
        QCOMPARE(n.has_value(), !nombre.isEmpty());
    }

    // barras_a_contrabarras turns the forward slashes of a path into backslashes, and
    // contiene_caracter finds no null QChar in "ab".
    void ayudantes() {
        QCOMPARE(barras_a_contrabarras(u"C:/DIR/a.c"), QString("C:\\DIR\\a.c"));
        QVERIFY(contiene_caracter(u"a<b", u'<'));
        QVERIFY(!contiene_caracter(u"ab", u'<'));
        QVERIFY(!contiene_caracter(u"ab", QChar()));
    }
};

QTEST_GUILESS_MAIN(test_mensajes_compilador)
#include "test_mensajes_compilador.moc"
