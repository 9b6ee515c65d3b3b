// What tells the two builds of the programmer window apart at the level of the link.
#pragma once

namespace programador {

struct configuracion_enlace {
    // The IDE's window: asking to open a port that is already open succeeds at once.
    bool abierto_es_exito = false;
    // The IDE's window: "SETTINGS.TXT" is created when it is missing.
    bool crear_fichero_ajustes = false;
    // The IDE's window keeps no trace of the frames it sends.
    bool traza = true;

    static configuracion_enlace zentaro() { return {}; }
    static configuracion_enlace ventana_ide() { return {true, true, false}; }
};

} // namespace programador
