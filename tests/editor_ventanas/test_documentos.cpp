// Document windows with real files: opening, colouring, commits, saving with the colour cache, closing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "acceso_pruebas_mdiform.h"
#include "documento_rtf.h"
#include "escritura_rtf.h"
#include "esperas.h"
#include "estilos_prueba.h"
#include "ficheros_prueba.h"
#include "limite_tamano.h"
#include "mensajero_grabador.h"
#include "procesador.h"

using plataforma::respuesta_mensaje;
using prueba::escribir;
using prueba::leer;
using ventanas_editor::procesador;
using ventanas_ide::MDIform_ini;
using entrada_menu = ventanas_ide::marco_principal::entrada;

namespace {

// Opening in Append mode leaves the content as it is and still gives the writable handle that
// setFileTime needs. A failed QVERIFY here returns from this helper only, with the test already
// marked as failed.
void fechar(const QString& ruta, const QDateTime& fecha) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::Append));
    QVERIFY(f.setFileTime(fecha, QFileDevice::FileModificationTime));
}

// Colour and weight of the character at `posicion` of a document window.
struct aspecto_caracter {
    QColor color;
    bool negrita;
};
// A QTextCursor reports the format of the character before its position, so the cursor goes one
// past `posicion`: position 0 is read with the cursor at 1. A foreground with no brush counts as
// black, and any weight from DemiBold up counts as bold.
aspecto_caracter aspecto(procesador* w, int posicion) {
    QTextCursor c(w->RTB->document());
    c.setPosition(posicion + 1);
    const QTextCharFormat f = c.charFormat();
    const QColor color = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
    return {color, f.fontWeight() >= QFont::DemiBold};
}

// Whether the character at `posicion` is drawn bold: its format over the document's font.
bool se_ve_negrita(procesador* w, int posicion) {
    QTextCursor c(w->RTB->document());
    c.setPosition(posicion + 1);
    // resolve fills the format's unset properties from the document's default font, so QFontInfo
    // reports the font actually matched for drawing, not just the weight written in the format.
    return QFontInfo(c.charFormat().font().resolve(w->RTB->document()->defaultFont())).bold();
}

// The colours the colouring is compared against: blue for keywords, green for comments, black for
// plain text. Red appears only in the cache test, where a hand-made cache paints a character that
// a fresh colouring never would.
const QColor azul(0, 0, 255);
const QColor verde(0, 180, 0);
const QColor negro(0, 0, 0);
const QColor rojo(255, 0, 0);

} // namespace

