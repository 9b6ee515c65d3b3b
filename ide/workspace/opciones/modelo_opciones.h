// The build options dialog without its window: what its controls show of "SETTINGS.NVS", which it reads
// through the project's one reader, and the value it hands the project: the settings that take effect at once
// and those that Guardar writes.
#pragma once

#include <QString>
#include <QStringList>

#include "ajustes_construccion.h"

class proyecto_actual;

namespace opciones {

// The dialog's value. The initial values are what the dialog shows for a project without a settings file.
struct valores_opciones {
    // The nine settings as Guardar writes them: the texts and the debug flag of the controls, and the
    // warnings and optimisation in force, which keep a text that is none of the controls' choices.
    ajustes_construccion ajustes;
    QStringList files_to_compile;    // the link order, files_to_compiler
    bool desactivar_warnings = true; // chk_warning
    int nivel_optimizacion = 0;      // the selected opt_optimizar, 0 to 3

    bool operator==(const valores_opciones&) const = default;
};

// The window's load: initial controls, "-w" and "-O0" in force in the project, then cargar_opciones.
valores_opciones cargar_ventana(proyecto_actual& proyecto);

// Fills the controls from the project folder's "SETTINGS.NVS", read as project opening reads it, and puts
// the loaded warnings, optimisation, file names and debug flag in force in the project. Only the lines the
// file has count; a warnings or optimisation text that is none of the choices leaves its control as it was.
// A missing file only empties the link order. A line 7 that is not a Boolean (false, as for every reader)
// shows the read-error message; the lines after it are read all the same, so a Guardar keeps the link order.
void cargar_opciones(proyecto_actual& proyecto, valores_opciones& valores);

// The choices that take effect at once in the project.
void cambiar_warnings(bool desactivar, valores_opciones& valores, proyecto_actual& proyecto);
void cambiar_optimizacion(int nivel, valores_opciones& valores, proyecto_actual& proyecto);

// Guardar: the project writes `valores` to its settings file and puts the file in force, then the controls
// show it. A setting holding a line break is refused with its message, and a failed write keeps the previous
// file; both reload nothing and give false.
bool guardar_opciones(proyecto_actual& proyecto, valores_opciones& valores);

} // namespace opciones
