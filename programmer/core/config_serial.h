// The five serial settings and their file "SETTINGS.TXT" in the configuration folder.
#pragma once

#include <QString>

namespace programador {

struct ajustes_serie {
    QString velocidad_serie;   // bits per second
    QString paridad_serie;     // parity letter
    QString bits_datos_serie;  // data bits
    QString bits_parada_serie; // stop bits
    QString nombre_puerto;     // "COMn" or a device path

    // The values an empty "SETTINGS.TXT" is filled with.
    static ajustes_serie por_defecto();
    bool operator==(const ajustes_serie&) const = default;
};

inline const QString nombre_fichero_ajustes = QStringLiteral("SETTINGS.TXT");

// Reads "SETTINGS.TXT" of `ruta_config` (a folder ending in a separator) into `ajustes`. A missing file
// changes nothing. A file with no text is filled with the default values and rewritten with them. Otherwise
// the fields are taken in order across the lines (speed, parity, data bits, stop bits, port); a setting for
// which the file holds no field, or an empty one, takes its default value, so that the next save heals the
// file instead of writing the gap back. Such a file is not rewritten by reading it; with `aviso_propio` it
// is reported with the file's own message "Se ha producido un error:  62, al leer el fichero: ...".
void leer_config_serial(ajustes_serie& ajustes, const QString& ruta_config, bool crear_si_falta = false,
                        bool aviso_propio = false);

// Writes the two lines of "SETTINGS.TXT", unless all five settings are empty. Without `crear_si_falta` a
// missing file is never created (the program reaches the adapter only through a file the user put there).
// False when the write failed: the open-file routine has shown why, or, with `aviso_propio`, the file's own
// message "Se ha producido un error de escritura:  N, en el fichero: SETTINGS.TXT".
bool guardar_config_serial(const ajustes_serie& ajustes, const QString& ruta_config,
                           bool crear_si_falta = false, bool aviso_propio = false);

} // namespace programador
