// The seven install lists of a medium, written from what the medium folder holds.
#pragma once

#include <QString>

namespace instalacion {

// The toolchain folder of drive C: that the IDE looks in, as system.inf names it.
inline const QString carpeta_toolchain_lista = QStringLiteral("C:\\cygwin\\gcc-m68k\\bin");

// Writes the seven lists into `carpeta`: every file of the medium (the lists and the uninstaller included)
// in config_IDE.inf and config.inf with its true size in KB, every subfolder in system_var.inf, the
// toolchain folder in system.inf, a header-only config_Cyg.inf, an empty regocxdll.inf and the menu and
// desktop shortcuts of the programs found. False (with `error` set) when a file or folder has a name the
// lists cannot read back (a quote, a blank at either end, a "\" or a control character; nothing is
// written then) or when a list cannot be written.
bool escribir_listas_medio(const QString& carpeta, QString* error = nullptr);

} // namespace instalacion
