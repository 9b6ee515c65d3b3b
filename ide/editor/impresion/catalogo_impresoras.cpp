// The printers of the system and the PDF entry that every Linux print dialog offers.
#include "catalogo_impresoras.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "pdf_en_memoria.h"

namespace impresion {

namespace {
// The installed catalogue is not owned, so it must outlive its installation; null means the
// system's.
const catalogo_impresoras* instalado = nullptr;
} // namespace

QList<impresora_instalada> catalogo_sistema::listar() const {
    QList<impresora_instalada> lista;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        impresora_instalada i;
        i.nombre = info.printerName();
        // An empty make-and-model shows as "CUPS", and an empty location shows the printer's name
        // as its port.
        i.controlador = info.makeAndModel().isEmpty() ? QStringLiteral("CUPS") : info.makeAndModel();
        i.puerto = info.location().isEmpty() ? info.printerName() : info.location();
        lista.append(i);
    }
    // The PDF entry always comes last, with no port and es_pdf set, so this list holds at least
    // that one entry even with no printers.
    lista.append({nombre_pdf, QStringLiteral("PDF"), QString(), true});
    return lista;
}

void instalar_catalogo(const catalogo_impresoras* catalogo) {
    instalado = catalogo;
}

const catalogo_impresoras& catalogo_instalado() {
    static const catalogo_sistema sistema;
    // An installed catalogue wins while the pointer is set; installing nullptr goes back to the
    // static system one.
    return instalado ? *instalado : sistema;
}

std::optional<impresora_instalada> buscar_impresora(const QList<impresora_instalada>& lista,
                                                    const QString& nombre) {
    for (const impresora_instalada& i : lista)
        if (i.nombre == nombre)
            return i;
    // An unknown or empty name falls back to the first entry, e.g. a printer since removed; with
    // the system catalogue the list is never empty.
    if (lista.isEmpty())
        return std::nullopt;
    return lista.first();
}

QString fichero_pdf_propuesto(const QString& titulo_documento, const QString& ultimo) {
    // The file last printed to wins over any name taken from the document.
    if (!ultimo.isEmpty())
        return ultimo;
    const QFileInfo documento(titulo_documento);
    const QString nombre = documento.completeBaseName() + QStringLiteral(".pdf");
    // For example "/home/u/prog.txt" gives "/home/u/prog.pdf", and "a.b.c" keeps "a.b.pdf"; a
    // caption that is not an absolute path gives a bare file name.
    return documento.isAbsolute() ? documento.absoluteDir().filePath(nombre) : nombre;
}

std::unique_ptr<QPagedPaintDevice>
catalogo_impresoras::crear_dispositivo(const impresora_instalada& impresora,
                                       const QString& fichero_pdf) const {
    if (!impresora.es_pdf)
        return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(impresora.nombre),
                                          QPrinter::HighResolution);
    // The pages of a PDF printer, made in memory.
    QPrinter modelo(QPrinter::HighResolution);
    // modelo only carries the layout and resolution, which pdf_en_memoria copies; it is destroyed
    // on return.
    modelo.setOutputFormat(QPrinter::PdfFormat);
    // A file has no unprintable border; a quarter inch keeps the text off the edge as on paper.
    modelo.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    return std::make_unique<pdf_en_memoria>(modelo, modelo.resolution(), fichero_pdf);
}

void nombrar_trabajo(QPagedPaintDevice& dispositivo, const QString& nombre) {
    // QPrinter is tried first; pdf_en_memoria is a QPdfWriter and takes the second branch, and any
    // other device is left unnamed.
    if (auto* impresora = dynamic_cast<QPrinter*>(&dispositivo))
        impresora->setDocName(nombre);
    else if (auto* pdf = dynamic_cast<QPdfWriter*>(&dispositivo))
        pdf->setTitle(nombre);
}

} // namespace impresion
