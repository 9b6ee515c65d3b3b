// The shell open of the window kit: a file or an address handed to the desktop.
#pragma once

#include <QString>

class QWidget;

namespace plataforma {

// Asks the desktop to open a file or address ("open" is the only operation); true on success. Shows
// nothing: the caller reports a failure.
bool GShell(const QString& fichero, const QString& operacion = QStringLiteral("open"),
            QWidget* propietario = nullptr);

} // namespace plataforma
