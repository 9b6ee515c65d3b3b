// The yardstick of the editor benchmark: a plain QSyntaxHighlighter over a keyword list and "//" comments.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours keywords (whole words of 0-9, A-Z, a-z, compared ignoring case) bold blue and "//" comments green,
// as a plain Qt editor would; it counts the lines it colours, so a run can show it did the whole document.
class resaltador_referencia : public QSyntaxHighlighter {
public:
    resaltador_referencia(QTextDocument* documento, const QStringList& palabras)
        : QSyntaxHighlighter(documento) {
        for (const QString& p : palabras)
            claves_.insert(p.toUpper());
        clave_.setForeground(QColor(0, 0, 255));
        clave_.setFontWeight(QFont::Bold);
        comentario_.setForeground(QColor(0, 180, 0));
    }

    int lineas_coloreadas = 0;

protected:
    void highlightBlock(const QString& texto) override {
        ++lineas_coloreadas;
        const auto letra = [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        };
        const qsizetype n = texto.size();
        qsizetype i = 0;
        while (i < n) {
            if (texto[i] == u'/' && i + 1 < n && texto[i + 1] == u'/') {
                setFormat(int(i), int(n - i), comentario_);
                return;
            }
            if (!letra(texto[i])) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && letra(texto[j]))
                ++j;
            if (claves_.contains(texto.sliced(i, j - i).toUpper()))
                setFormat(int(i), int(j - i), clave_);
            i = j;
        }
    }

private:
    QSet<QString> claves_;
    QTextCharFormat clave_;
    QTextCharFormat comentario_;
};
