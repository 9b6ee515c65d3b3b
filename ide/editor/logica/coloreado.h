// Syntax colouring: a text to coloured ranges, and those colours set on the characters of a QTextDocument.
#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <QTextCharFormat>
#include <QVector>

class QTextCursor;
class QTextDocument;

namespace editor {

class palabras_reservadas;

enum class estilo_color : unsigned char { plano, palabra_clave, comentario };

// A stretch of text in one style. Lists of ranges are in text order and do not overlap.
struct rango_color {
    int inicio;
    int longitud;
    estilo_color estilo;
    bool operator==(const rango_color&) const = default;
};

// A stretch of text with its character format (what a colour cache or a colouring puts on the characters).
struct tramo_formato {
    int inicio;
    int longitud;
    QTextCharFormat formato;
};

QColor color_de(estilo_color estilo);
// The format a style sets: colour and weight only, so the characters keep the document's font.
QTextCharFormat formato_de(estilo_color estilo);

// The keyword and comment ranges of a text (lines separated by LF or CR LF); everything else is plain.
// A comment ends before the CR of its line's CR LF.
QVector<rango_color> rangos_color(QStringView texto, const palabras_reservadas& palabras);

// The whole text cut into contiguous stretches with their formats, plain ones included.
QVector<tramo_formato> tramos_de(QStringView texto, const QVector<rango_color>& rangos);

// Inserts `texto` at the cursor (in place of its selection), stretch by stretch with their formats.
// The stretches cover the text from 0 to its end.
void insertar_tramos(QTextCursor& cursor, QStringView texto, const QVector<tramo_formato>& tramos);

// Replaces the whole content of a document by `texto` cut into stretches (a load: no undo, unmodified).
void llenar_documento(QTextDocument& documento, QStringView texto, const QVector<tramo_formato>& tramos);

// Replaces the whole content of a document by `texto`, coloured (the fast path of a load).
void cargar_coloreado(QTextDocument& documento, const QString& texto, const palabras_reservadas& palabras);

// Inserts a pasted text at the cursor, coloured, in place of the selection.
void insertar_coloreado(QTextCursor& cursor, const QString& texto, const palabras_reservadas& palabras);

// A pasted text with each line end (CR LF, CR, a line or paragraph separator) as the one line feed a document
// line ends with.
QString lineas_para_pegar(QString texto);

// Colours the characters already in the document, from their current text: every line, one line (a block
// of the document, counted from 0; nothing when there is no such line), or the lines that hold the range
// [desde, desde + longitud). The text never changes; only colour and weight do. The colours belong to the
// document's last edit: one undo takes back that edit and the colours together, and a colouring is never an
// undo step of its own (with nothing to undo, it stays out of the undo history).
void colorear_documento(QTextDocument& documento, const palabras_reservadas& palabras);
void colorear_linea(QTextDocument& documento, int linea, const palabras_reservadas& palabras);
void colorear_lineas_de(QTextDocument& documento, int desde, int longitud,
                        const palabras_reservadas& palabras);

} // namespace editor
