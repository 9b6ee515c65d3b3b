// Arithmetic of the project panel's splitter.
#include "delimitador.h"

#include <cmath>

namespace ventanas_ide {

medidas_delimitador mover_delimitador(const medidas_delimitador& antes, double x) {
    medidas_delimitador despues = antes;
    const double l = antes.izquierda_delimitador;
    // Worked case: with l=3000, x=-500 and a panel of 4000, the tree becomes 2480, the splitter
    // 3850 (from the old panel) and the panel 2650.
    if (x < 0) {
        despues.ancho_arbol = std::abs(l + x - 20);
        despues.izquierda_delimitador = std::abs(antes.ancho_work_space - ancho_delimitador);
        despues.ancho_work_space = std::abs(l + x + ancho_delimitador);
    } else if (x > 0) {
        despues.ancho_work_space = std::abs(l + x + ancho_delimitador);
        despues.izquierda_delimitador = std::abs(despues.ancho_work_space - ancho_delimitador);
        despues.ancho_arbol = std::abs(l + x - 20);
    }
    return despues;
}

} // namespace ventanas_ide
