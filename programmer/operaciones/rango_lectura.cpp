// Bringing a typed read-back range to whole blocks.
#include "rango_lectura.h"

#include "trama.h"

namespace programador {

namespace {
constexpr long ultima_direccion_flash = 0x3FFFF;
}

rango_lectura rango_lectura::desde_textos(const QString& texto_desde, const QString& texto_hasta) {
    rango_lectura r;
    const QString a = texto_desde.trimmed();
    const QString b = texto_hasta.trimmed();
    // A blank field leaves the result vacio with both addresses at 0.
    if (a.isEmpty() || b.isEmpty())
        return r;
    const std::optional<quint32> d = leer_hex(a.toLatin1());
    const std::optional<quint32> h = leer_hex(b.toLatin1());
    if (!d || !h) {
        r.resultado = estado::invalido;
        return r;
    }
    // Only the start is refused here: an end past the flash is clamped below instead.
    if (*d > ultima_direccion_flash) {
        r.resultado = estado::inicio_fuera;
        return r;
    }
    r.resultado = estado::valido;
    r.desde = *d;
    r.hasta = *h;
    r.fin_vista = *h;
    // An unaligned start goes down to its block, for example 0x25 to 0x20; one from 1 to 15
    // becomes 0 and rewrites the field.
    if (r.desde % 16 != 0) {
        if (r.desde > 16) {
            r.desde -= r.desde % 16;
        } else {
            r.desde = 0;
            r.texto_desde = QStringLiteral("000000");
        }
    }
    // For example 0x3FFF5 plus 16 passes 0x3FFFF, so that end is clamped and its field rewritten.
    if (r.hasta > ultima_direccion_flash || (r.hasta % 16 != 0 && r.hasta + 16 > ultima_direccion_flash)) {
        r.hasta = ultima_direccion_flash;
        r.texto_hasta = QStringLiteral("03FFFF");
        r.fin_vista = ultima_direccion_flash;
    } else if (r.hasta % 16 != 0) {
        // For example 0x125 becomes 0x120 + 16 + 1 = 0x131, while fin_vista keeps 0x125.
        r.hasta = r.hasta - r.hasta % 16 + 16 + 1;
    }
    return r;
}

} // namespace programador
