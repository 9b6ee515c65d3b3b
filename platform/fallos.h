// Failures that tests stage through the platform layer: the tests run as root, where file modes cannot
// make a write, copy, delete or port open fail.
#pragma once

#include <QString>

namespace plataforma {

// leer_carpeta: a folder (a drive's root among them) that cannot be listed, as a drive with no medium.
// imprimir: a printer or print file that stops taking pages.
// sincronizar: a file whose data the disk does not take when it is synced (an input/output error).
// resolver_enlace: a link that cannot be followed to its end, as one behind a folder that may not be
// searched.
// acceder: access(2) asked whether the user may read and write a path (a serial device).
enum class operacion_sistema {
    escribir,
    sincronizar,
    copiar,
    borrar,
    crear_carpeta,
    quitar_carpeta,
    abrir_puerto,
    acceder,
    leer_carpeta,
    imprimir,
    resolver_enlace
};

// From now on, `operacion` on a path whose name (last component, compared without regard to case) equals
// `nombre`, or on any path when `nombre` is "*", fails with the kit's error number `numero_error`.
void inyectar_fallo_para_pruebas(operacion_sistema operacion, const QString& nombre, int numero_error);
void quitar_fallos_para_pruebas();

// The injected error number for `operacion` on `ruta`, or 0. Code that writes, copies, deletes or opens a
// port asks this first and treats a non-zero answer as that failure.
int fallo_inyectado(operacion_sistema operacion, const QString& ruta);

} // namespace plataforma
