// PDF files printed in memory and written whole.
#include "pdf_en_memoria.h"

#include <QPageLayout>

#include "escritura.h"

namespace impresion {

pdf_en_memoria::pdf_en_memoria(const QPagedPaintDevice& modelo, int resolucion, const QString& fichero)
    : pdf_en_memoria(std::make_unique<QBuffer>(), modelo, resolucion, fichero) {}

pdf_en_memoria::pdf_en_memoria(std::unique_ptr<QBuffer> bytes, const QPagedPaintDevice& modelo,
                               int resolucion, const QString& fichero)
    : QPdfWriter(bytes.get()), bytes_(std::move(bytes)), fichero_(fichero) {
    bytes_->open(QIODevice::WriteOnly);
    setResolution(resolucion);
    setPageLayout(modelo.pageLayout());
    setTitle(fichero);
}

int pdf_en_memoria::guardar() const {
    return plataforma::escribir_fichero_entero(fichero_, bytes_->data());
}

int guardar_si_pdf(const QPagedPaintDevice& dispositivo) {
    const auto* pdf = dynamic_cast<const pdf_en_memoria*>(&dispositivo);
    return pdf ? pdf->guardar() : 0;
}

} // namespace impresion
