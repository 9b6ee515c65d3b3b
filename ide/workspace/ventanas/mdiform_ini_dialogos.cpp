// The main window's commands that show the workspace dialogs: build options, help and about.
#include "mdiform_ini.h"

void MDIform_ini::menu_opciones_p_Click() {}

void MDIform_ini::menu_contenido_Click() {}

void MDIform_ini::menu_acercade_Click() {}
