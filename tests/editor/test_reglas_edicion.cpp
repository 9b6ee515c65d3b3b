// The document window's editing rules on a text document edited as a text control edits it: commits, the undo
// steps of typing with the colouring they bring, typing over a selection, the modified state.
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "estilos_prueba.h"
#include "palabras_reservadas.h"
#include "reglas_edicion.h"
#include "teclas.h"

using namespace editor;

namespace {

// The document as the user sees it: its text and its colours as letters (estilos_prueba.h).
struct estado {
    QString texto;
    QString colores;
    bool operator==(const estado&) const = default;
};

char* toString(const estado& e) {
    return qstrdup(qPrintable(QStringLiteral("\"%1\" [%2]").arg(e.texto, e.colores)));
}

// A document with its editing rules, edited through a caret as the text control edits its document, and with
// each change of the user's handed to the rules with the keys that brought it, as the window hands it.
class documento_editado {
public:
    explicit documento_editado(const QString& texto) {
        reglas.cargar_texto(texto, true);
        QObject::connect(&reglas, &reglas_edicion::cambio_del_usuario, [this] {
            ++cambios_del_usuario;
            cambio();
        });
    }

    // One action of a script: "escribir TEXTO" (a typing run, a character a key), "atras" and "suprimir"
    // (Backspace, Delete), "intro", "arriba" (Up after the typing: it commits before the caret moves), "f5",
    // "todo" (the whole document coloured again after its index, as Save As and a font change do), "claves"
    // (the keywords of C from now on), "ir N" (the caret to N), "seleccionar DESDE HASTA".
    void hacer(const QString& accion) {
        const QString orden = accion.section(u' ', 0, 0);
        const QString resto = accion.section(u' ', 1);
        using clase = reglas_edicion::clase_edicion;
        if (orden == u"escribir") {
            for (const QChar c : resto)
                editar(clase::escritura, [&] { caret.insertText(c); });
        } else if (orden == u"atras") {
            editar(clase::borrado_atras, [&] { caret.deletePreviousChar(); });
        } else if (orden == u"suprimir") {
            editar(clase::borrado_adelante, [&] { caret.deleteChar(); });
        } else if (orden == u"intro") {
            codigo = tecla_intro;
            caracter = caracter_intro;
            caret.insertBlock();
        } else if (orden == u"arriba") {
            codigo = tecla_arriba;
            if (reglas.cambio_pendiente)
                cambio();
            caret.movePosition(QTextCursor::Up);
        } else if (orden == u"f5") {
            reglas.colorear_todo();
        } else if (orden == u"todo") {
            reglas.actual_todo(reglas.texto());
        } else if (orden == u"claves") {
            palabras.anadir({"int", "return"});
        } else if (orden == u"ir") {
            caret.setPosition(resto.toInt());
        } else if (orden == u"seleccionar") {
            caret.setPosition(resto.section(u' ', 0, 0).toInt());
            caret.setPosition(resto.section(u' ', 1, 1).toInt(), QTextCursor::KeepAnchor);
        } else {
            QFAIL(qPrintable(QStringLiteral("acción desconocida: ") + accion));
        }
    }
    void hacer(const QStringList& acciones) {
        for (const QString& a : acciones)
            hacer(a);
    }

    estado ahora() const { return {reglas.texto(), estilos(documento)}; }

    QTextDocument documento;
    palabras_reservadas palabras;
    reglas_edicion reglas{documento, palabras};
    QTextCursor caret{&documento};
    quint8 codigo = 0;   // key code of the last key
    quint8 caracter = 0; // character code of the last character typed
    int cambios_del_usuario = 0;

private:
    void cambio() {
        reglas.cambio(codigo, caracter, caret.blockNumber());
        codigo = caracter = 0;
    }
    void editar(reglas_edicion::clase_edicion clase, const std::function<void()>& tecla) {
        reglas.editar_en_un_paso(caret, clase, [&] {
            tecla();
            return caret;
        });
    }
};

} // namespace

Q_DECLARE_METATYPE(estado)

