// The registry stand-in: REGEDIT4 text, keys in brackets, "name"="text" and "name"=dword:hex lines; a write
// changes only the lines of its own value.
#include "registro.h"

#include "rutas.h"

#include "errores.h"
#include "escritura.h"
#include "texto.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStandardPaths>
#include <cerrno>

namespace plataforma {

namespace {

// One key line or one value of the file. A value continued with "\" at the end of its lines (hex data)
// spans several lines.
struct entrada_registro {
    qsizetype desde = 0;
    qsizetype hasta = 0; // the last line, included
    bool es_clave = false;
    QString clave;  // the key itself, or the key of the section a value stands in ("" before any key)
    QString nombre; // of a value; "" for the default value "@"
    std::optional<valor_registro> valor; // nothing for a kind the kit does not use (binary, deletion...)
};

// The file as the user left it: its lines, how it was written, and where its keys and values lie.
struct contenido_registro {
    QStringList lineas;
    formato_texto formato;
    QList<entrada_registro> entradas;
};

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

// A value line: its name, and its value when it is a string or a 32-bit number. False for any other line.
bool leer_linea_valor(const QString& linea, QString& nombre, std::optional<valor_registro>& valor) {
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

contenido_registro leer_fichero() {
    contenido_registro fichero;
    QFile f(fichero_registro());
    if (!f.open(QIODevice::ReadOnly))
        return fichero;
    fichero.lineas = partir_lineas(decodificar(f.readAll(), &fichero.formato));
    QString clave;
    for (qsizetype i = 0; i < fichero.lineas.size(); ++i) {
        const QString linea = fichero.lineas[i].trimmed();
        entrada_registro e;
        e.desde = i;
        if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
            clave = sin_separador_final(linea.mid(1, linea.size() - 2));
            e.es_clave = true;
        } else if (!leer_linea_valor(linea, e.nombre, e.valor)) {
            continue;
        }
        while (i + 1 < fichero.lineas.size() && fichero.lineas[i].trimmed().endsWith(QLatin1Char('\\')))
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
    const QString fin = QString::fromLatin1(fichero.formato.fin_linea);
    for (const QString& l : lineas)
        texto += l + fin;
    const QString ruta = fichero_registro();
    errno = 0;
    int error = 0;
    if (!QDir().mkpath(carpeta_de(ruta)))
        error = errno != 0 ? numero_error_errno(errno) : error_ruta;
    if (error == 0)
        error = escribir_fichero_entero(ruta, codificar_sin_perdida(texto, fichero.formato));
    if (numero_error)
        *numero_error = error;
    return error == 0;
}

} // namespace plataforma
