// The programmer's two images of the chip's flash, with the loaded flags and the end markers.
#pragma once

#include <QByteArray>
#include <vector>

namespace programador {

// Addresses 0 to 0x40001: the 256 KB flash plus two further addresses.
inline constexpr int tamano_imagen = 0x40002;
inline constexpr int ultima_direccion = tamano_imagen - 1;
// The chip's flash: 256 KB. The output image's two further addresses have no place in it.
inline constexpr int tamano_flash = 0x40000;

// The flash configuration field, written as zeros whatever a file holds there.
inline constexpr int inicio_config_flash = 0x400;
inline constexpr int tamano_config_flash = 0x20;

class imagenes_flash {
public:
    imagenes_flash();

    QByteArray buffer_salida;       // output image, to be programmed
    std::vector<bool> byte_cargado; // true where the last load stored a byte (data or padding)
    long fin_buffer_salida = 0;     // highest address stored by the last load; 0 = nothing loaded
    QByteArray buffer_entrada;      // input image, filled by the read-back
    long fin_buffer_entrada = 0;    // last address of the last read-back range
    long fin_grabado = 0;           // end of the last programming run; 0 = none in this run

    void llenar_buffer_salida();   // every byte 0xFF
    void limpiar_buffer_entrada(); // every byte 0x00
    // Forgets the last load: no flags and no loaded end (the bytes stay).
    void olvidar_carga();

    quint8 salida(int direccion) const { return static_cast<quint8>(buffer_salida.at(direccion)); }
    quint8 entrada(int direccion) const { return static_cast<quint8>(buffer_entrada.at(direccion)); }
};

} // namespace programador
