// The other windows shown from the main window's menus: the two hex views, the serial settings dialog and
// the about box.
#include "frm_principal.h"

#include "frm_about.h"
#include "mensajes.h"

void frm_principal::men_ver_B_E_Click() {}
void frm_principal::men_ver_B_S_Click() {}
void frm_principal::men_pto_s_Click() {}
void frm_principal::men_acerca_Click() {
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
