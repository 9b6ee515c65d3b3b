// The main window's commands on the active document: cut, copy, paste, delete, select all, the editor
// font, find and replace with the one holder of their state, and printing.
#pragma once

#include <QObject>
#include <QString>

#include "busqueda.h"

class QFont;
class QWidget;

namespace ventanas_editor {
class principal_documentos;
}

namespace ventanas_ide {

class documentos_principal;
class lista_ventanas;
class marco_principal;

class edicion_documentos : public QObject {
    Q_OBJECT

public:
    // `principal` is what the find window reaches; `ventana` is the parent of the dialogs.
    edicion_documentos(ventanas_editor::principal_documentos& principal, QWidget& ventana,
                       lista_ventanas& ventanas, documentos_principal& documentos, marco_principal& marco);

    // The clipboard's text, coloured, in place of the active document's selection; with no document active,
    // into the text box that has the focus.
    void accion_pegar();
    // The find commands' state; it outlives the find window.
    editor::estado_busqueda& busqueda();
    // Applies a font chosen in the editor font dialog to the active document and to later documents.
    void aplicar_fuente_editor(const QFont& fuente);

private slots:
    void menu_cortar_Click();
    void menu_copiar_Click();
    void menu_eliminar_Click();
    void menu_seleccionar_t_Click();
    void menu_buscar_Click();
    void menu_reemplazar_Click();
    void menu_busc_sig_Click();
    void menu_opciones_e_Click();
    void menu_conf_imp_Click();
    void menu_imprimir_Click();
    void menu_imprimir_t_s_Click();

private:
    // Toolbar button 6, which "&Buscar..." and "Reempla&zar..." run: the find window on the active document.
    void buscar_desde_barra();
    void copiar_fuente_aux();

    ventanas_editor::principal_documentos& principal_;
    QWidget& ventana_;
    lista_ventanas& ventanas_;
    documentos_principal& documentos_;
    marco_principal& marco_;
    editor::estado_busqueda busqueda_;
};

} // namespace ventanas_ide
