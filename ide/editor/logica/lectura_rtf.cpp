// Reading the colour cache: a tolerant RTF reader for text, colour, bold and font.
#include "lectura_rtf.h"

#include <QHash>
#include <QVector>
#include <utility>

#include "documento_rtf.h"
#include "hexadecimal.h"
#include "texto.h"

namespace editor {

namespace {

enum class destino_rtf { texto, fuentes, colores, ignorado };

struct estado_grupo {
    destino_rtf destino = destino_rtf::texto;
    int color = 0;
    bool negrita = false;
    int fuente = -1; // -1: the default font
    int medio_puntos = 24;
    int saltar_tras_unicode = 1;
};

constexpr int profundidad_maxima = 256;

// Groups whose content is not text of the document.
bool es_destino_ignorado(QByteArrayView palabra) {
    static const QByteArrayView ignorados[] = {"stylesheet",   "info",
                                               "pict",         "header",
                                               "headerl",      "headerr",
                                               "headerf",      "footer",
                                               "footerl",      "footerr",
                                               "footerf",      "footnote",
                                               "object",       "fldinst",
                                               "listtable",    "listoverridetable",
                                               "rsidtbl",      "generator",
                                               "xmlnstbl",     "themedata",
                                               "filetbl",      "colorschememapping",
                                               "latentstyles", "datastore",
                                               "revtbl",       "pgdsctbl",
                                               "author",       "operator",
                                               "title",        "subject",
                                               "keywords",     "comment",
                                               "doccomm",      "company",
                                               "template"};
    for (QByteArrayView d : ignorados)
        if (palabra == d)
            return true;
    return false;
}

// Special characters written as control words.
char16_t caracter_de_palabra(QByteArrayView palabra) {
    static const std::pair<QByteArrayView, char16_t> especiales[] = {
        {"emdash", 0x2014}, {"endash", 0x2013},    {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
        {"bullet", 0x2022}, {"emspace", 0x2003},   {"enspace", 0x2002},
    };
    for (const auto& [nombre, caracter] : especiales)
        if (palabra == nombre)
            return caracter;
    return 0;
}

class lector {
public:
    lector(const QByteArray& datos, documento_rtf& doc) : d_(datos), doc_(doc) {}

    bool leer() {
        if (!d_.startsWith("{\\rtf"))
            return false;
        while (pos_ < d_.size()) {
            const char c = d_[pos_];
            if (c == '{') {
                if (pila_.size() >= profundidad_maxima)
                    return false;
                pila_.append(estado_);
                primera_de_grupo_ = true;
                saltar_ = 0;
                ++pos_;
                continue;
            }
            if (c == '}') {
                if (!cerrar_grupo())
                    return false;
                ++pos_;
                if (pila_.isEmpty())
                    return terminar();
                continue;
            }
            const bool primera = primera_de_grupo_;
            primera_de_grupo_ = false;
            if (c == '\\') {
                if (!control(primera))
                    return false;
                continue;
            }
            if (c == '\r' || c == '\n' || c == '\0') {
                ++pos_;
                continue;
            }
            if (const lectura_llana l = texto_llano(); l != lectura_llana::nada) {
                if (l == lectura_llana::fallo)
                    return false;
                continue;
            }
            ++pos_;
            // Bytes above ASCII are not valid RTF, but a hand-made file may hold them: code page text.
            if (!caracter(uchar(c) < 0x80 ? char16_t(uchar(c)) : desde_pagina(uchar(c)), true))
                return false;
        }
        return false; // the outer group never closed
    }

private:
    bool cerrar_grupo() {
        if (pila_.isEmpty())
            return false;
        if (estado_.destino == destino_rtf::fuentes && !nombre_fuente_.trimmed().isEmpty())
            guardar_fuente();
        estado_ = pila_.takeLast();
        saltar_ = 0;
        primera_de_grupo_ = false;
        return true;
    }

    // After the outer group only line ends and NUL padding may follow.
    bool terminar() {
        for (; pos_ < d_.size(); ++pos_)
            if (d_[pos_] != '\r' && d_[pos_] != '\n' && d_[pos_] != ' ' && d_[pos_] != '\0')
                return false;
        if (!fuente_vista_) {
            doc_.fuente = fuentes_.value(fuente_por_defecto_);
            doc_.tamano = medio_puntos_ / 2.0;
        }
        return true;
    }

    // A byte of Windows-1252 text: alone, a byte above ASCII is never UTF-8, so it is read as code page text.
    static char16_t desde_pagina(uchar b) {
        const QString c = plataforma::decodificar(QByteArray(1, char(b)));
        return c.isEmpty() ? u'?' : c.at(0).unicode();
    }

    bool control(bool primera) {
        ++pos_; // the backslash
        if (pos_ >= d_.size())
            return false;
        const char c = d_[pos_];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return simbolo(c);
        const qsizetype inicio = pos_;
        while (pos_ < d_.size() &&
               ((d_[pos_] >= 'a' && d_[pos_] <= 'z') || (d_[pos_] >= 'A' && d_[pos_] <= 'Z')))
            ++pos_;
        const QByteArrayView palabra(d_.constData() + inicio, pos_ - inicio);
        if (palabra.size() > 32)
            return false;
        bool con_parametro = false;
        qint64 parametro = 0;
        const bool negativo = pos_ < d_.size() && d_[pos_] == '-';
        if (negativo)
            ++pos_;
        const qsizetype inicio_digitos = pos_;
        while (pos_ < d_.size() && d_[pos_] >= '0' && d_[pos_] <= '9') {
            parametro = parametro * 10 + (d_[pos_] - '0');
            if (pos_ - inicio_digitos >= 10)
                return false;
            ++pos_;
        }
        con_parametro = pos_ > inicio_digitos;
        if (negativo && !con_parametro)
            return false;
        if (negativo)
            parametro = -parametro;
        if (pos_ < d_.size() && d_[pos_] == ' ')
            ++pos_; // the delimiter belongs to the control word
        return palabra_control(palabra, con_parametro, parametro, primera);
    }

    bool simbolo(char c) {
        ++pos_;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            return caracter(char16_t(c));
        case '\'': {
            if (pos_ + 2 > d_.size())
                return false;
            const int alto = plataforma::valor_hex(d_[pos_]);
            const int bajo = plataforma::valor_hex(d_[pos_ + 1]);
            if (alto < 0 || bajo < 0)
                return false;
            pos_ += 2;
            const uchar b = uchar(alto * 16 + bajo);
            if (b >= 0x80 && pagina_ != 1252)
                return false; // a code page this reader does not know
            return caracter(b < 0x80 ? char16_t(b) : desde_pagina(b));
        }
        case '~':
            return caracter(0x00A0);
        case '_':
            return caracter(0x2011);
        case '*':
            estado_.destino = destino_rtf::ignorado;
            return true;
        case '\r':
        case '\n':
            return caracter(u'\n');
        default:
            return true; // optional hyphen, index entries and the like: nothing to show
        }
    }

    bool palabra_control(QByteArrayView palabra, bool con_parametro, qint64 parametro, bool primera) {
        saltar_ = 0; // a control word ends the stand-in characters of a \u
        if (primera) {
            if (palabra == "fonttbl") {
                estado_.destino = destino_rtf::fuentes;
                return true;
            }
            if (palabra == "colortbl") {
                estado_.destino = destino_rtf::colores;
                color_vacio_ = true;
                return true;
            }
            if (es_destino_ignorado(palabra)) {
                estado_.destino = destino_rtf::ignorado;
                return true;
            }
        }
        if (palabra == "bin") {
            // Binary data: skipped unread, whatever its bytes are.
            if (parametro < 0 || pos_ + parametro > d_.size())
                return false;
            pos_ += parametro;
            return true;
        }
        if (estado_.destino == destino_rtf::ignorado)
            return true;
        if (estado_.destino == destino_rtf::colores) {
            if (parametro < 0 || parametro > 255)
                return false;
            if (palabra == "red") {
                rojo_ = int(parametro);
                color_vacio_ = false;
            } else if (palabra == "green") {
                verde_ = int(parametro);
                color_vacio_ = false;
            } else if (palabra == "blue") {
                azul_ = int(parametro);
                color_vacio_ = false;
            }
            return true;
        }
        if (estado_.destino == destino_rtf::fuentes) {
            if (palabra == "f") {
                if (!nombre_fuente_.trimmed().isEmpty())
                    guardar_fuente();
                numero_fuente_ = int(parametro);
            } else if (palabra == "u") {
                return unicode(parametro);
            }
            return true;
        }

        if (palabra == "par" || palabra == "line")
            return caracter(u'\n');
        if (palabra == "tab")
            return caracter(u'\t');
        if (palabra == "u")
            return unicode(parametro);
        if (palabra == "uc") {
            if (parametro < 0 || parametro > 16)
                return false;
            estado_.saltar_tras_unicode = int(parametro);
        } else if (palabra == "b") {
            estado_.negrita = !con_parametro || parametro != 0;
        } else if (palabra == "cf") {
            if (parametro < 0 || parametro > 65535)
                return false;
            estado_.color = int(parametro);
        } else if (palabra == "f") {
            estado_.fuente = int(parametro);
        } else if (palabra == "fs") {
            if (parametro <= 0 || parametro > 3276)
                return false;
            estado_.medio_puntos = int(parametro);
            medio_puntos_ = estado_.medio_puntos;
        } else if (palabra == "plain") {
            estado_.negrita = false;
            estado_.color = 0;
            estado_.fuente = -1;
            estado_.medio_puntos = 24;
        } else if (palabra == "deff") {
            fuente_por_defecto_ = int(parametro);
        } else if (palabra == "ansicpg") {
            pagina_ = int(parametro);
        } else if (palabra == "mac" || palabra == "pc" || palabra == "pca") {
            pagina_ = 0;
        } else if (const char16_t c = caracter_de_palabra(palabra)) {
            return caracter(c);
        }
        return true;
    }

    bool unicode(qint64 n) {
        if (n < -32768 || n > 65535)
            return false;
        if (n < 0)
            n += 65536;
        const bool r = caracter(char16_t(n));
        saltar_ = estado_.saltar_tras_unicode; // the stand-in characters for readers without \u
        return r;
    }

    void guardar_fuente() {
        QString nombre = nombre_fuente_.trimmed();
        if (nombre.endsWith(u';'))
            nombre.chop(1);
        fuentes_.insert(numero_fuente_, nombre.trimmed());
        nombre_fuente_.clear();
    }

    enum class lectura_llana { nada, leido, fallo };

    // A run of printable ASCII in the document's text, taken at once; nada when the byte at pos_ does not
    // start one or the reader is not in the document's text.
    lectura_llana texto_llano() {
        if (estado_.destino != destino_rtf::texto || saltar_ > 0)
            return lectura_llana::nada;
        qsizetype fin = pos_;
        while (fin < d_.size() && d_[fin] >= 0x20 && d_[fin] < 0x7F && d_[fin] != '\\' && d_[fin] != '{' &&
               d_[fin] != '}')
            ++fin;
        if (fin == pos_)
            return lectura_llana::nada;
        QRgb color;
        if (!estilo_texto(color))
            return lectura_llana::fallo;
        doc_.anadir(QString::fromLatin1(d_.constData() + pos_, fin - pos_), color, estado_.negrita);
        pos_ = fin;
        return lectura_llana::leido;
    }

    // The colour of the text about to be added; checks the colour and, for the first character, the font.
    bool estilo_texto(QRgb& color) {
        // Colour 0 without a table is the automatic colour: black.
        color = qRgb(0, 0, 0);
        if (estado_.color < colores_.size())
            color = colores_[estado_.color];
        else if (estado_.color > 0)
            return false;
        if (!fuente_vista_) {
            const int f = estado_.fuente < 0 ? fuente_por_defecto_ : estado_.fuente;
            if (!fuentes_.isEmpty() && !fuentes_.contains(f))
                return false;
            doc_.fuente = fuentes_.value(f);
            doc_.tamano = estado_.medio_puntos / 2.0;
            fuente_vista_ = true;
        }
        return true;
    }

    // `literal`: written as itself, so a ";" ends a table entry (an escaped one is part of a name).
    bool caracter(char16_t c, bool literal = false) {
        if (saltar_ > 0) {
            --saltar_;
            return true;
        }
        switch (estado_.destino) {
        case destino_rtf::ignorado:
            return true;
        case destino_rtf::fuentes:
            if (c == u';' && literal)
                guardar_fuente();
            else
                nombre_fuente_.append(QChar(c));
            return true;
        case destino_rtf::colores:
            if (c == u';' && literal) {
                colores_.append(color_vacio_ ? qRgb(0, 0, 0) : qRgb(rojo_, verde_, azul_));
                rojo_ = verde_ = azul_ = 0;
                color_vacio_ = true;
            }
            return true;
        case destino_rtf::texto:
            break;
        }
        QRgb color;
        if (!estilo_texto(color))
            return false;
        const QChar qc(c);
        doc_.anadir(QStringView(&qc, 1), color, estado_.negrita);
        return true;
    }

    const QByteArray& d_;
    documento_rtf& doc_;
    qsizetype pos_ = 0;
    QVector<estado_grupo> pila_;
    estado_grupo estado_;
    bool primera_de_grupo_ = false;
    int saltar_ = 0;
    int pagina_ = 1252;
    int fuente_por_defecto_ = 0;
    int medio_puntos_ = 24;
    QHash<int, QString> fuentes_;
    int numero_fuente_ = 0;
    QString nombre_fuente_;
    QVector<QRgb> colores_;
    int rojo_ = 0, verde_ = 0, azul_ = 0;
    bool color_vacio_ = true;
    bool fuente_vista_ = false;
};

} // namespace

bool leer_rtf(const QByteArray& datos, documento_rtf& documento) {
    documento_rtf leido;
    if (!lector(datos, leido).leer())
        return false;
    documento = std::move(leido);
    return true;
}

} // namespace editor
