// The registry stand-in: REGEDIT4 text, keys in brackets, "name"="text" and "name"=dword:hex lines; a write
// changes only the lines of its own value, and the file keeps the encoding it was read in.
#include "registro.h"

#include "rutas.h"

#include "errores.h"
#include "escritura.h"
#include "texto.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>

namespace plataforma {

namespace {

// One key line or one value of the file. A hex value continued with "\" at the end of its lines spans
// several lines.
struct entrada_registro {
    qsizetype desde = 0;
    qsizetype hasta = 0; // the last line, included
    bool es_clave = false;
    QString clave;  // the key itself, or the key of the section a value stands in ("" before any key)
    QString nombre; // of a value; "" for the default value "@"
    std::optional<valor_registro> valor; // nothing for a kind the kit does not use (binary, deletion...)
};

// How the file is stored: as the kit's text files are, or in UTF-16 when it starts with a byte-order mark, as
// the system's registry editor exports it.
struct forma_registro {
    enum class utf16 { no, little_endian, big_endian } utf16 = utf16::no;
    formato_texto formato; // its line end in either case; the rest when not UTF-16
};

// The file as the user left it: its lines, how it was written, and where its keys and values lie.
struct contenido_registro {
    QStringList lineas;
    forma_registro forma;
    QList<entrada_registro> entradas;
};

QString decodificar_registro(const QByteArray& datos, forma_registro& forma) {
    QString texto;
    if (datos.startsWith("\xFF\xFE") || datos.startsWith("\xFE\xFF")) {
        const bool le = datos[0] == '\xFF';
        forma.utf16 = le ? forma_registro::utf16::little_endian : forma_registro::utf16::big_endian;
        QStringDecoder decodificador(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                     QStringDecoder::Flag::Stateless |
                                         QStringDecoder::Flag::ConvertInitialBom);
        texto = decodificador(datos.mid(2));
        forma.formato.fin_linea = primer_fin_linea(texto.toUtf8());
    } else {
        texto = decodificar(datos, &forma.formato);
    }
    return texto;
}

QByteArray codificar_registro(const QString& texto, forma_registro& forma) {
    if (forma.utf16 != forma_registro::utf16::no) {
        QStringEncoder codificador(forma.utf16 == forma_registro::utf16::little_endian
                                       ? QStringEncoder::Utf16LE
                                       : QStringEncoder::Utf16BE,
                                   QStringEncoder::Flag::WriteBom);
        return codificador(texto);
    }
    // Windows-1252 bytes that happen to be valid UTF-8 (once a write has replaced the only ones that were
    // not) would be read as UTF-8 the next time, and other values would change: such a text goes in UTF-8.
    return codificar_sin_perdida(texto, forma.formato);
}

// A key, name or string value the file cannot hold: a line break would split its line, and the other
// control characters would not come back as written.
bool tiene_control(const QString& texto) {
    for (const QChar c : texto)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

QString escapar(const QString& texto) {
    QString r = texto;
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    r.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return r;
}

// Reads a quoted string starting at `pos` (on the opening quote); leaves `pos` after the closing quote.
std::optional<QString> leer_entrecomillado(const QString& linea, qsizetype& pos) {
    if (pos >= linea.size() || linea[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString r;
    for (++pos; pos < linea.size(); ++pos) {
        const QChar c = linea[pos];
        if (c == QLatin1Char('\\') && pos + 1 < linea.size()) {
            r += linea[++pos];
        } else if (c == QLatin1Char('"')) {
            ++pos;
            return r;
        } else {
            r += c;
        }
    }
    return std::nullopt;
}

void saltar_blancos(const QString& linea, qsizetype& pos) {
    while (pos < linea.size() && linea[pos].isSpace())
        ++pos;
}

// A key as written in brackets or asked for: without trailing separators.
QString sin_separador_final(QString clave) {
    while (clave.endsWith(QLatin1Char('\\')))
        clave.chop(1);
    return clave;
}

// A value line: its name, its value when it is a string or a 32-bit number, and whether it holds hex data
// ("hex:" or "hex(n):"), the one kind that continues on the next line. False for any other line.
bool leer_linea_valor(const QString& linea, QString& nombre, std::optional<valor_registro>& valor,
                      bool& hex) {
    qsizetype pos = 0;
    if (linea.startsWith(QLatin1Char('@'))) {
        nombre.clear();
        pos = 1;
    } else {
        const auto n = leer_entrecomillado(linea, pos);
        if (!n)
            return false;
        nombre = *n;
    }
    saltar_blancos(linea, pos);
    if (pos >= linea.size() || linea[pos] != QLatin1Char('='))
        return false;
    ++pos;
    saltar_blancos(linea, pos);
    valor.reset();
    static const QRegularExpression tipo_hex(QStringLiteral("hex(\\([0-9a-f]+\\))?:"),
                                             QRegularExpression::CaseInsensitiveOption);
    constexpr auto en_pos = QRegularExpression::AnchorAtOffsetMatchOption;
    hex = tipo_hex.match(linea, pos, QRegularExpression::NormalMatch, en_pos).hasMatch();
    if (linea.mid(pos).startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        const quint32 numero = linea.mid(pos + 6).trimmed().toUInt(&ok, 16);
        if (ok)
            valor = valor_registro{valor_registro::numero, {}, numero};
    } else if (const auto texto = leer_entrecomillado(linea, pos)) {
        valor = valor_registro{valor_registro::texto, *texto, 0};
    }
    return true;
}

// A line that goes on with a hex value: hex digits, commas and blanks, and a "\" at its end when it goes on
// too. A value cut after its "\" ends before a line of any other kind, such as a value or a key.
bool es_linea_hex(const QString& linea) {
    static const QRegularExpression datos(QStringLiteral("^[0-9a-fA-F,\\s]*\\\\?$"));
    const QString l = linea.trimmed();
    return !l.isEmpty() && datos.match(l).hasMatch();
}

contenido_registro leer_fichero() {
    contenido_registro fichero;
    QFile f(fichero_registro());
    if (!f.open(QIODevice::ReadOnly))
        return fichero;
    fichero.lineas = partir_lineas(decodificar_registro(f.readAll(), fichero.forma));
    QString clave;
    for (qsizetype i = 0; i < fichero.lineas.size(); ++i) {
        const QString linea = fichero.lineas[i].trimmed();
        entrada_registro e;
        e.desde = i;
        bool hex = false;
        if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
            clave = sin_separador_final(linea.mid(1, linea.size() - 2));
            e.es_clave = true;
        } else if (!leer_linea_valor(linea, e.nombre, e.valor, hex)) {
            continue;
        }
        while (hex && i + 1 < fichero.lineas.size() &&
               fichero.lineas[i].trimmed().endsWith(QLatin1Char('\\')) && es_linea_hex(fichero.lineas[i + 1]))
            ++i;
        e.hasta = i;
        e.clave = clave;
        fichero.entradas.append(e);
    }
    return fichero;
}

QString ruta_clave(raiz_registro raiz, const QString& clave) {
    const QString c = sin_separador_final(clave);
    return c.isEmpty() ? nombre_raiz(raiz) : nombre_raiz(raiz) + QLatin1Char('\\') + c;
}

bool misma_clave(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString linea_valor(const QString& nombre, const valor_registro& valor) {
    QString linea = nombre.isEmpty() ? QStringLiteral("@=") : QLatin1Char('"') + escapar(nombre) + "\"=";
    if (valor.tipo == valor_registro::numero)
        return linea + QStringLiteral("dword:%1").arg(valor.dword, 8, 16, QLatin1Char('0'));
    return linea + QLatin1Char('"') + escapar(valor.cadena) + QLatin1Char('"');
}

} // namespace

QString nombre_raiz(raiz_registro raiz) {
    switch (raiz) {
    case raiz_registro::clases:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case raiz_registro::usuario:
        return QStringLiteral("HKEY_CURRENT_USER");
    case raiz_registro::maquina:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

QString fichero_registro() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/norvessa/registro.reg");
}

std::optional<valor_registro> leer_valor_registro(raiz_registro raiz, const QString& clave,
                                                  const QString& nombre) {
    // As when such a file is imported: every section of the key counts, and the last value of a name holds.
    const QString buscada = ruta_clave(raiz, clave);
    std::optional<valor_registro> valor;
    for (const entrada_registro& e : leer_fichero().entradas)
        if (!e.es_clave && misma_clave(e.clave, buscada) && misma_clave(e.nombre, nombre))
            valor = e.valor;
    return valor;
}

bool escribir_valor_registro(raiz_registro raiz, const QString& clave, const QString& nombre,
                             const valor_registro& valor, int* numero_error) {
    if (tiene_control(clave) || tiene_control(nombre) ||
        (valor.tipo == valor_registro::texto && tiene_control(valor.cadena))) {
        if (numero_error)
            *numero_error = error_argumento;
        return false;
    }
    contenido_registro fichero = leer_fichero();
    const QString buscada = ruta_clave(raiz, clave);
    const QString nueva = linea_valor(nombre, valor);
    QStringList& lineas = fichero.lineas;
    // Every line that sets this value takes the new one; the rest of the file stays as it is.
    bool puesto = false;
    qsizetype fin_de_clave = -1;
    for (qsizetype k = fichero.entradas.size() - 1; k >= 0; --k) {
        const entrada_registro& e = fichero.entradas[k];
        if (!misma_clave(e.clave, buscada))
            continue;
        if (fin_de_clave < 0)
            fin_de_clave = e.hasta;
        if (e.es_clave || !misma_clave(e.nombre, nombre))
            continue;
        lineas.remove(e.desde, e.hasta - e.desde + 1);
        lineas.insert(e.desde, nueva);
        puesto = true;
    }
    if (!puesto && fin_de_clave >= 0) {
        lineas.insert(fin_de_clave + 1, nueva);
    } else if (!puesto) {
        if (lineas.isEmpty())
            lineas.append(QStringLiteral("REGEDIT4"));
        lineas << QString() << QLatin1Char('[') + buscada + QLatin1Char(']') << nueva;
    }

    QString texto;
    for (const QString& l : lineas)
        texto += l + QString::fromLatin1(fichero.forma.formato.fin_linea);
    const QString ruta = fichero_registro();
    errno = 0;
    int error = 0;
    if (!QDir().mkpath(carpeta_de(ruta)))
        error = errno != 0 ? numero_error_errno(errno) : error_ruta;
    if (error == 0)
        error = escribir_fichero_entero(ruta, codificar_registro(texto, fichero.forma));
    if (numero_error)
        *numero_error = error;
    return error == 0;
}

} // namespace plataforma
