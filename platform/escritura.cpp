// Whole-file writes and appends checked down to the disk.
#include "escritura.h"

#include "errores.h"
#include "fallos.h"
#include "rutas.h"

#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

// Links followed before a chain counts as a loop, as the system counts them.
constexpr int saltos_maximos = 40;

// The file that a write to `ruta` replaces: `ruta` itself, or the file at the end of its links (which may not
// exist yet). 0 or the error number.
int seguir_enlaces(const QString& ruta, QString& destino) {
    destino = ruta;
    for (int saltos = 0; saltos < saltos_maximos; ++saltos) {
        const QByteArray nativo = QFile::encodeName(destino);
        struct stat st;
        if (::lstat(nativo.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        char objetivo[PATH_MAX];
        errno = 0;
        const ssize_t n = ::readlink(nativo.constData(), objetivo, sizeof objetivo);
        if (n < 0)
            return numero_error_errno(errno);
        if (size_t(n) >= sizeof objetivo)
            return numero_error_errno(ENAMETOOLONG);
        const QString siguiente = QFile::decodeName(QByteArray(objetivo, n));
        destino = siguiente.startsWith(separador) ? siguiente : carpeta_de(destino) + siguiente;
    }
    return numero_error_errno(ELOOP);
}

// A name far below any limit, so that a file name of up to 255 bytes can still be replaced.
QString nombre_temporal() {
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString nombre = QStringLiteral(".norvessa.");
    for (int i = 0; i < 6; ++i)
        nombre += QLatin1Char(letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))]);
    return nombre;
}

// Sets the modification time of the open file, leaving its access time alone. 0 or the error number.
int fijar_modificacion(const QFileDevice& fichero, const QDateTime& momento) {
    const qint64 ms = momento.toMSecsSinceEpoch();
    struct timespec tiempos[2];
    tiempos[0].tv_sec = 0;
    tiempos[0].tv_nsec = UTIME_OMIT;
    tiempos[1].tv_sec = time_t(ms / 1000);
    tiempos[1].tv_nsec = long(ms % 1000) * 1000000;
    if (tiempos[1].tv_nsec < 0) {
        tiempos[1].tv_sec -= 1;
        tiempos[1].tv_nsec += 1000000000;
    }
    errno = 0;
    return ::futimens(fichero.handle(), tiempos) == 0 ? 0 : numero_error_errno(errno);
}

} // namespace

int sincronizar_fichero(QFileDevice& fichero, const QString& ruta) {
    if (const int e = fallo_inyectado(operacion_sistema::sincronizar, ruta))
        return e;
    // A device that cannot sync (EINVAL) has nothing more to put on the disk.
    errno = 0;
    if (::fsync(fichero.handle()) == 0 || errno == EINVAL)
        return 0;
    return numero_error_errno(errno);
}

escritura_fichero::escritura_fichero(const QString& ruta, forma_escritura modo,
                                     const opciones_sustitucion& opciones)
    : ruta_(ruta), modo_(modo), opciones_(opciones) {}

escritura_fichero::~escritura_fichero() {
    deshacer();
}

int escritura_fichero::abrir() {
    errno = 0;
    if (modo_ == forma_escritura::sustituir)
        return error_ = abrir_temporal();
    // Unbuffered, so that what a failed write left can be cut off again.
    auto f = std::make_unique<QFile>(ruta_);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return error_ = numero_error_fichero(*f, ruta_);
    tamano_previo_ = f->size();
    fichero_ = std::move(f);
    return 0;
}

int escritura_fichero::abrir_temporal() {
    if (opciones_.sustituir_enlace)
        destino_ = ruta_;
    else if (const int e = seguir_enlaces(ruta_, destino_))
        return e;
    struct stat anterior;
    const QByteArray nativo = QFile::encodeName(destino_);
    const bool existia = (opciones_.sustituir_enlace ? ::lstat(nativo.constData(), &anterior)
                                                     : ::stat(nativo.constData(), &anterior)) == 0;
    if (existia && S_ISDIR(anterior.st_mode))
        return error_acceso;
    // The bits asked for; else a replaced file keeps its own and a new one (or a link that gives way) takes
    // the usual mode, the temporary's as the umask left it.
    std::optional<mode_t> modo;
    if (opciones_.permisos)
        modo = mode_t(*opciones_.permisos & 07777);
    else if (existia && !S_ISLNK(anterior.st_mode))
        modo = anterior.st_mode & 07777;
    const QString carpeta = carpeta_de(destino_);
    for (int intento = 0; intento < 100; ++intento) {
        auto f = std::make_unique<QFile>(carpeta + nombre_temporal());
        errno = 0;
        if (!f->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (errno == EEXIST)
                continue;
            return numero_error_fichero(*f, destino_);
        }
        temporal_ = f->fileName();
        fichero_ = std::move(f);
        errno = 0;
        if (modo && ::fchmod(fichero_->handle(), *modo) != 0) {
            const int e = numero_error_errno(errno);
            deshacer();
            return e;
        }
        return 0;
    }
    return numero_error_errno(EEXIST);
}

void escritura_fichero::escribir(const QByteArray& bytes) {
    if (error_ != 0 || !fichero_ || bytes.isEmpty())
        return;
    // A short count is a failure even when Qt records no error: errno holds what the system said.
    errno = 0;
    if (fichero_->write(bytes) != bytes.size())
        error_ = numero_error_fichero(*fichero_, ruta_);
}

int escritura_fichero::confirmar() {
    if (!fichero_)
        return error_ != 0 ? error_ : error_entrada_salida;
    if (error_ == 0)
        error_ = fallo_inyectado(operacion_sistema::escribir, ruta_);
    if (error_ == 0) {
        errno = 0;
        if (!fichero_->flush())
            error_ = numero_error_fichero(*fichero_, ruta_);
    }
    // The time goes on after the last byte, which would otherwise set it again.
    if (error_ == 0 && modo_ == forma_escritura::sustituir && opciones_.modificacion)
        error_ = fijar_modificacion(*fichero_, *opciones_.modificacion);
    if (error_ == 0)
        error_ = sincronizar_fichero(*fichero_, ruta_);
    if (error_ == 0) {
        fichero_->close();
        if (modo_ == forma_escritura::sustituir) {
            errno = 0;
            if (std::rename(QFile::encodeName(temporal_).constData(),
                            QFile::encodeName(destino_).constData()) == 0)
                temporal_.clear();
            else
                error_ = numero_error_errno(errno);
        }
        if (error_ == 0)
            fichero_.reset();
    }
    deshacer();
    return error_;
}

void escritura_fichero::deshacer() {
    if (modo_ == forma_escritura::sustituir) {
        fichero_.reset();
        if (!temporal_.isEmpty())
            ::unlink(QFile::encodeName(temporal_).constData());
        temporal_.clear();
        return;
    }
    if (fichero_) {
        if (::ftruncate(fichero_->handle(), tamano_previo_) != 0 && error_ == 0)
            error_ = numero_error_errno(errno);
        fichero_->close();
        fichero_.reset();
    }
}

int escribir_fichero_entero(const QString& ruta, const QByteArray& bytes,
                            const opciones_sustitucion& opciones) {
    escritura_fichero escritura(ruta, escritura_fichero::forma_escritura::sustituir, opciones);
    if (const int e = escritura.abrir())
        return e;
    escritura.escribir(bytes);
    return escritura.confirmar();
}

} // namespace plataforma
