// errno values mapped to the error numbers that the kit's messages show.
#include "errores.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace plataforma {

// Any errno value not listed here falls to error_entrada_salida (57), so EEXIST, for one, gives
// 57. Several values share a number: EISDIR counts as an access error (75), and EBUSY as locked
// (70).
int numero_error_errno(int e) {
    switch (e) {
    case 0:
        return error_ninguno;
    case ENOENT:
        return error_no_encontrado;
    case ENOTDIR:
        return error_ruta;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return error_acceso;
    case EBUSY:
    case ETXTBSY:
        return error_permiso;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return error_disco_lleno;
    case EMFILE:
    case ENFILE:
        return error_demasiados;
    case ENXIO:
    case ENODEV:
        return error_no_preparado;
    case ENAMETOOLONG:
    case EINVAL:
        return error_nombre_fichero;
    default:
        return error_entrada_salida;
    }
}

// The checks run in a fixed order. A missing folder gives 76 and a folder at the path gives 75,
// whatever errno says. Only then does errno decide, and Qt's own error is used only when errno is
// 0.
int numero_error_fichero(const QFileDevice& fichero, const QString& ruta) {
    // Read before anything else: the lookups below set errno themselves.
    const int e = errno;
    const QFileInfo info(ruta);
    // The containing folder must exist as a folder. If it is missing or is a plain file, the
    // answer is "path not found".
    if (!QFileInfo(info.absolutePath()).isDir())
        return error_ruta;
    if (info.isDir())
        return error_acceso;
    if (e != 0)
        return numero_error_errno(e);
    switch (fichero.error()) {
    case QFileDevice::PermissionsError:
        return error_acceso;
    case QFileDevice::ResourceError:
        return error_disco_lleno;
    case QFileDevice::OpenError:
        // When errno is 0, an existing file that would not open counts as an access error (75),
        // and a missing one as not found (53).
        return info.exists() ? error_acceso : error_no_encontrado;
    default:
        return error_entrada_salida;
    }
}

} // namespace plataforma
