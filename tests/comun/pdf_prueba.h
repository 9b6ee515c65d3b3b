// Reading printed PDF files back as text, page by page, with poppler's pdftotext.
#pragma once

#include <QString>
#include <QStringList>

namespace pdf_prueba {

// The text of every page of `fichero` (pdftotext -layout). Fails the test when pdftotext cannot run.
QStringList paginas(const QString& fichero);

// The lines "linea 0001" ... of a test document.
QStringList lineas_numeradas(int n);

} // namespace pdf_prueba
