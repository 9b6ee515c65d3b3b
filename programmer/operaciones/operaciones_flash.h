// The operations that change the chip: "Borrar", "Programar", "Proteger la flash" and "Reset procesador",
// with the preparation steps, the erase poll and the programming trace "memoria.txt".
#pragma once

#include <QString>

#include "sesion_dispositivo.h"

namespace programador {

class operaciones_flash {
public:
    explicit operaciones_flash(sesion_dispositivo& sesion) : sesion_(sesion) {}

    // The menu entries and toolbar buttons.
    void borrar();    // "Borrar"
    void programar(); // "Programar": erase, then write the loaded image
    void proteger();  // "Proteger la flash"
    void reset();     // "Reset procesador"

    // The steps, each ending in how it went (its message shown when the adapter answered otherwise).
    paso preparar_escritura();
    paso preparar_configuracion();
    paso borrar_flash();
    paso borrar_y_grabar();
    paso grabar_programa();
    paso grabar_flash();

    // Folder and name of the trace of the last programming run.
    static QString carpeta_traza();
    static inline const QString nombre_traza = QStringLiteral("memoria.txt");

private:
    // A command, then the status: `bit` must show it done, else `error` is shown.
    paso orden_comprobada(const QByteArray& comando, bool estado_chip::*bit, const QString& error);
    paso habilitar_escritura();
    paso escribir_configuracion();
    // The status polls of a running erase, until the chip is idle.
    paso sondear_borrado();
    // The status read after an erase: when it could not be read (the reply's message shown), the user is told
    // that the flash has been erased and holds no program.
    paso estado_tras_borrar(estado_chip& estado);

    sesion_dispositivo& sesion_;
};

} // namespace programador
