// The main window as the window tests start and end it, with its message boxes recorded.
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <optional>

#include "acceso_pruebas_mdiform.h"
#include "mensajero_grabador.h"

namespace ventanas_ide {

// What a window test holds while one test function runs: the main window and the recorder of the message
// boxes. A test class derives from it, opens both in init() and closes them in cleanup().
class principal_de_prueba {
protected:
    // The recorder first, so that it sees the window's messages from the start; `respuesta` answers every box
    // (else the first button does). The window is shown and exposed, and since no real file dialog may open
    // in a test, a save it asks for is cancelled. False when the window was never exposed.
    bool abrir_principal(std::optional<plataforma::respuesta_mensaje> respuesta = std::nullopt) {
        mensajes = std::make_unique<plataforma::mensajero_grabador>();
        mensajes->respuesta_fija = respuesta;
        w = std::make_unique<MDIform_ini>();
        acceso(*w).documentos().dialogo_ficheros = [](bool, const QString&) { return QString(); };
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }

    // The window goes while its messages are still recorded, then the windows left for deletion, then the
    // recorder.
    void cerrar_principal() {
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mensajes.reset();
    }

    std::unique_ptr<plataforma::mensajero_grabador> mensajes;
    std::unique_ptr<MDIform_ini> w;
};

} // namespace ventanas_ide
