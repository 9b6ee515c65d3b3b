// PDF files printed in memory and written whole.
#include "pdf_en_memoria.h"

#include <QPageLayout>

#include "escritura.h"

namespace impresion {

pdf_en_memoria::pdf_en_memoria(const QPagedPaintDevice& modelo, int resolucion, const QString& fichero)
    : QPdfWriter(&bytes), fichero_(fichero) {
    // Opened for writing before anything paints into it.
    bytes.open(QIODevice::WriteOnly);
    setResolution(resolucion);
    setPageLayout(modelo.pageLayout());
    setTitle(fichero);
}

int pdf_en_memoria::guardar() const {
    // The whole buffer goes out in one write; the answer is that write's code.
    return plataforma::escribir_fichero_entero(fichero_, bytes.data());
}

int guardar_si_pdf(const QPagedPaintDevice& dispositivo) {
    const auto* pdf = dynamic_cast<const pdf_en_memoria*>(&dispositivo);
    return pdf ? pdf->guardar() : 0;
}

} // namespace impresion
