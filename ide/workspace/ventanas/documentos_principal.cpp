// The main window's document routines: opening, loading, new untitled documents and saving.
#include "documentos_principal.h"

#include <QAction>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

#include "documento_rtf.h"
#include "ficheros_documento.h"
#include "lista_ventanas.h"
#include "marco_principal.h"
#include "mensajes.h"
#include "panel_proyecto.h"
#include "procesador.h"
#include "proyecto.h"
#include "rutas.h"
#include "textos_admitidos.h"

namespace ventanas_ide {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;
using plataforma::respuesta_mensaje;
using ventanas_editor::procesador;
using entrada_menu = marco_principal::entrada;

namespace {

const QString titulo_atencion = QStringLiteral("Atención");
constexpr int fichero_ausente = -1; // the loaders' "the file vanished", reported with its own message

// The failure of an open, read or write, worded as the open-file routine words it.
void avisar_error_fichero(int numero, const QString& ruta) {
    // This is used for failed reads, failed writes and a failed cache write. The number is the
    // routine's error code.
    plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                        QStringLiteral("Se ha producido el siguiente error: ") + QLatin1Char(' ') +
                            QString::number(numero) + QStringLiteral(", al intentar abrir el fichero: ") +
                            ruta,
                        titulo_atencion);
}

void avisar_fichero_desaparecido() {
    plataforma::mensaje(
        estilo_mensaje::critico, botones_mensaje::ok,
        QStringLiteral("El fichero no existe en el disco, es psible que este fichero haya sido "
                       "eliminado por un programa externo"),
        titulo_atencion);
}

// For example, n=3 gives "Fichero (3)", the name menu_nuevo_arc_Click checks against the project's
// members.
QString titulo_nuevo(int n) {
    return QStringLiteral("Fichero (") + QString::number(n) + QLatin1Char(')');
}

} // namespace

documentos_principal::documentos_principal(ventanas_editor::principal_documentos& principal, QWidget& ventana,
                                           proyecto_actual& proyecto, lista_ventanas& ventanas,
                                           panel_proyecto& panel, marco_principal& marco)
    : principal_(principal), ventana_(ventana), proyecto_(proyecto), ventanas_(ventanas), panel_(panel) {
    // Each of Open and Add is reached from two menu entries. Two toolbar buttons and the project
    // panel's file choice are wired here too.
    connect(marco.accion(entrada_menu::menu_nuevo_arc), &QAction::triggered, this,
            &documentos_principal::menu_nuevo_arc_Click);
    for (entrada_menu e : {entrada_menu::menu_abrir_arc, entrada_menu::menu_abrelo})
        connect(marco.accion(e), &QAction::triggered, this, &documentos_principal::menu_abrir_arc_Click);
    for (entrada_menu e : {entrada_menu::menu_añadir, entrada_menu::menu_anadir})
        connect(marco.accion(e), &QAction::triggered, this, &documentos_principal::menu_anadir_Click);
    connect(marco.accion(entrada_menu::menu_guardar_arc_c), &QAction::triggered, this,
            &documentos_principal::menu_guardar_arc_c_Click);
    marco.fijar_orden_barra(0, [this] { menu_nuevo_arc_Click(); });
    marco.fijar_orden_barra(1, [this] { menu_abrir_arc_Click(); });
    // A file picked in the project panel comes forward if it is already loaded; otherwise it opens
    // with the loader's notices.
    connect(&panel, &panel_proyecto::fichero_elegido, this, &documentos_principal::activar_o_abrir_fichero);
}

// This gives the 1-based position of nombre among the project's member names, or -1; the match is
// exact. The result is stored in the window list as well as returned. For example, the third name
// gives 3.
qint16 documentos_principal::busca_fichero_arbol(const QString& nombre) {
    const int i = int(proyecto_.nombres().indexOf(nombre));
    ventanas_.fijar_indice_encontrado(i < 0 ? qint16(-1) : static_cast<qint16>(i + 1));
    return ventanas_.indice_encontrado();
}

