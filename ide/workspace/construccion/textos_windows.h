// The text of "RUNGCC.BAT" and "RUNOBJCOPY.BAT" as the build writes them on Windows.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ajustes_construccion.h"

namespace construccion {

// The system's short (8.3) form of a path; the empty text when it has none (for instance a missing file).
using funcion_forma_corta = std::function<QString(const QString&)>;

// P(x): the short form when x, trimmed and split at "\" (empty components ignored), has a component longer
// than 8 characters; otherwise x unchanged.
QString forma_para_gcc(const QString& ruta, const funcion_forma_corta& forma_corta);

// The two lines of "RUNGCC.BAT": the PATH line and the gcc command. `carpeta_corta` is the short form of the
// project folder with its trailing "\".
QStringList texto_rungcc_windows(const ajustes_construccion& ajustes, const listas_construccion& listas,
                                 const QString& carpeta_corta, const funcion_forma_corta& forma_corta);

// The two lines of "RUNOBJCOPY.BAT".
QStringList texto_runobjcopy_windows(const ajustes_construccion& ajustes, const QString& carpeta_corta);

} // namespace construccion
