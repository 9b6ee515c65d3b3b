// The programmer's recent image files, kept in "MENU.TXT".
#pragma once

#include "lista_reciente.h"

namespace programador {

// Each line's first field read as an entry, the whole list written anew at each change, and the captions
// "&1 " to "&10 " followed by the path, in its short form from 24 characters on. `crear_fichero` false: an
// entry in a free place is written only into an existing "MENU.TXT".
rutinas::forma_lista_reciente forma_recientes(bool crear_fichero);

} // namespace programador
