// Projects in the IDE's main window: new projects from the templates, open, close, save, members, layout and
// the recent lists, on the offscreen platform with real files in temporary folders.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "acceso_pruebas_mdiform.h"
#include "ficheros_prueba.h"
#include "frm_ayuda.h"
#include "frm_carpetas.h"
#include "frm_lista_rutas.h"
#include "frm_options_compiler.h"
#include "frm_templates.h"
#include "mensajero_grabador.h"
#include "procesador.h"
#include "rutas.h"
#include "servidor_x.h"
#include "unidad_c_prueba.h"

using plataforma::respuesta_mensaje;
using ventanas_editor::procesador;
using ventanas_ide::frm_carpetas;
using ventanas_ide::MDIform_ini;
using entrada_menu = ventanas_ide::marco_principal::entrada;

namespace {

// Raw lines of a file, split at CR LF.
QStringList lineas_de(const QString& ruta) {
    // A file that is missing or cannot be read yields the single line "<no existe>". A comparison
    // then fails showing that value rather than quietly matching an empty list.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no existe>")};
    QString texto = QString::fromUtf8(f.readAll());
    // One trailing CR LF is chopped first, so "A\r\nB\r\n" gives {"A", "B"} with no empty last
    // entry, and an empty file gives an empty list.
    if (texto.endsWith(QLatin1String("\r\n")))
        texto.chop(2);
    return texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("\r\n"));
}

// Texts of the top-level nodes in tree order, column 0 only. Members are compared by name here,
// not by path.
QStringList nombres_arbol(MDIform_ini& w) {
    QStringList nombres;
    for (int k = 0; k < acceso(w).arbol()->topLevelItemCount(); ++k)
        nombres.append(acceso(w).arbol()->topLevelItem(k)->text(0));
    return nombres;
}

// The tree and the member paths hold the same members in the same order.
void en_paso(MDIform_ini& w) {
    const QStringList nombres = nombres_arbol(w);
    // The sizes are compared first so that indexing direcciones()[k] below stays in range.
    QCOMPARE(nombres.size(), acceso(w).proyecto().direcciones().size());
    for (int k = 0; k < nombres.size(); ++k)
        QCOMPARE(plataforma::nombre_de(acceso(w).proyecto().direcciones()[k]), nombres[k]);
}

// The keys go where the user's would: to the focus of the active window. (A window with an owner counts as
// active for qWaitForWindowActive whenever its owner is.)
bool activa(QWidget* v) {
    // activateWindow is only a request. qWaitFor keeps processing events until the application
    // reports v as active, and returns false when its default timeout runs out.
    v->activateWindow();
    return QTest::qWaitFor([v] { return QApplication::activeWindow() == v; });
}

void pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    // A QVERIFY inside a helper returns only from the helper. The failure is still recorded
    // against the running test.
    QWidget* ventana = QApplication::activeWindow();
    QVERIFY(ventana);
    // The key goes to the focus widget of the active window, or to the window itself when nothing
    // in it has focus.
    QTest::keyClick(ventana->focusWidget() ? ventana->focusWidget() : ventana, tecla, modificadores);
}

// The loaded dialog of this kind; null when none is loaded.
template <class W> W* cargada(MDIform_ini& w) {
    // The first loaded window of type W is returned, so when two of a kind are loaded only the
    // first one found is seen.
    for (QWidget* v : w.ventanas_cargadas())
        if (auto* d = qobject_cast<W*>(v))
            return d;
    return nullptr;
}

// A double click on the selected node, as the tree reports it.
void doble_clic(MDIform_ini& w) {
    QTreeWidget* arbol = acceso(w).arbol();
    // The signal is emitted directly instead of simulating mouse clicks, so the tree need not be
    // shown nor the node visible. It carries whatever item is current, null included.
    emit arbol->itemDoubleClicked(arbol->currentItem(), 0);
}

bool seleccionar(MDIform_ini& w, const QString& nombre) {
    // Without MatchRecursive only top-level nodes are searched, and MatchExactly compares the
    // whole text, so "main.c" and "MAIN.C" are different nodes.
    const auto nodos = acceso(w).arbol()->findItems(nombre, Qt::MatchExactly);
    if (nodos.isEmpty())
        return false;
    // Making the node current is what doble_clic and the remove-member action then act on.
    acceso(w).arbol()->setCurrentItem(nodos.first());
    return true;
}

// What keeps `ventana` from staying above `dueno` with its minimise and maximise buttons and a frame that
// resizes; empty when nothing does. A window manager of X11 keeps a window above another through the window's
// WM_TRANSIENT_FOR, which Qt writes for a dialog with a transient parent and not for a plain top-level
// window; under X11 the properties written are read back too.
QString fallo_ventana_propia(QWidget& ventana, QWidget& dueno) {
    const QWindow* w = ventana.windowHandle();
    // The window's native handle must exist and have the owner's handle as its transient parent.
    if (!w || !dueno.windowHandle() || w->transientParent() != dueno.windowHandle())
        return QStringLiteral("no tiene a su dueño por padre transitorio");
    // Qt::Tool windows are accepted as well as Qt::Dialog ones.
    if (ventana.windowType() != Qt::Dialog && ventana.windowType() != Qt::Tool)
        return QStringLiteral("es una ventana sin más, que X11 no tiene por transitoria");
    const Qt::WindowFlags botones =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    // All three title-bar hints must be present; a dialog with only the close hint, for example,
    // fails here.
    if ((ventana.windowFlags() & botones) != botones)
        return QStringLiteral("le faltan botones de su barra de título");
    // Equal minimum and maximum sizes mean the frame cannot be resized.
    if (ventana.minimumSize() == ventana.maximumSize())
        return QStringLiteral("tiene un tamaño fijo");
    // On any other platform, such as offscreen, the checks end with Qt's own flags and handles.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QString();

    QProcess xprop;
    // xprop is run on the native window id. If it cannot run or fails, the returned text carries
    // QProcess::errorString.
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(ventana.winId()), QStringLiteral("WM_TRANSIENT_FOR"),
                 QStringLiteral("_MOTIF_WM_HINTS")});
    if (!xprop.waitForFinished() || xprop.exitCode() != 0)
        return QStringLiteral("xprop no ha podido leer la ventana: ") + xprop.errorString();
    const QString salida = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    // The owner's id is written in lowercase hex without padding, as xprop prints it; for example,
    // id 42 gives "window id # 0x2a".
    const QString dueno_x = QStringLiteral("window id # 0x%1").arg(dueno.winId(), 0, 16);
    if (!salida.contains(QStringLiteral("WM_TRANSIENT_FOR(WINDOW): ") + dueno_x))
        return QStringLiteral("WM_TRANSIENT_FOR no nombra a su dueño: ") + salida;
    // _MOTIF_WM_HINTS: flags, functions, ...; with the functions flag (1) set, the window manager offers only
    // the functions listed: resize 2, minimise 8, maximise 16.
    const QRegularExpression motif(
        QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (0x[0-9a-f]+), (0x[0-9a-f]+)"));
    const QRegularExpressionMatch m = motif.match(salida);
    if (!m.hasMatch())
        return QStringLiteral("sin _MOTIF_WM_HINTS: ") + salida;
    // Worked values: flags 0x1 with functions 0x1a (2 + 8 + 16) passes; flags 0x1 with functions
    // 0x2 fails for lack of minimise and maximise; flags 0x0 passes whatever the functions hold.
    const uint funciones = m.captured(2).toUInt(nullptr, 16);
    if ((m.captured(1).toUInt(nullptr, 16) & 1) && (funciones & (2 | 8 | 16)) != (2 | 8 | 16))
        return QStringLiteral("el gestor de ventanas no la deja minimizar, maximizar o cambiar de tamaño: ") +
               salida;
    // An empty string is what the callers read as no fault found.
    return QString();
}

} // namespace

