// Keys of the kit's windows that are no dialog of Qt's own, which give them none.
#pragma once

class QAbstractButton;

namespace plataforma {

// Escape pressed in the window that holds `salir` presses that button, so that the window is left as its
// Salir leaves it. An open list or another window that takes the key keeps it.
void salir_con_escape(QAbstractButton* salir);

} // namespace plataforma
