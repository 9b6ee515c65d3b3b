// The other windows shown from the main window's menus: the two hex views, the serial settings dialog and
// the about box.
#include "frm_principal.h"

namespace ventanas_programador {

void frm_principal::men_ver_B_E_Click() {}
void frm_principal::men_ver_B_S_Click() {}
void frm_principal::men_pto_s_Click() {}
void frm_principal::men_acerca_Click() {}

} // namespace ventanas_programador
