// One programmer window's whole core: its configuration, its link to the adapter, its two images, its recent
// list and its operations. Zentaro's window and the IDE's programmer window each own one, configured apart.
#pragma once

#include <QString>

#include "apertura_programa.h"
#include "configuracion.h"
#include "enlace_ezport.h"
#include "imagenes_flash.h"
#include "lectura_flash.h"
#include "operaciones_flash.h"
#include "recientes_programador.h"
#include "sesion_dispositivo.h"

namespace programador {

class grabador {
public:
    // `dueno`: the window whose child the link is, so that what looks into the window finds it.
    explicit grabador(const configuracion& config = configuracion::zentaro(), QObject* dueno = nullptr);
    grabador(const grabador&) = delete;
    grabador& operator=(const grabador&) = delete;

    const configuracion config;
    enlace_ezport enlace;
    imagenes_flash imagenes;
    rutinas::lista_reciente recientes;
    sesion_dispositivo sesion;
    operaciones_flash flash;
    lectura_flash lectura;
    apertura_programa apertura;

    // What the window's load prepares: the configuration folder (ending in a separator) of "SETTINGS.TXT"
    // and "MENU.TXT", the recent list, the output image filled with 0xFF and the serial settings.
    void cargar(const QString& ruta_config);

    // The handshake with the adapter: "A", then "D" unless the no-reply question was cancelled. A refused
    // port has shown its message and nothing more happens.
    void saludo();

    // Ends this window's waits and nothing else's: the operation running stops quietly.
    void terminar() { enlace.terminar(); }
};

} // namespace programador
