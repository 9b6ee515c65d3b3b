// The simulator's line: a pseudo-terminal in raw mode linked at a chosen path, paced at a baud rate or not,
// with the faults that concern how replies travel.
#pragma once

#include <QMap>
#include <QString>

#include "adaptador_simulado.h"

namespace ezport_sim {

struct opciones_linea {
    QString enlace;      // path of the link to the pseudo-terminal's slave
    int baudios = 0;     // 0: unpaced
    int retardo_ms = 0;  // pause before each reply
    bool partir = false; // each reply in two writes with a pause between
    bool basura = false; // noise bytes before each reply
    // The reply to command N (from 1) waits MS more, and the replies after it wait behind it.
    QMap<int, int> tarde_ms;
    bool ruido = false;    // noise bytes every 10 ms, between replies, for as long as it serves
    QString fichero_flash; // loaded at start, saved after each session that changed it and at the end
};

// Serves until SIGTERM, SIGINT or SIGHUP. Returns the process's exit code.
int servir(adaptador_simulado& adaptador, const opciones_linea& opciones);

} // namespace ezport_sim
