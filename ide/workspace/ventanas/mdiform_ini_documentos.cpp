// The main window's document routines: finding, opening, saving, pasting, searching and printing documents.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "documento_rtf.h"
#include "errores.h"
#include "ficheros_documento.h"
#include "frm_buscar_txt.h"
#include "frm_imprime_es.h"
#include "mdiform_ini.h"
#include "mensajes.h"
#include "procesador.h"
#include "rutas.h"
#include "texto.h"

namespace ventanas_ide {

using plataforma::Botones;
using plataforma::Estilo;
using plataforma::Respuesta;

namespace {

const QString titulo_atencion = QStringLiteral("Atención");
// Returned by cargar_documento after it has already shown its own message. Callers treat it apart
// from the positive loader codes: cargar_en_editor keeps and focuses the window on -1.
// cargar_en_editor_aviso drops the window and reports 0.
constexpr int fichero_ausente = -1; // the loaders' "the file vanished", reported with its own message

// The failure of an open, read or write, worded as the open-file routine words it.
void avisar_error_fichero(int numero, const QString& ruta) {
    // Reports a numeric error code from the loader or the writer, followed by the path. Saving
    // also uses it for a failed cache write, with the cache path in place of the document's path.
    plataforma::mensaje(Estilo::critico, Botones::ok,
                        QStringLiteral("Se ha producido el siguiente error: ") + QLatin1Char(' ') +
                            QString::number(numero) + QStringLiteral(", al intentar abrir el fichero: ") +
                            ruta,
                        titulo_atencion);
}

// Shown when a path passes the lookups but the file is gone at load time.
void avisar_fichero_desaparecido() {
    plataforma::mensaje(
        Estilo::critico, Botones::ok,
        QStringLiteral("El fichero no existe en el disco, es psible que este fichero haya sido "
                       "eliminado por un programa externo"),
        titulo_atencion);
}

// The path must be absolute, and a path starting with two slashes or two backslashes is refused.
// So a share path such as "//host/x" is not a file here, and neither is an untitled caption such
// as "Fichero (2)", which is not absolute.
bool es_ruta_de_fichero(const QString& ruta) {
    return QDir::isAbsolutePath(ruta) && !ruta.startsWith(QLatin1String("//")) &&
           !ruta.startsWith(QLatin1String("\\\\"));
}

// The caption of an unsaved new document. For example, n = 3 gives "Fichero (3)", and that caption
// is also checked against the project's member names.
QString titulo_nuevo(int n) {
    return QStringLiteral("Fichero (") + QString::number(n) + QLatin1Char(')');
}

} // namespace

// ---- Finding windows ----

int MDIform_ini::indice_ventana(const QString& que_ventana) const {
    // Windows are identified only by their captions, which are the paths of loaded documents. With
    // one loaded window or none, nothing is searched and the result is -1.
    const QList<QWidget*> lista = ventanas_cargadas();
    if (lista.size() <= 1)
        return -1;
    // Another spelling of a path (case, doubled separators, a link) names the same file.
    const QString clave =
        es_ruta_de_fichero(que_ventana) ? plataforma::clave_fichero(que_ventana) : QString();
    for (int i = 0; i < lista.size(); ++i) {
        const QString titulo = lista[i]->windowTitle();
        // The first window matches if its caption is the exact text, or if both are file paths
        // with the same key. The returned index is a position in ventanas_cargadas().
        if (titulo == que_ventana ||
            (!clave.isEmpty() && es_ruta_de_fichero(titulo) && plataforma::clave_fichero(titulo) == clave))
            return i;
    }
    return -1;
}

// Stores the found index in indice_encontrado as well as returning it, so other code can read the
// last lookup.
qint16 MDIform_ini::busca_vent_act(const QString& que_ventana) {
    indice_encontrado = static_cast<qint16>(indice_ventana(que_ventana));
    return indice_encontrado;
}

// This is an exact, case-sensitive match on the member name, and the result is 1-based. The first
// member gives 1 and an absent name gives -1; the result is also left in indice_encontrado.
qint16 MDIform_ini::busca_fichero_arbol(const QString& nombre) {
    const int i = int(proyecto.nombres().indexOf(nombre));
    indice_encontrado = i < 0 ? qint16(-1) : static_cast<qint16>(i + 1);
    return indice_encontrado;
}

// Returns null when no window has this path, or when the matching window is not an editor.
procesador* MDIform_ini::documento_de(const QString& ruta) const {
    const int i = indice_ventana(ruta);
    return i < 0 ? nullptr : qobject_cast<procesador*>(ventanas_cargadas().at(i));
}

// ---- Opening ----

QString MDIform_ini::pedir_ruta_fichero(bool guardar, const QString& propuesto) {
    // When the dialogo_ficheros hook is set, it replaces both system dialogs completely.
    if (dialogo_ficheros)
        return dialogo_ficheros(guardar, propuesto);
    const QString filtro = QStringLiteral("Lenguaje C (*.c *.C);;Ficheros de Cabecera (*.h *.H);;"
                                          "Linker script (*.ld *.LD);;Ensamblador (*.s *.S);;Todos (*)");
    // A save starts at the proposed path, while an open starts in the project folder.
    return guardar ? QFileDialog::getSaveFileName(this, QString(), propuesto, filtro)
                   : QFileDialog::getOpenFileName(this, QString(), ruta_proyecto, filtro);
}

// With anadir set, the chosen file joins the project and the project is saved; otherwise the file
// is opened in the editor.
void MDIform_ini::abrir_fichero_dialogo(bool anadir) {
    // ruta_fichero is overwritten even when the dialog is cancelled.
    ruta_fichero = pedir_ruta_fichero(false, QString());
    if (ruta_fichero.trimmed().isEmpty())
        return;
    // Set before any load, because cargar_documento compares it with the compiler log's name.
    nombre_fichero_abierto = plataforma::nombre_de(ruta_fichero).toUpper();
    if (!plataforma::existe_fichero(ruta_fichero)) {
        plataforma::mensaje(Estilo::critico, Botones::ok,
                            QStringLiteral("El fichero no existe en la ruta especificada"),
                            QStringLiteral("No existe el fichero"));
        return;
    }
    const qint16 i = busca_vent_act(ruta_fichero);
    // The file enters the recent list whether or not a window already had it.
    anadir_fichero_reciente(ruta_fichero);
    if (i == -1) {
        // When adding a file that no window shows, the file is not loaded into an editor; it is
        // only added to the project.
        if (anadir) {
            anadir_fichero_proyecto(ruta_fichero);
            menu_guard_proy_Click();
        } else {
            cargar_en_editor(ruta_fichero);
        }
        proyecto.seguir_fichero(ruta_fichero);
    } else {
        // An already open file keeps its window and its edits; it is only brought to the front.
        enfocar_ventana(ventanas_cargadas().at(i));
        if (anadir) {
            anadir_fichero_proyecto(ruta_fichero);
            menu_guard_proy_Click();
        }
    }
}

void MDIform_ini::abre_este_fichero(const QString& fichero, qint16 que_linea) {
    if (fichero.trimmed().isEmpty())
        return;
    // Windows-form paths (C:\...) are mapped; anything that is not an absolute local path is passed over.
    const QString ruta = plataforma::ruta_nativa(fichero);
    if (!es_ruta_de_fichero(ruta))
        return;
    // cargar_documento reads this name to recognise the compiler log.
    nombre_fichero_abierto = plataforma::nombre_de(ruta).toUpper();
    if (!plataforma::existe_fichero(ruta)) {
        plataforma::mensaje(Estilo::critico, Botones::ok,
                            QStringLiteral("El fichero ") + fichero +
                                QStringLiteral(" no existe en la ruta especificada"),
                            QStringLiteral("No existe el fichero"));
        return;
    }
    // Loads the file when needed, then looks it up again, since the load itself returns nothing.
    procesador* w = documento_de(ruta);
    if (!w) {
        cargar_en_editor(ruta);
        w = documento_de(ruta);
        if (!w)
            return; // the load failed and said why
    }
    // Refreshes indice_encontrado for the window now showing the file.
    busca_vent_act(ruta);
    // The start of line que_linea (1 = first); a line past the end goes to the start of the last one.
    int posicion = w->indice.inicio_linea(qMax(0, que_linea - 1));
    if (posicion < 0)
        posicion = w->indice.inicio_linea(w->indice.numero_lineas() - 1);
    // The qMax keeps the position at 0 when even the last-line lookup gives a negative value.
    w->mi_posi = qMax(0, posicion);
    colocar_a_la_vista(w);
    enfocar_ventana(w);
    w->poner_cursor(w->mi_posi);
}

// The caption is set to the path first, since every later lookup finds the window by its caption.
void MDIform_ini::preparar_documento(procesador& w, const QString& ruta) {
    w.setWindowTitle(ruta);
    QFont fuente(fuente_editor.isEmpty() ? QStringLiteral("Courier") : fuente_editor);
    // A size text that is not a positive number converts to 0 or less, and the widget's default
    // size is then kept.
    const double tamano = tamano_fuente_editor.toDouble();
    if (tamano > 0)
        fuente.setPointSizeF(tamano);
    w.var_rtb->setDefaultFont(fuente);
    w.RTB->setFont(fuente);
    // Writes back the size actually in use, so afterwards the setting always holds a number.
    tamano_fuente_editor = QString::number(w.var_rtb->defaultFont().pointSizeF());
}

// Returns 0 on success, fichero_ausente when the file is missing, or the loader's code. Only when
// aviso is set does it retype the window and set primera_vez.
int MDIform_ini::cargar_documento(procesador& w, const QString& ruta, bool aviso) {
    if (!plataforma::existe_fichero(ruta)) {
        avisar_fichero_desaparecido();
        return fichero_ausente;
    }
    // The resolved disk path is used for reading and for the cache, while the caption keeps the
    // path as given.
    const QString en_disco = plataforma::resolver_ruta(ruta);
    QString texto;
    editor::FormatoDocumento formato;
    const int error = editor::leer_documento(en_disco, texto, formato);
    if (error != 0) {
        avisar_error_fichero(error, ruta);
        return error;
    }
    // The format that was read is kept so that a later save writes the file back the same way.
    w.formato = formato;
    if (aviso)
        w.definir_tipo(ruta);
    editor::documento_rtf coloreado;
    bool habia_cache = false;
    // Succeeds only when a coloured copy matching the current text exists; habia_cache also
    // reports whether any cache was found at all.
    if (editor::leer_cache_al_dia(en_disco, texto, coloreado, &habia_cache)) {
        if (aviso)
            w.primera_vez = false;
        w.cargar_texto_coloreado(coloreado);
        // A cache written with another font is coloured again in the editor font.
        if (coloreado.fuente.toUpper() != fuente_editor.toUpper() ||
            coloreado.tamano != tamano_fuente_editor.toDouble())
            w.actual_todo(w.texto());
    } else {
        // Without a usable cache, primera_vez is true only if a cache existed but was out of date.
        if (aviso)
            w.primera_vez = habia_cache;
        // Case is ignored here because both names are compared in upper case.
        if (nombre_fichero_abierto == proyecto.ajustes().fichero_errores.toUpper()) {
            // The compiler's log: small and uncoloured until its window is next activated.
            w.RTB->setFont(QFont(QStringLiteral("Arial"), 8));
            w.cargar_texto(texto, false);
        } else {
            // True asks for the text to be coloured as it is loaded.
            w.cargar_texto(texto, true);
        }
    }
    w.RTB->setVisible(true);
    return 0;
}

// When the path is already open, that window is focused instead of opening a second one.
void MDIform_ini::cargar_en_editor(const QString& ruta) {
    if (procesador* abierta = documento_de(ruta)) {
        enfocar_ventana(abierta);
        return;
    }
    auto* w = new procesador(*this);
    preparar_documento(*w, ruta);
    // The window is shown and typed before its text is loaded.
    w->mostrar();
    w->definir_tipo(ruta);
    const int error = cargar_documento(*w, ruta, false);
    if (error > 0)
        w->descargar_sin_preguntar(); // a file that cannot be read leaves no empty window behind
    else
        enfocar_ventana(w);
}

// Returns 0 when the file is shown, or the loader's positive code. A missing file reports 0 after
// its own message, and its window is dropped.
qint16 MDIform_ini::cargar_en_editor_aviso(const QString& ruta) {
    nombre_fichero_abierto = plataforma::nombre_de(ruta).toUpper();
    if (procesador* abierta = documento_de(ruta)) {
        // Never two windows on one file: an unmodified window shows the file as it is now.
        if (!abierta->modificado())
            cargar_documento(*abierta, ruta, true);
        enfocar_ventana(abierta);
        return 0;
    }
    auto* w = new procesador(*this);
    preparar_documento(*w, ruta);
    // Unlike cargar_en_editor, a new window here is shown and added to the recent list only after
    // a successful load.
    const int error = cargar_documento(*w, ruta, true);
    if (error != 0) {
        w->descargar_sin_preguntar();
        return static_cast<qint16>(qMax(0, error));
    }
    anadir_fichero_reciente(ruta);
    w->mostrar();
    enfocar_ventana(w);
    return 0;
}

void MDIform_ini::menu_nuevo_arc_Click() {
    constexpr int limite = 250;
    // Once 250 is reached, the counter is parked at 251 and every later call makes nothing.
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
    auto* w = new procesador(*this);
    preparar_documento(*w, titulo_nuevo(contador_ficheros_nuevos));
    w->mostrar();
    // Starts with a single space, uncoloured.
    w->cargar_texto(QStringLiteral(" "), false);
    w->RTB->setVisible(true);
    enfocar_ventana(w);
}

void MDIform_ini::menu_abrir_arc_Click() {
    abrir_fichero_dialogo(false);
}

void MDIform_ini::menu_abrelo_Click() {
    abrir_fichero_dialogo(false);
}

// indice is 1-based, and an entry out of range reads as empty, so it gets the same message as a
// missing file.
void MDIform_ini::ficheros_Click(int indice) {
    const QString ruta = fichero_reciente(indice);
    if (!ruta.isEmpty() && plataforma::existe_fichero(ruta)) {
        activar_o_abrir_fichero(ruta);
        return;
    }
    plataforma::mensaje(
        Estilo::critico, Botones::ok,
        QStringLiteral("El fichero que intenta abrir no existe o la ruta especificada ya no es válida"),
        titulo_atencion);
}

// ---- Saving ----

bool MDIform_ini::escribir_documento(procesador& w, const QString& ruta) {
    // The window's document object is passed along with its text and format. A cache error is only
    // reported, and the save still counts as done.
    const editor::EscrituraDocumento escritura =
        editor::escribir_documento(plataforma::resolver_ruta(ruta), w.texto(), w.formato, *w.RTB->document());
    if (escritura.error != 0) {
        avisar_error_fichero(escritura.error, ruta);
        return false;
    }
    if (escritura.error_cache != 0)
        avisar_error_fichero(escritura.error_cache, escritura.cache);
    // The change flags are cleared only after the main write has succeeded.
    w.si_cambio = false;
    w.marcar_guardado();
    return true;
}

bool MDIform_ini::guardar_documento(procesador& w) {
    // An untitled caption, or a file deleted since it was opened, goes through save-as instead.
    if (!plataforma::existe_fichero(w.windowTitle())) {
        bool si_guardo = false;
        guardar_como_documento(w, si_guardo, false);
        return si_guardo;
    }
    return escribir_documento(w, w.windowTitle());
}

void MDIform_ini::guardar_como_documento(procesador& w, bool& si_guardo, bool al_cerrar) {
    // Cleared first, so every early return reports that nothing was saved.
    si_guardo = false;
    QString propuesto = w.windowTitle();
    if (!es_ruta_de_fichero(propuesto))
        propuesto = ruta_proyecto + propuesto;
    ruta_fichero = pedir_ruta_fichero(true, propuesto).trimmed();
    if (ruta_fichero.isEmpty())
        return;
    const QString nombre = plataforma::nombre_de(ruta_fichero);
    // Any chosen name equal to an existing member's name is refused.
    if (busca_fichero_arbol(nombre) != -1) {
        plataforma::mensaje(Estilo::exclamacion, Botones::ok,
                            QStringLiteral("El nombre del fichero que intenta usar ya existe en su proyecto"),
                            titulo_atencion);
        return;
    }
    procesador* otra = documento_de(ruta_fichero);
    if (otra && otra != &w) {
        // Two windows on one file would overwrite each other's edits.
        plataforma::mensaje(Estilo::exclamacion, Botones::ok,
                            QStringLiteral("El fichero que intenta usar ya está abierto en otra ventana"),
                            titulo_atencion);
        return;
    }
    // Outside closing, the window takes the type of the new extension and is coloured again before
    // it is written.
    if (!al_cerrar) {
        w.definir_tipo(ruta_fichero);
        w.actual_todo(w.texto());
    }
    if (!escribir_documento(w, ruta_fichero))
        return;
    si_guardo = true;
    // With no project file, the window is just renamed, except when closing.
    if (!al_cerrar && fichero_proyecto.isEmpty()) {
        w.setWindowTitle(ruta_fichero);
        return;
    }
    // Looked up under the old caption, which is why the new title is set last. A member is
    // replaced, and otherwise the file is added: without asking when closing, after a yes
    // otherwise.
    const int miembro = proyecto.buscar_direccion(w.windowTitle());
    if (miembro >= 0) {
        sustituir_miembro(miembro, ruta_fichero);
    } else if (al_cerrar || plataforma::mensaje(Estilo::informacion, Botones::si_no,
                                                QStringLiteral("Desea incluir el fichero en el proyecto?"),
                                                QStringLiteral("Fichero nuevo")) == Respuesta::si) {
        anadir_fichero_proyecto(ruta_fichero);
    }
    w.setWindowTitle(ruta_fichero);
}

void MDIform_ini::menu_guardar_arc_Click() {
    // Nothing happens unless at least one document window is loaded.
    if (numero_ventanas_cargadas() <= 1)
        return;
    if (procesador* w = documento_activo())
        guardar_documento(*w);
}

void MDIform_ini::menu_guardar_arc_nuevo(bool& si_guardo) {
    si_guardo = false;
    if (procesador* w = documento_activo())
        guardar_como_documento(*w, si_guardo, false);
}

void MDIform_ini::menu_guardar_arc_como(bool& si_guardo) {
    // The true flag makes the later steps behave as on closing: no retyping, and adding to the
    // project without asking.
    si_guardo = false;
    if (procesador* w = documento_activo())
        guardar_como_documento(*w, si_guardo, true);
}

void MDIform_ini::menu_guardar_arc_c_Click() {
    bool si_guardo = false;
    menu_guardar_arc_nuevo(si_guardo);
}

// ---- Pasting ----

void MDIform_ini::menu_pegar_Click() {
    if (numero_ventanas_cargadas() > 1)
        accion_pegar();
}

// The active document gets a coloured paste. Failing that, the focused line edit or plain-text
// editor receives the text, and any other widget gets nothing.
void MDIform_ini::accion_pegar() {
    const QString texto = QApplication::clipboard()->text();
    if (procesador* d = documento_activo()) {
        d->pegar_coloreado(texto);
        return;
    }
    QWidget* control = QApplication::focusWidget();
    if (auto* linea = qobject_cast<QLineEdit*>(control))
        linea->insert(texto);
    else if (auto* editor = qobject_cast<QPlainTextEdit*>(control))
        editor->insertPlainText(texto);
}

// ---- Searching and printing ----

void MDIform_ini::mostrar_buscar_txt(const QString& seleccion) {
    ventanas_editor::frm_buscar_txt::mostrar(*this, seleccion);
}

void MDIform_ini::buscar_siguiente(const QString& texto) {
    ventanas_editor::frm_buscar_txt::buscar_siguiente(*this, texto);
}

void MDIform_ini::menu_imprimir_Click() {
    procesador* d = documento_activo();
    // The active document must also still be found by its caption; this lookup refreshes
    // indice_encontrado.
    if (!d || numero_ventanas_cargadas() <= 1 || busca_vent_act(d->windowTitle()) == -1)
        return;
    // The text as it stands, edits not yet committed to the line index included.
    ventanas_editor::frm_imprime_es::mostrar_imprime(this, d->windowTitle(), d->texto());
}

void MDIform_ini::menu_imprimir_t_s_Click() {
    procesador* d = documento_activo();
    // An empty selection prints nothing.
    if (!d || numero_ventanas_cargadas() <= 1 || d->RTB->textCursor().selectedText().isEmpty() ||
        busca_vent_act(d->windowTitle()) == -1)
        return;
    // The selected fragment is printed in the editor's current font.
    ventanas_editor::frm_imprime_es::imprimir_seleccion(this, d->RTB->textCursor().selection(),
                                                        d->RTB->font());
}

} // namespace ventanas_ide
