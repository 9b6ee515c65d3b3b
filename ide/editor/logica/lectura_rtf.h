// The colour cache's reader: Rich Text Format back to a coloured document.
#pragma once

#include <QByteArray>

namespace editor {

struct documento_rtf;

// Reads the text, the colour and bold of every character and the font of an RTF file. Control words it
// does not need are passed over, and so are the groups of tables and metadata; a structural fault (no
// "{\rtf" at the start, unbalanced braces, a bad escape, a colour or font missing from its table, data
// after the end) makes it return false, and the caller then loads the document as plain text.
bool leer_rtf(const QByteArray& datos, documento_rtf& documento);

} // namespace editor
