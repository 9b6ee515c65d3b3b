// Native paths, the drive-C mapping and the case-insensitive lookup that stands in for Windows' file system.
#include "rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace plataforma {

QString con_separador(const QString& carpeta) {
    if (carpeta.isEmpty() || carpeta.endsWith(separador))
        return carpeta;
    return carpeta + separador;
}

QString carpeta_programa() {
    return con_separador(QCoreApplication::applicationDirPath());
}

QString unidad_c() {
    const QByteArray propia = qgetenv("NORVESSA_UNIDAD_C");
    if (!propia.isEmpty())
        return con_separador(QDir::cleanPath(QString::fromLocal8Bit(propia)));
    return con_separador(QDir::homePath() + QStringLiteral("/.local/share/norvessa/C"));
}

// Only drive C maps, to unidad_c(); any other letter gives an empty path with *lista false. A path
// without a drive letter is returned unchanged. For example, "c:\Datos\x.txt" becomes unidad_c() +
// "Datos", a separator and "x.txt".
QString ruta_nativa(const QString& ruta_windows, bool* lista) {
    if (lista)
        *lista = true;
    static const QRegularExpression unidad(QStringLiteral("^([A-Za-z]):(.*)$"));
    const QRegularExpressionMatch m = unidad.match(ruta_windows);
    if (!m.hasMatch())
        return ruta_windows;
    if (m.captured(1).toUpper() != QLatin1String("C")) {
        if (lista)
            *lista = false;
        return QString();
    }
    QString resto = m.captured(2);
    resto.replace(QLatin1Char('\\'), separador);
    // unidad_c() already ends with a separator, so leading ones are dropped here to avoid doubling
    // it.
    while (resto.startsWith(separador))
        resto.remove(0, 1);
    return unidad_c() + resto;
}

QString ruta_windows(const QString& ruta) {
    const QString c = unidad_c();
    // The separator is added before comparing so the root of C without its trailing separator
    // still matches; its empty rest then gives "C:\".
    if (!con_separador(ruta).startsWith(c))
        return ruta;
    QString resto = ruta.mid(c.size());
    // A backslash inside a native name would read as a separator on the way back, so such a path
    // stays native.
    if (resto.contains(QLatin1Char('\\')))
        return ruta;
    resto.replace(separador, QLatin1Char('\\'));
    return QStringLiteral("C:\\") + resto;
}

// Names that could leave the folder are refused. The name as written wins when it exists;
// otherwise the first entry in name order that matches without regard to case is returned. Folder
// and name are joined directly, so carpeta must end with a separator or be empty, which searches
// the current directory.
QString buscar_en_carpeta(const QString& carpeta, const QString& nombre, clase_entrada clase) {
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..") ||
        nombre.contains(separador) || nombre.contains(QLatin1Char('\\')))
        return QString();
    const auto admitida = [clase](const QString& ruta) {
        const QFileInfo info(ruta);
        // A file must be a regular file; any other kind counts when it exists, and a symbolic link
        // counts even when its target is missing.
        return clase == clase_entrada::fichero ? info.isFile() : info.exists() || info.isSymLink();
    };
    if (admitida(carpeta + nombre))
        return carpeta + nombre;
    const QString buscado = nombre.toUpper();
    const QStringList entradas =
        QDir(carpeta.isEmpty() ? QStringLiteral(".") : carpeta)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entradas) {
        if (e.toUpper() == buscado && admitida(carpeta + e))
            return carpeta + e;
    }
    return QString();
}

QString buscar_fichero(const QString& carpeta, const QString& nombre) {
    // The lookup takes the last component of carpeta + nombre, as written: with no separator at the end of
    // carpeta that component is not nombre, and the file never counts as existing.
    const QString completa = carpeta + nombre;
    const QString buscado = nombre_de(completa);
    if (buscado.toUpper() != nombre.toUpper())
        return QString();
    return buscar_en_carpeta(carpeta_de(completa), buscado, clase_entrada::fichero);
}

QString abreviar_ruta(const QString& ruta, int desde, int cola) {
    // A path shorter than desde is kept. A longer one keeps its first 3 and last cola characters:
    // with cola 20, any longer path becomes 26 characters.
    if (ruta.size() < desde)
        return ruta;
    return ruta.left(3) + QStringLiteral("...") + ruta.right(cola);
}

QString carpeta_de(const QString& ruta) {
    const int i = ruta.lastIndexOf(separador);
    // The folder keeps its trailing separator. With no separator the folder is empty and the whole
    // string is the name.
    return i < 0 ? QString() : ruta.left(i + 1);
}

QString nombre_de(const QString& ruta) {
    const int i = ruta.lastIndexOf(separador);
    return i < 0 ? ruta : ruta.mid(i + 1);
}

bool existe_fichero(const QString& ruta_completa) {
    return !buscar_fichero(carpeta_de(ruta_completa), nombre_de(ruta_completa)).isEmpty();
}

QString resolver_ruta(const QString& ruta) {
    if (ruta.isEmpty())
        return ruta;
    const bool absoluta = ruta.startsWith(separador);
    const QStringList partes = ruta.split(separador, Qt::SkipEmptyParts);
    QString actual = absoluta ? QString(separador) : QString();
    // Each component takes the spelling found on disk. A component that is not found stays as
    // written, and the walk goes on from it.
    for (int i = 0; i < partes.size(); ++i) {
        const QString& p = partes[i];
        const QString encontrada = buscar_en_carpeta(con_separador(actual), p, clase_entrada::cualquiera);
        const QString elegido = encontrada.isEmpty() ? p : nombre_de(encontrada);
        actual = con_separador(actual) + elegido;
        if (actual.startsWith(QLatin1String("//")))
            actual.remove(0, 1);
    }
    if (ruta.endsWith(separador) && !actual.endsWith(separador))
        actual += separador;
    return actual;
}

QString clave_fichero(const QString& ruta) {
    const QString resuelta = resolver_ruta(ruta);
    const QString canonica = QFileInfo(resuelta).canonicalFilePath();
    // The canonical path exists only for an existing entry. Otherwise the cleaned resolved path
    // serves, so two spellings of a missing file still give one key.
    return canonica.isEmpty() ? QDir::cleanPath(resuelta) : canonica;
}

bool es_nombre_simple(const QString& nombre) {
    if (nombre.trimmed().isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return false;
    for (const QChar c : nombre) {
        // Characters below 0x20 and 0x7f are refused, as are separators and backslashes.
        if (c == separador || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

} // namespace plataforma
