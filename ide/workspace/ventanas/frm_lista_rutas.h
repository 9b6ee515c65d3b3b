// The three path-list dialogs, one window configured by kind: frm_rutas_includes, frm_rutas_librerias and
// frm_lib_propia.
#pragma once

#include <functional>

#include "dialogo_proyecto.h"
#include "listas_rutas.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ventanas_ide {

class frm_lista_rutas : public dialogo_de_proyecto {
    Q_OBJECT

public:
    frm_lista_rutas(tipo_lista tipo, proyecto_actual& proyecto, QWidget* padre);

    tipo_lista tipo() const { return tipo_; }

    // The list anew from the member's file.
    void cargar_lista();

    // The folder picker of the two folder lists: the chosen folder, empty when none was accepted. Tests put
    // their own here.
    std::function<QString(const QString& patron)> pedir_carpeta;

private:
    void btn_incluir_Click();
    void btn_gardar_Click();

    const tipo_lista tipo_;
    QListWidget* lista_ = nullptr; // incl_to_compiler or libs_to_compiler
    QLineEdit* archivo = nullptr;  // own libraries only
};

} // namespace ventanas_ide