class test_reglas_edicion : public QObject {
    Q_OBJECT

private slots:
    // The colouring a commit or a recolouring brings belongs to the user's edit: one undo takes back the edit
    // with the colours it brought, and the colours alone are never a step. A run of typing, Backspace or
    // Delete at one place is one step.
    void deshacer_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("acciones");
        QTest::addColumn<estado>("tras");
        QTest::addColumn<QList<estado>>("al_deshacer"); // after each undo, until nothing is left to undo
        const QString texto = QStringLiteral("int a;\n// x\n");
        const estado cargado{texto, QStringLiteral("......\ncccc\n")};
        const estado escrito{QStringLiteral("int a; int\n// x\n"), QStringLiteral("..........\ncccc\n")};
        const estado escrito_y_coloreado{escrito.texto, QStringLiteral("kkk....kkk\ncccc\n")};
        QTest::newRow("Arriba") << texto << QStringList{"ir 6", "escribir  int", "claves", "arriba"}
                                << escrito_y_coloreado << QList<estado>{cargado};
        QTest::newRow("F5") << texto << QStringList{"ir 6", "escribir  int", "claves", "f5"}
                            << escrito_y_coloreado << QList<estado>{cargado};
        QTest::newRow("colorear todo (Guardar como, cambio de fuente)")
            << texto << QStringList{"ir 6", "escribir  int", "claves", "todo"} << escrito_y_coloreado
            << QList<estado>{cargado};
        QTest::newRow("Retroceso y F5")
            << texto << QStringList{"ir 6", "escribir  int", "claves", "atras", "atras", "f5"}
            << estado{"int a; i\n// x\n", "kkk.....\ncccc\n"} << QList<estado>{escrito, cargado};
        QTest::newRow("Suprimir y F5")
            << "int a;\n"
            << QStringList{"claves", "ir 3", "suprimir", "suprimir", "suprimir", "f5"}
            << estado{"int\n", "kkk\n"} << QList<estado>{{"int a;\n", "......\n"}};
        // Enter is a step of its own after the typing before it; the colouring it brings goes with it.
        QTest::newRow("Intro") << texto << QStringList{"ir 6", "escribir  int", "claves", "intro"}
                               << estado{"int a; int\n\n// x\n", "kkk....kkk\n\ncccc\n"}
                               << QList<estado>{escrito, cargado};
        // Typing over a selection is one step with the removal: the selected text comes back in its colours.
        QTest::newRow("escribir sobre una seleccion")
            << "// nota\nint x;\n"
            << QStringList{"claves", "f5", "seleccionar 3 7", "escribir int y"}
            << estado{"// int y\nint x;\n", "ccc.....\nkkk...\n"}
            << QList<estado>{{"// nota\nint x;\n", "ccccccc\nkkk...\n"}};
        // A run ends where the caret moves.
        QTest::newRow("el cursor movido corta el tramo")
            << texto << QStringList{"ir 6", "escribir  a", "ir 0", "escribir b"}
            << estado{"bint a; a\n// x\n", ".........\ncccc\n"}
            << QList<estado>{{"int a; a\n// x\n", "........\ncccc\n"}, cargado};
    }
    void deshacer() {
        QFETCH(QString, texto);
        QFETCH(QStringList, acciones);
        QFETCH(estado, tras);
        QFETCH(QList<estado>, al_deshacer);
        documento_editado d(texto);
        QVERIFY(!d.documento.isUndoAvailable());
        d.hacer(acciones);
        QCOMPARE(d.ahora(), tras);
        for (const estado& e : al_deshacer) {
            QVERIFY(d.documento.isUndoAvailable());
            d.documento.undo(&d.caret);
            QCOMPARE(d.ahora(), e);
        }
        QVERIFY(!d.documento.isUndoAvailable());
        // Redo brings back every step, the colours with them.
        while (d.documento.isRedoAvailable())
            d.documento.redo(&d.caret);
        QCOMPARE(d.ahora(), tras);
    }

    // Enter, and Up or Down after an uncommitted change, commit it: the index is rebuilt, the document is
    // modified, and one line is coloured (after Enter the line it ended, else the caret's). Typing, moving
    // along the line and F5 commit nothing.
    void confirmar_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("acciones");
        QTest::addColumn<QString>("colores");
        QTest::addColumn<QStringList>("lineas"); // the index
        QTest::addColumn<bool>("confirmado");
        QTest::newRow("escribir") << "x\nreturn\n"
                                  << QStringList{"claves", "ir 1", "escribir  int"} << ".....\n......\n"
                                  << QStringList{"x", "return", ""} << false;
        QTest::newRow("F5") << "x\nreturn\n"
                            << QStringList{"claves", "ir 1", "escribir  int", "f5"} << "..kkk\nkkkkkk\n"
                            << QStringList{"x", "return", ""} << false;
        QTest::newRow("Intro") << "x\nreturn\n"
                               << QStringList{"claves", "ir 1", "escribir  int", "intro"}
                               << "..kkk\n\n......\n"
                               << QStringList{"x int", "", "return", ""} << true;
        QTest::newRow("Intro al principio de una linea: la que termina")
            << "int\n"
            << QStringList{"claves", "ir 0", "intro"} << "\n...\n"
            << QStringList{"", "int", ""} << true;
        QTest::newRow("Arriba: la linea del cursor")
            << "x\nreturn\n"
            << QStringList{"claves", "ir 8", "escribir ;", "arriba"} << ".\nkkkkkk.\n"
            << QStringList{"x", "return;", ""} << true;
    }
    void confirmar() {
        QFETCH(QString, texto);
        QFETCH(QStringList, acciones);
        QFETCH(QString, colores);
        QFETCH(QStringList, lineas);
        QFETCH(bool, confirmado);
        documento_editado d(texto);
        QVERIFY(!d.reglas.modificado());
        d.hacer(acciones);
        QCOMPARE(estilos(d.documento), colores);
        QCOMPARE(d.reglas.indice.list_ver_linas, lineas);
        QCOMPARE(d.reglas.si_cambio, confirmado);
        QCOMPARE(d.reglas.cambio_pendiente, !confirmado);
        QVERIFY(d.reglas.modificado());
    }

    // Loads and colourings are no edits of the user's; what the user changes is, until it is saved, unless
    // the text is back to the one saved before anything was committed.
    void modificado() {
        documento_editado d(QStringLiteral("x\n"));
        d.hacer({"claves", "f5", "todo"});
        QCOMPARE(d.cambios_del_usuario, 0);
        QVERIFY(!d.reglas.modificado());
        d.hacer({"ir 1", "escribir a"});
        QCOMPARE(d.cambios_del_usuario, 1);
        QVERIFY(d.reglas.modificado());
        d.documento.undo(&d.caret);
        QVERIFY(!d.reglas.modificado());
        d.hacer({"escribir b", "intro"});
        QVERIFY(d.reglas.si_cambio);
        d.reglas.si_cambio = false;
        d.reglas.marcar_guardado();
        QVERIFY(!d.reglas.modificado());
        const int cambios = d.cambios_del_usuario;
        d.reglas.cargar_texto(QStringLiteral("int y;\n"), false);
        QCOMPARE(d.cambios_del_usuario, cambios);
        QVERIFY(!d.reglas.modificado());
        QVERIFY(!d.documento.isUndoAvailable());
        QCOMPARE(d.reglas.indice.list_ver_linas, (QStringList{"int y;", ""}));
    }

    // The loaders' first change rebuilds the index before anything else.
    void primera_vez_reconstruye_el_indice() {
        documento_editado d(QStringLiteral("a\n"));
        d.reglas.indice.list_ver_linas = QStringList{"viejo"};
        d.reglas.primera_vez = true;
        d.hacer({"ir 1", "escribir b"});
        QVERIFY(!d.reglas.primera_vez);
        QCOMPARE(d.reglas.indice.list_ver_linas, (QStringList{"ab", ""}));
        QVERIFY(!d.reglas.si_cambio);
    }
};

QTEST_MAIN(test_reglas_edicion)
#include "test_reglas_edicion.moc"
