// Colouring of texts and documents by the keyword list of the document's file type.
#include "coloreado.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVarLengthArray>

#include "palabras_reservadas.h"
#include "tokenizador_color.h"

namespace editor {

QColor color_de(estilo_color estilo) {
    switch (estilo) {
    case estilo_color::palabra_clave:
        return QColor(0, 0, 255);
    case estilo_color::comentario:
        return QColor(0, 180, 0);
    case estilo_color::plano:
        break;
    }
    return QColor(0, 0, 0);
}

QTextCharFormat formato_de(estilo_color estilo) {
    QTextCharFormat f;
    f.setForeground(color_de(estilo));
    f.setFontWeight(estilo == estilo_color::palabra_clave ? QFont::Bold : QFont::Normal);
    return f;
}

namespace {

// The formats are made once: every stretch shares them.
const QTextCharFormat& formato_compartido(estilo_color estilo) {
    static const QTextCharFormat formatos[3] = {formato_de(estilo_color::plano),
                                                formato_de(estilo_color::palabra_clave),
                                                formato_de(estilo_color::comentario)};
    return formatos[int(estilo)];
}

} // namespace

QVector<rango_color> rangos_color(QStringView texto, const palabras_reservadas& palabras) {
    QVector<rango_color> rangos;
    const QChar* c = texto.data();
    recorrer_tokens(texto, [&](const token_color& t) {
        // A later token decides the characters it shares with an earlier one ("/x" and then x), whatever
        // its own style.
        while (!rangos.isEmpty() && rangos.last().inicio + rangos.last().longitud > t.inicio) {
            rango_color& ultimo = rangos.last();
            ultimo.longitud = t.inicio - ultimo.inicio;
            if (ultimo.longitud <= 0)
                rangos.removeLast();
        }
        int fin = t.fin;
        estilo_color estilo;
        if (t.clase == clase_token::comentario) {
            if (fin < texto.size() && fin > t.inicio && c[fin - 1] == u'\r')
                --fin; // the CR of the line's CR LF is not part of the comment
            estilo = estilo_color::comentario;
        } else if (palabras.es_palabra_clave(texto.sliced(t.inicio, t.fin - t.inicio))) {
            estilo = estilo_color::palabra_clave;
        } else {
            return;
        }
        if (fin > t.inicio)
            rangos.append(rango_color{t.inicio, fin - t.inicio, estilo});
    });
    return rangos;
}

QVector<tramo_formato> tramos_de(QStringView texto, const QVector<rango_color>& rangos) {
    QVector<tramo_formato> tramos;
    tramos.reserve(rangos.size() * 2 + 1);
    int pos = 0;
    const QTextCharFormat& plano = formato_compartido(estilo_color::plano);
    for (const rango_color& r : rangos) {
        if (r.inicio > pos)
            tramos.append(tramo_formato{pos, r.inicio - pos, plano});
        tramos.append(tramo_formato{r.inicio, r.longitud, formato_compartido(r.estilo)});
        pos = r.inicio + r.longitud;
    }
    if (pos < texto.size())
        tramos.append(tramo_formato{pos, int(texto.size()) - pos, plano});
    return tramos;
}

void insertar_tramos(QTextCursor& cursor, QStringView texto, const QVector<tramo_formato>& tramos) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    for (const tramo_formato& t : tramos) // the document copies the characters: no string of our own is made
        cursor.insertText(QString::fromRawData(texto.data() + t.inicio, t.longitud), t.formato);
    cursor.endEditBlock();
}

void cargar_coloreado(QTextDocument& documento, const QString& texto, const palabras_reservadas& palabras) {
    llenar_documento(documento, texto, tramos_de(texto, rangos_color(texto, palabras)));
}

void llenar_documento(QTextDocument& documento, QStringView texto, const QVector<tramo_formato>& tramos) {
    // A load is not an edit: nothing of it is kept for undo, and the document starts unmodified.
    const bool deshacer = documento.isUndoRedoEnabled();
    documento.setUndoRedoEnabled(false);
    documento.clear();
    QTextCursor cursor(&documento);
    insertar_tramos(cursor, texto, tramos);
    documento.setUndoRedoEnabled(deshacer);
    documento.setModified(false);
}

void insertar_coloreado(QTextCursor& cursor, const QString& texto, const palabras_reservadas& palabras) {
    insertar_tramos(cursor, texto, tramos_de(texto, rangos_color(texto, palabras)));
}

QString lineas_para_pegar(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar fin : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        texto.replace(fin, QLatin1Char('\n'));
    return texto;
}

