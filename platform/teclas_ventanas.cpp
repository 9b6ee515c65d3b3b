// Escape as the Salir button of a window.
#include "teclas_ventanas.h"

#include <QAbstractButton>
#include <QShortcut>

namespace plataforma {

void salir_con_escape(QAbstractButton* salir) {
    // A shortcut of the window, not a key handler: whichever control has the focus, Escape reaches it.
    auto* atajo = new QShortcut(QKeySequence(Qt::Key_Escape), salir->window());
    QObject::connect(atajo, &QShortcut::activated, salir, &QAbstractButton::click);
}

} // namespace plataforma