// init builds a fresh program folder and work folder inside a new temporary directory for every
// test function and every data row. cleanup then deletes the main-window singleton, the recorder
// and the directory, in that order.
class test_proyectos_ide : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    // Every message the program shows is recorded in mostrados, with its text, title, style and
    // buttons. Queued respuestas answer the questions it asks; limpiar() empties the record.
    std::unique_ptr<plataforma::mensajero_grabador> grabador;
    QString programa; // a program folder with the kit's template data
    QString trabajo;  // where the user keeps projects

    // Each call creates a new MDIform_ini and loads the project state from programa and the recent
    // menus from the list files there. cleanup deletes only instancia(), so a test that builds a
    // second window deletes the first one itself.
    MDIform_ini* ventana() {
        auto* w = new MDIform_ini;
        acceso(*w).proyecto() = proyecto_actual(programa);
        acceso(*w).panel().cargar_recientes();
        return w;
    }

    // Crear in the folder dialog, shown on `base` (`trabajo` when empty), with the two names typed in its
    // input boxes; `preguntas` counts the boxes shown.
    int preguntas = 0;
    void crear(const QString& carpeta, const QString& proyecto, const QString& base = QString()) {
        // The dialog is found through the singleton rather than through a window passed in, so it
        // must already be loaded by elegir_plantilla.
        frm_carpetas* c = cargada<frm_carpetas>(*MDIform_ini::instancia());
        QVERIFY(c);
        // The dialog has to accept the folder, `trabajo` by default or `base`, before the names
        // are asked.
        QVERIFY(c->fijar_carpeta(base.isEmpty() ? trabajo : base));
        QStringList respuestas{carpeta, proyecto};
        preguntas = 0;
        // The stub replaces the dialog's input boxes. Each call counts one question and hands out
        // the next name; once both are used it returns an empty string, which the tests treat as a
        // cancelled box.
        c->caja_texto = [this, respuestas](const QString&, const QString&) mutable {
            ++preguntas;
            return respuestas.isEmpty() ? QString() : respuestas.takeFirst();
        };
        // Clicking the button runs the whole creation, and the tests check its results as soon as
        // crear returns.
        c->btn_crea_carapeta->click();
    }

    // The main window shown, with a new project made from the blank template and open in it.
    MDIform_ini* ventana_con_proyecto() {
        MDIform_ini* w = ventana();
        // Showing the window and waiting for it to be exposed gives it, and the dialogs it opens,
        // native window handles, which the owner checks need.
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        elegir_plantilla(*w, 0);
        crear(QStringLiteral("P1"), QStringLiteral("demo"));
        // Without flushing DeferredDelete, windows closed with deleteLater would still be listed
        // and cargada could still find them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the windows the project closed
        // Null when no project ended up open; callers QVERIFY the result.
        return acceso(*w).proyecto().abierto() ? w : nullptr;
    }

    void elegir_plantilla(MDIform_ini& w, int fila) {
        // The new-project action loads "Plantillas", and accepting row `fila` opens the folder
        // dialog. In the kit data row 0 is "Proyecto en blanco" and row 1 the PARPADEO example.
        acceso(w).accion(entrada_menu::menu_nuev_proy)->trigger();
        auto* t = cargada<ventanas_ide::frm_templates>(w);
        QVERIFY(t);
        t->lista_templates->setCurrentRow(fila);
        t->btn_aceptar->click();
    }

