// The read-back range typed in the frame "Rango de lectura": its two addresses brought to whole blocks.
#pragma once

#include <QString>
#include <optional>

namespace programador {

struct rango_lectura {
    enum class estado { vacio, invalido, valido };
    estado resultado = estado::vacio; // vacio: a field is blank, nothing is read
    long desde = 0;
    long hasta = 0;
    long fin_vista = 0;                 // the input view's last address: the "hasta" field as it ends up
    std::optional<QString> texto_desde; // new text for the "desde" field, when it changes
    std::optional<QString> texto_hasta; // likewise for "hasta"

    // The start goes down to a multiple of 16; an end that is not one goes up to the next multiple plus one,
    // and no end goes past the flash's last address 0x3FFFF.
    static rango_lectura desde_textos(const QString& texto_desde, const QString& texto_hasta);
};

} // namespace programador
