// Shortcuts as freedesktop ".desktop" files, the toolchain's mount table in the registry stand-in, and the
// component registration (which has nothing to start on this platform).
#pragma once

#include <QString>

namespace instalacion {

// Where shortcuts go: the desktop folder and the applications-menu folder of the user (QStandardPaths).
QString carpeta_escritorio();
QString carpeta_menu();

// A shortcut name made a ".desktop" file name: a final ".lnk" becomes ".desktop", any other name gets
// ".desktop" appended.
QString nombre_acceso(const QString& nombre);

// The Exec value that starts `programa` (quoted and escaped as the desktop-entry format asks).
QString linea_exec(const QString& programa);

// Writes a ".desktop" entry at `ruta` starting `carpeta` + `ejecutable` in `carpeta`, with the run bits
// desktops ask of it; an entry there that is a link is replaced, never written through. 0, or the kit's
// error number.
int escribir_acceso(const QString& ruta, const QString& carpeta, const QString& ejecutable);

// Writes the twelve values of the mount table, machine root first; false at the first value that cannot be
// written.
bool registrar_montajes_cygwin();

} // namespace instalacion
