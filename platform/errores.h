// Error numbers shown in messages, in the numbering the kit's users know (path not found 76, ...).
#pragma once

#include <QFileDevice>
#include <QString>

namespace plataforma {

enum numeros_error : int {
    error_ninguno = 0,
    error_argumento = 5,       // invalid procedure call or argument
    error_tipo = 13,           // a value of the wrong kind (type mismatch)
    error_nombre_fichero = 52, // bad file name or number
    error_no_encontrado = 53,  // file not found
    error_ya_abierto = 55,
    error_entrada_salida = 57,
    error_disco_lleno = 61,
    error_fin_fichero = 62,  // input past end of file
    error_demasiados = 67,   // too many files
    error_permiso = 70,      // permission denied (locked)
    error_no_preparado = 71, // drive not ready
    error_acceso = 75,       // path/file access error
    error_ruta = 76,         // path not found
};

// Maps a C errno value to the kit's error number.
int numero_error_errno(int errno_valor);

// The error number for a failed open or write of `ruta` by a QFileDevice: a missing folder 76, a folder 75,
// else errno as the failed call left it (call this right after that call, with errno cleared before it), else
// Qt's error.
int numero_error_fichero(const QFileDevice& fichero, const QString& ruta);

} // namespace plataforma
