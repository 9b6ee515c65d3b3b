// What the chip's flash holds once the loaded image has been programmed: the whole frames (four-byte words
// or 64-byte pages) from the first loaded address to the loaded end, erased (0xFF) everywhere else.
#pragma once

#include <QByteArray>

#include "imagenes_flash.h"

namespace programador {

class contenido_flash {
public:
    // Taken from the output image as it is now, so a load made while an operation runs does not change what
    // that operation writes or compares.
    // `unidad`: the bytes one "g" frame carries.
    explicit contenido_flash(const imagenes_flash& imagenes, int unidad = 4);

    long inicio = 0; // first address written: the first loaded one, lowered to a multiple of 4
    long fin = 0;    // the loaded end (0: nothing loaded)
    int unidad = 4;

    // Where the frame that starts at `direccion` is sent: a page never reaches past the flash's end, so the
    // last one starts early enough to end there (the bytes it repeats are the image's own).
    long inicio_trama(long direccion) const;

    // The byte programming writes at an address of the image (0xFF past its end).
    quint8 byte_imagen(long direccion) const;
    // The byte the flash holds at an address after programming: erased outside the words written, and
    // erased beyond the flash, where an adapter reads nothing.
    quint8 esperado(long direccion) const;
    // Sum of esperado() from `desde` to `desde` + `ultimo`, both included.
    quint32 suma(long desde, long ultimo) const;

private:
    QByteArray imagen_;
};

} // namespace programador
