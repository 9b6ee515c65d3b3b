// Printing to a PDF file: the pages are made in memory, and the file is written whole only once the job has
// succeeded, so that a failed job or a full disk leaves the file that was there as it was.
#pragma once

#include <QBuffer>
#include <QPdfWriter>
#include <QString>

class QPagedPaintDevice;

namespace impresion {

// The bytes of a PDF made in memory: a base of the writer, so that they are there before it paints and while
// it goes.
struct bytes_pdf {
    QBuffer bytes;
};

class pdf_en_memoria : private bytes_pdf, public QPdfWriter {
public:
    // Pages as `modelo` lays them out (paper, orientation, margins) at `resolucion` dots per inch, for the
    // file `fichero`.
    pdf_en_memoria(const QPagedPaintDevice& modelo, int resolucion, const QString& fichero);

    const QString& fichero() const { return fichero_; }
    // Writes the document painted so far to its file, through the checked write. 0 or the error number.
    int guardar() const;

private:
    QString fichero_;
};

// When `dispositivo` is a PDF made in memory, writes its file; 0 or the error number. Any other device has
// nothing to write: 0.
int guardar_si_pdf(const QPagedPaintDevice& dispositivo);

} // namespace impresion