// ---- Opening ----

QString documentos_principal::pedir_ruta_fichero(bool guardar, const QString& propuesto) {
    // When set, dialogo_ficheros replaces both native dialogs.
    if (dialogo_ficheros)
        return dialogo_ficheros(guardar, propuesto);
    const QString filtro = QStringLiteral("Lenguaje C (*.c *.C);;Ficheros de Cabecera (*.h *.H);;"
                                          "Linker script (*.ld *.LD);;Ensamblador (*.s *.S);;Todos (*)");
    // Save proposes the given path, while Open starts in the project folder.
    return guardar ? QFileDialog::getSaveFileName(&ventana_, QString(), propuesto, filtro)
                   : QFileDialog::getOpenFileName(&ventana_, QString(), proyecto_.ruta_proyecto(), filtro);
}

void documentos_principal::abrir_fichero_dialogo(bool anadir) {
    const QString elegido = pedir_ruta_fichero(false, QString());
    // A cancelled or blank choice is still kept as the last dialog path.
    if (elegido.trimmed().isEmpty()) {
        ruta_fichero_ = elegido;
        return;
    }
    // The recent list and the project file hold the path as one line, the recent list in quotes.
    if (!rutinas::nombre_admitido(elegido))
        return;
    ruta_fichero_ = elegido;
    // This is set before the existence check, because cargar_documento compares it with the
    // compiler log's name.
    nombre_fichero_abierto = plataforma::nombre_de(ruta_fichero_).toUpper();
    if (!plataforma::existe_fichero(ruta_fichero_)) {
        plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                            QStringLiteral("El fichero no existe en la ruta especificada"),
                            QStringLiteral("No existe el fichero"));
        return;
    }
    const QString ruta = ruta_fichero_;
    // When the file is already loaded, i indexes cargadas(); -1 means it is not loaded.
    const qint16 i = ventanas_.busca_vent_act(ruta);
    // The file joins the recent list whether or not a window already showed it.
    panel_.anadir_fichero_reciente(ruta);
    if (i == -1) {
        if (anadir)
            emit anadir_al_proyecto(ruta);
        else
            cargar_en_editor(ruta);
        // Only a file newly opened here is handed to the project for following.
        proyecto_.seguir_fichero(ruta);
    } else {
        ventanas_.enfocar(ventanas_.cargadas().at(i));
        if (anadir)
            emit anadir_al_proyecto(ruta);
    }
}

void documentos_principal::abre_este_fichero(const QString& fichero, qint16 que_linea) {
    if (fichero.trimmed().isEmpty())
        return;
    // Windows-form paths (C:\...) are mapped; anything that is not an absolute local path is passed over.
    const QString ruta = plataforma::ruta_nativa(fichero);
    if (!es_ruta_de_fichero(ruta))
        return;
    nombre_fichero_abierto = plataforma::nombre_de(ruta).toUpper();
    if (!plataforma::existe_fichero(ruta)) {
        plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                            QStringLiteral("El fichero ") + fichero +
                                QStringLiteral(" no existe en la ruta especificada"),
                            QStringLiteral("No existe el fichero"));
        return;
    }
    // documento_de is asked again after loading because cargar_en_editor returns nothing. A null
    // result then means the load failed.
    procesador* w = ventanas_.documento_de(ruta);
    if (!w) {
        cargar_en_editor(ruta);
        w = ventanas_.documento_de(ruta);
        if (!w)
            return; // the load failed and said why
    }
    ventanas_.busca_vent_act(ruta);
    // The start of line que_linea (1 = first); a line past the end goes to the start of the last one.
    int posicion = w->indice.inicio_linea(qMax(0, que_linea - 1));
    if (posicion < 0)
        posicion = w->indice.inicio_linea(w->indice.numero_lineas() - 1);
    // If the fallback is negative too, the caret goes to 0.
    w->mi_posi = qMax(0, posicion);
    ventanas_.colocar_a_la_vista(w);
    ventanas_.enfocar(w);
    w->poner_cursor(w->mi_posi);
}

