// Making a new project in a new folder from the blank project ("SOURCE") or from an example template.
#pragma once

#include <QString>
#include <QStringList>

// The folder dialog checks the folder name with this before it asks for the project name.
// The reason a name typed for the new folder (`es_carpeta`) or project cannot be used, as the message to
// show; empty when it is a plain name. A blank name is no error: the command just stops.
QString motivo_nombre_no_valido(const QString& nombre, bool es_carpeta);

// Copies the files "FICHEROS.NVF" of `ruta_programa` lists from `origen` to `destino` (both with separator):
// the first as `nombre_proyecto`, the others under their own names. A listed file that is missing from
// `origen` is reported and passed over. False when a copy failed.
bool copiar_plantilla(const QString& ruta_programa, const QString& origen, const QString& destino,
                      const QString& nombre_proyecto);

// The files an example template brings to a new project: its project file first, then its members and
// link-order sources, then the per-project files it has (settings, library lists, readme, linker script).
// `opcionales` receives the names of the last group, which are passed over silently when missing.
QStringList ficheros_de_plantilla(const QString& fichero_plantilla, QStringList* opcionales);

// The folder dialog's Crear: makes the folder `nombre_carpeta` (as typed) inside `carpeta_base`, copies the
// template into it with the project file named `nombre_proyecto` upper-cased + ".NVP", writes its settings
// with the link order in the new folder and its include list ending with the new folder. `plantilla` is
// the example template's project file, or empty for the blank project of `ruta_programa` + "SOURCE".
// A `carpeta_base` with a double quote or a line break is refused. Gives the new project file's path to
// open; empty when a name was blank, refused or a step failed (the message has been shown; what was made so
// far stays).
QString crear_proyecto_nuevo(const QString& ruta_programa, const QString& carpeta_base,
                             const QString& nombre_carpeta, const QString& nombre_proyecto,
                             const QString& plantilla = QString());
