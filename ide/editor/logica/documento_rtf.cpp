// Moving a coloured document between a QTextDocument and the colour cache's model.
#include "documento_rtf.h"

#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include "coloreado.h"

namespace editor {

void documento_rtf::anadir(QStringView caracteres, QRgb color, bool negrita) {
    if (caracteres.isEmpty())
        return;
    if (!tramos.isEmpty() && tramos.last().color == color && tramos.last().negrita == negrita)
        tramos.last().longitud += int(caracteres.size());
    else
        tramos.append(tramo_rtf{int(texto.size()), int(caracteres.size()), color, negrita});
    texto.append(caracteres);
}

documento_rtf documento_rtf::de(const QTextDocument& documento) {
    documento_rtf d;
    const QFont fuente = documento.defaultFont();
    d.fuente = fuente.family();
    d.tamano = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : 10;
    // The raw text has the document's positions, with a paragraph separator between lines.
    d.texto = documento.toRawText();
    d.texto.replace(QChar::ParagraphSeparator, u'\n');

    // Stretches straight from the fragments; a format is read once however many fragments share it.
    QHash<int, QPair<QRgb, bool>> estilos;
    QPair<QRgb, bool> estilo{qRgb(0, 0, 0), false};
    int cubierto = 0;
    auto cubrir = [&](int hasta) {
        if (hasta <= cubierto)
            return;
        if (!d.tramos.isEmpty() && d.tramos.last().color == estilo.first &&
            d.tramos.last().negrita == estilo.second)
            d.tramos.last().longitud += hasta - cubierto;
        else
            d.tramos.append(tramo_rtf{cubierto, hasta - cubierto, estilo.first, estilo.second});
        cubierto = hasta;
    };
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        // Fragments follow each other within a line: their positions are added up, not looked up.
        int posicion = b.position();
        cubrir(posicion); // a line break takes the style of what precedes it
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            auto e = estilos.find(f.charFormatIndex());
            if (e == estilos.end()) {
                const QTextCharFormat formato = f.charFormat();
                const QBrush pincel = formato.foreground();
                e = estilos.insert(f.charFormatIndex(),
                                   {pincel.style() == Qt::NoBrush ? qRgb(0, 0, 0) : pincel.color().rgb(),
                                    formato.fontWeight() >= QFont::DemiBold});
            }
            estilo = *e;
            posicion += f.length();
            cubrir(posicion);
        }
    }
    cubrir(int(d.texto.size()));
    return d;
}

void documento_rtf::poner_en(QTextDocument& documento) const {
    QHash<QPair<QRgb, bool>, QTextCharFormat> formatos;
    QVector<tramo_formato> con_formato;
    con_formato.reserve(tramos.size());
    for (const tramo_rtf& t : tramos) {
        const auto clave = qMakePair(t.color, t.negrita);
        auto f = formatos.find(clave);
        if (f == formatos.end()) {
            QTextCharFormat nuevo;
            nuevo.setForeground(QColor::fromRgb(t.color));
            nuevo.setFontWeight(t.negrita ? QFont::Bold : QFont::Normal);
            f = formatos.insert(clave, nuevo);
        }
        con_formato.append(tramo_formato{t.inicio, t.longitud, *f});
    }
    llenar_documento(documento, texto, con_formato);
}

} // namespace editor