void documentos_principal::preparar_documento(procesador& w, const QString& ruta) {
    // The title is the path, and later lookups and saves find the document by it.
    w.setWindowTitle(ruta);
    // With no font name set, Courier is used. A size that is not a positive number leaves the
    // font's own size.
    QFont fuente(fuente_editor_.isEmpty() ? QStringLiteral("Courier") : fuente_editor_);
    const double tamano = tamano_fuente_editor_.toDouble();
    if (tamano > 0)
        fuente.setPointSizeF(tamano);
    w.var_rtb->setDefaultFont(fuente);
    w.RTB->setFont(fuente);
    // The size stored back is the one the document really took, so an empty or invalid size gets
    // fixed by the first document. cargar_documento compares caches against it.
    tamano_fuente_editor_ = QString::number(w.var_rtb->defaultFont().pointSizeF());
}

void documentos_principal::mostrar_documento(procesador& w) {
    // The area places a new window where it overlaps the others least, which may be past its edges, with the
    // title and buttons out of reach: the window is brought inside as soon as it is shown.
    w.mostrar();
    ventanas_.colocar_a_la_vista(&w);
}

// The result is fichero_ausente (-1) for a vanished file, the reader's error number, or 0. With
// aviso, the type is set and primera_vez follows the cache.
int documentos_principal::cargar_documento(procesador& w, const QString& ruta, bool aviso) {
    if (!plataforma::existe_fichero(ruta)) {
        avisar_fichero_desaparecido();
        return fichero_ausente;
    }
    // The read goes through the resolved on-disk path, while messages name ruta as given.
    const QString en_disco = plataforma::resolver_ruta(ruta);
    QString texto;
    editor::formato_documento formato;
    const int error = editor::leer_documento(en_disco, texto, formato);
    if (error != 0) {
        avisar_error_fichero(error, ruta);
        return error;
    }
    w.formato = formato;
    if (aviso)
        w.definir_tipo(ruta);
    editor::documento_rtf coloreado;
    bool habia_cache = false;
    // Only a cache that matches the text is used. habia_cache is reported either way, and a load
    // with aviso keeps it in primera_vez.
    if (editor::leer_cache_al_dia(en_disco, texto, coloreado, &habia_cache)) {
        if (aviso)
            w.primera_vez = false;
        w.cargar_texto_coloreado(coloreado);
        // A cache written with another font is coloured again in the editor font.
        if (coloreado.fuente.toUpper() != fuente_editor_.toUpper() ||
            coloreado.tamano != tamano_fuente_editor_.toDouble())
            w.actual_todo(w.texto());
    } else {
        if (aviso)
            w.primera_vez = habia_cache;
        // The caller must have set nombre_fichero_abierto. Both names are compared upper-cased.
        if (nombre_fichero_abierto == proyecto_.ajustes().fichero_errores.toUpper()) {
            // The compiler's log: small and uncoloured until its window is next activated.
            w.RTB->setFont(QFont(QStringLiteral("Arial"), 8));
            w.cargar_texto(texto, false);
        } else {
            w.cargar_texto(texto, true);
        }
    }
    // The editor control is shown only after its text is in, on both branches.
    w.RTB->setVisible(true);
    return 0;
}

void documentos_principal::cargar_en_editor(const QString& ruta) {
    // An already loaded file is only focused, never reloaded here.
    if (procesador* abierta = ventanas_.documento_de(ruta)) {
        ventanas_.enfocar(abierta);
        return;
    }
    auto* w = new procesador(principal_);
    preparar_documento(*w, ruta);
    mostrar_documento(*w);
    w->definir_tipo(ruta);
    // The window is shown before the read. A vanished file (-1) leaves it open and empty; only a
    // read error (>0) discards it.
    const int error = cargar_documento(*w, ruta, false);
    if (error > 0)
        w->descargar_sin_preguntar(); // a file that cannot be read leaves no empty window behind
    else
        ventanas_.enfocar(w);
}

