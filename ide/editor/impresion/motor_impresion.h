// The printing engine: lays a document's lines out in pages with headers and paints them on a device.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ajustes_impresion.h"

class QPagedPaintDevice;
class QPainter;
class QTextDocument;
class QTextDocumentFragment;

namespace impresion {

// Runs between pages (window events); false stops printing, which then counts as a failure.
using entre_paginas = std::function<bool()>;

// A print job as the user typed it, once checked against the page count.
struct trabajo_impresion {
    int desde = 1;
    int hasta = 1;
    int copias = 1;
};

// The boxes' texts as a job: whole numbers, at least one copy, 1 <= desde <= hasta <= paginas. None when
// any of them is not, and then nothing may be printed.
std::optional<trabajo_impresion> leer_trabajo(const QString& desde, const QString& hasta,
                                              const QString& copias, int paginas);

// The lines of a document text (a line feed ends a line; a CR before it is not part of the line).
QStringList lineas_de_texto(const QString& texto);

class motor_impresion {
public:
    // Gives the device the page settings, then takes its measures. The caption heads every page.
    motor_impresion(QStringList lineas, QString titulo, const ajustes_pagina& ajustes,
                    QPagedPaintDevice& dispositivo);

    int contar_paginas() const;
    // The longest beginning of `linea` narrower than the width limit.
    QString recortar_linea(const QString& linea) const;
    // The first line of page `desde` and the last line of page `hasta` (indexes from 0).
    void lineas_de_paginas(int desde, int hasta, int& primera, int& ultima) const;
    // The number of document lines a page holds.
    int lineas_por_pagina() const { return por_pagina_; }

    // Prints pages `desde` to `hasta`, `copias` times, each copy closed by the end line; a PDF file is
    // written once every page is made. On a failure, the file's write included, the job is abandoned (a PDF
    // file stays as it was) and the answer is false.
    bool imprimir(const trabajo_impresion& trabajo, const entre_paginas& entre = {});

    // The moment printed in the headers; now by default.
    QDateTime momento = QDateTime::currentDateTime();

private:
    struct pluma;
    bool cierra_pagina(int k) const { return k * alto_linea_ > alto_util_; }
    void cabecera(pluma& p, int pagina, int paginas) const;
    void continuacion(pluma& p, int pagina, int paginas) const;

    QStringList lineas_;
    QString titulo_;
    QFont fuente_;
    QPagedPaintDevice& dispositivo_;
    QFontMetricsF medidas_{QFont()}; // of the printer font on the device
    double alto_linea_ = 1;          // h: height of a line of text
    double alto_util_ = 0;           // U: printable height less nine lines
    double ancho_util_ = 0;          // W: printable width less 500 twips
    int por_pagina_ = 1;
};

// Prints a piece of formatted text (its colours and fonts) `copias` times, each copy from a new page; a
// failure as in motor_impresion::imprimir.
bool imprimir_texto(const QTextDocument& texto, QPagedPaintDevice& dispositivo, int copias,
                    const entre_paginas& entre = {});
// The same for a selection of a document, shown in `fuente`.
bool imprimir_texto(const QTextDocumentFragment& seleccion, const QFont& fuente,
                    QPagedPaintDevice& dispositivo, int copias, const entre_paginas& entre = {});

// The closing line of every copy and the title of the closing note carry the product's web address.
QString linea_final();
QString titulo_aviso_final();

} // namespace impresion
