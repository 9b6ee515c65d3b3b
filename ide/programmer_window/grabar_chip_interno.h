// The IDE's hand-off of a build to its own programmer window: the window is loaded hidden, given the
// project's S-record file, made to program it, and unloaded.
#pragma once

#include <QString>

class QLabel;
class QTimer;
class QWidget;

namespace ventanas_programador {

// What the hand-off uses of the IDE's main window.
struct principal_grabacion {
    QString ruta_programa; // the folder of the window's "SETTINGS.TXT" and "MENU.TXT", with a separator
    QString ruta_proyecto; // with a separator
    QString fichero_s19;   // the S-record name of the build settings
    QLabel* mesaje = nullptr;
    QTimer* ver_vivo = nullptr;
    QWidget* arbol = nullptr; // disabled while the chip is programmed
};

// Programs the project's S-record file through a hidden programmer window; does nothing when the project
// folder holds no such file. The IDE's other windows stay usable meanwhile.
void grabar_chip_interno(const principal_grabacion& principal);

} // namespace ventanas_programador
