// The check made where a name or a text typed or chosen by the user enters the kit: what its line files can
// hold.
#pragma once

#include <QString>

namespace rutinas {

// A file, folder or port name, or a path, that the kit's files can hold: no double quote (a quoted list would
// cut it there) and no line break (a line file would split it in two). Otherwise shows "El nombre no puede
// contener comillas ni saltos de línea: " and the name, and gives false.
bool nombre_admitido(const QString& nombre);

// A text written as one line of a file (gcc options, a link-order entry): no line break. Otherwise shows
// "El texto no puede contener saltos de línea" and gives false.
bool texto_admitido(const QString& texto);

} // namespace rutinas
