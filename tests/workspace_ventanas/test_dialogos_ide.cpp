// The IDE's dialogs on the offscreen platform: build options and the path lists and what their Guardar puts
// in force, their tie to the open project, the help viewer and the about box.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "acerca.h"
#include "errores.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "frm_about.h"
#include "frm_ayuda.h"
#include "frm_carpetas_archivos.h"
#include "frm_lista_rutas.h"
#include "frm_options_compiler.h"
#include "frm_principal.h"
#include "indice_ayuda.h"
#include "mdiform_ini.h"
#include "navegador_carpetas.h"
#include "principal_de_prueba.h"
#include "proyectos_en_blanco.h"
#include "registro.h"
#include "ritmo_prueba.h"
#include "rutas.h"

using ventanas_ide::frm_ayuda;
using ventanas_ide::frm_lista_rutas;
using ventanas_ide::frm_options_compiler;
using ventanas_ide::MDIform_ini;
using entrada_menu = ventanas_ide::marco_principal::entrada;

namespace {

// Kit folder given by the blank-project helper, read once when the program starts; ayuda_del_kit
// and la_ayuda_nombra_ordenes_que_existen read the kit's real help files from it rather than from
// the program folder.
const QString carpeta_kit = prueba::proyectos_en_blanco::carpeta_kit();

using prueba::escribir;
using prueba::leer;

// Every check on SETTINGS.NVS and on the .NVL lists compares against this split, one entry per
// line, so a change to how the shared helper splits lines changes what all those comparisons mean.
QStringList lineas(const QString& ruta) {
    return prueba::leer_lineas(ruta);
}

// Searches only the windows the main window reports as loaded, by object name; it yields null when
// no window has that name and also when the one found is not a W, because qobject_cast gives null
// then. The tests rely on the null to prove a dialog was unloaded.
template <class W> W* cargada(MDIform_ini& w, const QString& nombre) {
    for (QWidget* v : w.ventanas_cargadas())
        if (v->objectName() == nombre)
            return qobject_cast<W*>(v);
    return nullptr;
}

// QVERIFY2 in a void helper returns only from the helper when the button is missing; the failure
// is still recorded, so the test is reported failed even though its own body goes on.
void pulsar(QWidget* ventana, const char* boton) {
    auto* b = ventana->findChild<QPushButton*>(QLatin1String(boton));
    QVERIFY2(b, boton);
    b->click();
}

// Texts of the named list's items in row order; when the list is not found the loop does not run
// and the result is empty, so a wrong list name reads as an empty list.
QStringList entradas(QWidget* ventana, const char* lista) {
    QStringList r;
    auto* l = ventana->findChild<QListWidget*>(QLatin1String(lista));
    for (int i = 0; l && i < l->count(); ++i)
        r.append(l->item(i)->text());
    return r;
}

} // namespace

// Each test runs against the main window w, the recorded messages mensajes and the acceso helper
// taken from principal_de_prueba, with a fresh window per test from init.
class test_dialogos_ide : public QObject, ventanas_ide::principal_de_prueba {
    Q_OBJECT

    QTemporaryDir configuracion;
    std::optional<prueba::proyectos_en_blanco> proyectos; // new for each test, so names may come again
    // Built with 0.05 in init and destroyed in cleanup only after the main window has been closed.
    std::optional<prueba::ritmo_prueba> ritmo;

    // A new project from the blank template, opened as "Abrir proyecto" opens it; its folder.
    QString nuevo_proyecto(const QString& nombre) {
        // An empty path from crear means the template could not be copied under that name.
        const QString fichero = proyectos->crear(nombre);
        if (fichero.isEmpty())
            return QString();
        // abre_este_proy is the path the "Abrir proyecto" command takes; whether it took effect is
        // judged afterwards by the project file now in force, not by anything the call returns.
        w->abre_este_proy(fichero);
        // The folder comes from the helper, so a project that failed to open gives an empty string
        // and every test stops at its first QVERIFY.
        return acceso(*w).proyecto().fichero_proyecto() == fichero ? proyectos->carpeta(nombre) : QString();
    }

    // Null when the menu entry loaded no dialog under that object name, which each caller checks
    // before using it.
    frm_options_compiler* abrir_opciones() {
        elegir(entrada_menu::menu_opciones_p);
        return cargada<frm_options_compiler>(*w, QStringLiteral("frm_options_compiler"));
    }

    // Windows closed with deleteLater stay alive until DeferredDelete events are handled; flushing
    // them here lets a test see unloaded dialogs gone without running the whole event loop, which
    // would also handle other pending events.
    void descargar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Goes through the action as the menu entry does, so its enabled state and connected slots are
    // what run.
    void elegir(entrada_menu entrada) { acceso(*w).accion(entrada)->trigger(); }

private slots:
    // The configuration folder lives for the whole test run, not per test.
    void initTestCase() {
        QVERIFY(configuracion.isValid());
        // Settings that the application writes through the standard configuration location go into
        // this temporary folder instead of the user's own.
        qputenv("XDG_CONFIG_HOME", configuracion.path().toUtf8());
    }

    // New helper per test, so a name such as "DOS" can be created again in a later test without
    // clashing.
    void init() {
        proyectos.emplace();
        QVERIFY(proyectos->valido());
        // Pace set before the main window opens, so the window starts under it.
        ritmo.emplace(0.05);
        QVERIFY(abrir_principal());
    }

    // Teardown undoes init in reverse order: the window closes while its project folder still
    // exists, and the folders go last.
    void cleanup() {
        cerrar_principal();
        ritmo.reset();
        proyectos.reset();
    }

