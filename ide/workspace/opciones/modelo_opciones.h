// The build options dialog without its window: what its controls show of "SETTINGS.NVS", which it reads and
// writes through the project's own reader and writer, and the build settings that follow at once.
#pragma once

#include <QString>
#include <QStringList>

#include "ajustes_construccion.h"

namespace opciones {

// The controls' content; the initial values are what the dialog shows for a project without a settings
// file.
struct ValoresOpciones {
    QString parametros_gcc = QStringLiteral("-m5200 -mmac");
    bool desactivar_warnings = true;
    int nivel_optimizacion = 0; // 0 to 3
    QString fichero_principal = QStringLiteral("MAIN.C");
    QString fichero_s19 = QStringLiteral("MAIN.S19");
    QString fichero_elf = QStringLiteral("MAIN.ELF");
    bool crear_elf_depuracion = false; // also enables the ELF name
    QString script_enlazador = QStringLiteral("MCF521x.ld");
    QString fichero_errores = QStringLiteral("ERROR.LOG");
    QStringList files_to_compile; // the link order, files_to_compiler

    bool operator==(const ValoresOpciones&) const = default;
};

// The window's load: initial controls, "-w" and "-O0" in force, then cargar_opciones.
void cargar_ventana(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes);

// Fills the controls from carpeta's "SETTINGS.NVS", read as project opening reads it, and puts the loaded
// warnings, optimisation, file names and debug flag in force. A missing file only empties the link order. A
// line 7 that is not a Boolean (false, as for every reader) shows the read-error message; the lines after it
// are read all the same, so a Guardar keeps the link order.
void cargar_opciones(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes);

// The choices that take effect at once.
void cambiar_warnings(bool desactivar, ValoresOpciones& valores, AjustesConstruccion& ajustes);
void cambiar_optimizacion(int nivel, ValoresOpciones& valores, AjustesConstruccion& ajustes);

// Guardar: writes the file, then the controls show it and the build settings in force and the link order
// follow it. A failed write keeps the previous file, reloads nothing and gives false (with its message).
bool guardar_opciones(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes,
                      QStringList& files_to_compile);

} // namespace opciones