// init gives each test a fresh temporary folder, message recorder and main window, and cleanup
// drops them again. The file dialog is replaced by a callback, so the dialog's answers come from
// rutas_dialogo and no real dialog opens.
class test_documentos : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MDIform_ini> principal;
    // Catches the message boxes the program shows and answers them from its respuestas list, so
    // tests can check the texts, titles, styles and buttons without a user.
    std::unique_ptr<plataforma::mensajero_grabador> mensajes;
    QStringList rutas_dialogo; // answers of the Open/Save dialogs, front first ("" = cancel)
    QStringList dialogos;      // names proposed to the dialogs

    // A plain '/' join, so names with folders such as "prog/palab_c.txt" or "sub/main.c" land
    // inside the temporary folder.
    QString ruta(const QString& nombre) const { return dir->path() + QLatin1Char('/') + nombre; }

    procesador* abrir(const QString& nombre) {
        principal->abre_este_fichero(ruta(nombre), 1);
        return principal->documento_activo();
    }

    // Typed as the keyboard sends it, non-ASCII characters included.
    void teclear(procesador* w, const QString& texto) {
        for (const QChar c : texto) {
            // For ASCII characters, Qt's key code is the character code of the upper-case letter,
            // so 'i' is sent as Key_I. Non-ASCII characters get Key_unknown and travel only in the
            // event's text.
            const int tecla = c.unicode() < 128 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
            QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
            // Press and release go to the editor widget at once through sendEvent, which reaches
            // the widget whether or not it has focus.
            QApplication::sendEvent(w->RTB, &pulsada);
            QApplication::sendEvent(w->RTB, &soltada);
        }
    }
    // keyClick sends a press and a release of a named key, with no modifiers unless they are
    // given.
    void pulsar(procesador* w, Qt::Key tecla) { QTest::keyClick(w->RTB, tecla); }
    // Ctrl+Z goes in as a key event, so undo takes the same path as a user's keystroke and not a
    // direct call on the document.
    void deshacer(procesador* w) { QTest::keyClick(w->RTB, Qt::Key_Z, Qt::ControlModifier); }
    // F5 as the document window's key handler receives it (the main window's shortcut is another matter).
    void f5(procesador* w) {
        // No event text is given, as for a function key.
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(w->RTB, &pulsada);
        QApplication::sendEvent(w->RTB, &soltada);
    }
    // The colours of the document, one letter a character: "k" keyword, "c" comment, "." plain.
    static QString colores(procesador* w) { return estilos(*w->RTB->document()); }
    // An open project "p.nvp" with no members yet, in the test folder.
    void abrir_proyecto_vacio() {
        // The empty project file has to exist before it can be opened; the tests that use it then
        // add members through the panel.
        escribir(ruta("p.nvp"), "");
        QVERIFY(acceso(*principal).proyecto().abrir(ruta("p.nvp")));
    }
    // characterCount counts one more than the last caret position, because it includes the
    // document's final paragraph separator.
    void ir_al_final(procesador* w) { w->poner_cursor(w->RTB->document()->characterCount()); }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QDir(dir->path()).mkdir(QStringLiteral("prog"));
        // The keyword lists live in the program folder the project points to, and are written with
        // CR LF as the files on disk hold them. The tests rely on "int" and "return" being C
        // keywords and on "move" being an assembler one.
        escribir(ruta("prog/palab_c.txt"), "int\r\nreturn\r\n");
        escribir(ruta("prog/palab_c++.txt"), "class\r\n");
        escribir(ruta("prog/palab_asm.txt"), "move\r\n");
        mensajes = std::make_unique<plataforma::mensajero_grabador>();
        principal = std::make_unique<MDIform_ini>();
        // The project points at prog/, where the keyword files were just written.
        acceso(*principal).proyecto() = proyecto_actual(ruta("prog/"));
        rutas_dialogo.clear();
        dialogos.clear();
        // Each call records the name proposed and consumes one scripted answer, so a test can see
        // that the dialog was shown by finding rutas_dialogo empty.
        acceso(*principal).documentos().dialogo_ficheros = [this](bool, const QString& propuesto) {
            dialogos.append(propuesto);
            return rutas_dialogo.isEmpty() ? QString() : rutas_dialogo.takeFirst();
        };
        // The window is shown because later tests click at cursor rectangles and compare viewport
        // rectangles.
        principal->show();
    }

    void cleanup() {
        // The windows go without their prompts, as when the program ends.
        for (procesador* d : principal->documentos())
            d->descargar_sin_preguntar();
        // The main window goes before the recorder and the folder, so it can still reach both
        // while it is being destroyed.
        principal.reset();
        mensajes.reset();
        dir.reset();
    }

    // The file's extension picks the keyword list. Upper-case "A.H" is still C. ".S" colours both
    // "int" and "move". A .txt file gets only its comments coloured.
    void carga_colorea_por_tipo_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QColor>("color_int");
        QTest::addColumn<QColor>("color_move");
        QTest::newRow("C") << "a.c" << azul << negro;
        QTest::newRow("cabecera en mayusculas") << "A.H" << azul << negro;
        QTest::newRow("ensamblador .S") << "a.S" << azul << azul;
        QTest::newRow("texto: solo comentarios") << "a.txt" << negro << negro;
    }
    void carga_colorea_por_tipo() {
        QFETCH(QString, nombre);
        QFETCH(QColor, color_int);
        QFETCH(QColor, color_move);
        // After loading, the CR LF pair becomes one line end, so "move" starts at 15. The comment
        // runs from 7 to 13, and 4 is the plain "x".
        escribir(ruta(nombre), "int x; // hola\r\nmove\r\n");
        procesador* w = abrir(nombre);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), ruta(nombre));
        QCOMPARE(aspecto(w, 0).color, color_int);
        // Bold goes with the keyword colour, so only the rows where "int" is blue expect it bold.
        QCOMPARE(aspecto(w, 0).negrita, color_int == azul);
        QCOMPARE(aspecto(w, 4).color, negro);
        QCOMPARE(aspecto(w, 7).color, verde);
        QCOMPARE(aspecto(w, 13).color, verde);
        QCOMPARE(aspecto(w, 15).color, color_move);
        // The index holds one entry per line, plus an empty last entry for the text after the
        // final line end.
        QCOMPARE(w->list_ver_linas, (QStringList{"int x; // hola", "move", ""}));
        QVERIFY(!w->si_cambio);
        QVERIFY(!w->modificado());
    }

    void commit_con_enter_colorea_la_linea() {
        escribir(ruta("a.c"), "x\r\n");
        procesador* w = abrir("a.c");
        // Caret after the "x", so the typed text makes "x int" and position 2 is the typed "i".
        w->poner_cursor(1);
        teclear(w, " int");
        // Typing, and moving along the line, commit nothing: the word stays plain and the flag down, but the
        // text is modified and the change waits for its commit.
        pulsar(w, Qt::Key_Left);
        pulsar(w, Qt::Key_Right);
        QCOMPARE(aspecto(w, 2).color, negro);
        QVERIFY(!w->si_cambio);
        QVERIFY(w->edicion_.cambio_pendiente);
        QVERIFY(w->modificado());
        pulsar(w, Qt::Key_Return);
        QVERIFY(!w->edicion_.cambio_pendiente);
        // The file's one line end plus the Enter give two line ends, and after the commit the
        // index has three entries.
        QCOMPARE(w->texto(), QStringLiteral("x int\n\n"));
        QCOMPARE(aspecto(w, 2).color, azul);
        QVERIFY(w->si_cambio);
        QCOMPARE(w->list_ver_linas, (QStringList{"x int", "", ""}));
        // The caret now sits on the new second line, and the label follows it.
        QCOMPARE(acceso(*principal).n_linea()->text(), QStringLiteral("Número Línea: 2"));
        // Up after an uncommitted change colours the caret's line before the caret moves.
        teclear(w, "return");
        // "return" is typed on the empty second line, which starts at 6, after "x int" and its
        // line end.
        pulsar(w, Qt::Key_Up);
        QCOMPARE(aspecto(w, 6).color, azul);
        QCOMPARE(acceso(*principal).n_linea()->text(), QStringLiteral("Número Línea: 1"));
    }

    // The keys with work of their own, pressed as the keyboard sends them after an uncommitted word: both
    // Enters commit and colour the line they end; F5 colours the whole document and commits nothing.
    void intro_y_f5_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QString>("texto"); // of the key event
        QTest::addColumn<QString>("documento");
        QTest::addColumn<bool>("confirmado");
        // Each row gives the event text a real keyboard sends. The keypad Enter carries
        // KeypadModifier and "\r". F5 has no text and adds no line.
        QTest::newRow("Intro") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r"
                               << "x int\n\nreturn\n"
                               << true;
        QTest::newRow("Intro del teclado numérico") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r"
                                                    << "x int\n\nreturn\n"
                                                    << true;
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << ""
                            << "x int\nreturn\n"
                            << false;
    }
    void intro_y_f5() {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(QString, texto);
        QFETCH(QString, documento);
        QFETCH(bool, confirmado);
        // "return" sits on the second line and is coloured by the load, so it shows whether F5
        // colours the whole document.
        escribir(ruta("a.c"), "x\r\nreturn\r\n");
        procesador* w = abrir("a.c");
        w->poner_cursor(1);
        teclear(w, " int");
        // "return" was coloured at the load; the word typed since is plain.
        QCOMPARE(aspecto(w, 2).color, negro);
        QVERIFY(!w->si_cambio);
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::KeyboardModifiers(modificadores), texto);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::KeyboardModifiers(modificadores), texto);
        QApplication::sendEvent(w->RTB, &pulsada);
        QApplication::sendEvent(w->RTB, &soltada);
        QCOMPARE(w->texto(), documento);
        // For Enter only the ended line is coloured; for F5 the whole document is. Either way the
        // typed word ends up blue and bold.
        QCOMPARE(aspecto(w, 2).color, azul);
        QVERIFY(aspecto(w, 2).negrita);
        // indexOf is taken in the expected text, so the position of "return" takes in the extra
        // line that Enter adds.
        QCOMPARE(aspecto(w, documento.indexOf(QStringLiteral("return"))).color, azul);
        QCOMPARE(w->si_cambio, confirmado);
        QCOMPARE(w->edicion_.cambio_pendiente, !confirmado);
        // The index and the line label change only on a commit, so they are checked only for the
        // Enter rows.
        if (confirmado) {
            QCOMPARE(w->list_ver_linas, (QStringList{"x int", "", "return", ""}));
            QCOMPARE(acceso(*principal).n_linea()->text(), QStringLiteral("Número Línea: 2"));
        }
    }

    // The window hands its typing keys to the editing rules as one run: one Ctrl+Z takes back the run with
    // the colours its commit brought, and leaves the document as it was loaded.
    void deshacer_un_tramo_de_escritura() {
        escribir(ruta("a.c"), "int a;\r\n// x\r\n");
        procesador* w = abrir("a.c");
        w->poner_cursor(6);
        teclear(w, " int");
        // Right after typing, the loaded colours stay and the typed " int" is plain.
        QCOMPARE(colores(w), QStringLiteral("kkk.......\ncccc\n"));
        pulsar(w, Qt::Key_Up);
        // Up commits the run, and the new "int" at 7 to 9 turns blue.
        QCOMPARE(colores(w), QStringLiteral("kkk....kkk\ncccc\n"));
        deshacer(w);
        QCOMPARE(w->texto(), QStringLiteral("int a;\n// x\n"));
        // The load's colours are back and nothing is left to undo, so the load and its colouring
        // were never undo steps.
        QCOMPARE(colores(w), QStringLiteral("kkk...\ncccc\n"));
        QVERIFY(!w->RTB->document()->isUndoAvailable());
    }

    // A font change leaves every character as it was, non-breaking spaces included.
    void cambio_de_fuente_no_toca_los_caracteres() {
        // The bytes are the UTF-8 form of a non-breaking space between "int" and "x".
        escribir(ruta("n.c"), "int\xc2\xa0x;\r\n");
        procesador* w = abrir("n.c");
        // The font is applied through the same call the font dialog leads to; the text must come
        // back unchanged and unmodified.
        acceso(*principal).edicion().aplicar_fuente_editor(QFont(QStringLiteral("Monospace"), 12));
        QCOMPARE(w->texto(), QStringLiteral("int\u00a0x;\n"));
        QVERIFY(!w->modificado());
    }

    // Enter is a step of its own after the typing before it; the colouring it brings goes with it.
    void deshacer_un_intro_devuelve_la_linea_y_sus_colores() {
        escribir(ruta("i.c"), "x\r\n");
        procesador* w = abrir("i.c");
        w->poner_cursor(1);
        teclear(w, " int");
        pulsar(w, Qt::Key_Return);
        // Only the ended line is coloured; the new empty line has no characters.
        QCOMPARE(colores(w), QStringLiteral("..kkk\n\n"));
        deshacer(w);
        QCOMPARE(w->texto(), QStringLiteral("x int\n"));
        QCOMPARE(colores(w), QStringLiteral(".....\n"));
        // Undoing the Enter puts the caret back at 5, the end of "x int", where the line break was
        // typed.
        QCOMPARE(w->RTB->textCursor().position(), 5);
        deshacer(w);
        QCOMPARE(w->texto(), QStringLiteral("x\n"));
        // The typing run was the only earlier step, so the second undo empties the undo stack.
        QVERIFY(!w->RTB->document()->isUndoAvailable());
        // Redo brings back both steps, the colours with them.
        w->RTB->redo();
        w->RTB->redo();
        QCOMPARE(w->texto(), QStringLiteral("x int\n\n"));
        QCOMPARE(colores(w), QStringLiteral("..kkk\n\n"));
    }

    // A selection made with the keys keeps its colours; what is typed over it is plain, in one step with the
    // removal: one Ctrl+Z brings the selected text back in its colours.
    void teclear_sobre_una_seleccion() {
        escribir(ruta("s.c"), "// nota\r\nint x;\r\n");
        procesador* w = abrir("s.c");
        w->poner_cursor(0);
        // Shift+End selects to the end of the first line. Shift+Left then Shift+Right move the
        // selection's end out and back, which gives a selection made by arrow keys.
        QTest::keyClick(w->RTB, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(w->RTB, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(w->RTB, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(w->RTB->textCursor().selectedText(), QStringLiteral("// nota"));
        // Selecting changes no colours: the comment stays green and "int" blue.
        QCOMPARE(colores(w), QStringLiteral("ccccccc\nkkk...\n"));
        teclear(w, "int y;");
        QCOMPARE(w->texto(), QStringLiteral("int y;\nint x;\n"));
        // The typed "int" stays plain because typing commits nothing; the second line keeps its
        // colours.
        QCOMPARE(colores(w), QStringLiteral("......\nkkk...\n"));
        // Replacing a selection by typing does not raise the commit flag.
        QVERIFY(!w->si_cambio);
        deshacer(w);
        QCOMPARE(w->texto(), QStringLiteral("// nota\nint x;\n"));
        QCOMPARE(colores(w), QStringLiteral("ccccccc\nkkk...\n"));
        QVERIFY(!w->RTB->document()->isUndoAvailable());
    }

    // The colour cache of a text coloured by commits is what it always was.
    void cache_de_colores_de_lo_tecleado() {
        // An empty file, so all the colours in the cache come from commits: Return commits the
        // first line and Up commits the second.
        escribir(ruta("k.c"), "");
        procesador* w = abrir("k.c");
        teclear(w, "int x; // y");
        pulsar(w, Qt::Key_Return);
        teclear(w, "return x;");
        pulsar(w, Qt::Key_Up);
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        // Lines are joined with CR LF. The second line was never ended, so the file has no final
        // line end.
        QCOMPARE(leer(ruta("k.c")), QByteArray("int x; // y\r\nreturn x;"));
        // The cache beside the file is RTF. Its colour table lists the colours, and the runs refer
        // to them: cf2 with \b for keywords, cf3 for plain text and cf4 for the comment, which
        // match blue, black and green in that table.
        QCOMPARE(
            leer(ruta("k.c.old")),
            QByteArray(
                "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier;}}\r\n"
                "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green0\\blue0;"
                "\\red0\\green180\\blue0;}\r\n"
                "\\pard\\plain\\f0\\fs20\\cf2\\b int\\cf3\\b0  x; \\cf4 // y\\par\r\n"
                "\\cf2\\b return\\cf3\\b0  x;}\r\n"));
    }

    void cache_se_usa_solo_al_dia_data() {
        QTest::addColumn<bool>("misma_fecha");
        QTest::addColumn<bool>("mismo_texto");
        QTest::addColumn<bool>("de_la_cache");
        // The cache is used only when its date equals the file's and its text matches the file's;
        // either mismatch means a fresh colouring.
        QTest::newRow("al dia") << true << true << true;
        QTest::newRow("fuente tocada") << false << true << false;
        QTest::newRow("cache con otro texto") << true << false << false;
    }
    void cache_se_usa_solo_al_dia() {
        QFETCH(bool, misma_fecha);
        QFETCH(bool, mismo_texto);
        QFETCH(bool, de_la_cache);
        escribir(ruta("b.c"), "int a;\r\n");
        // A cache that colours "a" red: only a load from it shows red.
        editor::documento_rtf cache;
        // The hand-made cache paints "int" black and "a" red, which a fresh colouring would never
        // do, so the colours show where the load came from.
        cache.anadir(u"int ", qRgb(0, 0, 0), false);
        cache.anadir(u"a", qRgb(255, 0, 0), false);
        // The "!" variant changes the cache's text while keeping the date.
        cache.anadir(mismo_texto ? u";\n" : u"!\n", qRgb(0, 0, 0), false);
        cache.fuente = QStringLiteral("Courier");
        cache.tamano = 10;
        escribir(ruta("b.c.old"), editor::escribir_rtf(cache));
        const QDateTime fecha = QFileInfo(ruta("b.c")).lastModified();
        // A minute earlier makes the cache older than the file, as if the file had been changed
        // outside the program.
        fechar(ruta("b.c.old"), misma_fecha ? fecha : fecha.addSecs(-60));
        procesador* w = abrir("b.c");
        QCOMPARE(w->texto(), QStringLiteral("int a;\n"));
        QCOMPARE(aspecto(w, 4).color, de_la_cache ? rojo : negro);
        // From the cache, "int" keeps the cache's black; from a fresh colouring it is a blue
        // keyword.
        QCOMPARE(aspecto(w, 0).color, de_la_cache ? negro : azul);
        QVERIFY(!w->modificado());
    }

    void guardar_y_reabrir_desde_la_cache() {
        escribir(ruta("c.c"), "int a;\r\n");
        procesador* w = abrir("c.c");
        ir_al_final(w);
        teclear(w, "return b;");
        pulsar(w, Qt::Key_Return);
        // Enter committed the new line, and the save then clears both the commit flag and the
        // modified state.
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        QVERIFY(!w->si_cambio);
        QVERIFY(!w->modificado());
        QCOMPARE(leer(ruta("c.c")), QByteArray("int a;\r\nreturn b;\r\n"));
        QVERIFY(QFileInfo::exists(ruta("c.c.old")));
        // The cache gets the same modification time as the file, which the reopen below needs for
        // the cache to be used.
        QCOMPARE(QFileInfo(ruta("c.c.old")).lastModified(), QFileInfo(ruta("c.c")).lastModified());
        QVERIFY(principal->cerrar_ventana(w));
        // A saved document closes without a prompt.
        QVERIFY(mensajes->mostrados.isEmpty());
        w = abrir("c.c");
        QCOMPARE(w->texto(), QStringLiteral("int a;\nreturn b;\n"));
        // Position 7 is the "r" of "return" and 14 the plain "b" of "return b;". Both come from
        // the cache written by the save.
        QCOMPARE(aspecto(w, 7).color, azul);
        QVERIFY(aspecto(w, 7).negrita);
        QCOMPARE(aspecto(w, 14).color, negro);
    }

    // "Guardar" on a full disk: the write error is shown; the file on disk, the text in the window and its
    // modified state stay as they were, so nothing is lost and a later save can still be made.
    void guardar_con_el_disco_lleno() {
        const QByteArray original("int main(void)\r\n{\r\n    return 0;\r\n}\r\n");
        escribir(ruta("MAIN.C"), original);
        procesador* w = abrir("MAIN.C");
        ir_al_final(w);
        teclear(w, "int contador = 0;");
        pulsar(w, Qt::Key_Return);
        const QString texto = w->texto();
        {
            // The file-size limit is set just 3 bytes over the original, so writing the longer
            // text fails. The limit holds only inside this block.
            limite_tamano_fichero lleno(original.size() + 3);
            QVERIFY2(lleno.activo(), "No se puede bajar el límite de tamaño de fichero (RLIMIT_FSIZE)");
            acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        }
        // The message embeds an error number the test treats as a fixed value, followed by the
        // path.
        QCOMPARE(mensajes->textos(),
                 QStringList{"Se ha producido el siguiente error:  61, al intentar abrir el fichero: " +
                             ruta("MAIN.C")});
        QCOMPARE(mensajes->mostrados[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(leer(ruta("MAIN.C")), original);
        // Listing hidden files too shows that no temporary or cache file is left behind after the
        // failure.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"MAIN.C"});
        QCOMPARE(w->texto(), texto);
        QVERIFY(w->si_cambio);
        QVERIFY(w->modificado());

        // The limit is gone once the block ends, and the same window saves now.
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger(); // room again
        // What is saved is the window's text with each LF written as CR LF.
        QCOMPARE(QString::fromUtf8(leer(ruta("MAIN.C"))), QString(texto).replace("\n", "\r\n"));
        QVERIFY(!w->si_cambio);
    }

    // A file whose name takes 255 bytes is saved again and again without a word: its colour cache, whose
    // name would be longer, is not made.
    void guardar_un_nombre_de_255_bytes() {
        // 251 letters plus ".c" make the file's name; with ".old" added the cache's name would be
        // 257 bytes, over the 255 a name can usually take.
        const QString nombre = QString(251, QLatin1Char('n')) + QStringLiteral(".c");
        escribir(ruta(nombre), "int a;\r\n");
        procesador* w = abrir(nombre);
        QVERIFY(w);
        // Three rounds, each adding a line and saving, so a problem that only shows on a later
        // save would be seen.
        for (int vez = 1; vez <= 3; ++vez) {
            ir_al_final(w);
            teclear(w, QStringLiteral("int b%1;").arg(vez));
            pulsar(w, Qt::Key_Return);
            acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
            QVERIFY(!w->si_cambio);
        }
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(leer(ruta(nombre)), QByteArray("int a;\r\nint b1;\r\nint b2;\r\nint b3;\r\n"));
        // Only the source file is in the folder: no cache was made in any round.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{nombre});
    }

    void guardar_sin_cambios_byte_a_byte_data() {
        // Each row is a byte pattern that an unedited save has to write back exactly. The rows
        // cover encodings, one or two byte-order marks, CR LF, LF or lone CR line ends, no final
        // line end, and text that begins like RTF.
        QTest::addColumn<QByteArray>("datos");
        QTest::newRow("UTF-8 CR LF") << QByteArray("int \xc3\xb1; // a\xc3\xa9\r\nb\r\n");
        QTest::newRow("UTF-8 LF") << QByteArray("int a;\nb\n");
        QTest::newRow("UTF-8 con BOM") << QByteArray("\xef\xbb\xbfx\r\n");
        QTest::newRow("UTF-8 con dos BOM") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n");
        QTest::newRow("Windows-1252") << QByteArray("a\xf1o\xa0\x80 // \xe9\r\nz");
        QTest::newRow("sin fin de linea final") << QByteArray("a\r\nb");
        QTest::newRow("CR solo") << QByteArray("a\rb\r");
        QTest::newRow("parece RTF") << QByteArray("{\\rtf1 hola}\r\n");
    }
    void guardar_sin_cambios_byte_a_byte() {
        QFETCH(QByteArray, datos);
        escribir(ruta("d.c"), datos);
        procesador* w = abrir("d.c");
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        // Saving without edits must neither convert, normalise nor drop anything, and must show no
        // message.
        QCOMPARE(leer(ruta("d.c")), datos);
        QVERIFY(mensajes->mostrados.isEmpty());
        Q_UNUSED(w);
    }

    void lo_tecleado_sigue_la_codificacion_y_los_fines() {
        // A single-byte ñ and LF line ends: the text is read as Windows-1252 and keeps its line
        // ends.
        escribir(ruta("e.c"), QByteArray("a\xf1\n"));
        procesador* w = abrir("e.c");
        ir_al_final(w);
        teclear(w, QStringLiteral("ñ"));
        pulsar(w, Qt::Key_Return);
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        // The typed ñ is written back as the same single byte, with LF line ends like the rest.
        QCOMPARE(leer(ruta("e.c")), QByteArray("a\xf1\n\xf1\n"));
        // A character Windows-1252 cannot hold is not lost: the file goes to UTF-8.
        teclear(w, QStringLiteral("ł"));
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        // After "ł" the whole file is rewritten in UTF-8, the earlier ñ included. The last line
        // was never ended, so there is no final line end.
        QCOMPARE(leer(ruta("e.c")), QByteArray("a\xc3\xb1\n\xc3\xb1\n\xc5\x82"));
    }

    void guardar_como_data() {
        QTest::addColumn<bool>("proyecto");
        QTest::addColumn<bool>("miembro");
        QTest::addColumn<QList<respuesta_mensaje>>("respuestas");
        QTest::addColumn<QStringList>("nodos");
        // Without a project the tree shows what was added; "miembro" starts with f.c in front, so
        // its move to the end is visible; the other two rows answer the prompt to include the new
        // name.
        QTest::newRow("sin proyecto")
            << false << false << QList<respuesta_mensaje>{} << QStringList{"otro.c"};
        QTest::newRow("miembro: pasa al final")
            << true << true << QList<respuesta_mensaje>{} << QStringList{"otro.c", "nuevo.c"};
        QTest::newRow("no miembro, incluir")
            << true << false << QList<respuesta_mensaje>{respuesta_mensaje::si}
            << QStringList{"otro.c", "nuevo.c"};
        QTest::newRow("no miembro, no incluir")
            << true << false << QList<respuesta_mensaje>{respuesta_mensaje::no} << QStringList{"otro.c"};
    }
    void guardar_como() {
        QFETCH(bool, proyecto);
        QFETCH(bool, miembro);
        QFETCH(QList<respuesta_mensaje>, respuestas);
        QFETCH(QStringList, nodos);
        escribir(ruta("f.c"), "int f;\r\n");
        escribir(ruta("otro.c"), "\r\n");
        if (proyecto)
            abrir_proyecto_vacio();
        // f.c goes in front of otro.c only when it is a member, so the tree shows whether the
        // renamed entry moved to the end.
        QStringList miembros{"otro.c"};
        if (miembro)
            miembros.prepend("f.c");
        for (const QString& m : miembros)
            acceso(*principal).panel().anadir_fichero_proyecto(ruta(m));
        procesador* w = abrir("f.c");
        mensajes->respuestas = respuestas;
        rutas_dialogo = {ruta("nuevo.c")};
        bool si_guardo = false;
        // guardar_activo_como reports through its bool argument whether the save took place.
        acceso(*principal).documentos().guardar_activo_como(si_guardo);
        QVERIFY(si_guardo);
        // The dialog was offered the document's current path.
        QCOMPARE(dialogos, QStringList{ruta("f.c")});
        QCOMPARE(w->windowTitle(), ruta("nuevo.c"));
        QCOMPARE(leer(ruta("nuevo.c")), QByteArray("int f;\r\n"));
        QVERIFY(QFileInfo::exists(ruta("nuevo.c.old")));
        // Save As writes a new file and leaves the old one on disk.
        QVERIFY(QFileInfo::exists(ruta("f.c")));
        QStringList hay;
        for (int i = 0; i < acceso(*principal).arbol()->topLevelItemCount(); ++i)
            hay.append(acceso(*principal).arbol()->topLevelItem(i)->text(0));
        if (!proyecto)
            QCOMPARE(hay, miembros);
        else
            QCOMPARE(hay, nodos);
        // The project's path list and the tree's top-level nodes stay the same size.
        QCOMPARE(acceso(*principal).proyecto().direcciones().size(), hay.size());
        // One message per scripted answer: only a non-member prompts about being added.
        QCOMPARE(mensajes->mostrados.size(), respuestas.size());
        // A following Save writes to the new path.
        ir_al_final(w);
        teclear(w, "x");
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        // The appended "x" has no line end, and the later Save writes to nuevo.c, not to f.c.
        QCOMPARE(leer(ruta("nuevo.c")), QByteArray("int f;\r\nx"));
    }

    void guardar_como_nombre_del_proyecto_se_rechaza() {
        escribir(ruta("g.c"), "a");
        abrir_proyecto_vacio();
        acceso(*principal).panel().anadir_fichero_proyecto(ruta("main.c"));
        procesador* w = abrir("g.c");
        // Same file name as the member main.c but in another folder: the check goes by name, not
        // by full path.
        rutas_dialogo = {ruta("otra/main.c")};
        // It starts true, so the test sees the call clear it.
        bool si_guardo = true;
        acceso(*principal).documentos().guardar_activo_como(si_guardo);
        QVERIFY(!si_guardo);
        QCOMPARE(mensajes->textos(),
                 QStringList{"El nombre del fichero que intenta usar ya existe en su proyecto"});
        QCOMPARE(w->windowTitle(), ruta("g.c"));
    }

    // A name holding a double quote or a line break would be cut where the recent list reads it back, and
    // split by the project file: Abrir, Añadir and Guardar como refuse it, and nothing is opened, added to a
    // list or written.
    void nombres_con_comillas_o_saltos_se_rechazan_data() {
        // The menu entry is kept as an int because the column needs a type QTest can store.
        QTest::addColumn<int>("orden"); // an entrada_menu
        QTest::addColumn<QString>("nombre");
        const int abrir = int(entrada_menu::menu_abrir_arc);
        const int anadir = int(entrada_menu::menu_añadir);
        const int guardar_como = int(entrada_menu::menu_guardar_arc_c);
        QTest::newRow("abrir, comillas") << abrir << "a\"b.c";
        QTest::newRow("abrir, salto de línea") << abrir << "a\nb.c";
        QTest::newRow("añadir, comillas") << anadir << "\"b\".c";
        QTest::newRow("añadir, retorno") << anadir << "a\rb.c";
        QTest::newRow("guardar como, comillas") << guardar_como << "nu\"evo.c";
        QTest::newRow("guardar como, salto de línea") << guardar_como << "nu\nevo.c";
    }
    void nombres_con_comillas_o_saltos_se_rechazan() {
        QFETCH(int, orden);
        QFETCH(QString, nombre);
        // Save As is told apart because it is the one case where the file must not exist
        // afterwards.
        const bool guardar = orden == int(entrada_menu::menu_guardar_arc_c);
        escribir(ruta("p.nvp"), "");
        principal->abre_este_proy(ruta("p.nvp"));
        escribir(ruta("f.c"), "int f;\r\n");
        procesador* w = abrir("f.c");
        if (!guardar)
            escribir(ruta(nombre), "int g;\r\n"); // a file the dialog would really offer
        // The recent-files list is read before the action so the test can show that the action
        // leaves it byte for byte as it was.
        const QByteArray recientes = leer(ruta("prog/MENU_IDE_F.TXT"));
        rutas_dialogo = {ruta(nombre)};
        acceso(*principal).accion(static_cast<entrada_menu>(orden))->trigger();
        // The scripted answer was consumed, so the refusal comes after the dialog and not instead
        // of it.
        QVERIFY(rutas_dialogo.isEmpty()); // the dialog was shown
        QCOMPARE(mensajes->textos(),
                 QStringList{"El nombre no puede contener comillas ni saltos de línea: " + ruta(nombre)});
        QCOMPARE(mensajes->mostrados[0].estilo, plataforma::estilo_mensaje::exclamacion);
        QCOMPARE(mensajes->mostrados[0].botones, plataforma::botones_mensaje::ok);
        QCOMPARE(mensajes->mostrados[0].titulo, plataforma::titulo_programa());
        QCOMPARE(principal->documentos(), QList<procesador*>{w});
        QCOMPARE(w->windowTitle(), ruta("f.c"));
        QCOMPARE(leer(ruta("prog/MENU_IDE_F.TXT")), recientes);
        // The project file stays empty and its tree gets no node, so "Añadir" added nothing.
        QCOMPARE(leer(ruta("p.nvp")), QByteArray());
        QCOMPARE(acceso(*principal).arbol()->topLevelItemCount(), 0);
        // Only Save As would have created the file; for Open and Add it was made beforehand and
        // stays.
        QCOMPARE(QFileInfo::exists(ruta(nombre)), !guardar);
    }

    void ficheros_nuevos_numerados() {
        acceso(*principal).accion(entrada_menu::menu_nuevo_arc)->trigger();
        acceso(*principal).accion(entrada_menu::menu_nuevo_arc)->trigger();
        QStringList titulos;
        for (procesador* d : principal->documentos())
            titulos.append(d->windowTitle());
        // New documents are numbered from 1 in the order they were made.
        QCOMPARE(titulos, (QStringList{"Fichero (1)", "Fichero (2)"}));
        // A new document holds a single space and counts as unmodified.
        QCOMPARE(principal->documentos().last()->texto(), QStringLiteral(" "));
        QVERIFY(!principal->documentos().last()->modificado());
        // A project member named "Fichero (3)" makes the next new document skip to 4.
        acceso(*principal).panel().anadir_fichero_proyecto("Fichero (3)");
        acceso(*principal).accion(entrada_menu::menu_nuevo_arc)->trigger();
        QCOMPARE(principal->documentos().last()->windowTitle(), QStringLiteral("Fichero (4)"));
        // With the counter at 250, the trigger opens no window, yet the counter still moves on to
        // 251.
        acceso(*principal).contador_ficheros_nuevos() = 250;
        acceso(*principal).accion(entrada_menu::menu_nuevo_arc)->trigger();
        QCOMPARE(principal->documentos().size(), 3);
        QCOMPARE(int(acceso(*principal).contador_ficheros_nuevos()), 251);
    }

    void otra_grafia_encuentra_su_ventana_data() {
        // Three spellings of one file: different letter case, a doubled separator, and a path
        // through a symbolic link.
        QTest::addColumn<QString>("grafia");
        QTest::newRow("mayusculas") << "SUB/MAIN.C";
        QTest::newRow("separador doble") << "sub//main.c";
        QTest::newRow("enlace") << "enlace/main.c";
    }
    void otra_grafia_encuentra_su_ventana() {
        QFETCH(QString, grafia);
        QDir(dir->path()).mkdir("sub");
        escribir(ruta("sub/main.c"), "int m;\r\n");
        // On this platform QFile::link makes a symbolic link, so "enlace" resolves to "sub".
        QVERIFY(QFile::link(ruta("sub"), ruta("enlace")));
        procesador* w = abrir("sub/main.c");
        principal->abre_este_fichero(ruta(grafia), 1);
        QCOMPARE(principal->documentos(), QList<procesador*>{w});
        // busca_vent_act finds the open window for every spelling.
        QCOMPARE(principal->busca_vent_act(ruta(grafia)), qint16(1));
        // Loading through another spelling returns 0 and opens no second window.
        QCOMPARE(acceso(*principal).documentos().cargar_en_editor_aviso(ruta(grafia)), qint16(0));
        QCOMPARE(principal->documentos(), QList<procesador*>{w});
    }

    void abre_en_una_linea() {
        escribir(ruta("h.c"), "a\r\nbb\r\nccc\r\n");
        principal->abre_este_fichero(ruta("h.c"), 3);
        procesador* w = principal->documento_activo();
        QCOMPARE(w->RTB->textCursor().position(), 5);
        principal->abre_este_fichero(ruta("h.c"), 2);
        QCOMPARE(w->RTB->textCursor().position(), 2);
        // 99 is past the last line, so the caret goes to 9, the start of that empty last line.
        principal->abre_este_fichero(ruta("h.c"), 99); // past the end: the start of the last line
        QCOMPARE(w->RTB->textCursor().position(), 9);
        // A relative path opens nothing and shows nothing: the one message expected is for the
        // missing absolute path.
        principal->abre_este_fichero(QStringLiteral("relativo/h.c"), 1);
        principal->abre_este_fichero(ruta("no_esta.c"), 1);
        QCOMPARE(mensajes->textos(),
                 QStringList{"El fichero " + ruta("no_esta.c") + " no existe en la ruta especificada"});
        QCOMPARE(principal->documentos().size(), 1);
    }

    void cierre_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QList<respuesta_mensaje>>("respuestas");
        QTest::addColumn<QStringList>("rutas");
        QTest::addColumn<bool>("cerrada");
        QTest::addColumn<QByteArray>("en_disco");
        QTest::addColumn<QStringList>("textos");
        // The first prompt is for a file with a path; the second for a new document that was never
        // saved.
        const QString pregunta_guardar = "Desea guardar el fichero antes de salir";
        const QString pregunta_nuevo = "No se ha guardado el fichero, desea hacerlo";
        QTest::newRow("cambio guardado: Si")
            << "commit" << QList<respuesta_mensaje>{respuesta_mensaje::si} << QStringList{} << true
            << QByteArray("a\r\nint\r\n") << QStringList{pregunta_guardar};
        QTest::newRow("cambio: No") << "commit" << QList<respuesta_mensaje>{respuesta_mensaje::no}
                                    << QStringList{} << true << QByteArray("a\r\n")
                                    << QStringList{pregunta_guardar};
        QTest::newRow("cambio sin commit cuenta")
            << "tecleado" << QList<respuesta_mensaje>{respuesta_mensaje::si} << QStringList{} << true
            << QByteArray("a\r\nint") << QStringList{pregunta_guardar};
        QTest::newRow("sin cambios: sin pregunta") << "nada" << QList<respuesta_mensaje>{} << QStringList{}
                                                   << true << QByteArray("a\r\n") << QStringList{};
        QTest::newRow("nuevo: Si y cancela")
            << "nuevo" << QList<respuesta_mensaje>{respuesta_mensaje::si} << QStringList{""} << false
            << QByteArray() << QStringList{pregunta_nuevo};
        QTest::newRow("nuevo: Si y guarda")
            << "nuevo" << QList<respuesta_mensaje>{respuesta_mensaje::si} << QStringList{"n.c"} << true
            << QByteArray(" ") << QStringList{pregunta_nuevo};
        QTest::newRow("nuevo: No") << "nuevo" << QList<respuesta_mensaje>{respuesta_mensaje::no}
                                   << QStringList{} << true << QByteArray() << QStringList{pregunta_nuevo};
        QTest::newRow("nuevo: guardado fallido")
            << "nuevo" << QList<respuesta_mensaje>{respuesta_mensaje::si} << QStringList{"no_hay/n.c"}
            << false << QByteArray() << QStringList{pregunta_nuevo};
    }
    void cierre() {
        QFETCH(QString, caso);
        QFETCH(QList<respuesta_mensaje>, respuestas);
        QFETCH(QStringList, rutas);
        QFETCH(bool, cerrada);
        QFETCH(QByteArray, en_disco);
        QFETCH(QStringList, textos);
        escribir(ruta("a.c"), "a\r\n");
        procesador* w = nullptr;
        QString fichero = ruta("a.c");
        if (caso == "nuevo") {
            acceso(*principal).accion(entrada_menu::menu_nuevo_arc)->trigger();
            w = principal->documento_activo();
            // A new document has no file, so the check reads n.c, where the dialog would save it.
            fichero = ruta("n.c");
        } else {
            w = abrir("a.c");
            ir_al_final(w);
            if (caso != "nada")
                teclear(w, "int");
            if (caso == "commit")
                pulsar(w, Qt::Key_Return);
        }
        for (const QString& r : rutas)
            rutas_dialogo.append(r.isEmpty() ? r : ruta(r));
        mensajes->respuestas = respuestas;
        // QPointer becomes null when the window is deleted, so it shows whether the close really
        // removed it.
        QPointer<procesador> vigilada(w);
        QCOMPARE(principal->cerrar_ventana(w), cerrada);
        // Deleted windows go through deferred deletion, so those events are run before the pointer
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(vigilada.isNull(), cerrada);
        // Only the first messages are compared, because a failed save adds its error after the
        // prompt.
        QCOMPARE(mensajes->textos().mid(0, textos.size()), textos);
        if (caso == "nuevo" && rutas.value(0) == "no_hay/n.c")
            QVERIFY(mensajes->textos().value(1).startsWith("Se ha producido el siguiente error: "));
        QCOMPARE(leer(fichero), en_disco);
        // Save is enabled exactly while a document is left.
        QCOMPARE(acceso(*principal).accion(entrada_menu::menu_guardar_arc)->isEnabled(), !cerrada);
        // A new document saved on close is added to the project's paths even with no project open.
        if (caso == "nuevo" && cerrada && !en_disco.isEmpty())
            QCOMPARE(acceso(*principal).proyecto().direcciones(),
                     QStringList{ruta("n.c")}); // added even with no project open
    }

    void comandos_de_texto_siguen_a_los_documentos() {
        // With no document open, Save and toolbar 2 start disabled.
        QVERIFY(!acceso(*principal).accion(entrada_menu::menu_guardar_arc)->isEnabled());
        escribir(ruta("a.c"), "a");
        escribir(ruta("b.c"), "b");
        procesador* a = abrir("a.c");
        QVERIFY(acceso(*principal).accion(entrada_menu::menu_guardar_arc)->isEnabled());
        QVERIFY(acceso(*principal).barra(2)->isEnabled());
        procesador* b = abrir("b.c");
        // Closing one of two documents keeps Save on; closing the last turns Save and the toolbar
        // off.
        QVERIFY(principal->cerrar_ventana(a));
        QVERIFY(acceso(*principal).accion(entrada_menu::menu_guardar_arc)->isEnabled());
        QVERIFY(principal->cerrar_ventana(b));
        QVERIFY(!acceso(*principal).accion(entrada_menu::menu_guardar_arc)->isEnabled());
        QVERIFY(!acceso(*principal).barra(2)->isEnabled());
    }

    // The mouse sends a click, then the double click and its release: the jump's line stays in view and in
    // the line label.
    void salto_desde_el_log_deja_la_linea_a_la_vista() {
        QByteArray fuente;
        for (int i = 1; i <= 300; ++i)
            fuente += "int v" + QByteArray::number(i) + ";\r\n";
        escribir(ruta("main.c"), fuente);
        escribir(ruta("ERROR.LOG"), (ruta("main.c") + ":250:5: error: 'x' undeclared\r\n").toUtf8());
        procesador* log = abrir("ERROR.LOG");
        QVERIFY(log);
        QTextCursor en_mensaje = log->RTB->document()->find(QStringLiteral("error"));
        QVERIFY(!en_mensaje.isNull());
        // The click point is the centre of the cursor rectangle at the word "error" in the log
        // line.
        const QPoint punto = log->RTB->cursorRect(en_mensaje).center();
        // The sequence a mouse really sends: a click, then the double click, then its release.
        QTest::mouseClick(log->RTB->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(log->RTB->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseRelease(log->RTB->viewport(), Qt::LeftButton, {}, punto);

        procesador* d = principal->documento_activo();
        QVERIFY(d && d != log);
        QCOMPARE(d->windowTitle(), ruta("main.c"));
        QCOMPARE(d->RTB->textCursor().blockNumber() + 1, 250);
        QCOMPARE(acceso(*principal).n_linea()->text(), QStringLiteral("Número Línea:  250"));
        const QRect linea = d->RTB->cursorRect();
        // The caret's line must be visible twice: inside the editor's own viewport, and once
        // mapped into the document area's viewport.
        QVERIFY(d->RTB->viewport()->rect().contains(linea));
        QWidget* area = principal->area_de_documentos()->viewport();
        // The rectangle is mapped from the editor's viewport into the area's coordinates; only its
        // top-left corner moves.
        const QRect en_area(d->RTB->viewport()->mapTo(area, linea.topLeft()), linea.size());
        QVERIFY2(area->rect().contains(en_area), qPrintable(QStringLiteral("%1,%2 fuera de %3x%4")
                                                                .arg(en_area.x())
                                                                .arg(en_area.y())
                                                                .arg(area->width())
                                                                .arg(area->height())));
    }

    void fichero_que_desaparece_no_deja_ventana() {
        QDir(dir->path()).mkdir("carpeta");
        // A folder and a missing file both give the same message and open no window.
        QCOMPARE(acceso(*principal).documentos().cargar_en_editor_aviso(ruta("carpeta")), qint16(0));
        QCOMPARE(acceso(*principal).documentos().cargar_en_editor_aviso(ruta("no_esta.c")), qint16(0));
        QVERIFY(principal->documentos().isEmpty());
        const QString desaparecido = "El fichero no existe en el disco, es psible que este fichero haya sido "
                                     "eliminado por un programa externo";
        QCOMPARE(mensajes->textos(), (QStringList{desaparecido, desaparecido}));
        // Save stays disabled, so no empty window was left behind.
        QVERIFY(!acceso(*principal).accion(entrada_menu::menu_guardar_arc)->isEnabled());
    }

    void pegar_colorea_el_bloque() {
        // The file holds only a line end, so the paste lands at 0, before it.
        escribir(ruta("p.c"), "\r\n");
        procesador* w = abrir("p.c");
        QApplication::clipboard()->setText(QStringLiteral("x; // c\r\nint y"));
        acceso(*principal).accion(entrada_menu::menu_pegar)->trigger();
        // The clipboard's CR LF becomes one line end; the final "\n" is the file's own.
        QCOMPARE(w->texto(), QStringLiteral("x; // c\nint y\n"));
        QCOMPARE(aspecto(w, 0).color, negro);
        // In "x; // c\nint y\n" the comment runs from 3 to 6, "int" starts at 8, and 12 is the
        // plain "y".
        QCOMPARE(aspecto(w, 3).color, verde);
        QCOMPARE(aspecto(w, 6).color, verde);
        QCOMPARE(aspecto(w, 8).color, azul);
        QCOMPARE(aspecto(w, 12).color, negro);
        QVERIFY(w->modificado());
        // Line and paragraph separators from another program's text are line ends too.
        QApplication::clipboard()->setText(QStringLiteral("a\u2028b\u2029c"));
        acceso(*principal).accion(entrada_menu::menu_pegar)->trigger();
        // The caret stays after the first paste, so "a" joins "int y"; both separators become real
        // line ends.
        QCOMPARE(w->texto(), QStringLiteral("x; // c\nint ya\nb\nc\n"));
        // Five blocks: four lines with text plus the empty one after the final line end.
        QCOMPARE(w->RTB->blockCount(), 5);
    }

    // Ctrl with V pastes, whatever else is held, as Shift+Insert does: coloured, at the caret.
    void teclas_de_pegar_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        // Every combination of Ctrl with V must paste, and so must Shift+Insert.
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Mayus+V") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt+V") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Ctrl+Mayus+Alt+V")
            << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        QTest::newRow("Mayus+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
    void teclas_de_pegar() {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        escribir(ruta("v.c"), "x\r\n");
        procesador* w = abrir("v.c");
        QApplication::clipboard()->setText(QStringLiteral("int y;"));
        // The caret is at 0 after opening, so the paste goes in front of "x".
        QTest::keyClick(w->RTB, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QCOMPARE(w->texto(), QStringLiteral("int y;x\n"));
        // "int" is blue at once, so pasting colours what it inserts.
        QCOMPARE(colores(w), QStringLiteral("kkk....\n"));
    }

    // Typing not yet committed (no Enter, arrow or click since) is an edit on every way out.
    void cada_salida_pregunta_por_lo_tecleado_data() {
        QTest::addColumn<QString>("salida");
        // The six exits: the menu entry, toolbar button 9, closing the main window, closing the
        // document, closing the project, and opening another project.
        QTest::newRow("Salir") << "salir";
        QTest::newRow("boton de salida") << "barra";
        QTest::newRow("cierre de la ventana principal") << "principal";
        QTest::newRow("cierre del documento") << "documento";
        QTest::newRow("cerrar proyecto") << "cerrar_proyecto";
        QTest::newRow("abrir otro proyecto") << "otro_proyecto";
    }
    void cada_salida_pregunta_por_lo_tecleado() {
        QFETCH(QString, salida);
        escribir(ruta("p.nvp"), "");
        escribir(ruta("q.nvp"), "");
        principal->abre_este_proy(ruta("p.nvp"));
        escribir(ruta("a.c"), "a\r\n");
        procesador* w = abrir("a.c");
        ir_al_final(w);
        // keyClicks types without Enter, arrows or a click, so the change stays uncommitted.
        QTest::keyClicks(w->RTB, "int x");
        // A single "yes" answers the save prompt; any second prompt would find no answer left.
        mensajes->respuestas = {respuesta_mensaje::si};
        if (salida == "salir")
            acceso(*principal).accion(entrada_menu::menu_salir)->trigger();
        else if (salida == "barra")
            acceso(*principal).barra(9)->click();
        else if (salida == "principal")
            principal->close();
        else if (salida == "documento")
            w->marco()->close();
        else if (salida == "cerrar_proyecto")
            acceso(*principal).accion(entrada_menu::menu_cerrar_proy)->trigger();
        else
            principal->abre_este_proy(ruta("q.nvp"));
        plataforma::reiniciar_esperas_para_pruebas();
        QCOMPARE(mensajes->textos(), QStringList{"Desea guardar el fichero antes de salir"});
        // The saved file holds the typed text with no final line end.
        QCOMPARE(leer(ruta("a.c")), QByteArray("a\r\nint x"));
    }

    // Shift+Enter breaks the line as Enter does: one line end in the index and in the file.
    void salto_de_linea_con_modificadores_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        // Both Enter keys with Shift, with plain Enter as the reference. Qt's text controls would
        // otherwise put a line separator inside the block for Shift+Enter.
        QTest::newRow("Mayus+Intro") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Mayus+Intro del teclado numerico")
            << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier);
        QTest::newRow("Intro") << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void salto_de_linea_con_modificadores() {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        // A single-byte "á" with CR LF, so the text is read as Windows-1252.
        escribir(ruta("s.c"), QByteArray("\xe1\r\n"));
        procesador* w = abrir("s.c");
        // The caret is at 0, so "int a;" goes in front of "á".
        QTest::keyClicks(w->RTB, "int a;");
        QTest::keyClick(w->RTB, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QTest::keyClicks(w->RTB, "b");
        // Plain Enter after "b" commits, so the index is rebuilt with both new lines.
        QTest::keyClick(w->RTB, Qt::Key_Return);
        QCOMPARE(w->list_ver_linas, (QStringList{"int a;", "b", QStringLiteral("á"), ""}));
        // Four blocks, so Shift+Enter broke the block itself.
        QCOMPARE(w->RTB->blockCount(), 4);
        acceso(*principal).accion(entrada_menu::menu_guardar_arc)->trigger();
        // Still Windows-1252, as the file was read.
        QCOMPARE(leer(ruta("s.c")), QByteArray("int a;\r\nb\r\n\xe1\r\n"));
    }

    // The font dialog opens on the font the editor shows; a new font keeps the keywords' colours.
    void fuente_del_editor() {
        escribir(ruta("f.c"), "int x; // y\r\nreturn\r\n");
        procesador* w = abrir("f.c");
        const QFont actual = w->RTB->font();
        QFont inicial;
        QFont elegida(QStringLiteral("DejaVu Sans Mono"), 14);
        elegida.setStyleName(QStringLiteral("Book")); // the dialog names the style the user picked
        // The action blocks inside the dialog's exec, so the dialog is handled from a zero-delay
        // timer that runs once the modal loop is going.
        QTimer::singleShot(0, this, [&] {
            auto* dialogo = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            inicial = dialogo->currentFont();
            dialogo->setCurrentFont(elegida);
            // The font is read back from the dialog, which may match another font than the one
            // asked for.
            elegida = dialogo->currentFont();
            dialogo->accept();
        });
        acceso(*principal).accion(entrada_menu::menu_opciones_e)->trigger();
        // The family is compared with the one QFontInfo reports for the editor's font, the family
        // really drawn.
        QCOMPARE(inicial.family(), QFontInfo(actual).family());
        QCOMPARE(inicial.pointSizeF(), actual.pointSizeF());
        QCOMPARE(w->RTB->font().family(), elegida.family());
        QCOMPARE(w->RTB->font().pointSizeF(), 14.0);
        // Qt draws a font's style name in place of the weight of its text: it would override the bold.
        QCOMPARE(w->RTB->font().styleName(), QString());
        QCOMPARE(principal->fuente_documentos(), elegida.family());
        QCOMPARE(aspecto(w, 0).color, azul);
        // In "int x; // y\nreturn", 0 is the bold "int", 4 is the plain "x", 8 is inside the
        // comment and 12 starts the bold "return".
        QVERIFY(se_ve_negrita(w, 0));
        QVERIFY(!se_ve_negrita(w, 4));
        QCOMPARE(aspecto(w, 8).color, verde);
        QCOMPARE(aspecto(w, 12).color, azul);
        QVERIFY(se_ve_negrita(w, 12));
        QCOMPARE(w->texto(), QStringLiteral("int x; // y\nreturn\n"));
        // Changing the font leaves the document unmodified.
        QVERIFY(!w->modificado());
    }
};

QTEST_MAIN(test_documentos)
#include "test_documentos.moc"
