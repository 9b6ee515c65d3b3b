// Rebuilding the line index and finding a position's line.
#include "indice_lineas.h"

namespace editor {

lineas_tocadas indice_lineas::actual_cambios(QStringView palabra) {
    if (palabra.isEmpty())
        return {};
    return actual_todo(palabra);
}

lineas_tocadas indice_lineas::actual_todo(QStringView palabra) {
    QStringList lineas;
    QVector<int> posiciones;
    const int n = int(palabra.size());
    int inicio = 0;
    while (true) {
        const int lf = int(palabra.indexOf(u'\n', inicio));
        if (lf < 0) {
            lineas.append(palabra.sliced(inicio).toString());
            posiciones.append(n + 1);
            break;
        }
        int fin = lf;
        if (fin > inicio && palabra[fin - 1] == u'\r')
            --fin;
        lineas.append(palabra.sliced(inicio, fin - inicio).toString());
        posiciones.append(lf + 1);
        inicio = lf + 1;
    }

    // The changed lines: what lies between the common head and the common tail of the two indexes.
    const int viejas = int(list_ver_linas.size());
    const int nuevas = int(lineas.size());
    int cabeza = 0;
    while (cabeza < viejas && cabeza < nuevas && list_ver_linas[cabeza] == lineas[cabeza])
        ++cabeza;
    int cola = 0;
    while (cola < viejas - cabeza && cola < nuevas - cabeza &&
           list_ver_linas[viejas - 1 - cola] == lineas[nuevas - 1 - cola])
        ++cola;

    list_ver_linas = std::move(lineas);
    list_posicion_ini = std::move(posiciones);
    return {cabeza, nuevas - cola, viejas - cola};
}

int indice_lineas::dame_n_linea(QStringView palabra, int posicion) {
    if (posicion < 0 || posicion > palabra.size())
        return 0;
    return int(palabra.first(posicion).count(u'\n'));
}

int indice_lineas::inicio_linea(int k) const {
    if (k < 1)
        return 0;
    if (k >= list_posicion_ini.size())
        return -1;
    return list_posicion_ini[k - 1];
}

} // namespace editor
