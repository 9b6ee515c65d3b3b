// Moving and removing the selected entry of an ordered list (link order, path lists).
#pragma once

#include <QStringList>

namespace opciones {

// Each takes the selected index (-1: none) and returns the selection afterwards. Nothing changes when
// nothing is selected or the entry cannot move further.
int subir(QStringList& lista, int seleccion);
int bajar(QStringList& lista, int seleccion);
int eliminar(QStringList& lista, int seleccion); // afterwards nothing is selected

} // namespace opciones
