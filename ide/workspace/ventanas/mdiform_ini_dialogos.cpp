// The main window's commands that show the workspace dialogs: build options, help and about.
#include <QPointer>

#include "frm_about.h"
#include "frm_ayuda.h"
#include "frm_options_compiler.h"
#include "mdiform_ini.h"

namespace {

QPointer<ventanas_ide::frm_options_compiler> opciones_cargadas;
QPointer<ventanas_ide::frm_ayuda> ayuda_cargada;

// A dialog joins the window list while it is loaded, so closing or changing the project unloads it too.
template <class W> void listar_ventana(MDIform_ini& principal, W* ventana) {
    principal.registrar_ventana(ventana);
    QObject::connect(ventana, &W::descargada, &principal, &MDIform_ini::quitar_ventana);
}

void traer(QWidget* ventana) {
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

} // namespace

void MDIform_ini::menu_opciones_p_Click() {
    if (!proyecto.abierto())
        return;
    if (!opciones_cargadas) {
        opciones_cargadas = new ventanas_ide::frm_options_compiler(proyecto, this);
        opciones_cargadas->al_cargar_ventana = [this](QWidget* v) {
            listar_ventana(*this, static_cast<ventanas_ide::DialogoProyecto*>(v));
        };
        listar_ventana<ventanas_ide::DialogoProyecto>(*this, opciones_cargadas);
    }
    traer(opciones_cargadas);
}

void MDIform_ini::menu_contenido_Click() {
    if (!ayuda_cargada) {
        ayuda_cargada = new ventanas_ide::frm_ayuda(ruta_programa, this);
        listar_ventana(*this, ayuda_cargada.data());
    }
    traer(ayuda_cargada);
}

void MDIform_ini::menu_acercade_Click() {
    ventanas_comunes::frmAbout acerca_de(acerca::configuracion_ide(), this);
    acerca_de.exec();
}
