// Test helper: the colouring of a document written as one letter per character.
#pragma once

#include <QTextBlock>
#include <QTextDocument>

// "k" keyword (blue, bold), "c" comment (green), "." plain (black), "?" anything else; lines joined by "\n".
inline QString estilos(const QTextDocument& documento) {
    QString r;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        if (b != documento.begin())
            r += u'\n';
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const bool solido = f.foreground().style() == Qt::SolidPattern;
            const QColor c = f.foreground().color();
            QChar letra = u'?';
            if (solido && c == QColor(0, 0, 255) && f.fontWeight() == QFont::Bold)
                letra = u'k';
            else if (solido && c == QColor(0, 180, 0) && f.fontWeight() == QFont::Normal)
                letra = u'c';
            else if (solido && c == QColor(0, 0, 0) && f.fontWeight() == QFont::Normal)
                letra = u'.';
            r += QString(it.fragment().length(), letra);
        }
    }
    return r;
}
