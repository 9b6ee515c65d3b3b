// File and folder operations with checked results; tests stage their failures through the platform layer.
#include "ficheros.h"

#include "errores.h"
#include "escritura.h"
#include "fallos.h"
#include "rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace instalacion {

using plataforma::operacion_sistema;

namespace {

QString sin_separador_final(QString ruta) {
    while (ruta.size() > 1 && ruta.endsWith(plataforma::separador))
        ruta.chop(1);
    return ruta;
}

bool es_carpeta_real(const QString& ruta) {
    const QFileInfo info(ruta);
    return info.isDir() && !info.isSymLink();
}

} // namespace

namespace {

// The entry of the on-disk folder `dentro` (with its trailing separator) named `nombre`, found as the kit
// finds every name: the exact name first, else the first name that matches upper-cased.
QString entrada_en(const QString& dentro, const QString& nombre) {
    if (plataforma::es_nombre_simple(nombre))
        return plataforma::buscar_en_carpeta(dentro, nombre, plataforma::clase_entrada::cualquiera);
    return QString();
}

// Where the link `enlace` leads, every link on the way followed; empty when that cannot be known for any
// reason (dangling, a loop, a real path longer than the system takes, a folder that may not be searched), as
// such a link can lead anywhere.
QString destino_de_enlace(const QString& enlace) {
    if (plataforma::fallo_inyectado(operacion_sistema::resolver_enlace, enlace) != 0)
        return QString();
    char* real = ::realpath(QFile::encodeName(enlace).constData(), nullptr);
    if (!real)
        return QString();
    const QString r = QFile::decodeName(real);
    std::free(real);
    return r;
}

} // namespace

QString buscar_entrada(const QString& carpeta, const QString& nombre) {
    // The folder too is found as the copy finds it, whatever its spelling in a list.
    return entrada_en(plataforma::con_separador(plataforma::resolver_ruta(carpeta)), nombre);
}

int copiar_fichero(const QString& origen, const QString& destino_pedido) {
    const QString destino = plataforma::resolver_ruta(destino_pedido);
    if (const int e = plataforma::fallo_inyectado(operacion_sistema::copiar, destino))
        return e;
    const QFileInfo info(origen);
    if (!info.isFile())
        return info.exists() ? plataforma::error_acceso : plataforma::error_no_encontrado;
    if (QFileInfo(destino).isDir())
        return plataforma::error_acceso;
    if (QFileInfo::exists(destino) && plataforma::clave_fichero(origen) == plataforma::clave_fichero(destino))
        return 0;

    QFile entrada(origen);
    errno = 0;
    if (!entrada.open(QIODevice::ReadOnly))
        return plataforma::numero_error_fichero(entrada, origen);
    struct stat fuente;
    errno = 0;
    if (::fstat(entrada.handle(), &fuente) != 0)
        return plataforma::numero_error_errno(errno);
    // A link at the destination gives way to the copy: written through, it could change a file anywhere.
    // The copy takes the source's permission bits (a program's run bit among them) and modification time.
    plataforma::opciones_sustitucion opciones;
    opciones.sustituir_enlace = true;
    opciones.permisos = fuente.st_mode & 0777;
    opciones.modificacion = QDateTime::fromMSecsSinceEpoch(qint64(fuente.st_mtim.tv_sec) * 1000 +
                                                           fuente.st_mtim.tv_nsec / 1000000);
    plataforma::escritura_fichero escritura(
        destino, plataforma::escritura_fichero::forma_escritura::sustituir, opciones);
    if (const int e = escritura.abrir())
        return e;
    while (!entrada.atEnd() && escritura.error() == 0) {
        const QByteArray bloque = entrada.read(1 << 20);
        if (bloque.isEmpty() && entrada.error() != QFileDevice::NoError)
            return plataforma::numero_error_fichero(entrada, origen);
        escritura.escribir(bloque);
    }
    return escritura.confirmar();
}

int eliminar_fichero(const QString& ruta_pedida) {
    const QString encontrada =
        buscar_entrada(plataforma::carpeta_de(ruta_pedida), plataforma::nombre_de(ruta_pedida));
    const QString ruta = encontrada.isEmpty() ? ruta_pedida : encontrada;
    if (const int e = plataforma::fallo_inyectado(operacion_sistema::borrar, ruta))
        return e;
    const QFileInfo info(ruta);
    if (!info.isSymLink()) {
        if (!info.exists())
            return plataforma::error_no_encontrado;
        if (!info.isFile())
            return plataforma::error_acceso;
    }
    errno = 0;
    if (::unlink(QFile::encodeName(ruta).constData()) != 0)
        return plataforma::numero_error_errno(errno);
    return 0;
}