    // A second source file joins the link order and include and library folders are set, all from the
    // dialogs; Guardar writes them and puts them in force for the next build.
    void opciones_y_listas() {
        // The "DOS" project is used for the link order, the settings file and both folder lists
        // below.
        const QString carpeta = nuevo_proyecto(QStringLiteral("DOS"));
        QVERIFY(!carpeta.isEmpty());
        // Written with CRLF line ends; the second file goes into a subfolder that does not exist
        // yet, so escribir must create it for the QVERIFY to pass.
        QVERIFY(escribir(carpeta + QStringLiteral("UART.C"), "int uart_lista(void) { return 1; }\r\n"));
        QVERIFY(escribir(carpeta + QStringLiteral("cabeceras/UART.H"), "int uart_lista(void);\r\n"));
        frm_options_compiler* o = abrir_opciones();
        QVERIFY(o);
        QCOMPARE(o->windowTitle(), QStringLiteral("Opciones del Entorno"));
        // A new project's link order is the template's two files, INICIO.S before MAIN.C, each as
        // a full path.
        QCOMPARE(entradas(o, "files_to_compiler"),
                 (QStringList{carpeta + QStringLiteral("INICIO.S"), carpeta + QStringLiteral("MAIN.C")}));
        QVERIFY(o->findChild<QCheckBox*>(QStringLiteral("chk_warning"))->isChecked());
        // The ELF name box stays disabled, so that name is only ever the one read from
        // SETTINGS.NVS.
        QVERIFY(!o->findChild<QLineEdit*>(QStringLiteral("nombre_elf"))->isEnabled());

        // Warnings and optimisation take effect at once; the S-record name only through Guardar.
        o->findChild<QCheckBox*>(QStringLiteral("chk_warning"))->click();
        // Clicking warnings off-then-on path aside, both controls write the project's settings at
        // once, as the next two comparisons show.
        o->findChild<QRadioButton*>(QStringLiteral("opt_optimizar_2"))->click();
        QCOMPARE(acceso(*w).proyecto().ajustes().opcion_warnings, QStringLiteral("-Wall"));
        QCOMPARE(acceso(*w).proyecto().ajustes().opcion_optimizar, QStringLiteral("-O2"));
        o->findChild<QLineEdit*>(QStringLiteral("nombre_s19"))->setText(QStringLiteral("DOS.S19"));
        // The S-record box was changed but the setting in force still holds MAIN.S19 until
        // Guardar.
        QCOMPARE(acceso(*w).proyecto().ajustes().fichero_s19, QStringLiteral("MAIN.S19"));

        // Incluir twice, a cancelled Incluir, moves at the ends and a removal.
        QStringList respuestas{carpeta + QStringLiteral("UART.C"), QString(),
                               carpeta + QStringLiteral("UART.C")};
        // Three answers for three presses: UART.C, an empty string standing for a cancelled
        // dialog, and UART.C again; takeFirst on an empty list is not allowed, so one more press
        // would need one more answer.
        o->dialogo_incluir = [&] { return respuestas.takeFirst(); };
        pulsar(o, "btn_incluir");
        pulsar(o, "btn_incluir");
        pulsar(o, "btn_incluir");
        // Four entries: the two template files plus UART.C twice; the cancelled answer adds
        // nothing and a repeated file is accepted.
        QCOMPARE(entradas(o, "files_to_compiler").size(), 4);
        auto* lista = o->findChild<QListWidget*>(QStringLiteral("files_to_compiler"));
        // Rows are then INICIO.S, MAIN.C, UART.C, UART.C; row 3 is the second UART.C.
        lista->setCurrentRow(3);
        pulsar(o, "btn_eliminar");
        // The removal clears the selection, so this press finds no current row and changes
        // nothing.
        pulsar(o, "btn_eliminar"); // nothing selected any more
        lista->setCurrentRow(2);
        // UART.C at row 2 moves above MAIN.C and the selection follows it to row 1.
        pulsar(o, "btn_up");
        QCOMPARE(lista->currentRow(), 1);
        lista->setCurrentRow(0);
        // Up on the first row is a no-op at the top end.
        pulsar(o, "btn_up");
        lista->setCurrentRow(2);
        // Down on the last row is a no-op at the bottom end, leaving INICIO.S, UART.C, MAIN.C.
        pulsar(o, "btn_down");
        const QStringList orden{carpeta + QStringLiteral("INICIO.S"), carpeta + QStringLiteral("UART.C"),
                                carpeta + QStringLiteral("MAIN.C")};
        QCOMPARE(entradas(o, "files_to_compiler"), orden);

        // Guardar writes SETTINGS.NVS and puts the link order and S-record name in force.
        pulsar(o, "btn_gardar");
        QCOMPARE(mensajes->textos(), QStringList());
        const QStringList escrito = lineas(carpeta + QStringLiteral("SETTINGS.NVS"));
        // The first nine lines are settings in a fixed order: parameters, warnings, optimisation,
        // then the other names including S19, ELF, linker script and error log; the link order
        // follows from line nine on.
        QCOMPARE(escrito.mid(0, 9),
                 (QStringList{QStringLiteral("-m5200 -mmac"), QStringLiteral("-Wall"), QStringLiteral("-O2"),
                              QStringLiteral("MAIN.C"), QStringLiteral("DOS.S19"), QStringLiteral("MAIN.ELF"),
                              QStringLiteral("False"), QStringLiteral("MCF521x.ld"),
                              QStringLiteral("ERROR.LOG")}));
        QCOMPARE(escrito.mid(9), orden);
        // The order in force is exactly what was written, full paths included.
        QCOMPARE(acceso(*w).proyecto().listas().files_to_compile, orden);
        QCOMPARE(acceso(*w).proyecto().ajustes().fichero_s19, QStringLiteral("DOS.S19"));

        // Include and library folders through the two folder lists (the picker answers here).
        pulsar(o, "btn_includes");
        // Both folder lists are frm_lista_rutas windows told apart only by object name.
        frm_lista_rutas* includes = cargada<frm_lista_rutas>(*w, QStringLiteral("frm_rutas_includes"));
        QVERIFY(includes);
        QCOMPARE(includes->windowTitle(), QStringLiteral("Rutas de los Includes"));
        // The include list starts with the project's folder as the base path gives it, without a
        // trailing slash.
        QCOMPARE(entradas(includes, "incl_to_compiler"),
                 QStringList{proyectos->base() + QStringLiteral("DOS")});
        QString patron_pedido;
        // The folder picker is replaced; the pattern it is asked for is kept so the next check can
        // see which list asked.
        includes->pedir_carpeta = [&](const QString& patron) {
            patron_pedido = patron;
            return carpeta + QStringLiteral("cabeceras/");
        };
        pulsar(includes, "btn_incluir");
        // The include list asks the picker for *.h, the library list below for *.a.
        QCOMPARE(patron_pedido, QStringLiteral("*.h"));
        pulsar(includes, "btn_gardar");
        // Guardar on the include list puts the new folder in force at the end of the list.
        QCOMPARE(acceso(*w).proyecto().listas().incl_to_compile.last(),
                 carpeta + QStringLiteral("cabeceras/"));
        pulsar(o, "btn_librerias");
        frm_lista_rutas* librerias = cargada<frm_lista_rutas>(*w, QStringLiteral("frm_rutas_librerias"));
        QVERIFY(librerias);
        QCOMPARE(librerias->windowTitle(), QStringLiteral("Rutas de las librerías "));
        librerias->pedir_carpeta = [&](const QString& patron) {
            patron_pedido = patron;
            return carpeta;
        };
        pulsar(librerias, "btn_incluir");
        QCOMPARE(patron_pedido, QStringLiteral("*.a"));
        pulsar(librerias, "btn_gardar");
        QCOMPARE(acceso(*w).proyecto().listas().libs_to_compile, QStringList{carpeta});
        // The library list is written one folder per line into LIBRERIA.NVL.
        QCOMPARE(lineas(carpeta + QStringLiteral("LIBRERIA.NVL")), QStringList{carpeta});

        // Closing the project unloads the dialogs that belong to it.
        elegir(entrada_menu::menu_cerrar_proy);
        // Closing the project schedules its dialogs for deletion; the flush makes the deletion
        // happen before the checks.
        descargar();
        QVERIFY(!cargada<QWidget>(*w, QStringLiteral("frm_options_compiler")));
        QVERIFY(!cargada<QWidget>(*w, QStringLiteral("frm_rutas_includes")));
        // Besides the loaded-window list, no child of the main window of either dialog class
        // remains.
        QVERIFY(w->findChildren<frm_options_compiler*>().isEmpty());
        QVERIFY(w->findChildren<frm_lista_rutas*>().isEmpty());
    }

