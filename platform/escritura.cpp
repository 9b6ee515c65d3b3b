// Whole-file writes and appends checked down to the disk.
#include "escritura.h"

#include "errores.h"
#include "fallos.h"

#include <cerrno>
#include <unistd.h>

namespace plataforma {

namespace {

// fsync of the file's descriptor: a device that cannot sync (EINVAL) has nothing more to put on the disk.
int sincronizar(int descriptor) {
    errno = 0;
    if (::fsync(descriptor) == 0 || errno == EINVAL)
        return 0;
    return numero_error_errno(errno);
}

} // namespace

escritura_fichero::escritura_fichero(const QString& ruta, forma_escritura modo) : ruta_(ruta), modo_(modo) {}

escritura_fichero::~escritura_fichero() {
    deshacer();
}

int escritura_fichero::abrir() {
    errno = 0;
    if (modo_ == forma_escritura::sustituir) {
        auto f = std::make_unique<QSaveFile>(ruta_);
        if (!f->open(QIODevice::WriteOnly))
            return error_ = numero_error_fichero(*f, ruta_);
        nuevo_ = std::move(f);
        return 0;
    }
    // Unbuffered, so that what a failed write left can be cut off again.
    auto f = std::make_unique<QFile>(ruta_);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return error_ = numero_error_fichero(*f, ruta_);
    tamano_previo_ = f->size();
    anadido_ = std::move(f);
    return 0;
}

void escritura_fichero::escribir(const QByteArray& bytes) {
    QFileDevice* f = nuevo_ ? static_cast<QFileDevice*>(nuevo_.get()) : anadido_.get();
    if (error_ != 0 || !f || bytes.isEmpty())
        return;
    // A short count is a failure even when Qt records no error: errno holds what the system said.
    errno = 0;
    if (f->write(bytes) != bytes.size())
        error_ = numero_error_fichero(*f, ruta_);
}

int escritura_fichero::confirmar() {
    QFileDevice* f = nuevo_ ? static_cast<QFileDevice*>(nuevo_.get()) : anadido_.get();
    if (!f)
        return error_ != 0 ? error_ : error_entrada_salida;
    if (error_ == 0)
        error_ = fallo_inyectado(operacion_sistema::escribir, ruta_);
    // QSaveFile::commit() does not report a failure of its own last flush: flush first, and check it.
    if (error_ == 0) {
        errno = 0;
        if (!f->flush())
            error_ = numero_error_fichero(*f, ruta_);
    }
    if (error_ == 0)
        error_ = sincronizar(f->handle());
    if (error_ == 0) {
        errno = 0;
        if (nuevo_ && !nuevo_->commit())
            error_ = numero_error_fichero(*nuevo_, ruta_);
        else if (anadido_)
            anadido_->close();
        nuevo_.reset();
        anadido_.reset();
    }
    deshacer();
    return error_;
}

void escritura_fichero::deshacer() {
    if (nuevo_) {
        nuevo_->cancelWriting();
        nuevo_.reset(); // drops the temporary file
    }
    if (anadido_) {
        if (::ftruncate(anadido_->handle(), tamano_previo_) != 0 && error_ == 0)
            error_ = numero_error_errno(errno);
        anadido_->close();
        anadido_.reset();
    }
}

int escribir_fichero_entero(const QString& ruta, const QByteArray& bytes) {
    escritura_fichero escritura(ruta, escritura_fichero::forma_escritura::sustituir);
    if (const int e = escritura.abrir())
        return e;
    escritura.escribir(bytes);
    return escritura.confirmar();
}

} // namespace plataforma
