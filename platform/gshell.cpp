// The shell open, through the desktop services of Qt.
#include "gshell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace plataforma {

// Any operation other than "open" (in any case) fails without reaching the desktop.
bool GShell(const QString& fichero, const QString& operacion, QWidget* propietario) {
    Q_UNUSED(propietario);
    if (operacion.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return false;
    // Text containing "://" is taken as an address. Anything else is a local path, which must
    // exist before it is opened.
    const QUrl url = fichero.contains(QLatin1String("://")) ? QUrl(fichero) : QUrl::fromLocalFile(fichero);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace plataforma
