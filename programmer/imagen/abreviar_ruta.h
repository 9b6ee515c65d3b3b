// The short form of a long path for a narrow place: its first three characters, "..." and its tail.
#pragma once

#include <QString>

namespace programador {

// Paths shorter than `desde` characters are shown whole.
inline QString abreviar_ruta(const QString& ruta, int desde, int cola) {
    if (ruta.size() < desde)
        return ruta;
    return ruta.left(3) + QStringLiteral("...") + ruta.right(cola);
}

} // namespace programador
