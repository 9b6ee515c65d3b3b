// The unload notice of the windows on the main window's list.
#include "ventana_listada.h"

#include <QCloseEvent>

#include "colocacion.h"

namespace ventanas_ide {

// Window managers of X11 keep a window above its owner only when it is marked transient for it, which Qt does
// for a dialog window and not for a plain one; a dialog keeps the buttons it is given.
ventana_listada::ventana_listada(QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    plataforma::colocar_al_mostrar(*this);
}

void ventana_listada::closeEvent(QCloseEvent* evento) {
    // The windows it owns outlive it, with what the user typed in them: they pass to its own owner, above
    // which they stay.
    for (ventana_listada* propia : findChildren<ventana_listada*>(Qt::FindDirectChildrenOnly)) {
        const bool vista = propia->isVisible();
        propia->setParent(parentWidget(), propia->windowFlags());
        if (vista)
            propia->show();
    }
    emit descargada(this);
    evento->accept();
}

} // namespace ventanas_ide
