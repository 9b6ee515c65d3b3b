// The read-back range typed in the frame "Rango de lectura": its two addresses brought to whole blocks.
#pragma once

#include <QString>
#include <optional>

namespace programador {

struct rango_lectura {
    // vacio: a field is blank, nothing is read; invalido: a field is not hexadecimal; inicio_fuera: the
    // start lies past the flash, where no block can be read.
    enum class estado { vacio, invalido, inicio_fuera, valido };
    estado resultado = estado::vacio;
    long desde = 0;
    long hasta = 0;
    long fin_vista = 0;                 // the input view's last address: the "hasta" field as it ends up
    std::optional<QString> texto_desde; // new text for the "desde" field, when it changes
    std::optional<QString> texto_hasta; // likewise for "hasta"

    // The start goes down to a multiple of 16; an end that is not one goes up to the next multiple plus one,
    // and no end goes past the flash's last address 0x3FFFF. A start past that address is refused as it
    // stands, neither field rewritten.
    static rango_lectura desde_textos(const QString& texto_desde, const QString& texto_hasta);
};

} // namespace programador
