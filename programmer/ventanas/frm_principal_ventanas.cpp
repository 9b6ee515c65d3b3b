// The other windows shown from the main window's menus: the two hex views, the serial settings dialog and
// the about box.
#include "frm_principal.h"

#include "frm_about.h"
#include "mensajes.h"

namespace ventanas_programador {

void frm_principal::men_ver_B_E_Click() {
    vista_entrada.mostrar([this] { return new frm_buffer_in(imagenes, this); });
}

void frm_principal::men_ver_B_S_Click() {
    vista_salida.mostrar([this] { return new frm_buffer_out(imagenes, this); });
}

void frm_principal::men_pto_s_Click() {
    ajustes_puerto.mostrar([this] { return ajustes_del_enlace(enlace, config, this); });
}

void frm_principal::men_acerca_Click() {
    if (config.acerca_del_ide) {
        ventanas_comunes::frmAbout acerca_de(acerca::configuracion_ide(), this);
        acerca_de.exec();
        return;
    }
    // One box, shown without waiting; asked for again, it comes forward.
    auto* acerca_de = findChild<ventanas_comunes::frmAbout*>();
    if (!acerca_de) {
        acerca_de = new ventanas_comunes::frmAbout(
            acerca::configuracion_programador(plataforma::titulo_programa()), this);
        acerca_de->setAttribute(Qt::WA_DeleteOnClose);
    }
    acerca_de->show();
    acerca_de->raise();
}

} // namespace ventanas_programador
