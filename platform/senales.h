// What every program of the kit does with the signals the system may send it.
#pragma once

namespace plataforma {

// A write past the file-size limit (`ulimit -f`) then fails with its error number, which the kit reports as
// any failed write, instead of ending the program with SIGXFSZ and losing what the user had not saved. Every
// main() calls it first.
void ignorar_limite_tamano_fichero();

} // namespace plataforma
