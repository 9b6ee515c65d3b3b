// A coloured document as the colour cache holds it: characters, colour and weight of each stretch, font.
#pragma once

#include <QRgb>
#include <QString>
#include <QVector>

class QTextDocument;

namespace editor {

struct tramo_rtf {
    int inicio;
    int longitud;
    QRgb color;
    bool negrita;
    bool operator==(const tramo_rtf&) const = default;
};

struct documento_rtf {
    QString texto;             // the characters, a "\n" between lines
    QVector<tramo_rtf> tramos; // in order, covering the whole text
    QString fuente;            // font name
    double tamano = 0;         // font size in points

    // Appends characters in one colour and weight, joining them to the last stretch when it is alike.
    void anadir(QStringView caracteres, QRgb color, bool negrita);

    // The document's characters with their colour and weight, and its default font.
    static documento_rtf de(const QTextDocument& documento);

    // Replaces the content of a document by these characters and formats (a load: no undo, unmodified).
    // The font is not applied: the window decides which font the text shows in.
    void poner_en(QTextDocument& documento) const;
};

} // namespace editor
