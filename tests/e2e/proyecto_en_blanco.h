// The images of the programming tests: a real one, a new project made from the kit's blank project and built
// by the IDE's build driver, or one of test data.
#pragma once

#include <QByteArray>
#include <QString>

// MAIN.S19 of a new project "E2E" made in `carpeta` from the kit's blank project and built by the IDE's
// build driver with Debian's cross compiler (an empty drive C: holds no m68k-elf toolchain); empty, with the
// reason in `motivo`, when the kit data or the compiler is missing or the build fails.
QString imagen_proyecto_en_blanco(const QString& carpeta, QString& motivo);

// The image of a programming test's row, made in `carpeta`: for `origen` "proyecto" the blank project's
// (never a stand-in, which would hide a broken build), else srec_cat's image of `datos` from `desde`. Empty,
// with the reason in `motivo`, when it cannot be made.
QString imagen_de_fila(const QString& carpeta, const QString& origen, const QByteArray& datos, quint32 desde,
                       QString& motivo);
