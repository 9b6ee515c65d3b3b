// The main window's project commands and recent lists.
#include <QCursor>
#include <QLabel>
#include <QMenu>

#include "mdiform_ini.h"

void MDIform_ini::abre_este_proy(const QString& esta_ruta) {
    Q_UNUSED(esta_ruta);
}

void MDIform_ini::guardar_vistas() {}

void MDIform_ini::cargar_vistas() {}

void MDIform_ini::cargar_proyectos_recientes() {}

void MDIform_ini::cargar_ficheros_recientes() {}

void MDIform_ini::proyectos_Click(int indice) {
    Q_UNUSED(indice);
}

void MDIform_ini::menu_nuev_proy_Click() {}

void MDIform_ini::menu_abrir_proy_Click() {}

void MDIform_ini::menu_cerrar_proy_Click() {}

void MDIform_ini::menu_guard_proy_Click() {}

void MDIform_ini::menu_guard_proy_c_Click() {}

void MDIform_ini::menu_añadir_Click() {
    abrir_fichero_dialogo(true);
}

void MDIform_ini::menu_anadir_Click() {
    abrir_fichero_dialogo(true);
}

void MDIform_ini::menu_eliminare_Click() {}

void MDIform_ini::arbol_Click() {
    mesaje->clear();
}

void MDIform_ini::arbol_DblClick() {}

void MDIform_ini::arbol_MouseUp(int boton) {
    if (boton == 2)
        menu_emergente->popup(QCursor::pos());
}
