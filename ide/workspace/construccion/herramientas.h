// Which compiler and objcopy the build runs: the m68k-elf tools of the toolchain folder, else Debian's.
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace construccion {

enum class tipo_herramienta { gcc, objcopy };

struct herramienta_encontrada {
    QString programa;      // absolute path; empty when the tool was found nowhere
    QString nombre;        // the name that was looked for
    bool elf_real = false; // the m68k-elf tool, used as it is; false: Debian's, through the translation table
};

// The toolchain folder "C:\cygwin\gcc-m68k\bin" on this platform, with a trailing separator.
QString carpeta_toolchain();

// The PATH of `entorno` without the entries a tool must never come from: empty and relative entries (the
// current folder) and the project folder.
QString path_seguro(const QProcessEnvironment& entorno, const QString& carpeta_proyecto);

// A real m68k-elf tool in the toolchain folder first; otherwise Debian's m68k-linux-gnu tool from the safe
// PATH. Never a file of the project folder.
herramienta_encontrada buscar_herramienta(tipo_herramienta herramienta, const QProcessEnvironment& entorno,
                                          const QString& carpeta_proyecto);

} // namespace construccion
