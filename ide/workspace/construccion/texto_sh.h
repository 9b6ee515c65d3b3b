// The `sh` text of "RUNGCC.BAT" and "RUNOBJCOPY.BAT": the command that actually ran, to read and rerun.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ordenes.h"

namespace construccion {

// One word for sh, in single quotes: nothing inside is expanded or run (a quote is written as '\'').
QString citar_sh(const QString& palabra);

// Two lines: change to the project folder, then the tool with the build's variables, every argument and the
// error file, each quoted.
QStringList texto_sh(const orden_herramienta& orden);

// The bytes of the file: UTF-8 with LF line ends, since sh would take a CR into the last word of a line.
QByteArray contenido_sh(const QStringList& lineas);

} // namespace construccion
