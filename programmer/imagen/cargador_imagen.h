// The loaders of the output image: S-record and binary files, chosen by the file's type.
#pragma once

#include <QString>
#include <functional>

#include "aviso.h"
#include "imagenes_flash.h"
#include "registro_s.h"

namespace programador {

struct resultado_carga {
    // The output image was replaced (show the path). False when the file was refused: the image, its flags
    // and its loaded end stay as they were, and `mensaje` says why.
    bool imagen_cambiada = false;
    long bytes_cargados = 0; // data and padding bytes stored
    aviso mensaje;           // to show when not empty
};

// A load runs to its end without letting window events run, so nothing can stop it half-way: a file is
// loaded whole or refused whole.
class cargador_imagen {
public:
    explicit cargador_imagen(imagenes_flash& imagenes) : imagenes_(imagenes) {}

    // Called for each line of an S-record file with the file's length and the line's length.
    std::function<void(qint64 total, qint64 incremento)> avanzar_progreso;
    // The S-record loader's closing message; whether a file that cannot be read is reported (else the image
    // is emptied and nothing is said).
    QString texto_fin = QStringLiteral("Ha terminado de cargar el archivo");
    bool avisar_fichero_ausente = true;

    // "S19": cargar_s19; "BIN": cargar_bin; any other type leaves the image empty and says nothing.
    resultado_carga cargar_por_extension(const QString& ruta);

    // Every record is checked before the image is touched; a file with a faulty record, or with data
    // outside the image, is refused with a message naming the line.
    resultado_carga cargar_s19(const QString& ruta);

    // The file's bytes from address 0 upward.
    resultado_carga cargar_bin(const QString& ruta);

    // The last three characters of the path, trimmed and upper-cased: "S19", "BIN", ...
    static QString tipo_fichero(const QString& ruta);

    // The text of the status bar's path panel: whole below `desde` characters, else the first three, "..."
    // and the last `cola`.
    static QString texto_ruta(const QString& ruta, int desde = 45, int cola = 44);

private:
    // Stores one checked data record: its bytes, flags and the padding to whole words.
    long procesar_registro_s(const registro_s& registro);
    // A file that could not be read: its message, or, when that is not reported, an emptied image.
    resultado_carga no_leido(resultado_carga r);

    imagenes_flash& imagenes_;
};

} // namespace programador
