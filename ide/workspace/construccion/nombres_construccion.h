// The fixed names of the build (batch files, outputs, toolchain folders) and the check of the user's names.
#pragma once

#include <QString>
#include <QStringList>

#include "ajustes_construccion.h"

namespace construccion {

inline const QString rungcc = QStringLiteral("RUNGCC.BAT");
inline const QString runobjcopy = QStringLiteral("RUNOBJCOPY.BAT");
inline const QString error_19 = QStringLiteral("ERROR_19.LOG");
inline const QString salida_gcc = QStringLiteral("Salida.o");    // as gcc is told to write it
inline const QString salida_objeto = QStringLiteral("SALIDA.O"); // as the rest of the build names it

// The toolchain folders in their Windows form, where the installer puts them; on this platform they are
// mapped through plataforma::ruta_nativa.
inline const QString toolchain_bin = QStringLiteral("C:\\cygwin\\gcc-m68k\\bin");
inline const QString toolchain_gcc_lib =
    QStringLiteral("C:\\cygwin\\gcc-m68k\\lib\\gcc-lib\\m68k-elf\\2.95.2");
inline const QString toolchain_elf_bin = QStringLiteral("C:\\cygwin\\gcc-m68k\\m68k-elf\\bin");
inline const QString toolchain_lib_mhwdiv =
    QStringLiteral("C:\\cygwin\\gcc-m68k\\m68k-elf\\lib\\m5200\\mhwdiv");
inline const QString toolchain_gcc_lib_mhwdiv =
    QStringLiteral("C:\\cygwin\\gcc-m68k\\lib\\gcc-lib\\m68k-elf\\2.95.2\\m5200\\mhwdiv");

// The file that the compile produces and the conversion reads: "SALIDA.O", or the ELF name upper-cased for a
// debug build.
QString nombre_salida(const ajustes_construccion& ajustes);

// The library name of an own library file "lib" + name + ".a": the characters from the fourth up to, not
// including, the last two.
QString nombre_libreria_propia(const QString& fichero);

// Empty when the build may run with these names; otherwise the message that tells the user what to change.
// The output, log and linker-script names must be plain file names of the project folder that no tool can
// read as an option or an argument file, none of the outputs may carry the name of a file of the project
// (`ficheros_proyecto`, proyecto_actual::ficheros(); the sources and the linker script always count), since
// the build deletes old outputs first, and every own library must hold a name between "lib" and ".a".
QString comprobar_nombres(const ajustes_construccion& ajustes, const listas_construccion& listas,
                          const QString& carpeta_proyecto, const QStringList& ficheros_proyecto);

} // namespace construccion
