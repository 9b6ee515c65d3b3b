// What Brelvan's and Uninstall's main() do: message boxes, the title, the wizard, the event loop.
#pragma once

#include "ejecucion.h"

namespace ventanas_instalacion {

int ejecutar_programa(int& argc, char** argv, instalacion::tipo_programa programa);

} // namespace ventanas_instalacion
