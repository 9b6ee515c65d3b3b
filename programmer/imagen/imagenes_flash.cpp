// The programmer's two images of the chip's flash, with the loaded flags and the end markers.
#include "imagenes_flash.h"

#include <algorithm>

namespace programador {

imagenes_flash::imagenes_flash()
    : buffer_salida(tamano_imagen, char(0xFF)), byte_cargado(tamano_imagen, false),
      buffer_entrada(tamano_imagen, char(0)) {}

void imagenes_flash::llenar_buffer_salida() {
    buffer_salida.fill(char(0xFF));
}

void imagenes_flash::limpiar_buffer_entrada() {
    buffer_entrada.fill(char(0));
}

void imagenes_flash::olvidar_carga() {
    std::fill(byte_cargado.begin(), byte_cargado.end(), false);
    fin_buffer_salida = 0;
}

} // namespace programador
