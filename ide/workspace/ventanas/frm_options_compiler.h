// The build options dialog "Opciones del Entorno": the project's "SETTINGS.NVS", the link order and the
// buttons of the three path lists.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "dialogo_proyecto.h"
#include "listas_rutas.h"
#include "modelo_opciones.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace ventanas_ide {

class frm_lista_rutas;

class frm_options_compiler : public dialogo_de_proyecto {
    Q_OBJECT

public:
    frm_options_compiler(proyecto_actual& proyecto, QWidget* padre);

    // The path-list window of one kind (created on first use and shown), null while it is not loaded.
    frm_lista_rutas* mostrar_lista(tipo_lista tipo);
    frm_lista_rutas* lista_cargada(tipo_lista tipo) const;

    // The open-file dialog of Incluir: the chosen path, empty when cancelled. Tests put their own here.
    std::function<QString()> dialogo_incluir;
    // Each window this dialog loads is passed here, so that the main window lists it.
    std::function<void(ventana_listada*)> al_cargar_ventana;

private:
    void mostrar_valores();
    void recoger_valores();
    void btn_incluir_Click();
    void btn_gardar_Click();

    opciones::valores_opciones valores_;

    QLineEdit* txt_parametros = nullptr;
    QCheckBox* chk_warning = nullptr;
    std::array<QRadioButton*, 4> opt_optimizar{};
    QLineEdit* file_principal = nullptr;
    QLineEdit* nombre_s19 = nullptr;
    QLineEdit* nombre_elf = nullptr;
    QCheckBox* si_elfdwarf = nullptr;
    QLineEdit* linker_script = nullptr;
    QLineEdit* fichero_error = nullptr;
    QListWidget* files_to_compiler = nullptr;
};

} // namespace ventanas_ide
