// The one way the kit writes files: a whole file replaced, or bytes appended, every write checked down to the
// disk, so that a failed write never changes the file it was meant to replace or extend.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

namespace plataforma {

// What a replacing write may do besides putting its bytes in place.
struct opciones_sustitucion {
    // A symbolic link at the path is itself replaced by the new file, instead of being written through to
    // the file it leads to.
    bool sustituir_enlace = false;
    // The new file's permission bits (as the system writes them, 0755) and modification time, as a copy
    // takes its source's. Without them a replaced file keeps its bits and a new one takes the usual ones,
    // and the time is that of the write.
    std::optional<unsigned> permisos;
    std::optional<QDateTime> modificacion;
};

// A write to one file, in two modes:
// - sustituir: the bytes go to a temporary file with a short name of its own beside the file, which replaces
//   the file on confirmar() only when every byte reached the disk (a missing file is created then). A path
//   that is a symbolic link is written through to the file it leads to; the replaced file's permission bits
//   stay as they were (unless opciones_sustitucion says otherwise);
// - anadir: the bytes go at the end of an existing file; when any of them fails the file is cut back to its
//   former length.
// Until confirmar() succeeds, and after any failure, the file stays byte for byte as it was, and no temporary
// file is left. Errors are the kit's numbers, taken from the call that failed. An injected write failure
// (fallos.h) on the file fails confirmar() with its number.
class escritura_fichero {
public:
    enum class forma_escritura { sustituir, anadir };

    // `opciones` apply to sustituir only.
    escritura_fichero(const QString& ruta, forma_escritura modo, const opciones_sustitucion& opciones = {});
    escritura_fichero(const escritura_fichero&) = delete;
    escritura_fichero& operator=(const escritura_fichero&) = delete;
    ~escritura_fichero(); // not confirmed: the file is left as it was

    // Creates the temporary file, or opens the file for appending. 0 or the error number.
    int abrir();
    // Adds bytes; the first failure is kept and given by confirmar().
    void escribir(const QByteArray& bytes);
    // The first failure so far, 0 while there is none (a long write may stop early).
    int error() const { return error_; }
    // Puts every byte on the disk and, when replacing, puts the new file in place. 0 or the error number
    // of the first call that failed; the file is then as it was.
    int confirmar();

private:
    int abrir_temporal();
    void deshacer();

    QString ruta_;
    forma_escritura modo_;
    opciones_sustitucion opciones_;
    QString destino_;  // sustituir: the file replaced, at the end of any links
    QString temporal_; // sustituir: the temporary file while it exists
    std::unique_ptr<QFile> fichero_;
    qint64 tamano_previo_ = 0;
    int error_ = 0;
};

// Replaces (or creates) the file at `ruta` with `bytes`. 0 or the error number.
int escribir_fichero_entero(const QString& ruta, const QByteArray& bytes,
                            const opciones_sustitucion& opciones = {});

// Puts what the open file `fichero` holds on the disk (fsync), for the file that will be known as `ruta`.
// 0 or the error number; an injected sync failure (fallos.h) on `ruta` gives its number.
int sincronizar_fichero(QFileDevice& fichero, const QString& ruta);

} // namespace plataforma
