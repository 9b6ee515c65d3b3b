// A small disk for the length of a scope, made for real: a tmpfs of a given size mounted on a folder, so that
// a write that does not fit fails with ENOSPC (the kit's error 61). It is mounted in a mount namespace of the
// test's own thread (the one that runs the kit's code and starts its programs), so that nothing outside the
// test sees it and it goes with the test however the test ends. Mounting needs root, as CI runs.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace prueba {

class disco_pequeno {
public:
    disco_pequeno(const QString& carpeta, qint64 bytes) : ruta_(QFile::encodeName(carpeta)) {
        static const int aislado =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                ? 0
                : errno;
        if (aislado != 0) {
            error_ = QStringLiteral("no se pudo aislar los montajes: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(aislado)));
            return;
        }
        const QByteArray opciones = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (!QDir().mkpath(carpeta) ||
            ::mount("tmpfs", ruta_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opciones.constData()) != 0) {
            error_ = QStringLiteral("no se pudo montar un tmpfs en %1: %2")
                         .arg(carpeta, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        montado_ = true;
    }
    ~disco_pequeno() {
        if (montado_)
            ::umount2(ruta_.constData(), MNT_DETACH);
    }
    disco_pequeno(const disco_pequeno&) = delete;
    disco_pequeno& operator=(const disco_pequeno&) = delete;

    // False when the disk could not be made (error() says why): the test cannot run and must say so.
    bool montado() const { return montado_; }
    QString error() const { return error_; }

private:
    QByteArray ruta_;
    bool montado_ = false;
    QString error_;
};

} // namespace prueba
