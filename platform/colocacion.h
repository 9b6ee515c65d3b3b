// Where a window of the kit opens and how wide: centred over its owner, and wide enough for its title.
#pragma once

class QString;
class QWidget;

namespace plataforma {

// From the first time `ventana` is shown: it is at least as wide as its title needs in the application's
// font (the title bar's own font belongs to the window manager), and, when it has an owner on screen, it
// lies centred over the owner, moved only as far as keeps it whole on the owner's screen. Every dialog and
// tool window of the kit calls this once it is built; main windows call it for the width of their title.
// The window places itself because the window manager does not centre a plain window over its owner.
void colocar_al_mostrar(QWidget& ventana);

// The width a window needs to show `titulo` whole: the title in the application's font, and beside it the
// window's icon and its buttons, about eight lines high of that font between them.
int ancho_para_titulo(const QString& titulo);

} // namespace plataforma
