// The one way the kit writes files: a whole file replaced, or bytes appended, every write checked down to the
// disk, so that a failed write never changes the file it was meant to replace or extend.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace plataforma {

// A write to one file, in two modes:
// - sustituir: the bytes go to a temporary file with a short name of its own beside the file, which replaces
//   the file on confirmar() only when every byte reached the disk (a missing file is created then). A path
//   that is a symbolic link is written through to the file it leads to; the replaced file's permission bits
//   stay as they were;
// - anadir: the bytes go at the end of an existing file; when any of them fails the file is cut back to its
//   former length.
// Until confirmar() succeeds, and after any failure, the file stays byte for byte as it was, and no temporary
// file is left. Errors are the kit's numbers, taken from the call that failed. An injected write failure
// (fallos.h) on the file fails confirmar() with its number.
class escritura_fichero {
public:
    enum class forma_escritura { sustituir, anadir };

    escritura_fichero(const QString& ruta, forma_escritura modo);
    escritura_fichero(const escritura_fichero&) = delete;
    escritura_fichero& operator=(const escritura_fichero&) = delete;
    ~escritura_fichero(); // not confirmed: the file is left as it was

    // Creates the temporary file, or opens the file for appending. 0 or the error number.
    int abrir();
    // Adds bytes; the first failure is kept and given by confirmar().
    void escribir(const QByteArray& bytes);
    // Puts every byte on the disk and, when replacing, puts the new file in place. 0 or the error number
    // of the first call that failed; the file is then as it was.
    int confirmar();

private:
    int abrir_temporal();
    void deshacer();

    QString ruta_;
    forma_escritura modo_;
    QString destino_;  // sustituir: the file replaced, at the end of any links
    QString temporal_; // sustituir: the temporary file while it exists
    std::unique_ptr<QFile> fichero_;
    qint64 tamano_previo_ = 0;
    int error_ = 0;
};

// Replaces (or creates) the file at `ruta` with `bytes`. 0 or the error number.
int escribir_fichero_entero(const QString& ruta, const QByteArray& bytes);

// Puts what the open file `fichero` holds on the disk (fsync), for the file that will be known as `ruta`.
// 0 or the error number; an injected sync failure (fallos.h) on `ruta` gives its number.
int sincronizar_fichero(QFileDevice& fichero, const QString& ruta);

} // namespace plataforma
