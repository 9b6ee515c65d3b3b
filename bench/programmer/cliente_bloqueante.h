// The floor of the programming benchmark: a bare client that speaks the adapter's frames with blocking POSIX
// reads and writes on the serial device, with no Qt and no event loop.
#pragma once

#include <string>
#include <vector>

namespace cliente_bloqueante {

struct resultado {
    bool correcto = false;   // every command was answered by a whole frame with the code "0"
    double segundos = 0;     // from opening the device to closing it
    double cpu_segundos = 0; // the CPU time of the thread that ran it
    std::string fallo;       // what went wrong, when something did
};

// Opens `dispositivo` in raw mode at `baudios`, sends each command (its text without STX, checksum and ETX)
// as one frame, reads its reply up to the ETX before the next, and closes the device.
resultado intercambiar(const std::string& dispositivo, int baudios, const std::vector<std::string>& comandos);

} // namespace cliente_bloqueante
