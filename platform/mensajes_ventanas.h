// Message boxes of the programs: the kit's messages shown with QMessageBox, each over a window of the
// program.
#pragma once

#include <QObject>

#include "mensajes.h"

class QWidget;

namespace plataforma {

class mensajero_ventanas : public mensajero_base {
public:
    // From here on it follows which window of the program is active, for the boxes' owner.
    mensajero_ventanas();
    respuesta_mensaje mostrar(estilo_mensaje estilo, botones_mensaje botones, const QString& titulo,
                              const QString& texto) override;

private:
    QObject vigia_; // lives as long as the following of the active window
};

// The program's main window, handed over at start (the IDE's and Zentaro's; in Brelvan and Uninstall, the
// page or run window on screen). A box belongs to it when no other window of the program can own it.
void fijar_ventana_principal(QWidget* ventana);

// The window a box shown now opens over: the program's active window; while none is (as when a file dialog
// has just closed), the shown window that was active last; else the main window while it is shown. Null
// only while no window of the program is shown.
QWidget* dueno_de_mensajes();

} // namespace plataforma