private slots:
    void init() {
        // A new directory for each test function and data row, so files one case writes never
        // reach another.
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        programa = tmp->path() + QStringLiteral("/programa/");
        trabajo = tmp->path() + QStringLiteral("/trabajo/");
        // NORVESSA_SOURCE_DIR is a string literal that is concatenated at compile time with the
        // folder name.
        const QString datos = QStringLiteral(NORVESSA_SOURCE_DIR "/kit_data/");
        QDir().mkpath(programa);
        QDir().mkpath(trabajo);
        // The tests rely on these copies: SOURCE/PROYECTO.NVP as the blank template's member list
        // and PLANTILLAS/PARPADEO as the example template.
        for (const char* f : {"TEMPLATES.NVT", "FICHEROS.NVF"})
            QVERIFY(QFile::copy(datos + QLatin1String(f), programa + QLatin1String(f)));
        QVERIFY(
            prueba::copiar_carpeta(datos + QStringLiteral("SOURCE"), programa + QStringLiteral("SOURCE")));
        QVERIFY(prueba::copiar_carpeta(datos + QStringLiteral("PLANTILLAS"),
                                       programa + QStringLiteral("PLANTILLAS")));
        // The recorder is created last, after the folders exist, and cleanup releases it before
        // the directory.
        grabador = std::make_unique<plataforma::mensajero_grabador>();
    }

    void cleanup() {
        // Deleting through instancia() reaches the main window even when the test no longer holds
        // its pointer.
        delete MDIform_ini::instancia();
        grabador.reset();
        tmp.reset();
    }

    // The full cycle: create P1/demo from the blank template, check the files and menus, open a
    // member, close the project, then let a new main window reopen it from the recent list.
    void proyecto_nuevo_cerrado_y_reabierto_desde_recientes() {
        MDIform_ini* w = ventana();
        elegir_plantilla(*w, 0);
        // Row 0 must be the blank template, since every later expectation is built on its member
        // list.
        QCOMPARE(cargada<ventanas_ide::frm_templates>(*w)->lista_templates->item(0)->text(),
                 QStringLiteral("Proyecto en blanco"));
        // A QPointer is used because the folder dialog may be deleted once the project is created;
        // the check further down accepts it being gone or only hidden.
        QPointer<frm_carpetas> carpetas = cargada<frm_carpetas>(*w);
        QVERIFY(carpetas);
        QCOMPARE(carpetas->windowTitle(), QStringLiteral("Cree una carpeta para el nuevo proyecto"));
        crear(QStringLiteral("P1"), QStringLiteral("demo"));
        // On failure the recorded texts are printed, so an unexpected message is visible in the
        // log.
        QVERIFY2(grabador->mostrados.isEmpty(), qPrintable(grabador->textos().join(QLatin1Char('\n'))));

        const QString carpeta = trabajo + QStringLiteral("P1/");
        // The typed name "demo" becomes "DEMO.NVP", upper-cased with the extension added.
        const QString proyecto = carpeta + QStringLiteral("DEMO.NVP");
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), proyecto);
        QCOMPARE(acceso(*w).proyecto().ruta_proyecto(), carpeta);
        // The title shows the whole project path in upper case after the program name.
        QCOMPARE(w->windowTitle(), QStringLiteral("Norvessa EDI - ") + proyecto.toUpper());
        // The blank template's list must equal both the tree and the project file that was just
        // written.
        const QStringList miembros = lineas_de(programa + QStringLiteral("SOURCE/PROYECTO.NVP"));
        QCOMPARE(nombres_arbol(*w), miembros);
        QCOMPARE(lineas_de(proyecto), miembros);
        en_paso(*w);
        // Member paths are the new project folder plus the member name.
        QCOMPARE(acceso(*w).proyecto().direcciones().first(), carpeta + miembros.first());
        QVERIFY(acceso(*w).accion(entrada_menu::menu_cerrar_proy)->isEnabled());
        QVERIFY(acceso(*w).barra(7)->isEnabled());
        QVERIFY(!carpetas || !carpetas->isVisible());
        // The include list holds the project folder without its trailing slash.
        QCOMPARE(acceso(*w).proyecto().listas().incl_to_compile, QStringList{trabajo + QStringLiteral("P1")});
        for (const QString& f : acceso(*w).proyecto().listas().files_to_compile)
            QVERIFY2(f.startsWith(carpeta), qPrintable(f));
        // A recent-menu text is "&", a space, the entry number, a space and then the path.
        QCOMPARE(acceso(*w).proyectos(1)->text(), QStringLiteral("& 1 ") + proyecto);
        // MENU_IDE_P.TXT holds each recent project path in double quotes, one per line.
        QCOMPARE(lineas_de(programa + QStringLiteral("MENU_IDE_P.TXT")), QStringList{'"' + proyecto + '"'});

        // The user opens a member from the tree and hides the information bar.
        QVERIFY(seleccionar(*w, QStringLiteral("MAIN.C")));
        // The double click opens MAIN.C, which becomes the document that VISTAS.NVV records on
        // close.
        doble_clic(*w);
        const QString main_c = carpeta + QStringLiteral("MAIN.C");
        QVERIFY(w->busca_vent_act(main_c) > 0);
        // The hidden state of the bar is saved with the project and comes back when it is
        // reopened.
        acceso(*w).marco().ocultar_barra_info();
        // The settings and both compile lists are kept here to compare after the reopen.
        const ajustes_construccion ajustes = acceso(*w).proyecto().ajustes();
        const QStringList fuentes = acceso(*w).proyecto().listas().files_to_compile;
        const QStringList includes = acceso(*w).proyecto().listas().incl_to_compile;

        // Closing resets the project path to the program folder and empties the tree, the member
        // paths and the close action.
        acceso(*w).accion(entrada_menu::menu_cerrar_proy)->trigger();
        QVERIFY(acceso(*w).proyecto().fichero_proyecto().isEmpty());
        QCOMPARE(acceso(*w).proyecto().ruta_proyecto(), w->carpeta_programa());
        QCOMPARE(acceso(*w).arbol()->topLevelItemCount(), 0);
        QVERIFY(acceso(*w).proyecto().direcciones().isEmpty());
        // Of the windows that were loaded, only one remains after the close.
        QCOMPARE(int(w->ventanas_cargadas().size()), 1);
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_cerrar_proy)->isEnabled());
        // VISTAS.NVV gets three TRUE/FALSE lines followed by the path of the document that was
        // open.
        QCOMPARE(
            lineas_de(carpeta + QStringLiteral("VISTAS.NVV")),
            (QStringList{QStringLiteral("TRUE"), QStringLiteral("FALSE"), QStringLiteral("TRUE"), main_c}));

        // Reopened from the recent list, as the next run of the program finds it.
        delete w;
        // A new window reads the list files again from programa, as the next run of the program
        // would.
        w = ventana();
        QVERIFY(w->carpeta_programa() == programa);
        QVERIFY(acceso(*w).proyectos(1)->isVisible());
        // Before the reopen the information bar is shown; the project's saved views then hide it
        // and uncheck its menu entry.
        QVERIFY(!acceso(*w).barra_info()->isHidden());
        acceso(*w).proyectos(1)->trigger();
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), proyecto);
        QCOMPARE(nombres_arbol(*w), miembros);
        en_paso(*w);
        QVERIFY(w->busca_vent_act(main_c) > 0);
        QVERIFY(acceso(*w).barra_info()->isHidden());
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_info)->isChecked());
        QVERIFY(!acceso(*w).barra_herramientas()->isHidden());
        // The build settings and both compile lists come back unchanged.
        QVERIFY(acceso(*w).proyecto().ajustes() == ajustes);
        QCOMPARE(acceso(*w).proyecto().listas().files_to_compile, fuentes);
        QCOMPARE(acceso(*w).proyecto().listas().incl_to_compile, includes);
        QVERIFY(acceso(*w).accion(entrada_menu::menu_guard_proy)->isEnabled());
        // Reopening from the list neither adds a second entry nor leaves any other line.
        QCOMPARE(lineas_de(programa + QStringLiteral("MENU_IDE_P.TXT")).size(), 1); // not moved nor repeated
        QVERIFY2(grabador->mostrados.isEmpty(), qPrintable(grabador->textos().join(QLatin1Char('\n'))));
    }

    // A document that stays open when its project closes keeps the text commands and its number.
    void documento_que_queda_al_cerrar_el_proyecto() {
        MDIform_ini* w = ventana();
        elegir_plantilla(*w, 0);
        crear(QStringLiteral("P1"), QStringLiteral("demo"));
        // The stubbed document file dialog always returns an empty path, which acts as a cancelled
        // Save dialog.
        acceso(*w).documentos().dialogo_ficheros = [](bool, const QString&) { return QString(); };
        acceso(*w).accion(entrada_menu::menu_nuevo_arc)->trigger();
        // Untitled documents are named "Fichero (n)", numbered from 1.
        QCOMPARE(w->documento_activo()->windowTitle(), QStringLiteral("Fichero (1)"));
        // Asked to save the untitled document, the user says Yes and then cancels the Save dialog.
        grabador->respuestas = {respuesta_mensaje::si};
        // The project closes even though the untitled document stays open unsaved.
        acceso(*w).accion(entrada_menu::menu_cerrar_proy)->trigger();
        QVERIFY(acceso(*w).proyecto().fichero_proyecto().isEmpty());
        QCOMPARE(w->documentos().size(), 1);
        // While a document is left, cut and toolbar 2 stay enabled; only the project actions are
        // disabled.
        QVERIFY(acceso(*w).accion(entrada_menu::menu_cortar)->isEnabled());
        QVERIFY(acceso(*w).barra(2)->isEnabled());
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_cerrar_proy)->isEnabled());
        acceso(*w).accion(entrada_menu::menu_nuevo_arc)->trigger();
        // The numbering continues from 2 rather than starting over after the close.
        QCOMPARE(w->documento_activo()->windowTitle(), QStringLiteral("Fichero (2)"));
        // Each remaining document is unloaded without the save question, so cleanup is not stopped
        // by a prompt.
        for (procesador* d : w->documentos())
            d->descargar_sin_preguntar();
    }

    // A member whose name holds a double quote (a project file written by hand) opens from the tree, but the
    // recent files, whose quoted lines would cut its path, leave it out, without a word.
    void miembro_con_comillas_fuera_de_recientes() {
        const QString carpeta = trabajo + QStringLiteral("P/");
        // A project file written by hand whose first member name holds a double quote.
        prueba::escribir_lineas(carpeta + QStringLiteral("DEMO.NVP"), {"A\"B.C", "MAIN.C"});
        prueba::escribir(carpeta + QStringLiteral("A\"B.C"), "int a;\r\n");
        prueba::escribir(carpeta + QStringLiteral("MAIN.C"), "int main;\r\n");
        MDIform_ini* w = ventana();
        // abre_este_proy opens the path directly, without any dialog.
        w->abre_este_proy(carpeta + QStringLiteral("DEMO.NVP"));
        QVERIFY(seleccionar(*w, QStringLiteral("A\"B.C")));
        doble_clic(*w);
        QVERIFY(w->busca_vent_act(carpeta + QStringLiteral("A\"B.C")) > 0);
        // Recent slot 1 stays empty, the menu entry has no text, and the list file is not even
        // created.
        QCOMPARE(acceso(*w).panel().fichero_reciente(1), QString());
        QCOMPARE(acceso(*w).ficheros(1)->text(), QString());
        QVERIFY(!QFile::exists(programa + QStringLiteral("MENU_IDE_F.TXT")));
        // No message is shown for the member that was left out.
        QCOMPARE(grabador->textos(), QStringList());

        QVERIFY(seleccionar(*w, QStringLiteral("MAIN.C")));
        doble_clic(*w);
        // MAIN.C, a plain name, does reach the recent-files list, written in quotes.
        QCOMPARE(lineas_de(programa + QStringLiteral("MENU_IDE_F.TXT")),
                 QStringList{'"' + carpeta + QStringLiteral("MAIN.C\"")});
        for (procesador* d : w->documentos())
            d->descargar_sin_preguntar();
    }

    // The tree opens a member through the loader that lists it among the recent files and reports a file
    // gone from the disk; the recent-files menu opens through the same route.
    void arbol_abre_con_el_cargador_con_aviso() {
        MDIform_ini* w = ventana();
        elegir_plantilla(*w, 0);
        crear(QStringLiteral("P1"), QStringLiteral("demo"));
        const QString carpeta = trabajo + QStringLiteral("P1/");
        QVERIFY(seleccionar(*w, QStringLiteral("MAIN.C")));
        doble_clic(*w);
        QVERIFY(w->busca_vent_act(carpeta + QStringLiteral("MAIN.C")) > 0);
        // Opening a member from the tree puts its path in recent slot 1.
        QCOMPARE(acceso(*w).panel().fichero_reciente(1), carpeta + QStringLiteral("MAIN.C"));

        // The member file is removed from disk after the project was made, while the tree still
        // lists it.
        QVERIFY(QFile::remove(carpeta + QStringLiteral("INICIO.S")));
        QVERIFY(seleccionar(*w, QStringLiteral("INICIO.S")));
        // Earlier recordings are cleared so that only the message from this double click is
        // compared.
        grabador->limpiar();
        doble_clic(*w);
        QCOMPARE(grabador->textos(),
                 QStringList{QStringLiteral("El fichero no existe en el disco, es psible que "
                                            "este fichero haya sido eliminado por un "
                                            "programa externo")});
        // -1 means no window holds the path; the expected value is qint16 to match what
        // busca_vent_act returns.
        QCOMPARE(w->busca_vent_act(carpeta + QStringLiteral("INICIO.S")), qint16(-1));
        // A file that could not be opened is not added to the recent list.
        QCOMPARE(acceso(*w).panel().fichero_reciente(2), QString());

        // From the recent-files menu, once its window is closed.
        QVERIFY(w->cerrar_ventana(
            w->ventanas_cargadas().at(w->busca_vent_act(carpeta + QStringLiteral("MAIN.C")))));
        // Recent entry 1 reopens MAIN.C through the same loader, and the list still has a single
        // entry.
        acceso(*w).ficheros(1)->trigger();
        QVERIFY(w->busca_vent_act(carpeta + QStringLiteral("MAIN.C")) > 0);
        QCOMPARE(acceso(*w).panel().fichero_reciente(1), carpeta + QStringLiteral("MAIN.C"));
        QCOMPARE(acceso(*w).panel().fichero_reciente(2), QString());
    }

    void proyecto_desde_una_plantilla_de_ejemplo() {
        MDIform_ini* w = ventana();
        // Row 1 is the PARPADEO example.
        elegir_plantilla(*w, 1);
        const QString origen = programa + QStringLiteral("PLANTILLAS/PARPADEO/");
        // The folder dialog carries the path of the chosen template's project file in plantilla.
        QCOMPARE(cargada<frm_carpetas>(*w)->plantilla, origen + QStringLiteral("PARPADEO.NVP"));
        // The folder keeps its typed case ("led"), while the project name is upper-cased to
        // LUZ.NVP.
        crear(QStringLiteral("led"), QStringLiteral("Luz"));
        const QString carpeta = trabajo + QStringLiteral("led/");
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), carpeta + QStringLiteral("LUZ.NVP"));
        // The members come from the template's own project file, and each one must have been
        // copied into the new folder.
        QCOMPARE(nombres_arbol(*w), lineas_de(origen + QStringLiteral("PARPADEO.NVP")));
        en_paso(*w);
        for (const QString& n : nombres_arbol(*w))
            QVERIFY2(QFile::exists(carpeta + n), qPrintable(n));
        // The template's own project is left as shipped.
        QVERIFY(!QFile::exists(origen + QStringLiteral("VISTAS.NVV")));
    }

    void nombres_no_validos_se_rechazan_data() {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("proyecto");
        QTest::addColumn<QString>("mensaje"); // its beginning; empty: no message
        const QString carpeta_mala = QStringLiteral("El nombre de la carpeta no es válido: ");
        const QString proyecto_malo = QStringLiteral("El nombre del proyecto no es válido: ");
        // Rows with a separator, "..", a backslash or a control character in the folder name are
        // refused with the invalid-folder message.
        QTest::newRow("carpeta con separador") << "a/b"
                                               << "demo" << carpeta_mala;
        QTest::newRow("carpeta ..") << ".."
                                    << "demo" << carpeta_mala;
        QTest::newRow("carpeta con barra inversa") << "a\\b"
                                                   << "demo" << carpeta_mala;
        QTest::newRow("carpeta con control") << QStringLiteral("a\tb") << "demo" << carpeta_mala;
        // A project name holding a path, or "..", is refused with the invalid-project message,
        // even though the folder name is valid.
        QTest::newRow("proyecto con ruta") << "P2"
                                           << "../fuera" << proyecto_malo;
        QTest::newRow("proyecto ..") << "P2"
                                     << ".." << proyecto_malo;
        // A folder name made only of blanks, and an empty second answer, stop the creation without
        // any message.
        QTest::newRow("carpeta en blanco") << "   "
                                           << "demo" << QString();
        QTest::newRow("segunda caja cancelada") << "P2"
                                                << "" << QString();
        // An existing folder makes the creation fail with the create-folder error.
        QTest::newRow("carpeta que ya existe")
            << "existe"
            << "demo"
            << QStringLiteral(
                   "Ha fallado la creación de la carpeta, revise que no utilice símbolos reservados "
                   "como *,\\");
    }

    void nombres_no_validos_se_rechazan() {
        QFETCH(QString, carpeta);
        QFETCH(QString, proyecto);
        QFETCH(QString, mensaje);
        // "existe" is created before the snapshots, so the row that asks for it finds it already
        // there.
        QDir(trabajo).mkdir(QStringLiteral("existe"));
        // The snapshots cover tmp as well as trabajo, so nothing may be created outside trabajo
        // either, e.g. by "../fuera".
        const QStringList antes = QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList antes_trabajo = QDir(trabajo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        MDIform_ini* w = ventana();
        elegir_plantilla(*w, 0);
        crear(carpeta, proyecto);
        if (mensaje.isEmpty()) {
            QVERIFY(grabador->mostrados.isEmpty());
        } else {
            QCOMPARE(grabador->mostrados.size(), 1);
            QVERIFY2(grabador->mostrados[0].texto.startsWith(mensaje),
                     qPrintable(grabador->mostrados[0].texto));
            // Every rejected row that shows a message uses this title and the critical style.
            QCOMPARE(grabador->mostrados[0].titulo, QStringLiteral("Error al crear carpeta"));
            QCOMPARE(grabador->mostrados[0].estilo, plataforma::estilo_mensaje::critico);
        }
        QCOMPARE(QDir(trabajo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes_trabajo);
        QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
        // The folder that already existed is left empty, with no project written into it.
        QVERIFY(QDir(trabajo + QStringLiteral("existe")).isEmpty());
        QVERIFY(acceso(*w).proyecto().fichero_proyecto().isEmpty());
        // The folder dialog stays loaded and visible for another try.
        QVERIFY(cargada<frm_carpetas>(*w) && cargada<frm_carpetas>(*w)->isVisible()); // the dialog stays
    }

    // A name holding a double quote or a line break would be cut where the recent list reads it back, and
    // split by the line files that hold it: Abrir proyecto, Guardar proyecto como, the folder a new project
    // is made in (before its names are asked) and the names typed for it refuse it, and nothing changes.
    void nombres_con_comillas_o_saltos_se_rechazan_data() {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("nombre"); // a path under `trabajo` for the dialogs and the folder shown, a
                                             // typed name otherwise
        QTest::newRow("abrir, comillas") << "abrir"
                                         << "P\"1/DEMO.NVP";
        // A line feed in the path is refused just as a double quote is.
        QTest::newRow("abrir, salto de línea") << "abrir"
                                               << "P\n1/DEMO.NVP";
        QTest::newRow("guardar como, comillas") << "guardar como"
                                                << "Q/CO\"PIA.NVP";
        QTest::newRow("guardar como, retorno") << "guardar como"
                                               << "Q/CO\rPIA.NVP";
        QTest::newRow("carpeta donde se crea, comillas") << "base"
                                                         << "do\"nde";
        QTest::newRow("carpeta donde se crea, salto de línea") << "base"
                                                               << "do\nnde";
        QTest::newRow("carpeta nueva, comillas") << "carpeta"
                                                 << "P\"2";
        QTest::newRow("carpeta nueva, salto de línea") << "carpeta"
                                                       << "P\n2";
        QTest::newRow("proyecto nuevo, comillas") << "proyecto"
                                                  << "de\"mo";
        // A CR LF pair in the typed name is refused as well.
        QTest::newRow("proyecto nuevo, salto de línea") << "proyecto"
                                                        << "de\r\nmo";
    }
    void nombres_con_comillas_o_saltos_se_rechazan() {
        QFETCH(QString, orden);
        QFETCH(QString, nombre);
        // For the two dialog rows, dialogo_proyecto returns trabajo + nombre as the whole chosen
        // path.
        const bool dialogo = orden == QLatin1String("abrir") || orden == QLatin1String("guardar como");
        const bool base = orden == QLatin1String("base");
        // The message quotes what it refused. For a dialog that is the full path, for the base
        // folder its path with a trailing slash, and otherwise the typed name; e.g. base "do\"nde"
        // shows trabajo + "do\"nde/".
        const QString mostrado = dialogo ? trabajo + nombre
                                 : base  ? trabajo + nombre + QLatin1Char('/')
                                         : nombre;
        // The base folder has to exist before the folder dialog can be set to it.
        if (base)
            QVERIFY(QDir().mkpath(trabajo + nombre));
        // An open project; the project the path names is there to be opened.
        const QString proyecto = trabajo + QStringLiteral("P/DEMO.NVP");
        prueba::escribir_lineas(proyecto, {QStringLiteral("MAIN.C")});
        // For "abrir" the named file exists, so only the characters in its name can be what
        // refuses it.
        if (orden == QLatin1String("abrir"))
            prueba::escribir_lineas(trabajo + nombre, {QStringLiteral("MAIN.C")});
        // Q exists so that a save-as would be able to write there; it must stay empty.
        QVERIFY(QDir().mkpath(trabajo + QStringLiteral("Q")));
        MDIform_ini* w = ventana();
        w->abre_este_proy(proyecto);
        const QStringList recientes = lineas_de(programa + QStringLiteral("MENU_IDE_P.TXT"));
        const QStringList antes_trabajo = QDir(trabajo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The lambda captures by reference; the variables it reads outlive every call within this
        // test.
        acceso(*w).dialogo_proyecto() = [&](bool, const QString&) { return trabajo + nombre; };

        if (orden == QLatin1String("abrir")) {
            acceso(*w).accion(entrada_menu::menu_abrir_proy)->trigger();
        } else if (orden == QLatin1String("guardar como")) {
            acceso(*w).accion(entrada_menu::menu_guard_proy_c)->trigger();
        } else {
            elegir_plantilla(*w, 0);
            if (base)
                crear(QStringLiteral("P2"), QStringLiteral("demo"), trabajo + nombre);
            else if (orden == QLatin1String("carpeta"))
                crear(nombre, QStringLiteral("demo"));
            else
                crear(QStringLiteral("P2"), nombre);
            // A refused base folder stops before any box (0). A refused folder name stops after
            // the first box (1), and a refused project name after both (2).
            QCOMPARE(preguntas, base ? 0 : orden == QLatin1String("carpeta") ? 1 : 2);
        }
        QCOMPARE(grabador->textos(),
                 QStringList{QStringLiteral("El nombre no puede contener comillas ni saltos de línea: ") +
                             mostrado});
        // Style exclamation, only an OK button, and the program's title rather than a dialog's
        // own.
        QCOMPARE(grabador->mostrados[0].estilo, plataforma::estilo_mensaje::exclamacion);
        QCOMPARE(grabador->mostrados[0].botones, plataforma::botones_mensaje::ok);
        QCOMPARE(grabador->mostrados[0].titulo, plataforma::titulo_programa());
        // The project that was open before stays open, with its tree and its recent list
        // unchanged.
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), proyecto);
        QCOMPARE(nombres_arbol(*w), QStringList{QStringLiteral("MAIN.C")});
        QCOMPARE(lineas_de(programa + QStringLiteral("MENU_IDE_P.TXT")), recientes);
        QCOMPARE(QDir(trabajo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes_trabajo);
        QVERIFY(QDir(trabajo + QStringLiteral("Q")).isEmpty());
        if (base)
            QVERIFY(QDir(trabajo + nombre).isEmpty());
    }

    void unidad_que_no_esta_lista() {
        // Drive C: stands for a folder that is not there; the list opens on the program's folder, on the
        // root.
        std::optional<prueba::unidad_c_prueba> sin_unidad(std::in_place,
                                                          tmp->path() + QStringLiteral("/no_hay_unidad"));
        // The window is built and the template chosen while sin_unidad exists. It is destroyed
        // right after the folder dialog is loaded, before that dialog is inspected.
        MDIform_ini* w = ventana();
        elegir_plantilla(*w, 0);
        sin_unidad.reset();
        frm_carpetas* c = cargada<frm_carpetas>(*MDIform_ini::instancia());
        // Index 1 is where the dialog stands when it starts.
        QCOMPARE(c->Drive->currentIndex(), 1);
        const QString carpeta = c->carpeta();
        // Choosing index 0 shows the not-ready message and puts the list back on index 1 with the
        // same folder.
        c->Drive->setCurrentIndex(0);
        QCOMPARE(grabador->textos(), QStringList{QStringLiteral("La unidad no está lista")});
        QCOMPARE(grabador->mostrados[0].titulo, QStringLiteral("Error al leer unidad"));
        QCOMPARE(c->Drive->currentIndex(), 1);
        QCOMPARE(c->carpeta(), carpeta);
    }

    void miembros_arbol_y_direcciones_en_paso() {
        const QString carpeta = trabajo + QStringLiteral("P/");
        const QString proyecto = carpeta + QStringLiteral("DEMO.NVP");
        // The project file holds a blank line, a line of spaces, a repeated MAIN.C and a
        // lower-case main.c. The tree keeps MAIN.C, UART.C and main.c: blanks and exact repeats
        // are dropped, while names differing only in case both stay.
        prueba::escribir_lineas(proyecto,
                                {QStringLiteral("MAIN.C"), QString(), QStringLiteral("UART.C"),
                                 QStringLiteral("MAIN.C"), QStringLiteral("   "), QStringLiteral("main.c")});
        for (const char* n : {"MAIN.C", "UART.C", "main.c"})
            prueba::escribir_lineas(carpeta + QLatin1String(n), {QStringLiteral("int x;")});
        const QString otra = trabajo + QStringLiteral("lib/");
        prueba::escribir_lineas(otra + QStringLiteral("UART.C"), {});
        prueba::escribir_lineas(otra + QStringLiteral("SPI.C"), {});

        MDIform_ini* w = ventana();
        w->abre_este_proy(proyecto);
        QCOMPARE(nombres_arbol(*w), (QStringList{"MAIN.C", "UART.C", "main.c"}));
        QCOMPARE(acceso(*w).proyecto().direcciones().first(), carpeta + QStringLiteral("MAIN.C"));
        en_paso(*w);

        // lib/UART.C is not added, because a member named UART.C is already there even though its
        // path differs.
        acceso(*w).panel().anadir_fichero_proyecto(
            otra + QStringLiteral("UART.C")); // a member already has that name
        acceso(*w).panel().anadir_fichero_proyecto(otra + QStringLiteral("SPI.C"));
        QCOMPARE(nombres_arbol(*w), (QStringList{"MAIN.C", "UART.C", "main.c", "SPI.C"}));
        QCOMPARE(acceso(*w).proyecto().direcciones().last(), otra + QStringLiteral("SPI.C"));
        // existe_en_arbol compares names case-sensitively.
        QVERIFY(acceso(*w).proyecto().existe_en_arbol(QStringLiteral("main.c")));
        QVERIFY(!acceso(*w).proyecto().existe_en_arbol(QStringLiteral("Main.c")));
        en_paso(*w);

        QVERIFY(seleccionar(*w, QStringLiteral("UART.C")));
        acceso(*w).accion(entrada_menu::menu_eliminare)->trigger();
        QCOMPARE(nombres_arbol(*w), (QStringList{"MAIN.C", "main.c", "SPI.C"}));
        en_paso(*w);
        acceso(*w).arbol()->clearSelection();
        // With nothing selected, the remove action takes no member away, so three remain.
        acceso(*w).accion(entrada_menu::menu_eliminare)->trigger(); // nothing selected
        QCOMPARE(acceso(*w).proyecto().direcciones().size(), 3);

        // Reopening before a save brings the removed member back; a save keeps the change.
        w->abre_este_proy(proyecto);
        // The removal was never saved, so reopening reads UART.C from the file again.
        QCOMPARE(nombres_arbol(*w), (QStringList{"MAIN.C", "UART.C", "main.c"}));
        QVERIFY(seleccionar(*w, QStringLiteral("UART.C")));
        acceso(*w).accion(entrada_menu::menu_eliminare)->trigger();
        acceso(*w).panel().anadir_fichero_proyecto(otra + QStringLiteral("SPI.C"));
        // Saving writes the current member list, without the removed member, the blank lines or
        // the repeated name.
        acceso(*w).accion(entrada_menu::menu_guard_proy)->trigger();
        QCOMPARE(lineas_de(proyecto), (QStringList{"MAIN.C", "main.c", "SPI.C"}));
        // Saving the project also writes VISTAS.NVV; its first three lines are compared here.
        QCOMPARE(lineas_de(carpeta + QStringLiteral("VISTAS.NVV")).mid(0, 3),
                 (QStringList{"TRUE", "TRUE", "TRUE"}));
        w->abre_este_proy(proyecto);
        QCOMPARE(nombres_arbol(*w), (QStringList{"MAIN.C", "main.c", "SPI.C"}));
        QVERIFY(grabador->mostrados.isEmpty());
    }

    void guardar_ofrece_nombre_nuevo_a_un_miembro_de_otra_carpeta() {
        const QString carpeta = trabajo + QStringLiteral("P/");
        const QString proyecto = carpeta + QStringLiteral("DEMO.NVP");
        // UART.C is listed in the project but not written into its folder; it is then replaced by
        // lib/UART.C, a file from another folder.
        prueba::escribir_lineas(proyecto, {QStringLiteral("UART.C"), QStringLiteral("MAIN.C")});
        prueba::escribir_lineas(carpeta + QStringLiteral("MAIN.C"), {QStringLiteral("int main;")});
        const QString uart = trabajo + QStringLiteral("lib/UART.C");
        prueba::escribir_lineas(uart, {QStringLiteral("int uart;")});
        MDIform_ini* w = ventana();
        w->show();
        w->abre_este_proy(proyecto);
        QVERIFY(seleccionar(*w, QStringLiteral("UART.C")));
        acceso(*w).accion(entrada_menu::menu_eliminare)->trigger();
        acceso(*w).panel().anadir_fichero_proyecto(uart);
        QVERIFY(seleccionar(*w, QStringLiteral("UART.C")));
        doble_clic(*w);
        QVERIFY(w->busca_vent_act(uart) > 0);
        // Opening MAIN.C makes its window the active one, so the save has to reach UART.C's window
        // on its own.
        w->abre_este_fichero(carpeta + QStringLiteral("MAIN.C"), 1); // another window is the active one

        QString respuesta; // the Save dialog is cancelled first
        acceso(*w).documentos().dialogo_ficheros = [&respuesta](bool, const QString&) { return respuesta; };
        acceso(*w).accion(entrada_menu::menu_guard_proy)->trigger();
        // With the Save dialog cancelled, the project is still written, and the member from the
        // other folder keeps the name UART.C, now listed after MAIN.C.
        QCOMPARE(lineas_de(proyecto), (QStringList{"MAIN.C", "UART.C"}));

        // Once a name is given, the member is saved as P/UART2.C, and the file, the tree and the
        // member path all switch to it.
        respuesta = carpeta + QStringLiteral("UART2.C");
        acceso(*w).accion(entrada_menu::menu_guard_proy)->trigger();
        QCOMPARE(lineas_de(proyecto), (QStringList{"MAIN.C", "UART2.C"}));
        QCOMPARE(nombres_arbol(*w), (QStringList{"MAIN.C", "UART2.C"}));
        en_paso(*w);
        QCOMPARE(acceso(*w).proyecto().direcciones().last(), respuesta);
        QVERIFY(QFile::exists(respuesta));
        QVERIFY2(grabador->mostrados.isEmpty(), qPrintable(grabador->textos().join(QLatin1Char('\n'))));
    }

    void proyecto_vacio_abre_sin_miembros() {
        const QString proyecto = trabajo + QStringLiteral("V/VACIO.NVP");
        // An empty project file, and beside it a readme that is expected to open with the project.
        prueba::escribir_lineas(proyecto, {});
        prueba::escribir_lineas(trabajo + QStringLiteral("V/leeme.txt"),
                                {QStringLiteral("Proyecto de prueba")});
        MDIform_ini* w = ventana();
        // The open dialog returns the path padded with blanks; the save dialog returns an empty
        // string.
        acceso(*w).dialogo_proyecto() = [&proyecto](bool guardar, const QString&) {
            return guardar ? QString() : QStringLiteral(" ") + proyecto + QStringLiteral("  ");
        };
        acceso(*w)
            .accion(entrada_menu::menu_abrir_proy)
            ->trigger(); // the chosen name is taken without its blanks
        // The document side also holds the trimmed path as its last file.
        QCOMPARE(acceso(*w).documentos().ruta_fichero(), proyecto);
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), proyecto);
        // The empty project opens with no members, yet its close action and toolbar 7 are enabled.
        QCOMPARE(acceso(*w).arbol()->topLevelItemCount(), 0);
        QVERIFY(acceso(*w).accion(entrada_menu::menu_cerrar_proy)->isEnabled());
        QVERIFY(acceso(*w).barra(7)->isEnabled());
        // The readme opens under the name the project looks for, whatever its spelling on disk.
        QVERIFY(w->busca_vent_act(trabajo + QStringLiteral("V/LEEME.TXT")) > 0);
    }

    void proyecto_que_no_existe_no_cambia_nada() {
        const QString carpeta = trabajo + QStringLiteral("P/");
        const QString proyecto = carpeta + QStringLiteral("DEMO.NVP");
        prueba::escribir_lineas(proyecto, {QStringLiteral("MAIN.C")});
        // In SETTINGS.NVS the second line is the warnings option, as opcion_warnings shows below.
        prueba::escribir_lineas(carpeta + QStringLiteral("SETTINGS.NVS"),
                                {QStringLiteral("-m5200"), QStringLiteral("-Wall")});
        MDIform_ini* w = ventana();
        w->abre_este_proy(proyecto);
        const QString titulo = w->windowTitle();
        const ajustes_construccion ajustes = acceso(*w).proyecto().ajustes();
        const QStringList recientes = lineas_de(programa + QStringLiteral("MENU_IDE_P.TXT"));

        // Neither a missing project nor an empty path changes the open project, its title,
        // settings or recent list, and neither shows a message.
        w->abre_este_proy(trabajo + QStringLiteral("OTRO/NOEXISTE.NVP"));
        w->abre_este_proy(QString());
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), proyecto);
        QCOMPARE(acceso(*w).proyecto().ruta_proyecto(), carpeta);
        QCOMPARE(w->windowTitle(), titulo);
        QCOMPARE(nombres_arbol(*w), QStringList{QStringLiteral("MAIN.C")});
        QVERIFY(acceso(*w).proyecto().ajustes() == ajustes);
        QCOMPARE(acceso(*w).proyecto().ajustes().opcion_warnings, QStringLiteral("-Wall"));
        QCOMPARE(lineas_de(programa + QStringLiteral("MENU_IDE_P.TXT")), recientes);
        QVERIFY(acceso(*w).accion(entrada_menu::menu_cerrar_proy)->isEnabled());
        QVERIFY(grabador->mostrados.isEmpty());
    }

    void guardar_como_cambia_de_ruta_solo_tras_escribir() {
        const QString carpeta = trabajo + QStringLiteral("P/");
        const QString proyecto = carpeta + QStringLiteral("DEMO.NVP");
        prueba::escribir_lineas(proyecto, {QStringLiteral("MAIN.C")});
        prueba::escribir_lineas(carpeta + QStringLiteral("MAIN.C"), {});
        MDIform_ini* w = ventana();
        w->abre_este_proy(proyecto);

        // Writing into a folder that does not exist fails. The project keeps its path, and the
        // only message comes from the open-file routine.
        QString respuesta = trabajo + QStringLiteral("falta/DEMO.NVP"); // a folder that does not exist
        acceso(*w).dialogo_proyecto() = [&respuesta](bool guardar, const QString&) {
            return guardar ? respuesta : QString();
        };
        acceso(*w).accion(entrada_menu::menu_guard_proy_c)->trigger();
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), proyecto);
        QCOMPARE(acceso(*w).proyecto().ruta_proyecto(), carpeta);
        QCOMPARE(grabador->mostrados.size(), 1); // the open-file routine's message

        grabador->limpiar();
        QDir().mkpath(trabajo + QStringLiteral("Q"));
        // Blanks around the chosen path are trimmed before it is used.
        respuesta = QStringLiteral("  ") + trabajo + QStringLiteral("Q/COPIA.NVP  ");
        acceso(*w).accion(entrada_menu::menu_guard_proy_c)->trigger();
        const QString nueva = trabajo + QStringLiteral("Q/COPIA.NVP");
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), nueva);
        QCOMPARE(acceso(*w).proyecto().ruta_proyecto(), trabajo + QStringLiteral("Q/"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Norvessa EDI - ") + nueva.toUpper());
        QCOMPARE(lineas_de(nueva), QStringList{QStringLiteral("MAIN.C")});
        // VISTAS.NVV is written into the new folder along with the project.
        QVERIFY(QFile::exists(trabajo + QStringLiteral("Q/VISTAS.NVV")));
        QVERIFY(grabador->mostrados.isEmpty());

        // An empty answer counts as cancelled and the path stays the copy's.
        respuesta.clear(); // cancelled
        acceso(*w).accion(entrada_menu::menu_guard_proy_c)->trigger();
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), nueva);
    }

    // A member saved under a new name while the project is saved elsewhere keeps its text: the project goes
    // to the path chosen for it, not to the path last chosen for the document.
    void guardar_como_con_un_miembro_guardado_aparte() {
        const QString carpeta = trabajo + QStringLiteral("P/");
        const QString proyecto = carpeta + QStringLiteral("DEMO.NVP");
        prueba::escribir_lineas(proyecto, {QStringLiteral("MAIN.C")});
        prueba::escribir_lineas(carpeta + QStringLiteral("MAIN.C"), {QStringLiteral("int main;")});
        MDIform_ini* w = ventana();
        w->abre_este_proy(proyecto);
        w->abre_este_fichero(carpeta + QStringLiteral("MAIN.C"), 1);
        QVERIFY(QDir().mkpath(trabajo + QStringLiteral("Q")));
        const QString copia = trabajo + QStringLiteral("Q/COPIA.NVP");
        const QString fuente = trabajo + QStringLiteral("Q/MAIN2.C");
        // The project save-as dialog answers with copia, and the document Save dialog with fuente.
        acceso(*w).dialogo_proyecto() = [&](bool guardar, const QString&) {
            return guardar ? copia : QString();
        };
        acceso(*w).documentos().dialogo_ficheros = [&](bool guardar, const QString&) {
            return guardar ? fuente : QString();
        };
        // Saving the project elsewhere also saves the member under Q/MAIN2.C. The copy lists it by
        // name, and the source keeps the text it had.
        acceso(*w).accion(entrada_menu::menu_guard_proy_c)->trigger();
        QCOMPARE(acceso(*w).proyecto().fichero_proyecto(), copia);
        QCOMPARE(lineas_de(copia), QStringList{QStringLiteral("MAIN2.C")});
        QCOMPARE(lineas_de(fuente), QStringList{QStringLiteral("int main;")});
        QVERIFY2(grabador->mostrados.isEmpty(), qPrintable(grabador->textos().join(QLatin1Char('\n'))));
    }

    void entradas_de_los_menus_recientes_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("texto");
        // Paths of 21, 22 and 40 characters are all shown in full, without any cut.
        QTest::newRow("21 caracteres") << "/aaaa/bbbbbbbbbb/C.C1"
                                       << "& 1 /aaaa/bbbbbbbbbb/C.C1";
        QTest::newRow("22 caracteres, entera") << "/aaaa/bbbbbbbbbb/C.C12"
                                               << "& 1 /aaaa/bbbbbbbbbb/C.C12";
        QTest::newRow("40 caracteres, entera") << "/proyectos/ejemplos/luces/PARPADEO12.NVP"
                                               << "& 1 /proyectos/ejemplos/luces/PARPADEO12.NVP";
        // "&" is doubled so the menu shows it as a literal character rather than a mnemonic.
        QTest::newRow("con &") << "/p/R&D/X.NVP"
                               << "& 1 /p/R&&D/X.NVP";
        // A comma is kept and read back from the list file as part of the path.
        QTest::newRow("con coma") << "/p/a,b/X.NVP"
                                  << "& 1 /p/a,b/X.NVP";
    }

    void entradas_de_los_menus_recientes() {
        QFETCH(QString, ruta);
        QFETCH(QString, texto);
        MDIform_ini* w = ventana();
        // The same path goes to both lists, so both menus show the same text.
        acceso(*w).panel().anadir_proyecto_reciente(ruta);
        acceso(*w).panel().anadir_fichero_reciente(ruta);
        QCOMPARE(acceso(*w).proyectos(1)->text(), texto);
        QCOMPARE(acceso(*w).ficheros(1)->text(), texto);
        QCOMPARE(acceso(*w).panel().fichero_reciente(1), ruta);
        // Only one entry exists, so entry 2 is hidden.
        QVERIFY(!acceso(*w).proyectos(2)->isVisible());
        // The next run reads the same path back, commas included.
        delete w;
        w = ventana();
        QCOMPARE(acceso(*w).proyectos(1)->text(), texto);
        QCOMPARE(acceso(*w).panel().fichero_reciente(1), ruta);
        // Choosing it opens the path it shows: here a project that does not exist.
        acceso(*w).proyectos(1)->trigger();
        // Choosing the entry reports that the project does not exist, and no project is left open.
        QCOMPARE(grabador->textos(),
                 QStringList{QStringLiteral(
                     "El Proyecto que intenta abrir no existe o la ruta especificada ya no es válida")});
        QVERIFY(acceso(*w).proyecto().fichero_proyecto().isEmpty());
    }

    void lista_reciente_llena() {
        MDIform_ini* w = ventana();
        // Eleven paths go into a list of ten. The first one drops out and the newest goes to the
        // end: entry 1 is /p/2 and entry 10 is /p/11.
        for (int i = 1; i <= 11; ++i)
            acceso(*w).panel().anadir_proyecto_reciente(QStringLiteral("/p/%1.NVP").arg(i));
        // Adding a path already listed keeps the order unchanged rather than moving it.
        acceso(*w).panel().anadir_proyecto_reciente(QStringLiteral("/p/5.NVP")); // already listed
        QStringList esperadas;
        for (int i = 2; i <= 11; ++i)
            esperadas.append(QStringLiteral("\"/p/%1.NVP\"").arg(i));
        QCOMPARE(lineas_de(programa + QStringLiteral("MENU_IDE_P.TXT")), esperadas);
        QCOMPARE(acceso(*w).proyectos(1)->text(), QStringLiteral("& 1 /p/2.NVP"));
        QCOMPARE(acceso(*w).proyectos(10)->text(), QStringLiteral("& 10 /p/11.NVP"));
        QVERIFY(acceso(*w).proyectos(10)->isVisible());

        // A list file of more lines than entries, with blank lines, loads its first ten paths.
        QStringList fichero{QStringLiteral("  "), QString()};
        // Blank leading lines are skipped, and of twelve paths only the first ten are loaded.
        for (int i = 1; i <= 12; ++i)
            fichero.append(QStringLiteral("\"/q/%1.NVP\"").arg(i));
        prueba::escribir_lineas(programa + QStringLiteral("MENU_IDE_P.TXT"), fichero);
        delete w;
        w = ventana();
        QCOMPARE(acceso(*w).proyectos(1)->text(), QStringLiteral("& 1 /q/1.NVP"));
        QCOMPARE(acceso(*w).proyectos(10)->text(), QStringLiteral("& 10 /q/10.NVP"));
    }

    // Help, "Opciones del Entorno", a path list, "Plantillas" and the folder dialog stay above the window
    // that opened them: the path list above "Opciones del Entorno", the others above the main window. Closing
    // "Opciones del Entorno" takes its path list with it.
    void ventanas_sobre_su_dueno() {
        MDIform_ini* w = ventana_con_proyecto();
        QVERIFY(w);
        // Help, the options and its include list, then "Plantillas" and the folder dialog are all
        // loaded before any owner is checked.
        acceso(*w).accion(entrada_menu::menu_contenido)->trigger();
        acceso(*w).accion(entrada_menu::menu_opciones_p)->trigger();
        auto* opciones = cargada<ventanas_ide::frm_options_compiler>(*w);
        QVERIFY(opciones);
        opciones->findChild<QPushButton*>(QStringLiteral("btn_includes"))->click();
        elegir_plantilla(*w, 0);
        // Each pair is a window and the owner it must stay above.
        const std::pair<QWidget*, QWidget*> ventanas[] = {
            {cargada<ventanas_ide::frm_ayuda>(*w), w},
            {opciones, w},
            {cargada<ventanas_ide::frm_lista_rutas>(*w), opciones},
            {cargada<ventanas_ide::frm_templates>(*w), w},
            {cargada<frm_carpetas>(*w), w}};
        // Each window must be exposed so that it has the native handle fallo_ventana_propia reads.
        for (const auto& [v, dueno] : ventanas) {
            QVERIFY(v);
            QVERIFY(QTest::qWaitForWindowExposed(v));
            const QString fallo = fallo_ventana_propia(*v, *dueno);
            QVERIFY2(fallo.isEmpty(), qPrintable(v->windowTitle() + QStringLiteral(": ") + fallo));
        }

        // A path list outlives the options window that opened it, with its unsaved entries, and stays above
        // the main window.
        const QPointer<ventanas_ide::frm_lista_rutas> lista = cargada<ventanas_ide::frm_lista_rutas>(*w);
        auto* entradas = lista->findChild<QListWidget*>();
        QVERIFY(entradas);
        // An unsaved entry is added to the list before its options window closes.
        entradas->addItem(QStringLiteral("C:\\sin guardar"));
        const int cuantas = entradas->count();
        opciones->close();
        // Flushing DeferredDelete makes sure the options window is really gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!cargada<ventanas_ide::frm_options_compiler>(*w));
        // The QPointer is still set, and the list found loaded is that same object.
        QVERIFY(lista && cargada<ventanas_ide::frm_lista_rutas>(*w) == lista);
        QVERIFY(QTest::qWaitForWindowExposed(lista));
        QCOMPARE(entradas->count(), cuantas);
        const QString fallo = fallo_ventana_propia(*lista, *w);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        // Help is unaffected by closing the options window.
        QVERIFY(cargada<ventanas_ide::frm_ayuda>(*w));
    }

    // "Plantillas": Enter chooses the selected template as Aceptar does, and nothing without a selection.
    // Escape leaves "Plantillas" and the folder dialog as their Salir does.
    void teclas_de_plantillas_y_carpetas() {
        MDIform_ini* w = ventana();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        acceso(*w).accion(entrada_menu::menu_nuev_proy)->trigger();
        auto* plantillas = cargada<ventanas_ide::frm_templates>(*w);
        QVERIFY(plantillas);
        QVERIFY(activa(plantillas));
        plantillas->lista_templates->setFocus();
        // Return with no template selected opens no folder dialog.
        pulsar(Qt::Key_Return);
        QVERIFY(!cargada<frm_carpetas>(*w));

        // Row 1 with Return gives the PARPADEO template's path; row 0 with keypad Enter gives an
        // empty plantilla, the blank template.
        const struct {
            int fila;
            Qt::Key tecla;
            QString plantilla;
        } casos[] = {{1, Qt::Key_Return, programa + QStringLiteral("PLANTILLAS/PARPADEO/PARPADEO.NVP")},
                     {0, Qt::Key_Enter, QString()}};
        for (const auto& caso : casos) {
            QVERIFY(activa(plantillas));
            plantillas->lista_templates->setCurrentRow(caso.fila);
            pulsar(caso.tecla);
            frm_carpetas* carpetas = cargada<frm_carpetas>(*w);
            QVERIFY(carpetas);
            QCOMPARE(carpetas->plantilla, caso.plantilla);
            // The folder dialog must be the active window to receive Escape. Escape closes it, and
            // "Plantillas" stays loaded and visible.
            QVERIFY(activa(carpetas));
            pulsar(Qt::Key_Escape);
            QVERIFY(!cargada<frm_carpetas>(*w));
            QVERIFY(cargada<ventanas_ide::frm_templates>(*w) == plantillas && plantillas->isVisible());
        }

        QVERIFY(activa(plantillas));
        // The last Escape closes "Plantillas" itself.
        pulsar(Qt::Key_Escape);
        QVERIFY(!cargada<ventanas_ide::frm_templates>(*w));
        QVERIFY2(grabador->mostrados.isEmpty(), qPrintable(grabador->textos().join(QLatin1Char('\n'))));
    }

    // "Opciones del Entorno" and its three path lists: Escape leaves each as its Salir does, with what was
    // typed unsaved, wherever the focus is. "Archivos de Ayuda" has no button: Escape closes it. Return, and
    // the keypad's Enter, on a topic open it as a double click does; on a group node the tree keeps the key.
    void teclas_de_opciones_listas_y_ayuda() {
        const QString ayuda = programa + QStringLiteral("Ayuda/");
        // Each help index line holds a group, a topic and a file. The index says uno.rtf while the
        // disk holds UNO.RTF, and the expected "uno" text shows the topic is still found.
        QVERIFY(prueba::escribir(ayuda + QStringLiteral("AYUDA.NVA"),
                                 "Grupo,Uno,uno.rtf\r\nGrupo,Dos,dos.rtf\r\n"));
        QVERIFY(prueba::escribir(ayuda + QStringLiteral("presentacion.rtf"), "{\\rtf1 inicio}"));
        QVERIFY(prueba::escribir(ayuda + QStringLiteral("UNO.RTF"), "{\\rtf1 uno}"));
        QVERIFY(prueba::escribir(ayuda + QStringLiteral("dos.rtf"), "{\\rtf1 dos}"));
        MDIform_ini* w = ventana_con_proyecto();
        QVERIFY(w);
        const QString carpeta = acceso(*w).proyecto().ruta_proyecto();
        // The project folder's file list and SETTINGS.NVS are kept here, so Escape can be shown to
        // write nothing.
        const QStringList ficheros = QDir(carpeta).entryList(QDir::Files, QDir::Name);
        const QByteArray settings = prueba::leer(carpeta + QStringLiteral("SETTINGS.NVS"));

        acceso(*w).accion(entrada_menu::menu_opciones_p)->trigger();
        auto* opciones = cargada<ventanas_ide::frm_options_compiler>(*w);
        QVERIFY(opciones);
        // Each button opens one path list. A list with a line edit named "archivo" gets text typed
        // into it; the others get focus on their list. Escape closes the list either way and
        // leaves the options window loaded.
        for (const char* boton : {"btn_includes", "btn_librerias", "btn_lib_propia"}) {
            QVERIFY(activa(opciones));
            opciones->findChild<QPushButton*>(QLatin1String(boton))->click();
            auto* lista = cargada<ventanas_ide::frm_lista_rutas>(*w);
            QVERIFY(lista);
            QVERIFY(activa(lista));
            if (auto* archivo = lista->findChild<QLineEdit*>(QStringLiteral("archivo"))) {
                archivo->setFocus();
                QTest::keyClicks(archivo, QStringLiteral("libuno.a"));
            } else {
                lista->findChild<QListWidget*>()->setFocus();
            }
            pulsar(Qt::Key_Escape);
            QVERIFY2(!cargada<ventanas_ide::frm_lista_rutas>(*w), boton);
            QCOMPARE(cargada<ventanas_ide::frm_options_compiler>(*w), opciones);
        }
        QVERIFY(activa(opciones));
        // " -g" is typed into the parameters, and Escape then discards it.
        auto* parametros = opciones->findChild<QLineEdit*>(QStringLiteral("txt_parametros"));
        parametros->setFocus();
        QTest::keyClicks(parametros, QStringLiteral(" -g"));
        pulsar(Qt::Key_Escape);
        QVERIFY(!cargada<ventanas_ide::frm_options_compiler>(*w));
        QCOMPARE(QDir(carpeta).entryList(QDir::Files, QDir::Name), ficheros);
        QCOMPARE(prueba::leer(carpeta + QStringLiteral("SETTINGS.NVS")), settings);

        acceso(*w).accion(entrada_menu::menu_contenido)->trigger();
        auto* visor = cargada<ventanas_ide::frm_ayuda>(*w);
        QVERIFY(visor);
        QVERIFY(activa(visor));
        auto* arbol = visor->findChild<QTreeWidget*>(QStringLiteral("arbol"));
        auto* panel = visor->findChild<QTextEdit*>(QStringLiteral("RichTextBox"));
        QVERIFY(arbol && panel);
        QCOMPARE(panel->toPlainText(), QStringLiteral("inicio"));
        // The first child of the top-level node is the group "Grupo", holding the index's two
        // topics.
        QTreeWidgetItem* grupo = arbol->topLevelItem(0)->child(0);
        QCOMPARE(grupo->childCount(), 2);
        arbol->setFocus();
        // On the group node Return only reaches the tree, which emits itemActivated, and the panel
        // stays on "inicio".
        QSignalSpy activados(arbol, &QTreeWidget::itemActivated);
        arbol->setCurrentItem(grupo);
        pulsar(Qt::Key_Return);
        QCOMPARE(activados.size(), 1); // the tree's own handling of the key
        QCOMPARE(panel->toPlainText(), QStringLiteral("inicio"));
        arbol->setCurrentItem(grupo->child(0));
        pulsar(Qt::Key_Return);
        QCOMPARE(panel->toPlainText(), QStringLiteral("uno"));
        arbol->setCurrentItem(grupo->child(1));
        // Keypad keys carry KeypadModifier, so the Enter key is sent with it.
        pulsar(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(panel->toPlainText(), QStringLiteral("dos"));
        // The topic is shown from its start, with the cursor at position 0.
        QCOMPARE(panel->textCursor().position(), 0);
        pulsar(Qt::Key_Escape);
        QVERIFY(!cargada<ventanas_ide::frm_ayuda>(*w));
        QVERIFY2(grabador->mostrados.isEmpty(), qPrintable(grabador->textos().join(QLatin1Char('\n'))));
    }

    void reabrir_el_proyecto_activo_pregunta() {
        const QString proyecto = trabajo + QStringLiteral("P/DEMO.NVP");
        prueba::escribir_lineas(proyecto, {QStringLiteral("MAIN.C")});
        MDIform_ini* w = ventana();
        w->abre_este_proy(proyecto);
        // A member is added but not saved, so the tree now differs from the file.
        acceso(*w).panel().anadir_fichero_proyecto(trabajo + QStringLiteral("X.C"));
        // With No, the project is not reloaded and the unsaved member stays.
        grabador->respuestas = {respuesta_mensaje::no};
        acceso(*w).proyectos(1)->trigger();
        QCOMPARE(grabador->textos(),
                 QStringList{QStringLiteral("Está intentando reabrir el proyecto que esta acualmente activo, "
                                            "desea continuar S/N?")});
        QCOMPARE(nombres_arbol(*w), (QStringList{"MAIN.C", "X.C"})); // No: left as it was
        // With Yes, the project is reloaded from the file, and the unsaved X.C is gone.
        grabador->respuestas = {respuesta_mensaje::si};
        acceso(*w).proyectos(1)->trigger();
        QCOMPARE(nombres_arbol(*w), QStringList{QStringLiteral("MAIN.C")});
    }
};

NORVESSA_MAIN_VENTANAS(test_proyectos_ide)
#include "test_proyectos_ide.moc"
