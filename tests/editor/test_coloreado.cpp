// Colouring: the tokenizer, the keyword lists by file type, and colours set on a document's characters.
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "coloreado.h"
#include "estilos_prueba.h"
#include "ficheros_prueba.h"
#include "mensajero_grabador.h"
#include "palabras_reservadas.h"
#include "rutinas_internas.h"
#include "tokenizador_color.h"

using namespace editor;

using lista_tokens = QList<QPair<QString, int>>;
using prueba::escribir;

class test_coloreado : public QObject {
    Q_OBJECT

    static palabras_reservadas palabras_c() {
        palabras_reservadas p;
        p.anadir({"int", "char", "return", "if"});
        return p;
    }

    // A document holding `texto` whose characters all have the plain style of typed text.
    static void poner_texto(QTextDocument& d, const QString& texto) {
        d.clear();
        QTextCursor c(&d);
        c.insertText(texto, formato_de(estilo_color::plano));
    }

private slots:
    void tokenizador_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<lista_tokens>("esperados"); // text and 0-based end, as the token buffer holds them
        QTest::newRow("palabra, punto y coma, comentario")
            << "int x; // hola" << lista_tokens{{"int", 3}, {"x", 5}, {"// hola", 14}};
        QTest::newRow("barra entre letras") << "a/b" << lista_tokens{{"a", 1}, {"/b", 3}, {"b", 3}};
        QTest::newRow("barra al final de la linea") << "a/" << lista_tokens{{"a", 1}, {"/", 2}};
        QTest::newRow("/* pasa los blancos") << "/*  x" << lista_tokens{{"/*", 4}, {"x", 5}};
        QTest::newRow("/* no es comentario") << "/* int */" << lista_tokens{{"/*", 3}, {"int", 6}, {"/", 9}};
        QTest::newRow("// tras /* se pasa por alto") << "/* // a" << lista_tokens{{"/*", 6}, {"a", 7}};
        QTest::newRow("comentario sin CR, fin en el LF")
            << "x; // c\r\ny" << lista_tokens{{"x", 1}, {"// c", 8}, {"y", 10}};
        QTest::newRow("letra acentuada separa") << "añb" << lista_tokens{{"a", 1}, {"b", 3}};
        QTest::newRow("digitos y letras juntos") << "0x1F+b2" << lista_tokens{{"0x1F", 4}, {"b2", 7}};
        QTest::newRow("solo separadores") << " ;\t(\r\n" << lista_tokens{};
    }
    void tokenizador() {
        QFETCH(QString, texto);
        QFETCH(lista_tokens, esperados);
        separar_tokens(texto);
        lista_tokens obtenidos;
        for (int k = 1; k <= rutinas::num_tokens; ++k)
            obtenidos.append({rutinas::tokens[k], rutinas::fin_tokens[k]});
        QCOMPARE(obtenidos, esperados);
    }

    void rangos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("estilo"); // one letter a character: k keyword, c comment, . plain
        QTest::newRow("palabra clave y comentario") << "int x; // hola"
                                                    << "kkk....ccccccc";
        QTest::newRow("sin distinguir mayusculas") << "INT Int iNt"
                                                   << "kkk.kkk.kkk";
        QTest::newRow("parte de una palabra no cuenta") << "int1 printf"
                                                        << "...........";
        QTest::newRow("palabras dentro de /* */") << "/* int */"
                                                  << "...kkk...";
        QTest::newRow("comentario de un bloque sin su CR") << "x; // c\r\ny"
                                                           << "...cccc...";
        QTest::newRow("comentario al final del bloque") << "x; // c"
                                                        << "...cccc";
        QTest::newRow("comentario con LF solo") << "a//b\nif"
                                                << ".ccc.kk";
        QTest::newRow("comentario tras /* no se colorea") << "/* // int"
                                                          << "......kkk";
        QTest::newRow("letra espanola separa") << "intñint"
                                               << "kkk.kkk";
        // Strings and numbers are not told apart: a keyword in quotes is a keyword, "//" in quotes a comment.
        QTest::newRow("cadena y numero") << "s = \"int\"; 42"
                                         << ".....kkk.....";
        QTest::newRow("// dentro de una cadena") << "\"a//b\""
                                                 << "..cccc";
    }
    void rangos() {
        QFETCH(QString, texto);
        QFETCH(QString, estilo);
        QString obtenido(texto.size(), u'.');
        for (const rango_color& r : rangos_color(texto, palabras_c()))
            for (int i = r.inicio; i < r.inicio + r.longitud; ++i)
                obtenido[i] = r.estilo == estilo_color::palabra_clave ? u'k' : u'c';
        QCOMPARE(obtenido, estilo);
    }

    // A slash pair in a keyword list: the word after the slash is a token of its own and decides its letter.
    void barra_en_la_lista() {
        palabras_reservadas p;
        p.anadir({"/b"});
        auto estilo = [&](const QString& texto) {
            QString r(texto.size(), u'.');
            for (const rango_color& x : rangos_color(texto, p))
                r.replace(x.inicio, x.longitud, QString(x.longitud, u'k'));
            return r;
        };
        QCOMPARE(estilo("a/b"), QString(".k."));
        p.anadir({"b"});
        QCOMPARE(estilo("a/b"), QString(".kk"));
    }

    void tipos_de_fichero_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("palabras");
        const QStringList c{"int", "char"}, cpp{"class", "new", "int"}, asm_{"rts", "movea"};
        QTest::newRow(".ASM") << "/p/ARRANQUE.ASM" << asm_;
        QTest::newRow(".s: las tres listas") << "/p/crt0.s" << asm_ + cpp + c;
        QTest::newRow(".c") << "/p/main.c" << c;
        QTest::newRow(".C") << "/p/MAIN.C" << c;
        QTest::newRow(".cpp") << "/p/x.cpp" << cpp;
        QTest::newRow(".h: C y C++, duplicados incluidos") << "/p/defs.h" << c + cpp;
        QTest::newRow("script del enlazador") << "/p/MCF521x.ld" << QStringList{};
        QTest::newRow("registro de errores") << "/p/ERROR.LOG" << QStringList{};
    }
    void tipos_de_fichero() {
        QFETCH(QString, nombre);
        QFETCH(QStringList, palabras);
        QTemporaryDir tmp;
        escribir(tmp.filePath("palab_c.txt"), "int\r\n\r\n  char  \r\n");
        escribir(tmp.filePath("palab_c++.txt"), "class, \"new\"\nint\n");
        escribir(tmp.filePath("PALAB_ASM.TXT"), "rts\r\nmovea\r\n"); // found whatever its case
        plataforma::mensajero_grabador grabador;
        palabras_reservadas p;
        p.anadir({"viejo"});
        p.definir_tipo(nombre, tmp.path() + "/");
        QCOMPARE(p.l_p_reservadas(), palabras);
        QVERIFY(!p.es_palabra_clave(u"viejo"));
        QVERIFY(grabador.mostrados.isEmpty());
    }

    void lista_que_falta_no_anade_nada() {
        QTemporaryDir tmp;
        plataforma::mensajero_grabador grabador;
        palabras_reservadas p;
        p.definir_tipo("main.c", tmp.path() + "/");
        QVERIFY(p.l_p_reservadas().isEmpty());
        QVERIFY(grabador.mostrados.isEmpty());
        // With no keywords, "//" comments are still coloured.
        QTextDocument d;
        cargar_coloreado(d, "int a; // x", p);
        QCOMPARE(estilos(d), QString(".......cccc"));
    }

    void documento_entero_y_f5() {
        QTextDocument d;
        const QString texto = "int f(char c) // f\n{\n\n    return c; //x\n}";
        poner_texto(d, texto);
        colorear_documento(d, palabras_c());
        const QString esperado = "kkk...kkkk....cccc\n.\n\n....kkkkkk....ccc\n.";
        QCOMPARE(estilos(d), esperado);
        QCOMPARE(d.toPlainText(), texto);
        // A second pass (F5) changes neither a character nor a colour, and leaves nothing to undo.
        const int pasos = d.availableUndoSteps();
        colorear_documento(d, palabras_c());
        QCOMPARE(d.toPlainText(), texto);
        QCOMPARE(estilos(d), esperado);
        QCOMPARE(d.availableUndoSteps(), pasos);
        // The fast path of a load gives the same colours, with nothing to undo and unmodified.
        QTextDocument cargado;
        cargar_coloreado(cargado, texto, palabras_c());
        QCOMPARE(cargado.toPlainText(), texto);
        QCOMPARE(estilos(cargado), esperado);
        QVERIFY(!cargado.isUndoAvailable());
        QVERIFY(!cargado.isModified());
    }

    // A colouring joins the last edit: one undo takes back the edit with the colours it brought. With no edit
    // to join it leaves nothing to undo.
    void el_coloreado_se_une_a_la_ultima_edicion() {
        QTextDocument d;
        d.setPlainText("x");
        colorear_documento(d, palabras_c());
        QCOMPARE(estilos(d), QString("."));
        QVERIFY(!d.isUndoAvailable());
        QTextCursor c(&d);
        c.movePosition(QTextCursor::End);
        c.beginEditBlock();
        c.insertText(" int", formato_de(estilo_color::plano));
        c.endEditBlock();
        colorear_linea(d, 0, palabras_c());
        QCOMPARE(estilos(d), QString("..kkk"));
        d.undo();
        QCOMPARE(d.toPlainText(), QString("x"));
        QCOMPARE(estilos(d), QString("."));
        QVERIFY(!d.isUndoAvailable());
        d.redo();
        QCOMPARE(d.toPlainText(), QString("x int"));
        QCOMPARE(estilos(d), QString("..kkk"));
    }

    void una_linea_tras_editar() {
        QTextDocument d;
        cargar_coloreado(d, "int a;\nint b;\nint c;", palabras_c());
        QTextCursor c(&d);
        // Typed text is plain; a keyword turned into another word must lose its colour.
        c.setPosition(7 + 3);
        c.insertText("x if", formato_de(estilo_color::plano));
        QCOMPARE(estilos(d), QString("kkk...\nkkk.......\nkkk..."));
        colorear_linea(d, 1, palabras_c());
        QCOMPARE(d.toPlainText(), QString("int a;\nintx if b;\nint c;"));
        QCOMPARE(estilos(d), QString("kkk...\n.....kk...\nkkk..."));
        colorear_linea(d, 7, palabras_c()); // no such line: nothing happens
        colorear_linea(d, -1, palabras_c());
        QCOMPARE(estilos(d), QString("kkk...\n.....kk...\nkkk..."));
    }

    void pegado() {
        QTextDocument d;
        cargar_coloreado(d, "int a;\nb", palabras_c());
        QTextCursor c(&d);
        c.setPosition(7); // start of the last line
        insertar_coloreado(c, "x; // c\r\nif ", palabras_c());
        QCOMPARE(d.toPlainText(), QString("int a;\nx; // c\nif b"));
        QCOMPARE(estilos(d), QString("kkk...\n...cccc\nkk.."));
        // A pasted selection replaces what was selected.
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        insertar_coloreado(c, "char", palabras_c());
        QCOMPARE(d.toPlainText(), QString("char a;\nx; // c\nif b"));
        QCOMPARE(estilos(d).left(7), QString("kkkk..."));
        // Recolouring the lines of a range touches those lines only.
        poner_texto(d, "int a;\nint b;\nint c;");
        colorear_lineas_de(d, 8, 6, palabras_c());
        QCOMPARE(estilos(d), QString("......\nkkk...\nkkk..."));
    }
};

QTEST_MAIN(test_coloreado)
#include "test_coloreado.moc"
