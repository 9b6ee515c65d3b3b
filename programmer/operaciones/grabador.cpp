// The core of one programmer window.
#include "grabador.h"

namespace programador {

grabador::grabador(const configuracion& config, QObject* dueno)
    : config(config), enlace(config, dueno), recientes(forma_recientes(config.recientes_crear_fichero)),
      sesion(enlace, imagenes), flash(sesion), lectura(sesion, flash), apertura(sesion, recientes) {}

void grabador::cargar(const QString& ruta_config) {
    recientes = rutinas::lista_reciente(recientes.forma(), ruta_config);
    recientes.cargar();
    imagenes.llenar_buffer_salida();
    enlace.ruta_config = ruta_config;
    enlace.leer_config_serial();
}

void grabador::saludo() {
    sesion.en_sesion({}, [] { return cierre::con_D; });
}

} // namespace programador
