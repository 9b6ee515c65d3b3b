// The flash as programming leaves it, computed from a copy of the output image.
#include "contenido_flash.h"

namespace programador {

contenido_flash::contenido_flash(const imagenes_flash& imagenes, int unidad)
    : fin(imagenes.fin_buffer_salida), unidad(unidad), imagen_(imagenes.buffer_salida) {
    inicio = fin + 1;
    const long limite = std::min<long>(fin, ultima_direccion);
    for (long d = 0; d <= limite; ++d) {
        if (imagenes.byte_cargado[static_cast<size_t>(d)]) {
            inicio = d;
            break;
        }
    }
    inicio -= inicio % 4;
}

quint8 contenido_flash::byte_imagen(long direccion) const {
    if (direccion < 0 || direccion >= imagen_.size())
        return 0xFF;
    return static_cast<quint8>(imagen_.at(direccion));
}

long contenido_flash::inicio_trama(long direccion) const {
    return std::min<long>(direccion, tamano_flash - unidad);
}

quint8 contenido_flash::esperado(long direccion) const {
    // Programming writes whole frames: the last one may reach past the loaded end.
    const long ultimo_escrito =
        (fin < 1 || inicio > fin) ? -1 : fin + (unidad - 1) - ((fin - inicio) % unidad);
    if (direccion < inicio || direccion > ultimo_escrito || direccion >= tamano_flash)
        return 0xFF;
    return byte_imagen(direccion);
}

quint32 contenido_flash::suma(long desde, long ultimo) const {
    quint32 total = 0;
    for (long d = desde; d <= desde + ultimo; ++d)
        total += esperado(d);
    return total;
}

} // namespace programador
