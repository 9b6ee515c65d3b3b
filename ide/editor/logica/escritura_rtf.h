// The colour cache's writer: a coloured document as Rich Text Format.
#pragma once

#include <QByteArray>

namespace editor {

struct documento_rtf;

// RTF with a font table (the document's font), a colour table, and \cf, \b, \par, \tab and \uN for the
// text; every character outside printable ASCII is written as \uN, so nothing depends on a code page.
QByteArray escribir_rtf(const documento_rtf& documento);

} // namespace editor
