// Uninstall, the uninstaller: the install-folder and start pages, then the uninstall window.
#include "programa.h"

int main(int argc, char* argv[]) {
    return ventanas_instalacion::ejecutar_programa(argc, argv, instalacion::tipo_programa::desinstalador);
}