int crear_carpeta(const QString& nombre, const QString& padre) {
    const QString existente = buscar_entrada(padre, nombre);
    if (!existente.isEmpty() && QFileInfo(existente).isDir())
        return 0;
    const QString ruta = plataforma::con_separador(padre) + nombre;
    if (const int e = plataforma::fallo_inyectado(operacion_sistema::crear_carpeta, ruta))
        return e;
    if (!existente.isEmpty())
        return plataforma::error_acceso;
    errno = 0;
    if (!QDir().mkdir(ruta))
        return errno != 0 ? plataforma::numero_error_errno(errno) : plataforma::error_acceso;
    return 0;
}

bool eliminar_carpeta(const QString& nombre, const QString& padre) {
    const QString ruta = buscar_entrada(padre, nombre);
    if (ruta.isEmpty() || !es_carpeta_real(ruta))
        return false;
    if (plataforma::fallo_inyectado(operacion_sistema::quitar_carpeta, ruta) == 0)
        QDir().rmdir(ruta);
    return true;
}

QStringList separar_niveles(const QString& ruta) {
    QStringList niveles;
    for (const QString& nivel : ruta.trimmed().split(plataforma::separador)) {
        if (nivel.trimmed().isEmpty())
            continue;
        if (niveles.size() == 20)
            break;
        niveles.append(nivel);
    }
    return niveles;
}

ruta_niveles niveles_de(const QString& carpeta, const QString& raiz) {
    QString r = raiz;
    if (r.isEmpty()) {
        const QString c = plataforma::unidad_c();
        r = plataforma::con_separador(carpeta).startsWith(c) ? c : QString(plataforma::separador);
    }
    r = plataforma::con_separador(r);
    return {r, separar_niveles(plataforma::con_separador(carpeta).mid(r.size()))};
}

int crear_niveles(const ruta_niveles& ruta, QString* nivel_fallido) {
    // The root stands for a drive, which is always there: the mapped drive C: is made on first use.
    QDir().mkpath(ruta.raiz);
    QString actual = ruta.raiz;
    for (const QString& nivel : ruta.niveles) {
        if (const int e = crear_carpeta(nivel, actual)) {
            if (nivel_fallido)
                *nivel_fallido = nivel;
            return e;
        }
        actual = plataforma::con_separador(buscar_entrada(actual, nivel));
    }
    return 0;
}

void eliminar_niveles(const ruta_niveles& ruta) {
    for (qsizetype k = ruta.niveles.size(); k >= 1; --k) {
        QString padre = ruta.raiz;
        for (qsizetype i = 0; i + 1 < k; ++i)
            padre += ruta.niveles[i] + plataforma::separador;
        eliminar_carpeta(ruta.niveles[k - 1], plataforma::resolver_ruta(padre));
    }
}

QString ruta_real(const QString& ruta, bool con_ultimo) {
    if (ruta.isEmpty())
        return QString();
    const QStringList partes =
        QFileInfo(ruta).absoluteFilePath().split(plataforma::separador, Qt::SkipEmptyParts);
    QString actual = QStringLiteral("/");
    for (qsizetype i = 0; i < partes.size(); ++i) {
        // Each level as the copy and the folder walk find it: the exact name first, else any spelling.
        const QString encontrada = entrada_en(plataforma::con_separador(actual), partes[i]);
        if (encontrada.isEmpty()) {
            const QStringList resto = partes.mid(i);
            const QString junta = plataforma::con_separador(actual) + resto.join(plataforma::separador);
            // "." and ".." step through the folders reached so far, which hold no links any more.
            if (resto.contains(QStringLiteral(".")) || resto.contains(QStringLiteral("..")))
                return ruta_real(QDir::cleanPath(junta), con_ultimo);
            return sin_separador_final(junta);
        }
        const QFileInfo info(encontrada);
        if (!info.isSymLink() || (i + 1 == partes.size() && !con_ultimo)) {
            actual = encontrada;
            continue;
        }
        actual = destino_de_enlace(encontrada);
        if (actual.isEmpty())
            return QString();
    }
    return actual;
}

bool dentro_de(const QString& ruta, const QStringList& raices, bool es_carpeta) {
    const QString real = ruta_real(ruta, es_carpeta);
    if (real.isEmpty())
        return false;
    for (const QString& raiz : raices) {
        const QString r = raiz.isEmpty() ? QString() : ruta_real(raiz);
        if (r.isEmpty())
            continue;
        if (real == r || real.startsWith(r == QLatin1String("/") ? r : r + plataforma::separador))
            return true;
    }
    return false;
}

qint64 espacio_libre(const QString& carpeta) {
    QString c = sin_separador_final(carpeta);
    while (!c.isEmpty() && !QFileInfo(c).isDir())
        c = sin_separador_final(plataforma::carpeta_de(c));
    const QStorageInfo info(c.isEmpty() ? QStringLiteral("/") : c);
    if (!info.isValid() || !info.isReady())
        return -1;
    return info.bytesAvailable();
}

} // namespace instalacion