    // Own libraries: one window instance, the LIB prefix rule, and a Guardar whose write fails.
    void libreria_propia_y_regla_del_nombre() {
        const QString carpeta = nuevo_proyecto(QStringLiteral("LIB"));
        QVERIFY(!carpeta.isEmpty());
        frm_options_compiler* o = abrir_opciones();
        QVERIFY(o);
        // The own-library list is a third frm_lista_rutas, reached only through the options
        // dialog.
        frm_lista_rutas* propias = o->mostrar_lista(tipo_lista::lib_propias);
        QCOMPARE(propias->objectName(), QStringLiteral("frm_lib_propia"));
        QCOMPARE(propias->windowTitle(), QStringLiteral("Librerias propias"));
        // A second request returns the same window instead of building another.
        QCOMPARE(o->mostrar_lista(tipo_lista::lib_propias), propias); // one instance
        auto* archivo = propias->findChild<QLineEdit*>(QStringLiteral("archivo"));
        archivo->setText(QStringLiteral("math.a"));
        pulsar(propias, "btn_incluir");
        // A name without the LIB prefix is refused with a message, and the text is left in the box
        // for correction.
        QCOMPARE(mensajes->textos(),
                 QStringList{QStringLiteral("EL fichero de libreria debe comenzar con la palabra LIB")});
        QCOMPARE(archivo->text(), QStringLiteral("math.a"));
        // "LibMath.A" passes, so the prefix check ignores case; the box is cleared once the name
        // is added.
        archivo->setText(QStringLiteral("LibMath.A"));
        pulsar(propias, "btn_incluir");
        QVERIFY(archivo->text().isEmpty());
        pulsar(propias, "btn_gardar");
        QCOMPARE(acceso(*w).proyecto().listas().libp_to_compile, QStringList{QStringLiteral("LibMath.A")});
        // Guardar writes LIBPROP.NVL as well as putting the list in force.
        QCOMPARE(lineas(carpeta + QStringLiteral("LIBPROP.NVL")), QStringList{QStringLiteral("LibMath.A")});
        // Salir unloads the window; after the deferred deletion the options dialog no longer
        // reports it loaded.
        pulsar(propias, "btn_salir");
        descargar();
        QVERIFY(!o->lista_cargada(tipo_lista::lib_propias));

        // A Guardar that cannot write keeps the file, the settings in force and what the window shows.
        mensajes->limpiar();
        const QByteArray antes = leer(carpeta + QStringLiteral("SETTINGS.NVS"));
        const QStringList en_vigor = acceso(*w).proyecto().listas().files_to_compile;
        auto* lista = o->findChild<QListWidget*>(QStringLiteral("files_to_compiler"));
        lista->setCurrentRow(0);
        pulsar(o, "btn_eliminar");
        // The write fault is keyed by a lower-case file name while the project writes
        // SETTINGS.NVS, so the match must ignore case for the fault to fire.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::escribir,
                                                QStringLiteral("settings.nvs"),
                                                plataforma::error_disco_lleno);
        pulsar(o, "btn_gardar");
        // Faults are removed at once so no later write in this test or in cleanup fails.
        plataforma::quitar_fallos_para_pruebas();
        // The message names the file and carries the injected error number.
        QCOMPARE(mensajes->textos(),
                 QStringList{QStringLiteral(
                     "Se ha producido un error de escritura:  61, en el fichero: SETTINGS.NVS")});
        // A failed Guardar leaves the old file, the settings in force and the shown list, which
        // still lacks the removed first entry.
        QCOMPARE(leer(carpeta + QStringLiteral("SETTINGS.NVS")), antes);
        QCOMPARE(acceso(*w).proyecto().listas().files_to_compile, en_vigor);
        QCOMPARE(entradas(o, "files_to_compiler"), en_vigor.mid(1));
    }

    // Each line of "SETTINGS.NVS" and of the path lists holds one entry: a link entry or a setting with a
    // line break, and a path-list entry with a line break or a double quote, are refused where they enter,
    // and no file or list changes.
    void saltos_de_linea_y_comillas_se_rechazan() {
        // Every entry point that feeds a one-line-per-entry file is tried once with a bad text.
        const QString carpeta = nuevo_proyecto(QStringLiteral("SALTOS"));
        QVERIFY(!carpeta.isEmpty());
        const QByteArray settings = leer(carpeta + QStringLiteral("SETTINGS.NVS"));
        // Copy of the settings in force, compared with == after all refusals.
        const ajustes_construccion en_vigor = acceso(*w).proyecto().ajustes();
        // Each refusal shows exactly one message with the exclamation style, an OK button and the
        // program's title; the messages are cleared so the next refusal is checked alone.
        const auto rechazado = [this](const QString& texto) {
            QCOMPARE(mensajes->textos(), QStringList{texto});
            QCOMPARE(mensajes->mostrados[0].estilo, plataforma::estilo_mensaje::exclamacion);
            QCOMPARE(mensajes->mostrados[0].botones, plataforma::botones_mensaje::ok);
            QCOMPARE(mensajes->mostrados[0].titulo, plataforma::titulo_programa());
            mensajes->limpiar();
        };
        const QString texto_con_salto = QStringLiteral("El texto no puede contener saltos de línea");
        const QString nombre_con_salto =
            QStringLiteral("El nombre no puede contener comillas ni saltos de línea: ");

        frm_options_compiler* o = abrir_opciones();
        QVERIFY(o);
        const QStringList enlace = entradas(o, "files_to_compiler");
        // A chosen file whose name holds a line break would make two link entries; it is refused
        // before it reaches the list.
        o->dialogo_incluir = [&] { return carpeta + QStringLiteral("UART.C\nSEGUNDA.C"); };
        pulsar(o, "btn_incluir");
        rechazado(texto_con_salto);
        QCOMPARE(entradas(o, "files_to_compiler"), enlace);
        // Texts pasted into the boxes keep their line breaks.
        for (const char* caja : {"txt_parametros", "nombre_s19", "fichero_error"}) {
            auto* linea = o->findChild<QLineEdit*>(QLatin1String(caja));
            const QString antes = linea->text();
            linea->setText(QStringLiteral("-m5200\r\n-mmac"));
            pulsar(o, "btn_gardar");
            rechazado(texto_con_salto);
            linea->setText(antes);
        }
        // After all four refusals the file on disk and the settings in force are untouched.
        QCOMPARE(leer(carpeta + QStringLiteral("SETTINGS.NVS")), settings);
        QVERIFY(acceso(*w).proyecto().ajustes() == en_vigor);

        frm_lista_rutas* includes = o->mostrar_lista(tipo_lista::includes);
        const QStringList antes_includes = entradas(includes, "incl_to_compiler");
        // A double quote and a line break in a folder name are both refused, with the name
        // appended to the message.
        for (const QString& nombre :
             {carpeta + QStringLiteral("comillas\"dentro/"), carpeta + QStringLiteral("dos\nlineas/")}) {
            includes->pedir_carpeta = [&](const QString&) { return nombre; };
            pulsar(includes, "btn_incluir");
            rechazado(nombre_con_salto + nombre);
        }
        QCOMPARE(entradas(includes, "incl_to_compiler"), antes_includes);
        frm_lista_rutas* propias = o->mostrar_lista(tipo_lista::lib_propias);
        auto* archivo = propias->findChild<QLineEdit*>(QStringLiteral("archivo"));
        // This name passes the LIB prefix rule, so the refusal comes from its quotes alone; the
        // text stays in the box.
        archivo->setText(QStringLiteral("lib\"x\".a"));
        pulsar(propias, "btn_incluir");
        rechazado(nombre_con_salto + QStringLiteral("lib\"x\".a"));
        QVERIFY(entradas(propias, "libs_to_compiler").isEmpty());
        QCOMPARE(archivo->text(), QStringLiteral("lib\"x\".a"));
    }

    // Warnings and optimisation texts that are none of the controls' choices pass through the window's value:
    // the controls keep their initial state and Guardar writes the texts back as they were.
    void opciones_ajenas_a_los_controles() {
        // Values no control can show must survive a Guardar unchanged.
        const QString carpeta = nuevo_proyecto(QStringLiteral("RARO"));
        QVERIFY(!carpeta.isEmpty());
        const QString settings = carpeta + QStringLiteral("SETTINGS.NVS");
        QStringList escritas = lineas(settings);
        QVERIFY(escritas.size() >= 9);
        // Lines one and two are warnings and optimisation, as in the layout checked in
        // opciones_y_listas.
        escritas[1] = QStringLiteral("-Wextra");
        escritas[2] = QStringLiteral("-Os");
        prueba::escribir_lineas(settings, escritas);
        frm_options_compiler* o = abrir_opciones();
        QVERIFY(o);
        // The controls show their initial state, warnings checked and optimisation 0, not a guess
        // from the foreign values.
        QVERIFY(o->findChild<QCheckBox*>(QStringLiteral("chk_warning"))->isChecked());
        QVERIFY(o->findChild<QRadioButton*>(QStringLiteral("opt_optimizar_0"))->isChecked());
        o->findChild<QLineEdit*>(QStringLiteral("txt_parametros"))->setText(QStringLiteral("-m5200"));
        pulsar(o, "btn_gardar");
        // Only the parameters line differs from what was written by hand; the foreign warnings and
        // optimisation lines come back as they were.
        escritas[0] = QStringLiteral("-m5200");
        QCOMPARE(lineas(settings), escritas);
        QCOMPARE(acceso(*w).proyecto().ajustes().opcion_warnings, QStringLiteral("-Wextra"));
        QCOMPARE(acceso(*w).proyecto().ajustes().opcion_optimizar, QStringLiteral("-Os"));
        QCOMPARE(mensajes->textos(), QStringList());
    }

    // A project that moves (Guardar proyecto como) or changes takes its dialogs with it: nothing is written
    // into the other project's files.
    void proyecto_que_cambia_cierra_los_dialogos() {
        // Dialogs opened for one project must not write into another.
        const QString carpeta = nuevo_proyecto(QStringLiteral("UNO"));
        QVERIFY(!carpeta.isEmpty());
        frm_options_compiler* o = abrir_opciones();
        QVERIFY(o);
        const QByteArray antes = leer(carpeta + QStringLiteral("SETTINGS.NVS"));
        const QString otra = proyectos->base() + QStringLiteral("OTRA/");
        QVERIFY(QDir().mkpath(otra));
        // The project is saved under OTRA while the options dialog is still open on UNO.
        QVERIFY(acceso(*w).proyecto().guardar_como(otra + QStringLiteral("OTRA.nvp")));
        o->findChild<QLineEdit*>(QStringLiteral("nombre_s19"))->setText(QStringLiteral("X.S19"));
        // QPointer turns null once the dialog is deleted, which is how its unloading is seen.
        QPointer<QWidget> vigilada(o);
        pulsar(o, "btn_gardar");
        // Lets queued work from Guardar run first; the flush then deletes what it scheduled.
        QCoreApplication::processEvents();
        descargar();
        QVERIFY(!vigilada);
        // Neither the old project's settings nor a new file in OTRA was written.
        QCOMPARE(leer(carpeta + QStringLiteral("SETTINGS.NVS")), antes);
        QVERIFY(!QFile::exists(otra + QStringLiteral("SETTINGS.NVS")));

        // Opening another project unloads them as well.
        abrir_opciones();
        // Opening another project also unloads an open options dialog.
        QVERIFY(!nuevo_proyecto(QStringLiteral("DOS")).isEmpty());
        descargar();
        QVERIFY(w->findChildren<frm_options_compiler*>().isEmpty());
    }

    // The folder picker of the two folder lists: its pattern, Aceptar, Cancelar and Salir, and a drive that
    // cannot be read.
    void selector_de_carpetas() {
        // Folder standing for drive C; the three files give one match each for *.h and *.a and one
        // that matches neither.
        const QString c = plataforma::unidad_c();
        QVERIFY(escribir(c + QStringLiteral("inc/a.h"), "\n") &&
                escribir(c + QStringLiteral("inc/b.a"), "\n") &&
                escribir(c + QStringLiteral("inc/c.txt"), "\n"));
        const QString carpeta = nuevo_proyecto(QStringLiteral("SEL"));
        QVERIFY(!carpeta.isEmpty());
        frm_options_compiler* o = abrir_opciones();
        frm_lista_rutas* includes = o->mostrar_lista(tipo_lista::includes);
        // Entry count before the picker is used, for the counts below.
        const int antes = entradas(includes, "incl_to_compiler").size();

        // Each showing: the picker's state when it opens, then the buttons pressed in it.
        QStringList patrones, ficheros;
        // The picker runs modally inside btn_incluir, so a zero-time timer is queued first and
        // runs inside the picker's own event loop; it records the pattern and file list, presses
        // the given buttons, and rejects the picker if still open so the press can return.
        auto mostrar = [&](const QStringList& botones, bool a_inc) {
            QTimer::singleShot(0, w.get(), [&, botones, a_inc] {
                auto* p =
                    qobject_cast<ventanas_ide::frm_carpetas_archivos*>(QApplication::activeModalWidget());
                QVERIFY(p);
                QCOMPARE(p->windowTitle(), QStringLiteral("Buscar rutas de Librerías/Includes"));
                auto* navegador = p->findChild<plataforma::navegador_carpetas*>();
                QCOMPARE(navegador->carpeta(), c);
                if (a_inc)
                    QVERIFY(navegador->fijar_carpeta(c + QStringLiteral("inc")));
                patrones.append(p->findChild<QComboBox*>(QStringLiteral("extensiones"))->currentText());
                ficheros.append(entradas(p, "ficheros").join(QLatin1Char(',')));
                for (const QString& b : botones)
                    pulsar(p, b.toLatin1().constData());
                // Without this the modal loop would never end when the buttons leave the picker
                // open.
                if (p->isVisible())
                    p->reject();
            });
            pulsar(includes, "btn_incluir");
        };
        // Aceptar-style button then Salir: the folder is added as c plus "inc/", with a trailing
        // slash.
        mostrar({QStringLiteral("btn_crea_carapeta"), QStringLiteral("btn_salir")}, true);
        QCOMPARE(entradas(includes, "incl_to_compiler").size(), antes + 1);
        QCOMPARE(entradas(includes, "incl_to_compiler").last(), c + QStringLiteral("inc/"));
        QCOMPARE(patrones.last(), QStringLiteral("*.h"));
        // Only a.h shows, since the *.h pattern filters out b.a and c.txt.
        QCOMPARE(ficheros.last(), QStringLiteral("a.h"));
        // Salir alone adds nothing, and neither does choosing then cancelling, so the count is
        // still one more than before.
        mostrar({QStringLiteral("btn_salir")}, true);
        mostrar({QStringLiteral("btn_crea_carapeta"), QStringLiteral("btn_cancelar"),
                 QStringLiteral("btn_salir")},
                true);
        QCOMPARE(entradas(includes, "incl_to_compiler").size(), antes + 1);
        mostrar({QStringLiteral("btn_crea_carapeta"), QStringLiteral("btn_salir")}, true);
        // Choosing the same folder again adds a second, equal entry.
        QCOMPARE(entradas(includes, "incl_to_compiler").size(), antes + 2); // the same folder twice

        frm_lista_rutas* librerias = o->mostrar_lista(tipo_lista::librerias);
        int entradas_tras_teclear = 0;
        bool abierto_tras_intro = false;
        // The library picker gets its own timer callback because it also types, picks a pattern
        // and switches drive.
        QTimer::singleShot(0, w.get(), [&] {
            auto* p = qobject_cast<ventanas_ide::frm_carpetas_archivos*>(QApplication::activeModalWidget());
            QVERIFY(p);
            auto* navegador = p->findChild<plataforma::navegador_carpetas*>();
            QVERIFY(navegador->fijar_carpeta(c + QStringLiteral("inc")));
            patrones.append(p->findChild<QComboBox*>(QStringLiteral("extensiones"))->currentText());
            ficheros.append(entradas(p, "ficheros").join(QLatin1Char(',')));
            // A pattern typed into the box changes nothing, Enter included; one of its entries does.
            auto* extensiones = p->findChild<QComboBox*>(QStringLiteral("extensiones"));
            // A pattern typed by hand and confirmed with Enter leaves the file list on b.a, adds
            // no combo entry (four stay) and does not close the picker.
            extensiones->lineEdit()->clear();
            QTest::keyClicks(extensiones->lineEdit(), QStringLiteral("*.txt"));
            QTest::keyClick(extensiones->lineEdit(), Qt::Key_Return);
            ficheros.append(entradas(p, "ficheros").join(QLatin1Char(',')));
            entradas_tras_teclear = extensiones->count();
            abierto_tras_intro = p->isVisible();
            // Another pattern from the box; the drive "/" cannot be read and the drive list stays on C:.
            extensiones->setCurrentIndex(3);
            emit extensiones->activated(3);
            ficheros.append(entradas(p, "ficheros").join(QLatin1Char(',')));
            // Reading any folder on the new drive fails while the fault is set, so the switch is
            // refused with a message and the picker stays on C: in the same folder.
            plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::leer_carpeta,
                                                    QStringLiteral("*"), plataforma::error_no_preparado);
            p->findChild<QComboBox*>(QStringLiteral("Drive"))->setCurrentIndex(1);
            plataforma::quitar_fallos_para_pruebas();
            QCOMPARE(navegador->unidad(), QStringLiteral("C:"));
            QCOMPARE(navegador->carpeta(), c + QStringLiteral("inc/"));
            pulsar(p, "btn_salir");
        });
        pulsar(librerias, "btn_incluir");
        QCOMPARE(patrones.last(), QStringLiteral("*.a"));
        QCOMPARE(entradas_tras_teclear, 4);
        QVERIFY(abierto_tras_intro);
        // The last three file lists come from the *.a start, after the typed pattern, and after
        // the chosen entry.
        QCOMPARE(ficheros.mid(ficheros.size() - 3), (QStringList{QStringLiteral("b.a"), QStringLiteral("b.a"),
                                                                 QStringLiteral("a.h,b.a,c.txt")}));
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral("La unidad no está lista")});
        QCOMPARE(mensajes->mostrados.first().titulo, QStringLiteral("Error al leer unidad"));
        // The picker was left with Salir, so the library list gains nothing.
        QVERIFY(entradas(librerias, "libs_to_compiler").isEmpty());
    }

    // Help viewer from the menu, then one built directly on the kit folder.
    void ayuda_del_kit() {
        // The menu's viewer reads the program folder's help; the tests run beside the kit data, not in it.
        elegir(entrada_menu::menu_contenido);
        frm_ayuda* del_menu = cargada<frm_ayuda>(*w, QStringLiteral("frm_ayuda"));
        QVERIFY(del_menu);
        QCOMPARE(del_menu->windowTitle(), QStringLiteral("Archivos de Ayuda"));
        // A second menu trigger reuses the loaded viewer rather than building another.
        elegir(entrada_menu::menu_contenido);
        QCOMPARE(cargada<frm_ayuda>(*w, QStringLiteral("frm_ayuda")), del_menu);
        QCOMPARE(w->findChildren<frm_ayuda*>().size(), 1);

        // Built on the kit folder itself, since the program folder the menu uses has no help.
        frm_ayuda a(carpeta_kit);
        auto* panel = a.findChild<QTextEdit*>(QStringLiteral("RichTextBox"));
        QVERIFY(panel->toPlainText().startsWith(QStringLiteral("Kit de desarrollo Norvessa")));
        // Each page is shown with the cursor at its start.
        QCOMPARE(panel->textCursor().position(), 0); // each page is shown from its top
        auto* arbol = a.findChild<QTreeWidget*>(QStringLiteral("arbol"));
        QTreeWidgetItem* raiz = arbol->topLevelItem(0);
        QCOMPARE(raiz->text(0), QStringLiteral("Temas de Ayuda"));
        QVERIFY(raiz->childCount() >= 5);
        QTreeWidgetItem* opciones = nullptr;
        // Topics sit two levels down: root, then groups, then topics.
        for (int g = 0; g < raiz->childCount(); ++g)
            for (int t = 0; t < raiz->child(g)->childCount(); ++t)
                if (raiz->child(g)->child(t)->text(0) == QStringLiteral("Opciones de compilación y rutas"))
                    opciones = raiz->child(g)->child(t);
        QVERIFY(opciones);
        // Double clicks on the root and on a group leave the presentation page in place.
        a.arbol_DblClick(raiz); // the root and the groups open nothing
        a.arbol_DblClick(opciones->parent());
        QVERIFY(panel->toPlainText().startsWith(QStringLiteral("Kit de desarrollo")));
        // A topic double click loads that topic and again places the cursor at its start.
        a.arbol_DblClick(opciones);
        QVERIFY(panel->toPlainText().startsWith(QStringLiteral("Opciones de compilación y rutas")));
        QCOMPARE(panel->textCursor().position(), 0);
        QCOMPARE(mensajes->textos(), QStringList());
    }

    // Every "Menu > entry" that the kit's help names is a command of the IDE or of Zentaro.
    void la_ayuda_nombra_ordenes_que_existen() {
        // The programmer window gets its own temporary configuration folder.
        QTemporaryDir configuracion;
        ventanas_programador::frm_principal zentaro(configuracion.path() + QLatin1Char('/'));
        // Captions as the help writes them: no "&", no shortcut written after the blanks.
        auto limpio = [](QString t) {
            return t.remove(QLatin1Char('&')).section(QStringLiteral("  "), 0, 0);
        };
        // Multimap because each menu title has many entries.
        QMultiMap<QString, QString> ordenes; // menu title, entry caption
        for (QMenuBar* barra : {w->menuBar(), zentaro.menuBar()})
            for (QAction* menu : barra->actions())
                if (menu->menu())
                    for (QAction* entrada : menu->menu()->actions())
                        if (!entrada->text().isEmpty())
                            ordenes.insert(limpio(menu->text()), limpio(entrada->text()));

        const QString carpeta = ayuda::carpeta_ayuda(carpeta_kit);
        // The presentation page is checked along with every topic file from the help index.
        QStringList temas{ayuda::presentacion};
        for (const ayuda::grupo_ayuda& g : ayuda::leer_indice_ayuda(carpeta))
            for (const ayuda::tema_ayuda& t : g.temas)
                temas.append(t.archivo);
        int nombradas = 0;
        for (const QString& tema : temas) {
            QTextDocument documento;
            QVERIFY(ayuda::cargar_tema(carpeta, tema, documento));
            const QString texto = documento.toPlainText();
            // For each " > " the text just before must end with a menu title and the text after
            // must start with one of that menu's entry captions.
            for (qsizetype i = texto.indexOf(QStringLiteral(" > ")); i >= 0;
                 i = texto.indexOf(QStringLiteral(" > "), i + 1)) {
                const QString antes = texto.left(i);
                const QString despues = texto.mid(i + 3);
                bool existe = false;
                for (auto o = ordenes.cbegin(); o != ordenes.cend() && !existe; ++o)
                    existe = antes.endsWith(o.key()) && despues.startsWith(o.value());
                // On failure the message shows the topic and the text around the mention.
                QVERIFY2(existe, qPrintable(tema + QStringLiteral(": ") + texto.mid(i - 20, 60)));
                ++nombradas;
            }
        }
        // More than twenty mentions must be found, so empty help cannot pass the loop vacuously.
        QVERIFY(nombradas > 20);
    }

    void ayuda_sin_presentacion_y_otros_temas() {
        QTemporaryDir programa;
        const QString ayuda = programa.path() + QStringLiteral("/Ayuda/");
        // Five topics in one group: a PDF, a missing file, two files with the same title, and a
        // path leaving the help folder.
        QVERIFY(escribir(ayuda + QStringLiteral("AYUDA.NVA"), "G,Manual,manual.pdf\r\nG,Falta,falta.rtf\r\n"
                                                              "G,Tema,tema.rtf\r\nG,Tema,Tema2.RTF\r\n"
                                                              "G,Fuera,../fuera.pdf\r\n"));
        // Files on disk differ in case from the index, so the viewer's lookup must ignore case to
        // find them.
        QVERIFY(escribir(ayuda + QStringLiteral("MANUAL.PDF"), "%PDF"));
        QVERIFY(escribir(ayuda + QStringLiteral("TEMA.RTF"), "{\\rtf1 uno}"));
        QVERIFY(escribir(ayuda + QStringLiteral("tema2.rtf"), "{\\rtf1 dos}"));
        QVERIFY(escribir(programa.path() + QStringLiteral("/fuera.pdf"), "%PDF"));
        // No presentation file exists here, so the pane starts empty.
        frm_ayuda a(programa.path() + QLatin1Char('/'));
        QStringList abiertos;
        bool shell_responde = true;
        // The shell call is replaced: it records the path and answers with shell_responde.
        a.abrir_con_shell = [&](const QString& f) {
            abiertos.append(f);
            return shell_responde;
        };
        auto* panel = a.findChild<QTextEdit*>(QStringLiteral("RichTextBox"));
        QVERIFY(panel->toPlainText().isEmpty());
        QTreeWidgetItem* grupo = a.findChild<QTreeWidget*>()->topLevelItem(0)->child(0);
        QCOMPARE(grupo->childCount(), 5);
        a.arbol_DblClick(grupo->child(2));
        QCOMPARE(panel->toPlainText(), QStringLiteral("uno"));
        // Two topics with the same title each open their own file.
        a.arbol_DblClick(grupo->child(3)); // the same title opens its own file
        QCOMPARE(panel->toPlainText(), QStringLiteral("dos"));
        // The PDF goes to the shell with its path as on disk, and the pane keeps the previous
        // topic.
        a.arbol_DblClick(grupo->child(0));
        QCOMPARE(abiertos, QStringList{ayuda + QStringLiteral("MANUAL.PDF")});
        QCOMPARE(panel->toPlainText(), QStringLiteral("dos"));
        QCOMPARE(mensajes->textos(), QStringList());
        // With the shell failing: the PDF gives the help message, the missing file the path
        // message, and the outside path the help message without reaching the shell, so only two
        // paths were handed over in all.
        shell_responde = false;
        a.arbol_DblClick(grupo->child(0));
        a.arbol_DblClick(grupo->child(1));
        a.arbol_DblClick(grupo->child(4)); // outside the help folder: never handed to the shell
        QCOMPARE(abiertos.size(), 2);
        QCOMPARE(mensajes->textos(),
                 (QStringList{QStringLiteral("No se ha podido abrir el archivo que muestra la ayuda"),
                              QStringLiteral("No se ha podido abrir el archivo en la ruta especificada"),
                              QStringLiteral("No se ha podido abrir el archivo que muestra la ayuda")}));
        // These messages carry the title "Atención".
        QCOMPARE(mensajes->mostrados.first().titulo, QStringLiteral("Atención"));
    }

    // Every topic shows whole in the tree, at its depth; widening the window widens only the pane.
    void ayuda_arbol_entero_y_panel_que_crece() {
        QTemporaryDir programa;
        const QString ayuda = programa.path() + QStringLiteral("/Ayuda/");
        // A long topic title tests the tree's width against its widest entry.
        QVERIFY(
            escribir(ayuda + QStringLiteral("AYUDA.NVA"),
                     "Grabar el chip,Grabar un chip con Zentaro y comprobar lo que quedó escrito,z.rtf\r\n"
                     "Compilar,Compilar,c.rtf\r\n"));
        frm_ayuda a(programa.path() + QLatin1Char('/'), w.get());
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        auto* arbol = a.findChild<QTreeWidget*>(QStringLiteral("arbol"));
        auto* panel = a.findChild<QTextEdit*>(QStringLiteral("RichTextBox"));
        // On opening the root is expanded and the first group collapsed.
        QVERIFY(arbol->topLevelItem(0)->isExpanded() && !arbol->topLevelItem(0)->child(0)->isExpanded());
        arbol->expandAll();
        // QTreeView makes sizeHintForColumn protected, so it is called through QAbstractItemView
        // where it is public.
        const int temas = static_cast<QAbstractItemView*>(arbol)->sizeHintForColumn(0);
        QVERIFY2(temas <= arbol->viewport()->width(),
                 qPrintable(QStringLiteral("los temas piden %1 px, el árbol deja %2")
                                .arg(temas)
                                .arg(arbol->viewport()->width())));

        const int ancho_arbol = arbol->width();
        const int ancho_panel = panel->width();
        // Growing by 200 by 100 and handling the layout request: the tree keeps its width, the
        // pane takes all 200 pixels, and both share the height.
        a.resize(a.width() + 200, a.height() + 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(arbol->width(), ancho_arbol);
        QCOMPARE(panel->width(), ancho_panel + 200);
        QCOMPARE(arbol->height(), panel->height());
    }

    // About box of the IDE shown modally, then the programmer's box built directly.
    void acerca_de_los_dos_programas() {
        bool visto = false;
        // The box is modal, so the checks are queued to run inside its event loop before the menu
        // opens it.
        QTimer::singleShot(0, w.get(), [&] {
            auto* caja = qobject_cast<ventanas_comunes::frmAbout*>(QApplication::activeModalWidget());
            QVERIFY(caja);
            visto = caja->windowTitle() == QStringLiteral("Acerca de IDE") &&
                    caja->findChild<QLabel*>(QStringLiteral("lblVersion"))->text() ==
                        QStringLiteral("Versión 1.0.0") &&
                    caja->findChild<QLabel*>(QStringLiteral("web"))
                        ->text()
                        .contains(QStringLiteral("norvessa.example"));
            // OK closes the box so the menu trigger returns.
            caja->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        elegir(entrada_menu::menu_acercade);
        QVERIFY(visto);

        // Built from the programmer's configuration: its own title, labels and no web label.
        ventanas_comunes::frmAbout zentaro(acerca::configuracion_programador(QStringLiteral("Zentaro")));
        QCOMPARE(zentaro.windowTitle(), QStringLiteral("Acerca de Zentaro"));
        QCOMPARE(zentaro.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Zentaro"));
        QCOMPARE(zentaro.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
                 QStringLiteral("Descripción de la aplicación"));
        QCOMPARE(zentaro.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text(),
                 QStringLiteral("Advertencia: ..."));
        QVERIFY(!zentaro.findChild<QLabel*>(QStringLiteral("web")));

        // No tool in the registry: the message once, and the box stays.
        QStringList iniciados;
        // Program start replaced so nothing is really launched.
        zentaro.iniciar_programa = [&](const QString& p) {
            iniciados.append(p);
            return true;
        };
        zentaro.show();
        // With no tool path in the registry the button shows one message with no icon and leaves
        // the box open, starting nothing.
        zentaro.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral(
                                         "La información del sistema no está disponible en este momento")});
        QCOMPARE(mensajes->mostrados.first().estilo, plataforma::estilo_mensaje::ninguno);
        QVERIFY(mensajes->mostrados.first().titulo.isEmpty() ||
                mensajes->mostrados.first().titulo == plataforma::titulo_programa());
        QVERIFY(zentaro.isVisible() && iniciados.isEmpty());
        // A registry value written in drive-letter form with backslashes.
        plataforma::valor_registro ruta;
        ruta.cadena = QStringLiteral("C:\\info\\msinfo32");
        QVERIFY(plataforma::escribir_valor_registro(
            plataforma::raiz_registro::maquina, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
            QStringLiteral("PATH"), ruta));
        zentaro.StartSysInfo();
        // The start maps "C:\info\msinfo32" to unidad_c() plus "info/msinfo32" and starts it
        // without a further message.
        QCOMPARE(iniciados, QStringList{plataforma::unidad_c() + QStringLiteral("info/msinfo32")});
        QCOMPARE(mensajes->textos().size(), 1);
    }
};

// The application is built and each private slot runs in turn; the moc include is needed because
// Q_OBJECT sits in this .cpp file.
QTEST_MAIN(test_dialogos_ide)
#include "test_dialogos_ide.moc"
