// Where a window of the kit opens and how wide: centred over its owner (or where the window before it
// was), and wide enough for its title.
#pragma once

class QString;
class QWidget;

namespace plataforma {

// From the first time `ventana` is shown: it is at least as wide as its title needs (ancho_para_titulo),
// and, when it has an owner on screen, it lies centred over the owner, moved only as far as keeps it whole
// on the owner's screen. Every dialog and tool window of the kit calls this once it is built; main windows
// call it for the width of their title.
// The window places itself because the window manager does not centre a plain window over its owner.
void colocar_al_mostrar(QWidget& ventana);

// The width a window needs for the window manager to show `titulo` whole. The title bar's font belongs to the
// window manager, which draws titles bold and often larger: the title in the application's font made bold,
// and beside it room for the window's icon, its buttons and the larger letters, twelve lines high of that
// font.
int ancho_para_titulo(const QString& titulo);

// For a window with no owner that takes the place of another (the pages of a wizard): as
// colocar_al_mostrar, but centred where `anterior` is centred, or on the screen when none comes before it.
void colocar_en_lugar_de(QWidget& ventana, const QWidget* anterior);

} // namespace plataforma
