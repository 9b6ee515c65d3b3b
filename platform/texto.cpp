// Text encoding and the two line styles of the kit's files: plain lines and quoted comma-separated records.
#include "texto.h"

#include <QStringDecoder>

namespace plataforma {

namespace {

// Windows-1252 characters 0x80-0x9F; the rest of the code page equals Latin-1. Unused slots map to
// themselves.
constexpr char16_t cp1252_alto[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One character per byte. Bytes 0x80 to 0x9F go through the table; every other byte becomes the
// Latin-1 character of the same value.
QString desde_1252(const QByteArray& datos) {
    QString s;
    s.resize(datos.size());
    QChar* d = s.data();
    for (int i = 0; i < datos.size(); ++i) {
        const auto b = static_cast<unsigned char>(datos[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(cp1252_alto[b - 0x80]) : QChar(b);
    }
    return s;
}

// The byte of a character in Windows-1252; -1 when the code page has none.
int byte_1252(char16_t c) {
    // ASCII and 0xA0 to 0xFF are their own byte; anything else is searched in the table. For
    // example, U+0081 is found at slot 1 and gives byte 0x81.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int k = 0; k < 32; ++k) {
        if (cp1252_alto[k] == c)
            return 0x80 + k;
    }
    return -1;
}

QByteArray hacia_1252(const QString& texto) {
    QByteArray r;
    r.resize(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        const int b = byte_1252(texto[i].unicode());
        // A character the code page lacks becomes '?', one per UTF-16 unit, so this encoding can
        // lose text.
        r[i] = b < 0 ? '?' : static_cast<char>(b);
    }
    return r;
}

bool cabe_en_1252(const QString& texto) {
    for (const QChar c : texto) {
        if (byte_1252(c.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace

// Which line end comes first. A CR gives "\r\n" when an LF follows it, else "\r"; an LF gives
// "\n"; no line end at all gives "\r\n". For example, "a\nb\r\n" gives "\n".
QByteArray primer_fin_linea(const QByteArray& datos) {
    const int i = datos.indexOf('\n');
    const int j = datos.indexOf('\r');
    if (j >= 0 && (i < 0 || j < i))
        return (j + 1 < datos.size() && datos[j + 1] == '\n') ? QByteArrayLiteral("\r\n")
                                                              : QByteArrayLiteral("\r");
    if (i >= 0)
        return QByteArrayLiteral("\n");
    return QByteArrayLiteral("\r\n");
}

QString decodificar(const QByteArray& datos, formato_texto* formato) {
    formato_texto f;
    f.fin_linea = primer_fin_linea(datos);
    QByteArray cuerpo = datos;
    // Only a mark at the very start sets bom and is removed before decoding.
    if (cuerpo.startsWith("\xEF\xBB\xBF")) {
        f.bom = true;
        cuerpo.remove(0, 3);
    }
    // Only the first mark belongs to the file's form: a second one is text and must come back on writing.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString texto = utf8(cuerpo);
    // Any invalid UTF-8 makes the whole data, mark bytes included, be read as Windows-1252, with
    // utf8 and bom cleared; fin_linea is kept.
    if (utf8.hasError()) {
        f.utf8 = false;
        f.bom = false;
        texto = desde_1252(datos);
    }
    if (formato)
        *formato = f;
    return texto;
}

QByteArray codificar(const QString& texto, const formato_texto& formato) {
    if (!formato.utf8)
        return hacia_1252(texto);
    QByteArray r = texto.toUtf8();
    if (formato.bom)
        r.prepend("\xEF\xBB\xBF");
    return r;
}

formato_texto formato_que_cabe(const QString& texto, formato_texto formato) {
    // A UTF-8 format passes unchanged; Windows-1252 switches only when a character has no byte
    // there.
    if (!formato.utf8 && !cabe_en_1252(texto)) {
        formato.utf8 = true;
        formato.bom = false;
    }
    return formato;
}

formato_texto formato_sin_perdida(const QString& texto, formato_texto formato) {
    formato = formato_que_cabe(texto, formato);
    // Windows-1252 bytes that happen to be valid UTF-8 would be read back as UTF-8, as other characters.
    if (!formato.utf8 && decodificar(hacia_1252(texto)) != texto) {
        formato.utf8 = true;
        formato.bom = false;
    }
    return formato;
}

// Updates the caller's formato in place to the encoding actually used.
QByteArray codificar_sin_perdida(const QString& texto, formato_texto& formato) {
    formato = formato_sin_perdida(texto, formato);
    return codificar(texto, formato);
}

// CR, LF and CR LF each end one line, and a final line end adds no empty line. For example,
// "a\r\n\r\nb" gives "a", "", "b".
QStringList partir_lineas(const QString& texto) {
    QStringList lineas;
    int inicio = 0;
    const int n = texto.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lineas.append(texto.mid(inicio, i - inicio));
            if (c == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n'))
                ++i;
            inicio = i + 1;
        }
    }
    if (inicio < n)
        lineas.append(texto.mid(inicio));
    return lineas;
}

// Quoted fields are kept as written and an unclosed quote takes the rest of the line; unquoted
// fields are trimmed. A trailing comma adds an empty field, so "x",y, gives "x", "y", "", and an
// empty line gives one empty field.
QStringList campos_lista(const QString& linea) {
    QStringList campos;
    const int n = linea.size();
    int i = 0;
    while (true) {
        while (i < n && (linea[i] == QLatin1Char(' ') || linea[i] == QLatin1Char('\t')))
            ++i;
        QString campo;
        if (i < n && linea[i] == QLatin1Char('"')) {
            const int cierre = linea.indexOf(QLatin1Char('"'), i + 1);
            if (cierre < 0) {
                campo = linea.mid(i + 1);
                i = n;
            } else {
                campo = linea.mid(i + 1, cierre - i - 1);
                i = cierre + 1;
            }
            // Anything between the closing quote and the next comma is dropped.
            const int coma = linea.indexOf(QLatin1Char(','), i);
            i = coma < 0 ? n + 1 : coma + 1;
        } else {
            const int coma = linea.indexOf(QLatin1Char(','), i);
            campo = (coma < 0 ? linea.mid(i) : linea.mid(i, coma - i)).trimmed();
            i = coma < 0 ? n + 1 : coma + 1;
        }
        campos.append(campo);
        if (i > n)
            break;
    }
    return campos;
}

// Nothing inside a field is escaped, so a field holding a double quote would read back cut at it
// by campos_lista.
QString registro_entrecomillado(const QStringList& campos) {
    QStringList citados;
    citados.reserve(campos.size());
    for (const QString& c : campos)
        citados.append(QLatin1Char('"') + c + QLatin1Char('"'));
    return citados.join(QLatin1Char(','));
}

QString texto_booleano(bool valor) {
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

// Any case of "true" with blanks around it; anything else, an empty text included, is false.
bool leer_booleano(const QString& texto) {
    return texto.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace plataforma
