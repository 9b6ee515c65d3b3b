// The main window as the window tests start it.
#pragma once

#include <QTest>
#include <memory>

#include "acceso_pruebas_mdiform.h"

namespace ventanas_ide {

// A main window for a test, shown and exposed; no real file dialog may open in a test, so a save it asks for
// is cancelled. Null when the window was never exposed.
inline std::unique_ptr<MDIform_ini> principal_de_prueba() {
    auto w = std::make_unique<MDIform_ini>();
    acceso(*w).documentos().dialogo_ficheros = [](bool, const QString&) { return QString(); };
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

} // namespace ventanas_ide
