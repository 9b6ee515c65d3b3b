// Reading the install lists: a record per line, the fields by the kit's list-input rules.
#include "listas.h"

#include "rutas.h"
#include "texto.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace instalacion {

std::optional<QStringList> leer_lista(const QString& carpeta, const QString& nombre) {
    const QString ruta = plataforma::buscar_fichero(carpeta, nombre);
    if (ruta.isEmpty())
        return std::nullopt;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return plataforma::partir_lineas(plataforma::decodificar(f.readAll()));
}

namespace {
QString campo(const QStringList& campos, int i) {
    return i < campos.size() ? campos[i].trimmed() : QString();
}
} // namespace

copia_fichero registro_copia(const QString& linea) {
    const QStringList c = plataforma::campos_lista(linea);
    copia_fichero r;
    r.origen = campo(c, 0);
    r.destino = campo(c, 1);
    r.nombre_fichero = campo(c, 2);
    const QString tamano = campo(c, 3);
    bool ok = false;
    const qint64 kb = tamano.toLongLong(&ok);
    r.tamano_kb = ok && kb > 0 ? kb : 0;
    // A whole number too long for 64 bits is above the limit as well.
    static const QRegularExpression entero(QStringLiteral("^\\+?[0-9]+$"));
    r.tamano_valido = ok ? kb <= tamano_maximo_kb : !entero.match(tamano).hasMatch();
    if (!r.tamano_valido)
        r.tamano_kb = 0;
    return r;
}

QList<copia_fichero> registros_copia(const QStringList& lineas) {
    QList<copia_fichero> r;
    for (int i = 1; i < lineas.size(); ++i)
        r.append(registro_copia(lineas[i]));
    return r;
}

bool tamanos_validos(const QList<copia_fichero>& registros) {
    return std::all_of(registros.begin(), registros.end(),
                       [](const copia_fichero& r) { return r.tamano_valido; });
}

acceso_directo registro_acceso(const QString& linea) {
    const QStringList c = plataforma::campos_lista(linea);
    return {campo(c, 0), campo(c, 1), campo(c, 2), campo(c, 3), campo(c, 4)};
}

QString separadores_nativos(const QString& texto) {
    QString r = texto;
    r.replace(QLatin1Char('\\'), plataforma::separador);
    return r;
}

bool es_relativa_segura(const QString& texto) {
    const QString t = separadores_nativos(texto.trimmed());
    static const QRegularExpression unidad(QStringLiteral("^[A-Za-z]:"));
    if (t.startsWith(plataforma::separador) || unidad.match(t).hasMatch())
        return false;
    for (const QString& nivel : t.split(plataforma::separador))
        if (nivel.trimmed() == QLatin1String(".."))
            return false;
    return true;
}

namespace {
// A relative folder of a folder list: at least one level, none of them "." or "..". A "." would make the
// folder above it (the drive's root, or a level already named) count as a folder of the list, and is no
// folder that can be made.
bool niveles_de_lista_validos(const QString& relativa) {
    bool algun_nivel = false;
    for (const QString& nivel : separadores_nativos(relativa).split(plataforma::separador)) {
        if (nivel.trimmed() == QLatin1String("..") || nivel.trimmed() == QLatin1String("."))
            return false;
        if (!nivel.trimmed().isEmpty())
            algun_nivel = true;
    }
    return algun_nivel && es_relativa_segura(relativa);
}
} // namespace

QString carpeta_sistema(const QString& linea) {
    const QString t = linea.trimmed();
    if (t.size() <= 3 || t.left(3).toUpper() != QLatin1String("C:\\") || !niveles_de_lista_validos(t.mid(3)))
        return QString();
    return plataforma::con_separador(plataforma::ruta_nativa(t));
}

QString carpeta_de_instalacion(const QString& linea, const QString& instalacion) {
    const QString t = linea.trimmed();
    if (t.size() <= 1 || instalacion.isEmpty() || !niveles_de_lista_validos(t))
        return QString();
    return plataforma::con_separador(instalacion + separadores_nativos(t));
}

QList<double> porcentajes(const QList<qint64>& tamanos) {
    // Added as reals: exact up to 2^53 KB, and no count of records makes the sum overflow.
    double total = 0;
    for (qint64 t : tamanos)
        total += static_cast<double>(t);
    QList<double> r;
    for (qint64 t : tamanos) {
        const double parte =
            total > 0 ? static_cast<double>(t * 50) / total : 50.0 / static_cast<double>(tamanos.size());
        r.append(std::floor(std::fabs(parte * 1000000.0)) / 1000000.0);
    }
    return r;
}

} // namespace instalacion
