// The installed printers, as the print windows list them, and the printing device for one of them.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace impresion {

struct impresora_instalada {
    QString nombre;      // device name
    QString controlador; // driver name
    QString puerto;      // where it prints; empty for the PDF entry until a file is chosen
    bool es_pdf = false; // prints to a PDF file chosen when printing
};

class catalogo_impresoras {
public:
    virtual ~catalogo_impresoras() = default;
    virtual QList<impresora_instalada> listar() const = 0;
    // A device that prints on `impresora`; for the PDF entry, a PDF made in memory (pdf_en_memoria) for
    // `fichero_pdf`, written once a job on it has succeeded. Measures can be taken from it before anything
    // is printed.
    virtual std::unique_ptr<QPagedPaintDevice>
    crear_dispositivo(const impresora_instalada& impresora, const QString& fichero_pdf = QString()) const;
};

// The system's printers (CUPS, through Qt) followed by the entry that prints to a PDF file.
class catalogo_sistema : public catalogo_impresoras {
public:
    QList<impresora_instalada> listar() const override;
};

inline const QString nombre_pdf = QStringLiteral("Imprimir a un fichero PDF");

// The PDF file first proposed for a document: the file last printed to, else one beside the document (its
// caption) under its name.
QString fichero_pdf_propuesto(const QString& titulo_documento, const QString& ultimo);

// Names a job: in the printer's queue, or as the title of a PDF document.
void nombrar_trabajo(QPagedPaintDevice& dispositivo, const QString& nombre);

// The catalogue in use (not owned); without one installed, the system's. Tests install their own.
void instalar_catalogo(const catalogo_impresoras* catalogo);
const catalogo_impresoras& catalogo_instalado();

// The entry named `nombre`, else the first one; none when the list is empty.
std::optional<impresora_instalada> buscar_impresora(const QList<impresora_instalada>& lista,
                                                    const QString& nombre);

} // namespace impresion
