// The device operations and the open command of the main window: the one place where the window meets the
// operations of the programmer (erase, program, protect, reset, read-back, verification, file loading).
#include "frm_principal.h"

struct frm_principal::operaciones_ventana {};

void frm_principal::crear_operaciones() {
    operaciones_.reset(new operaciones_ventana);
}

void frm_principal::borrar_operaciones::operator()(operaciones_ventana* o) const {
    delete o;
}

void frm_principal::men_abrir_Click() {}
void frm_principal::men_dir_Click(int) {}
void frm_principal::men_reset_Click() {}
void frm_principal::men_borrar_t_Click() {}
void frm_principal::men_verific_t_Click() {}
void frm_principal::men_prog_t_Click() {}
void frm_principal::men_verifi_t_Click() {}
void frm_principal::mn_verifi_t_f_Click() {}
void frm_principal::men_leer_ft_Click() {}
void frm_principal::men_proteger_f_Click() {}
void frm_principal::btn_leer_Click() {}
