// Document files on disk: reading and writing them in their own encoding and line ends, and the colour cache
// (".old") kept beside each one.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include "documento_rtf.h"
#include "texto.h"

class QTextDocument;

namespace editor {

// How a document file is written: its encoding and first line end, and the line end that follows each of its
// lines as last read or written, since a document keeps every line end it had.
struct formato_documento : plataforma::formato_texto {
    QStringList lineas;
    QByteArrayList fines; // one fewer than the lines: the last line has none
};

// The document file as text with one "\n" between lines, and how it was written. 0 or an error number.
int leer_documento(const QString& ruta, QString& texto, formato_documento& formato);

// The colour cache of a document as it is spelt on disk; empty when there is none.
QString ruta_cache(const QString& documento);

// The cache of `documento` when it is up to date: its date is the document's, to the second, and it holds
// `texto`. `existia` tells whether there was a cache at all.
bool leer_cache_al_dia(const QString& documento, const QString& texto, documento_rtf& coloreado,
                       bool* existia);

// The document's bytes in the encoding and line ends it was read with: a line keeps its own line end, a line
// the user added takes the first one. `formato` then describes these bytes. A character that Windows-1252
// cannot hold would be written as "?": such a document is written in UTF-8 instead (and `formato` says so),
// so nothing is lost.
QByteArray bytes_documento(const QString& texto, formato_documento& formato);

struct escritura_documento {
    int error = 0;       // of the document; nothing else was written when it is not 0
    int error_cache = 0; // of the colour cache, whose path is `cache`
    QString cache;
};

// Writes `texto` to `destino` in `formato` (updated as bytes_documento updates it, only when written), then
// the colour cache of `coloreado` beside it, dated as the document so that the next load trusts it. A
// document whose cache name would pass 255 bytes gets no cache (`cache` stays empty), and that is no error.
escritura_documento escribir_documento(const QString& destino, const QString& texto,
                                       formato_documento& formato, const QTextDocument& coloreado);

} // namespace editor
