// The edit, font, find and print commands of the main window, on its active document.
#include "edicion_documentos.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include "documentos_principal.h"
#include "frm_buscar_txt.h"
#include "frm_imprime_es.h"
#include "lista_ventanas.h"
#include "marco_principal.h"
#include "procesador.h"

namespace ventanas_ide {

using ventanas_editor::procesador;
using entrada_menu = marco_principal::entrada;

namespace {

// The selected text of a text control with plain line ends.
QString texto_seleccionado(const QPlainTextEdit* control) {
    return control->textCursor().selection().toPlainText();
}

} // namespace

edicion_documentos::edicion_documentos(ventanas_editor::principal_documentos& principal, QWidget& ventana,
                                       lista_ventanas& ventanas, documentos_principal& documentos,
                                       marco_principal& marco)
    : principal_(principal), ventana_(ventana), ventanas_(ventanas), documentos_(documentos), marco_(marco) {
    using metodo_orden = void (edicion_documentos::*)();
    const std::pair<entrada_menu, metodo_orden> ordenes[] = {
        {entrada_menu::menu_cortar, &edicion_documentos::menu_cortar_Click},
        {entrada_menu::menu_copiar, &edicion_documentos::menu_copiar_Click},
        {entrada_menu::menu_eliminar, &edicion_documentos::menu_eliminar_Click},
        {entrada_menu::menu_seleccionar_t, &edicion_documentos::menu_seleccionar_t_Click},
        {entrada_menu::menu_buscar, &edicion_documentos::menu_buscar_Click},
        {entrada_menu::menu_reemplazar, &edicion_documentos::menu_reemplazar_Click},
        {entrada_menu::menu_busc_sig, &edicion_documentos::menu_busc_sig_Click},
        {entrada_menu::menu_opciones_e, &edicion_documentos::menu_opciones_e_Click},
        {entrada_menu::menu_conf_imp, &edicion_documentos::menu_conf_imp_Click},
        {entrada_menu::menu_imprimir, &edicion_documentos::menu_imprimir_Click},
        {entrada_menu::menu_imprimir_t_s, &edicion_documentos::menu_imprimir_t_s_Click},
    };
    for (const auto& [entrada, orden] : ordenes)
        connect(marco.accion(entrada), &QAction::triggered, this, orden);
    marco.fijar_orden_barra(3, [this] { menu_cortar_Click(); });
    marco.fijar_orden_barra(4, [this] { menu_copiar_Click(); });
    marco.fijar_orden_barra(6, [this] { buscar_desde_barra(); });
}

editor::estado_busqueda& edicion_documentos::busqueda() {
    return busqueda_;
}

// ---- Clipboard and the edit commands ----

void edicion_documentos::menu_copiar_Click() {
    procesador* d = ventanas_.documento_activo();
    if (!d)
        return;
    const QString seleccion = texto_seleccionado(d->RTB);
    if (seleccion.isEmpty())
        return;
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(seleccion);
}

void edicion_documentos::menu_cortar_Click() {
    procesador* d = ventanas_.documento_activo();
    if (!d)
        return;
    QTextCursor cursor = d->RTB->textCursor();
    QGuiApplication::clipboard()->setText(cursor.selection().toPlainText());
    cursor.removeSelectedText();
    d->RTB->setTextCursor(cursor);
}

void edicion_documentos::accion_pegar() {
    const QString texto = QApplication::clipboard()->text();
    if (procesador* d = ventanas_.documento_activo()) {
        d->pegar_coloreado(texto);
        return;
    }
    QWidget* control = QApplication::focusWidget();
    if (auto* linea = qobject_cast<QLineEdit*>(control))
        linea->insert(texto);
    else if (auto* editor = qobject_cast<QPlainTextEdit*>(control))
        editor->insertPlainText(texto);
}

void edicion_documentos::menu_eliminar_Click() {
    procesador* d = ventanas_.documento_activo();
    if (!d)
        return;
    QTextCursor cursor = d->RTB->textCursor();
    const int longitud = d->RTB->document()->characterCount() - 1;
    if (cursor.selectionStart() >= longitud)
        return;
    if (!cursor.hasSelection()) {
        // A line end is one separator in the control, so the CR LF pair of the file goes as one; a stray CR
        // before it goes with it.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (cursor.selectedText() == QStringLiteral("\r"))
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    d->RTB->setTextCursor(cursor);
}

void edicion_documentos::menu_seleccionar_t_Click() {
    if (procesador* d = ventanas_.documento_activo())
        d->RTB->selectAll();
}

void edicion_documentos::copiar_fuente_aux() {
    if (procesador* d = ventanas_.documento_activo())
        d->aux_rtb->setDefaultFont(d->RTB->font());
}

// ---- The editor font ----

void edicion_documentos::menu_opciones_e_Click() {
    procesador* d = ventanas_.documento_activo();
    if (!d)
        return;
    bool aceptado = false;
    // The dialog lists the fonts that exist: it starts on the one the editor shows, not on the name asked
    // for.
    QFont inicial = d->RTB->font();
    inicial.setFamily(QFontInfo(inicial).family());
    const QFont fuente = QFontDialog::getFont(&aceptado, inicial, &ventana_);
    if (!aceptado)
        return;
    // Name and size only: a style name from the dialog ("Book", "Regular") would override the keywords' bold.
    QFont nombre_y_tamano(fuente.family());
    nombre_y_tamano.setPointSizeF(fuente.pointSizeF());
    aplicar_fuente_editor(nombre_y_tamano);
}

void edicion_documentos::aplicar_fuente_editor(const QFont& fuente) {
    procesador* d = ventanas_.documento_activo();
    if (!d)
        return;
    d->var_rtb->setDefaultFont(fuente);
    d->RTB->setFont(fuente);
    copiar_fuente_aux();
    documentos_.fijar_fuente_editor(fuente.family(), QString::number(fuente.pointSizeF()));
    // The document is coloured again in the new font where it stands: no character and not the caret moves,
    // and the colouring belongs to the user's last edit, not an undo step of its own.
    d->actual_todo(d->texto());
}

// ---- Find and replace ----

void edicion_documentos::buscar_desde_barra() {
    procesador* d = ventanas_.documento_activo();
    if (!d)
        return;
    busqueda_.ventana_busqueda = d;
    ventanas_editor::frm_buscar_txt::mostrar(principal_, texto_seleccionado(d->RTB));
}

void edicion_documentos::menu_buscar_Click() {
    busqueda_.modo_reemplazo = false;
    marco_.barra_Click(6);
}

void edicion_documentos::menu_reemplazar_Click() {
    busqueda_.modo_reemplazo = true;
    marco_.barra_Click(6);
}

void edicion_documentos::menu_busc_sig_Click() {
    procesador* d = ventanas_.documento_activo();
    if (!d)
        return;
    busqueda_.ventana_busqueda = d;
    ventanas_editor::frm_buscar_txt::buscar_siguiente(principal_, busqueda_.texto_buscado);
}

// ---- Printing ----

void edicion_documentos::menu_conf_imp_Click() {
    ventanas_editor::frm_imprime_es::configurar_impresora(&ventana_);
}

void edicion_documentos::menu_imprimir_Click() {
    procesador* d = ventanas_.documento_activo();
    if (!d || ventanas_.numero() <= 1 || ventanas_.busca_vent_act(d->windowTitle()) == -1)
        return;
    // The text as it stands, edits not yet committed to the line index included.
    ventanas_editor::frm_imprime_es::mostrar_imprime(&ventana_, d->windowTitle(), d->texto());
}

void edicion_documentos::menu_imprimir_t_s_Click() {
    procesador* d = ventanas_.documento_activo();
    if (!d || ventanas_.numero() <= 1 || d->RTB->textCursor().selectedText().isEmpty() ||
        ventanas_.busca_vent_act(d->windowTitle()) == -1)
        return;
    ventanas_editor::frm_imprime_es::imprimir_seleccion(&ventana_, d->RTB->textCursor().selection(),
                                                        d->RTB->font());
}

} // namespace ventanas_ide
