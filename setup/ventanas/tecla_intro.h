// Enter on the setup windows, which are plain windows: Qt gives them no default button, and its buttons
// take only Space.
#pragma once

class QAbstractButton;
class QWidget;

namespace ventanas_instalacion {

// `adelante`, the button that goes forward, holds the focus when `ventana` opens; from then on Enter pressed
// in `ventana` presses the button that holds the focus (a picture button included), and Tab still moves the
// focus from button to button. A key held down presses once.
void pulsar_con_intro(QWidget& ventana, QAbstractButton& adelante);

} // namespace ventanas_instalacion
