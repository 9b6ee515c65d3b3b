// Keys of the kit's windows that are no dialog of Qt's own, which give them none, and keys that no window of
// the kit takes as text.
#pragma once

class QAbstractButton;
class QApplication;

namespace plataforma {

// Escape pressed in the window that holds `salir` presses that button, so that the window is left as its
// Salir leaves it. An open list or another window that takes the key keeps it.
void salir_con_escape(QAbstractButton* salir);

// From here on a key pressed with Alt, and without Ctrl, types nothing in any text control of the program:
// Alt with a letter is a menu's or a button's key, and one that no menu takes is dropped, not typed. Menus
// and buttons keep their keys, and an open menu still picks its entries by them. AltGr, a shift of its own
// on X11 and Ctrl+Alt on Windows, still types its characters. Call once in main(); a second call changes
// nothing.
void alt_no_escribe(QApplication& aplicacion);

} // namespace plataforma