// Unlike cargar_en_editor, this reads before showing the window, so a failed load discards a
// window that was never seen.
qint16 documentos_principal::cargar_en_editor_aviso(const QString& ruta) {
    nombre_fichero_abierto = plataforma::nombre_de(ruta).toUpper();
    if (procesador* abierta = ventanas_.documento_de(ruta)) {
        // Never two windows on one file: an unmodified window shows the file as it is now.
        if (!abierta->modificado())
            cargar_documento(*abierta, ruta, true);
        ventanas_.enfocar(abierta);
        return 0;
    }
    auto* w = new procesador(principal_);
    preparar_documento(*w, ruta);
    const int error = cargar_documento(*w, ruta, true);
    if (error != 0) {
        w->descargar_sin_preguntar();
        // The vanished-file -1 is returned as 0, so only read errors reach the caller as nonzero.
        // Neither kind of failure adds the file to the recent list.
        return static_cast<qint16>(qMax(0, error));
    }
    panel_.anadir_fichero_reciente(ruta);
    mostrar_documento(*w);
    ventanas_.enfocar(w);
    return 0;
}

void documentos_principal::activar_o_abrir_fichero(const QString& ruta) {
    const qint16 w = ventanas_.busca_vent_act(ruta);
    if (w != -1)
        ventanas_.enfocar(ventanas_.cargadas().at(w));
    else
        cargar_en_editor_aviso(ruta);
}

void documentos_principal::menu_nuevo_arc_Click() {
    // The counter is a quint8. Once it reaches 250 it is parked at 251, and every later New
    // returns without a window.
    constexpr int limite = 250;
    if (contador_ficheros_nuevos >= limite) {
        contador_ficheros_nuevos = limite + 1;
        return;
    }
    ++contador_ficheros_nuevos;
    // Numbers that name a member of the project are passed over; past the limit nothing is made.
    while (busca_fichero_arbol(titulo_nuevo(contador_ficheros_nuevos)) != -1) {
        if (contador_ficheros_nuevos >= limite) {
            contador_ficheros_nuevos = limite + 1;
            return;
        }
        ++contador_ficheros_nuevos;
    }
    auto* w = new procesador(principal_);
    preparar_documento(*w, titulo_nuevo(contador_ficheros_nuevos));
    mostrar_documento(*w);
    w->cargar_texto(QStringLiteral(" "), false);
    w->RTB->setVisible(true);
    ventanas_.enfocar(w);
}

void documentos_principal::menu_abrir_arc_Click() {
    abrir_fichero_dialogo(false);
}

void documentos_principal::menu_anadir_Click() {
    abrir_fichero_dialogo(true);
}

// ---- Saving ----

bool documentos_principal::escribir_documento(procesador& w, const QString& ruta) {
    const editor::escritura_documento escritura =
        editor::escribir_documento(plataforma::resolver_ruta(ruta), w.texto(), w.formato, *w.RTB->document());
    if (escritura.error != 0) {
        avisar_error_fichero(escritura.error, ruta);
        return false;
    }
    // A failed cache write is reported but does not fail the save; only the document's own write
    // does.
    if (escritura.error_cache != 0)
        avisar_error_fichero(escritura.error_cache, escritura.cache);
    // The window is marked unmodified only after the document itself was written.
    w.si_cambio = false;
    w.marcar_guardado();
    return true;
}

bool documentos_principal::guardar_documento(procesador& w) {
    // A window whose title is not an existing file, such as an untitled "Fichero (n)" or a deleted
    // file, goes through Save As.
    if (!plataforma::existe_fichero(w.windowTitle())) {
        bool si_guardo = false;
        guardar_como_documento(w, si_guardo, false);
        return si_guardo;
    }
    return escribir_documento(w, w.windowTitle());
}

