// Brelvan, the installer: the wizard pages, then the install window.
#include "programa.h"

int main(int argc, char* argv[]) {
    return ventanas_instalacion::ejecutar_programa(argc, argv, instalacion::tipo_programa::instalador);
}
