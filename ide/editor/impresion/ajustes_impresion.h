// The printer state of the program: which printer, its paper, orientation and font, kept between prints.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace impresion {

enum class tipo_papel { carta, oficio, a4 };
enum class orientacion { vertical, horizontal };

// Paper and orientation stay the printer's own until the user picks one; the font is the printer font.
struct ajustes_pagina {
    std::optional<tipo_papel> papel;
    std::optional<orientacion> sentido;
    QFont fuente = fuente_inicial();

    static QFont fuente_inicial();
};

struct estado_impresora {
    QString impresora; // device name of the chosen printer; empty: the first one listed
    ajustes_pagina ajustes;
    QString fichero_pdf; // the file last printed to by the PDF entry
};

// The one printer state of the program: the print dialog and the printer set-up both edit it.
estado_impresora& impresora_actual();

// Gives the device the paper and orientation that were picked; false when it refuses one of them (then it
// keeps its previous setting of that one).
bool aplicar_papel(QPagedPaintDevice& dispositivo, tipo_papel papel);
bool aplicar_sentido(QPagedPaintDevice& dispositivo, orientacion sentido);
bool aplicar_ajustes(QPagedPaintDevice& dispositivo, const ajustes_pagina& ajustes);

// The paper and orientation a device prints on; no paper when it is none of the three.
std::optional<tipo_papel> papel_de(const QPagedPaintDevice& dispositivo);
orientacion sentido_de(const QPagedPaintDevice& dispositivo);

} // namespace impresion
