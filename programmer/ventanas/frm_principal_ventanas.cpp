// The other windows shown from the main window's menus: the two hex views, the serial settings dialog and
// the about box.
#include "frm_principal.h"

namespace ventanas_programador {

void frm_principal::men_ver_B_E_Click() {
    vista_entrada.mostrar([this] { return new frm_buffer_in(imagenes, this); });
}

void frm_principal::men_ver_B_S_Click() {
    vista_salida.mostrar([this] { return new frm_buffer_out(imagenes, this); });
}

void frm_principal::men_pto_s_Click() {
    ajustes_puerto.mostrar([this] { return new frm_cfg_pto_serial(enlace, config, this); });
}

// The about box is not part of the kit yet.
void frm_principal::men_acerca_Click() {}

} // namespace ventanas_programador
