// The core of one programmer window.
#include "grabador.h"

namespace programador {

grabador::grabador(const configuracion& config)
    : config(config), enlace(config), sesion(enlace, imagenes), flash(sesion), lectura(sesion, flash),
      apertura(sesion, recientes) {
    recientes.crear_fichero = config.recientes_crear_fichero;
}

void grabador::cargar(const QString& ruta_config) {
    recientes.ruta_config = ruta_config;
    recientes.cargar_menu_txt();
    imagenes.llenar_buffer_salida();
    enlace.ruta_config = ruta_config;
    enlace.leer_config_serial();
}

void grabador::saludo() {
    if (!enlace.abrir_puerto())
        return;
    if (sesion.abrir_sesion() == paso::hecho)
        sesion.cerrar_sesion();
    enlace.cerrar_puerto();
}

} // namespace programador
