// The main window's build and programmer commands.
#include <QFileInfo>

#include "mdiform_ini.h"

void MDIform_ini::fijar_construccion_en_curso(bool en_curso) {
    construccion_en_curso = en_curso;
    aplicar_estado_comandos();
}

qint64 MDIform_ini::tamano(const QString& especificaciondearchivo) {
    return QFileInfo(especificaciondearchivo).size();
}

void MDIform_ini::menu_compilar__Click() {}

void MDIform_ini::lanzar_grabador() {}

void MDIform_ini::menu_grabador_Click() { lanzar_grabador(); }

void MDIform_ini::menu_grabar_c_Click() { lanzar_grabador(); }

void MDIform_ini::grabar_chip_interno() {}
