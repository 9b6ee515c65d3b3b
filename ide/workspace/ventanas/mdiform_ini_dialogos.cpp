// The main window's commands that show the workspace dialogs: build options, help and about.
#include "frm_about.h"
#include "frm_ayuda.h"
#include "frm_options_compiler.h"
#include "mdiform_ini.h"
#include "ventana_unica.h"

namespace ventanas_ide {

namespace {

plataforma::VentanaUnica<ventanas_ide::frm_options_compiler> opciones_unica;
plataforma::VentanaUnica<ventanas_ide::frm_ayuda> ayuda_unica;

// A dialog joins the window list while it is loaded, so closing or changing the project unloads it too.
template <class W> void listar_ventana(MDIform_ini& principal, W* ventana) {
    principal.registrar_ventana(ventana);
    QObject::connect(ventana, &W::descargada, &principal, &MDIform_ini::quitar_ventana);
}

} // namespace

void MDIform_ini::menu_opciones_p_Click() {
    if (!proyecto.abierto())
        return;
    opciones_unica.mostrar([this] {
        auto* o = new ventanas_ide::frm_options_compiler(proyecto, this);
        o->al_cargar_ventana = [this](QWidget* v) {
            listar_ventana(*this, static_cast<ventanas_ide::DialogoProyecto*>(v));
        };
        listar_ventana<ventanas_ide::DialogoProyecto>(*this, o);
        return o;
    });
}

void MDIform_ini::menu_contenido_Click() {
    ayuda_unica.mostrar([this] {
        auto* a = new ventanas_ide::frm_ayuda(ruta_programa, this);
        listar_ventana(*this, a);
        return a;
    });
}

void MDIform_ini::menu_acercade_Click() {
    ventanas_comunes::frmAbout acerca_de(acerca::configuracion_ide(), this);
    acerca_de.exec();
}

} // namespace ventanas_ide
