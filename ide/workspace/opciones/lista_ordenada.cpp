// Moving and removing the selected entry of an ordered list.
#include "lista_ordenada.h"

namespace opciones {

namespace {

bool valida(const QStringList& lista, int seleccion) {
    // Only indices from 0 to size-1 count, so -1 (no selection) never counts, and on an empty list
    // no index does.
    return seleccion >= 0 && seleccion < lista.size();
}

} // namespace

int subir(QStringList& lista, int seleccion) {
    // The first entry cannot rise, so it keeps its index. In a three-entry list, selection 2 swaps
    // with 1 and the result is 1.
    if (!valida(lista, seleccion) || seleccion == 0)
        return seleccion;
    lista.swapItemsAt(seleccion, seleccion - 1);
    return seleccion - 1;
}

int bajar(QStringList& lista, int seleccion) {
    // The last entry cannot go lower, so it keeps its index. Selection 0 in a three-entry list
    // swaps with 1 and the result is 1.
    if (!valida(lista, seleccion) || seleccion == lista.size() - 1)
        return seleccion;
    lista.swapItemsAt(seleccion, seleccion + 1);
    return seleccion + 1;
}

int eliminar(QStringList& lista, int seleccion) {
    if (valida(lista, seleccion))
        lista.removeAt(seleccion);
    // -1 is returned whether or not an entry was removed.
    return -1;
}

} // namespace opciones