void documentos_principal::guardar_como_documento(procesador& w, bool& si_guardo, bool al_cerrar) {
    si_guardo = false;
    QString propuesto = w.windowTitle();
    // An untitled title is proposed inside the project folder, for example the folder plus
    // "Fichero (2)".
    if (!es_ruta_de_fichero(propuesto))
        propuesto = proyecto_.ruta_proyecto() + propuesto;
    const QString elegido = pedir_ruta_fichero(true, propuesto).trimmed();
    // A name that is not admitted returns with ruta_fichero_ untouched, while a cancel clears it.
    if (!elegido.isEmpty() && !rutinas::nombre_admitido(elegido))
        return;
    ruta_fichero_ = elegido;
    if (ruta_fichero_.isEmpty())
        return;
    const QString ruta = ruta_fichero_;
    // Only the file name is compared with the project's members, so a same-named file in any
    // folder is refused.
    if (busca_fichero_arbol(plataforma::nombre_de(ruta)) != -1) {
        plataforma::mensaje(estilo_mensaje::exclamacion, botones_mensaje::ok,
                            QStringLiteral("El nombre del fichero que intenta usar ya existe en su proyecto"),
                            titulo_atencion);
        return;
    }
    procesador* otra = ventanas_.documento_de(ruta);
    if (otra && otra != &w) {
        // Two windows on one file would overwrite each other's edits.
        plataforma::mensaje(estilo_mensaje::exclamacion, botones_mensaje::ok,
                            QStringLiteral("El fichero que intenta usar ya está abierto en otra ventana"),
                            titulo_atencion);
        return;
    }
    // On closing, the window is about to go, so its type and colouring are not redone.
    if (!al_cerrar) {
        w.definir_tipo(ruta);
        w.actual_todo(w.texto());
    }
    if (!escribir_documento(w, ruta))
        return;
    si_guardo = true;
    // With no project open, only the title follows the new path.
    if (!al_cerrar && !proyecto_.abierto()) {
        w.setWindowTitle(ruta);
        return;
    }
    // The member is looked up by the old title, before it changes below, so a renamed member is
    // replaced at its place in the tree.
    const int miembro = proyecto_.buscar_direccion(w.windowTitle());
    if (miembro >= 0) {
        panel_.sustituir_miembro(miembro, ruta);
    } else if (al_cerrar || plataforma::mensaje(estilo_mensaje::informacion, botones_mensaje::si_no,
                                                QStringLiteral("Desea incluir el fichero en el proyecto?"),
                                                QStringLiteral("Fichero nuevo")) == respuesta_mensaje::si) {
        // On closing, a file not yet in the project joins it without asking.
        panel_.anadir_fichero_proyecto(ruta);
    }
    w.setWindowTitle(ruta);
}

bool documentos_principal::guardar_activo() {
    // With at most one window loaded, this returns true without saving. A missing active document
    // also counts as success.
    if (ventanas_.numero() <= 1)
        return true;
    procesador* w = ventanas_.documento_activo();
    return !w || guardar_documento(*w);
}

void documentos_principal::guardar_activo_como(bool& si_guardo) {
    // si_guardo stays false when there is no active document.
    si_guardo = false;
    if (procesador* w = ventanas_.documento_activo())
        guardar_como_documento(*w, si_guardo, false);
}

void documentos_principal::menu_guardar_arc_c_Click() {
    bool si_guardo = false;
    guardar_activo_como(si_guardo);
}

// ---- The compiler's log ----

void documentos_principal::mostrar_log_errores(const QString& ruta_log) {
    // A window that already shows the log takes the new one (unless the user edited it), never a second one.
    cargar_en_editor_aviso(ruta_log);
}

void documentos_principal::vaciar_log_errores(const QString& ruta_log) {
    // What the user typed into the log window stays theirs.
    procesador* abierta = ventanas_.documento_de(ruta_log);
    if (abierta && !abierta->modificado())
        abierta->cargar_texto(QString(), false);
}

} // namespace ventanas_ide
