// Folders whose real path is longer than PATH_MAX, reached from a short link through a second link half way.
// They are made, read and removed from open folders, level by level, so that no path handed to the system
// passes that limit (and none of them is left behind in the temporary folder).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prueba {

class cadena_larga {
public:
    // Below `carpeta` (which exists): 18 levels of 250-character names, and the link `enlace` to the deepest.
    cadena_larga(const QString& carpeta, const QString& enlace) {
        static_assert(niveles * (largo + 1) > PATH_MAX);
        base_ = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int actual = base_ >= 0 ? ::dup(base_) : -1;
        QByteArray hasta_mitad = QFile::encodeName(carpeta);
        QByteArray resto;
        for (int i = 0; i < niveles && actual >= 0; ++i) {
            const QByteArray n = nombre(i);
            const int siguiente = ::mkdirat(actual, n.constData(), 0755) == 0 ? abrir(actual, n) : -1;
            if (i == niveles / 2 - 1 && siguiente >= 0) {
                hasta_mitad += '/' + n + "/resto";
                for (int j = niveles / 2; j < niveles; ++j)
                    resto += (resto.isEmpty() ? "" : "/") + nombre(j);
                if (::symlinkat(resto.constData(), siguiente, "resto") != 0) {
                    ::close(siguiente);
                    ::close(actual);
                    actual = -1;
                    break;
                }
            } else if (i < niveles / 2 - 1) {
                hasta_mitad += '/' + n;
            }
            ::close(actual);
            actual = siguiente;
        }
        if (actual >= 0 && ::symlink(hasta_mitad.constData(), QFile::encodeName(enlace).constData()) == 0)
            fondo_ = actual;
        else if (actual >= 0)
            ::close(actual);
    }
    ~cadena_larga() {
        if (fondo_ >= 0)
            ::close(fondo_);
        if (base_ >= 0) {
            borrar(base_, nombre(0));
            ::close(base_);
        }
    }
    cadena_larga(const cadena_larga&) = delete;
    cadena_larga& operator=(const cadena_larga&) = delete;

    // False when the levels or the links could not be made: the test cannot run.
    bool valida() const { return fondo_ >= 0; }

    // Writes a file below the deepest level, making its folders ("a/b/fichero").
    bool escribir(const QString& relativa, const QByteArray& bytes) const {
        const QList<QByteArray> partes = QFile::encodeName(relativa).split('/');
        int actual = ::dup(fondo_);
        for (qsizetype i = 0; i + 1 < partes.size() && actual >= 0; ++i) {
            ::mkdirat(actual, partes[i].constData(), 0755);
            const int siguiente = abrir(actual, partes[i]);
            ::close(actual);
            actual = siguiente;
        }
        if (actual < 0)
            return false;
        const int f =
            ::openat(actual, partes.last().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::close(actual);
        const bool escrito = f >= 0 && ::write(f, bytes.constData(), bytes.size()) == bytes.size();
        if (f >= 0)
            ::close(f);
        return escrito;
    }

    // Every entry below the deepest level ("a/", "a/fichero = bytes", "enlace -> destino"): what a run
    // must leave as it was.
    QStringList contenido() const { return listar(fondo_, QString()); }

private:
    static constexpr int niveles = 18;
    static constexpr int largo = 250;

    static QByteArray nombre(int i) { return QByteArray::number(i).rightJustified(largo, 'n'); }

    static int abrir(int dentro, const QByteArray& nombre) {
        return ::openat(dentro, nombre.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }

    static QStringList listar(int carpeta, const QString& prefijo) {
        QStringList r;
        const int copia = ::dup(carpeta);
        DIR* d = copia >= 0 ? ::fdopendir(copia) : nullptr;
        if (!d)
            return {QStringLiteral("(no se puede leer)")};
        ::rewinddir(d); // the copy shares its place with the folder's own descriptor, read before
        QList<QByteArray> nombres;
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                nombres << QByteArray(e->d_name);
        ::closedir(d);
        std::sort(nombres.begin(), nombres.end());
        for (const QByteArray& n : nombres) {
            const QString ruta = prefijo + QFile::decodeName(n);
            struct stat s {};
            ::fstatat(carpeta, n.constData(), &s, AT_SYMLINK_NOFOLLOW);
            if (S_ISLNK(s.st_mode)) {
                char destino[PATH_MAX] = {};
                ::readlinkat(carpeta, n.constData(), destino, sizeof destino - 1);
                r << ruta + " -> " + QFile::decodeName(destino);
            } else if (S_ISDIR(s.st_mode)) {
                r << ruta + '/';
                const int sub = abrir(carpeta, n);
                r << listar(sub, ruta + '/');
                ::close(sub);
            } else {
                QByteArray bytes;
                const int f = ::openat(carpeta, n.constData(), O_RDONLY | O_CLOEXEC);
                char bloque[4096];
                for (ssize_t leidos; f >= 0 && (leidos = ::read(f, bloque, sizeof bloque)) > 0;)
                    bytes.append(bloque, leidos);
                if (f >= 0)
                    ::close(f);
                r << ruta + " = " + QString::fromUtf8(bytes);
            }
        }
        return r;
    }

    // Removes the entry `nombre` of `carpeta` and everything below it.
    static void borrar(int carpeta, const QByteArray& nombre) {
        const int sub = abrir(carpeta, nombre);
        if (sub < 0) {
            ::unlinkat(carpeta, nombre.constData(), 0);
            return;
        }
        QList<QByteArray> nombres;
        const int copia = ::dup(sub);
        if (DIR* d = copia >= 0 ? ::fdopendir(copia) : nullptr) {
            while (const dirent* e = ::readdir(d))
                if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                    nombres << QByteArray(e->d_name);
            ::closedir(d);
        }
        for (const QByteArray& n : nombres)
            borrar(sub, n);
        ::close(sub);
        ::unlinkat(carpeta, nombre.constData(), AT_REMOVEDIR);
    }

    int base_ = -1;
    int fondo_ = -1;
};

} // namespace prueba
