// The state of the programmer's open dialog: its file types and the file name it keeps between uses.
#include "dialogo_abrir.h"

namespace programador {

QString dialogo_abrir::usar(const QString& elegido) {
    if (!elegido.isEmpty())
        nombre_fichero = elegido;
    return nombre_fichero;
}

} // namespace programador
