// The operations that read the chip: "Leer de la flash", the range read, "Verificar Borrado", the
// verification against the output image and the fast verification by sums.
#pragma once

#include <QByteArray>
#include <functional>

#include "contenido_flash.h"
#include "operaciones_flash.h"
#include "rango_lectura.h"
#include "sesion_dispositivo.h"

namespace programador {

class lectura_flash {
public:
    lectura_flash(sesion_dispositivo& sesion, operaciones_flash& operaciones)
        : sesion_(sesion), operaciones_(operaciones) {}

    void leer_de_la_flash(); // "Leer de la flash": what the last run programmed, or ask for a range
    // The button "Leer" of the range frame. True when the read ran (the frame is then hidden).
    bool leer_rango(const rango_lectura& rango);
    void verificar_programa();  // byte by byte against the output image
    void verificar_borrado();   // "Verificar Borrado"
    void verificacion_rapida(); // "Verificar programa": sums of ranges

    // Blocks of 32 bytes from `desde` up to the first block start not below `hasta`, into the input image.
    paso leer_flash(long desde, long hasta);
    // Blocks of 16 bytes from 0 through `fin`, against what programming the output image leaves in the flash.
    paso comparar_flash(long fin);

private:
    // Waits for the reply to the read `comando` (a valid frame, or any whole frame) and takes at least
    // `bytes` of its data.
    paso recibir_bloque(const QByteArray& comando, bool solo_valida, int bytes, QByteArray& datos) const;
    // Reads blocks of `bloque` bytes from `desde` on, the next request sent before a reply is handled so the
    // adapter works meanwhile; `tratar` takes each block's data and returns false to stop there. The last
    // block is the one `es_ultimo` names (or the first after a stop request). `direccion` ends at the last
    // block asked for.
    paso recorrer_bloques(long desde, long bloque, quint8 cuenta, bool solo_valida, long total,
                          const std::function<bool(long)>& es_ultimo,
                          const std::function<bool(long, const QByteArray&)>& tratar, long& direccion);
    void error_lectura(long direccion, const QString& accion) const;
    // The verification's choice of its end from the programmed and the loaded ends: 0 when it refuses (its
    // message shown).
    long fin_verificacion() const;

    // The blank check and the fast verification: a session whose "A" and "D" are awaited as commands, with
    // the chip prepared for writing before `trabajo` runs (a failed preparation ends the session with "D").
    void comprobacion(const std::function<void()>& trabajo);
    // One range check "C": its reply awaited in the block mode of its length, read with `longitud_entrada`
    // characters at a time (0: all that wait). fallido when the reply was not a whole block answered "0"
    // (the line's or the chip's message shown).
    paso comprobar_rango(quint32 direccion, quint32 ultimo_desplazamiento, int longitud_entrada,
                         resultado_rango& rango);
    // The nine 32 KB range checks from address 0 (the ninth lies above the flash), the bar advanced before
    // each: by block k of 9, or by 32 of 256. `tratar` takes each block's result and returns false to stop.
    paso recorrer_rangos(int longitud_entrada, bool progreso_por_bloque,
                         const std::function<bool(quint32, const resultado_rango&)>& tratar);

    sesion_dispositivo& sesion_;
    operaciones_flash& operaciones_;
};

} // namespace programador
