// The registry stand-in: REGEDIT4 text, keys in brackets, "name"="text" and "name"=dword:hex lines.
#include "registro.h"

#include "rutas.h"

#include "errores.h"
#include "fallos.h"
#include "texto.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

namespace plataforma {

namespace {

struct Valor {
    QString nombre;
    ValorRegistro valor;
};
struct Clave {
    QString ruta; // "HKEY_LOCAL_MACHINE\SOFTWARE\..."
    QList<Valor> valores;
};

QString escapar(const QString& texto) {
    QString r = texto;
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    r.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return r;
}

// Reads a quoted string starting at `pos` (on the opening quote); leaves `pos` after the closing quote.
std::optional<QString> leer_entrecomillado(const QString& linea, int& pos) {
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

QList<Clave> leer_fichero() {
    QList<Clave> claves;
    QFile f(fichero_registro());
    if (!f.open(QIODevice::ReadOnly))
        return claves;
    const QStringList lineas = partir_lineas(decodificar(f.readAll()));
    for (const QString& bruta : lineas) {
        const QString linea = bruta.trimmed();
        if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
            claves.append({linea.mid(1, linea.size() - 2), {}});
            continue;
        }
        if (claves.isEmpty() || !linea.startsWith(QLatin1Char('"')))
            continue;
        int pos = 0;
        const auto nombre = leer_entrecomillado(linea, pos);
        if (!nombre || pos >= linea.size() || linea[pos] != QLatin1Char('='))
            continue;
        ++pos;
        ValorRegistro v;
        if (linea.mid(pos).startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            bool ok = false;
            v.tipo = ValorRegistro::numero;
            v.dword = linea.mid(pos + 6).toUInt(&ok, 16);
            if (!ok)
                continue;
        } else {
            const auto texto = leer_entrecomillado(linea, pos);
            if (!texto)
                continue;
            v.cadena = *texto;
        }
        claves.last().valores.append({*nombre, v});
    }
    return claves;
}

QString ruta_clave(RaizRegistro raiz, const QString& clave) {
    QString c = clave;
    while (c.endsWith(QLatin1Char('\\')))
        c.chop(1);
    return c.isEmpty() ? nombre_raiz(raiz) : nombre_raiz(raiz) + QLatin1Char('\\') + c;
}

} // namespace

QString nombre_raiz(RaizRegistro raiz) {
    switch (raiz) {
    case RaizRegistro::clases:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RaizRegistro::usuario:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RaizRegistro::maquina:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

QString fichero_registro() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/norvessa/registro.reg");
}

std::optional<ValorRegistro> leer_valor_registro(RaizRegistro raiz, const QString& clave,
                                                 const QString& nombre) {
    const QString buscada = ruta_clave(raiz, clave);
    for (const Clave& c : leer_fichero()) {
        if (c.ruta.compare(buscada, Qt::CaseInsensitive) != 0)
            continue;
        for (const Valor& v : c.valores)
            if (v.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                return v.valor;
    }
    return std::nullopt;
}

bool escribir_valor_registro(RaizRegistro raiz, const QString& clave, const QString& nombre,
                             const ValorRegistro& valor) {
    const QString ruta = fichero_registro();
    if (fallo_inyectado(Operacion::escribir, ruta) != 0)
        return false;
    QList<Clave> claves = leer_fichero();
    const QString buscada = ruta_clave(raiz, clave);
    Clave* destino = nullptr;
    for (Clave& c : claves)
        if (c.ruta.compare(buscada, Qt::CaseInsensitive) == 0)
            destino = &c;
    if (!destino) {
        claves.append({buscada, {}});
        destino = &claves.last();
    }
    bool puesto = false;
    for (Valor& v : destino->valores) {
        if (v.nombre.compare(nombre, Qt::CaseInsensitive) == 0) {
            v.valor = valor;
            puesto = true;
        }
    }
    if (!puesto)
        destino->valores.append({nombre, valor});

    QString texto = QStringLiteral("REGEDIT4\r\n");
    for (const Clave& c : claves) {
        texto += QStringLiteral("\r\n[%1]\r\n").arg(c.ruta);
        for (const Valor& v : c.valores) {
            texto += QLatin1Char('"') + escapar(v.nombre) + QLatin1String("\"=");
            if (v.valor.tipo == ValorRegistro::numero)
                texto += QStringLiteral("dword:%1").arg(v.valor.dword, 8, 16, QLatin1Char('0'));
            else
                texto += QLatin1Char('"') + escapar(v.valor.cadena) + QLatin1Char('"');
            texto += QLatin1String("\r\n");
        }
    }
    if (!QDir().mkpath(carpeta_de(ruta)))
        return false;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(texto.toUtf8());
    return f.commit();
}

} // namespace plataforma
