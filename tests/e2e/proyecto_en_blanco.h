// A real image for the programming tests: a new project made from the kit's blank project and built by the
// IDE's build driver.
#pragma once

#include <QString>

// MAIN.S19 of a new project "E2E" made in `carpeta` from the kit's blank project and built by the IDE's
// build driver with Debian's cross compiler (an empty drive C: holds no m68k-elf toolchain); empty, with the
// reason in `motivo`, when the kit data or the compiler is missing or the build fails.
QString imagen_proyecto_en_blanco(const QString& carpeta, QString& motivo);
