// Writing the colour cache as Rich Text Format.
#include "escritura_rtf.h"

#include <QHash>
#include <QVector>

#include "documento_rtf.h"

namespace editor {

namespace {

// A control word with its numeric parameter, such as \red255.
void anadir_palabra(QByteArray& salida, const char* palabra, qint64 n) {
    salida.append(palabra);
    salida.append(QByteArray::number(n));
}

// A UTF-16 unit as \uN with a "?" for readers that do not know \u (N is a signed 16-bit number).
void anadir_unicode(QByteArray& salida, char16_t c) {
    anadir_palabra(salida, "\\u", c > 32767 ? int(c) - 65536 : int(c));
    salida.append('?');
}

bool es_llano(char16_t c) {
    return c >= 0x20 && c < 0x7F && c != u'\\' && c != u'{' && c != u'}';
}

void anadir_texto(QByteArray& salida, QStringView texto) {
    const char16_t* c = reinterpret_cast<const char16_t*>(texto.data());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n;) {
        // Printable ASCII goes out as it is, a whole run at a time.
        qsizetype j = i;
        while (j < n && es_llano(c[j]))
            ++j;
        if (j > i) {
            const qsizetype base = salida.size();
            salida.resize(base + (j - i));
            char* destino = salida.data() + base;
            for (qsizetype k = i; k < j; ++k)
                *destino++ = char(c[k]);
            i = j;
            continue;
        }
        switch (c[i]) {
        case u'\\':
            salida.append("\\\\");
            break;
        case u'{':
            salida.append("\\{");
            break;
        case u'}':
            salida.append("\\}");
            break;
        case u'\n':
            salida.append("\\par\r\n");
            break;
        case u'\t':
            salida.append("\\tab ");
            break;
        default:
            anadir_unicode(salida, c[i]);
        }
        ++i;
    }
}

// A font name in the font table: ";" ends the entry there, so it goes out as \uN like anything unusual.
void anadir_nombre_fuente(QByteArray& salida, const QString& nombre) {
    for (QChar qc : nombre) {
        const char16_t c = qc.unicode();
        if (c >= 0x20 && c < 0x7F && c != u';' && c != u'\\' && c != u'{' && c != u'}')
            salida.append(char(c));
        else
            anadir_unicode(salida, c);
    }
}

} // namespace

QByteArray escribir_rtf(const documento_rtf& documento) {
    // Colour table: black first, then every other colour in the order it appears.
    QVector<QRgb> colores{qRgb(0, 0, 0)};
    QHash<QRgb, int> indice_color{{qRgb(0, 0, 0), 1}};
    for (const tramo_rtf& t : documento.tramos) {
        const QRgb c = t.color & RGB_MASK;
        if (!indice_color.contains(c)) {
            colores.append(c);
            indice_color.insert(c, int(colores.size()));
        }
    }

    QByteArray salida;
    salida.reserve(documento.texto.size() * 3 / 2 + documento.tramos.size() * 8 + 256);
    salida.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset0 ");
    anadir_nombre_fuente(salida, documento.fuente.isEmpty() ? QStringLiteral("Courier") : documento.fuente);
    salida.append(";}}\r\n{\\colortbl ;");
    for (QRgb c : colores) {
        anadir_palabra(salida, "\\red", qRed(c));
        anadir_palabra(salida, "\\green", qGreen(c));
        anadir_palabra(salida, "\\blue", qBlue(c));
        salida.append(';');
    }
    salida.append("}\r\n\\pard\\plain\\f0");
    anadir_palabra(salida, "\\fs", documento.tamano > 0 ? qRound(documento.tamano * 2) : 20);

    int color = 0; // \plain: automatic colour, not bold
    bool negrita = false;
    bool palabra_abierta = true; // a control word was written last and needs its delimiter
    const QStringView texto = documento.texto;
    for (const tramo_rtf& t : documento.tramos) {
        const int c = indice_color.value(t.color & RGB_MASK);
        if (c != color) {
            anadir_palabra(salida, "\\cf", c);
            color = c;
            palabra_abierta = true;
        }
        if (t.negrita != negrita) {
            salida.append(t.negrita ? "\\b" : "\\b0");
            negrita = t.negrita;
            palabra_abierta = true;
        }
        if (palabra_abierta) {
            salida.append(' '); // a reader takes it as the control words' delimiter, not as text
            palabra_abierta = false;
        }
        anadir_texto(salida, texto.sliced(t.inicio, t.longitud));
    }
    salida.append("}\r\n");
    return salida;
}

} // namespace editor
