// The programmer's recent image files.
#include "recientes_programador.h"

namespace programador {

rutinas::forma_lista_reciente forma_recientes(bool crear_fichero) {
    rutinas::forma_lista_reciente forma;
    forma.nombre_fichero = QStringLiteral("MENU.TXT");
    forma.crear_fichero = crear_fichero;
    forma.abreviar_desde = 24;
    forma.cola = 24;
    return forma;
}

} // namespace programador
