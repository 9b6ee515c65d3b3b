// Arithmetic of the project panel's splitter: where a mouse move leaves the tree, the splitter and the panel.
#pragma once

namespace ventanas_ide {

// Widths and the splitter's left edge, in twips.
struct medidas_delimitador {
    double ancho_arbol = 0;
    double izquierda_delimitador = 0;
    double ancho_work_space = 0;

    bool operator==(const medidas_delimitador&) const = default;
};

// The splitter is 150 twips wide and sits at the right edge of the panel.
inline constexpr double ancho_delimitador = 150;

// A move to `x` (relative to the splitter's left edge, outside the dead zone of 20 twips either side).
// Moving left, the splitter is placed from the panel width before the move, so it catches up on the next
// move or on release; moving right, from the new width.
medidas_delimitador mover_delimitador(const medidas_delimitador& antes, double x);

} // namespace ventanas_ide