namespace {

bool tiene_estilo(const QTextCharFormat& f, estilo_color estilo) {
    const QBrush pincel = f.foreground();
    return pincel.style() == Qt::SolidPattern && pincel.color() == color_de(estilo) &&
           f.fontWeight() == (estilo == estilo_color::palabra_clave ? QFont::Bold : QFont::Normal);
}

struct tramo_estilo {
    int inicio;
    int fin;
    estilo_color estilo;
};

constexpr int sin_estilo = -1;

// The style each format of the document stands for (sin_estilo: none of the three), read once per format.
class estilos_de_formatos {
public:
    int estilo(const QTextFragment& f) {
        const int indice = f.charFormatIndex();
        auto e = cache_.constFind(indice);
        if (e != cache_.cend())
            return *e;
        const QTextCharFormat formato = f.charFormat();
        int r = sin_estilo;
        for (estilo_color c : {estilo_color::plano, estilo_color::palabra_clave, estilo_color::comentario})
            if (tiene_estilo(formato, c))
                r = int(c);
        cache_.insert(indice, r);
        return r;
    }

private:
    QHash<int, int> cache_;
};

// The stretches of one line whose characters do not already have their style: a line coloured before is
// left untouched, so a recolouring costs little more than the scan.
void tramos_pendientes(const QTextBlock& bloque, const palabras_reservadas& palabras,
                       estilos_de_formatos& estilos, QVector<tramo_estilo>& pendientes) {
    const QString texto = bloque.text();
    if (texto.isEmpty())
        return;
    QVector<tramo_estilo> deseados;
    int pos = 0;
    for (const rango_color& r : rangos_color(texto, palabras)) {
        if (r.inicio > pos)
            deseados.append({pos, r.inicio, estilo_color::plano});
        deseados.append({r.inicio, r.inicio + r.longitud, r.estilo});
        pos = r.inicio + r.longitud;
    }
    if (pos < texto.size())
        deseados.append({pos, int(texto.size()), estilo_color::plano});

    // The line's fragments with their styles; positions are added up within the line.
    struct fragmento {
        int inicio;
        int fin;
        int estilo;
    };
    QVarLengthArray<fragmento, 32> actuales;
    pos = 0;
    for (QTextBlock::iterator it = bloque.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        actuales.append({pos, pos + f.length(), estilos.estilo(f)});
        pos += f.length();
    }

    const int base = bloque.position();
    qsizetype a = 0;
    for (const tramo_estilo& d : deseados) {
        while (a < actuales.size() && actuales[a].fin <= d.inicio)
            ++a;
        bool bien = true;
        for (qsizetype j = a; j < actuales.size() && actuales[j].inicio < d.fin; ++j) {
            if (actuales[j].estilo != int(d.estilo)) {
                bien = false;
                break;
            }
        }
        if (!bien)
            pendientes.append({base + d.inicio, base + d.fin, d.estilo});
    }
}

void colorear_bloques(QTextDocument& documento, QTextBlock bloque, const QTextBlock& ultimo,
                      const palabras_reservadas& palabras) {
    if (!bloque.isValid() || !ultimo.isValid())
        return;
    QVector<tramo_estilo> pendientes;
    estilos_de_formatos estilos;
    const QTextBlock tras_ultimo = ultimo.next();
    for (; bloque.isValid() && bloque != tras_ultimo; bloque = bloque.next())
        tramos_pendientes(bloque, palabras, estilos, pendientes);
    if (pendientes.isEmpty())
        return;
    // The colours join the undo step of the last edit. With nothing to join (a document just loaded, or every
    // edit undone) they stay out of the undo history.
    QTextCursor cursor(&documento);
    const bool unir = documento.isUndoAvailable();
    const bool deshacer = documento.isUndoRedoEnabled();
    if (unir) {
        cursor.joinPreviousEditBlock();
    } else {
        documento.setUndoRedoEnabled(false);
        cursor.beginEditBlock();
    }
    for (const tramo_estilo& t : pendientes) {
        cursor.setPosition(t.inicio);
        cursor.setPosition(t.fin, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formato_compartido(t.estilo));
    }
    cursor.endEditBlock();
    if (!unir)
        documento.setUndoRedoEnabled(deshacer);
}

} // namespace

void colorear_documento(QTextDocument& documento, const palabras_reservadas& palabras) {
    colorear_bloques(documento, documento.firstBlock(), documento.lastBlock(), palabras);
}

void colorear_linea(QTextDocument& documento, int linea, const palabras_reservadas& palabras) {
    if (linea < 0)
        return;
    const QTextBlock bloque = documento.findBlockByNumber(linea);
    colorear_bloques(documento, bloque, bloque, palabras);
}

void colorear_lineas_de(QTextDocument& documento, int desde, int longitud,
                        const palabras_reservadas& palabras) {
    const QTextBlock primero = documento.findBlock(qMax(0, desde));
    QTextBlock ultimo = documento.findBlock(qMax(0, desde + qMax(0, longitud)));
    if (!ultimo.isValid())
        ultimo = documento.lastBlock();
    colorear_bloques(documento, primero, ultimo, palabras);
}

} // namespace editor
