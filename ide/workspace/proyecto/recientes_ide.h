// The IDE's two recent lists, "MENU_IDE_P.TXT" and "MENU_IDE_F.TXT", and the choice of a recent project.
#pragma once

#include <QString>

#include "lista_reciente.h"

// Each list: every field of a line read as an entry, a new entry appended to the file, and the whole path
// shown after "& " and its number, so that an entry opens the path it shows.
rutinas::forma_lista_reciente forma_proyectos_recientes();
rutinas::forma_lista_reciente forma_ficheros_recientes();

// Choosing a recent project: true when `ruta` should be opened. A missing project is reported, and
// reopening the open project asks first.
bool confirmar_proyecto_reciente(const QString& ruta, const QString& fichero_proyecto);
