// Enter as the focused button of a setup window.
#include "tecla_intro.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace ventanas_instalacion {

namespace {

// Sees the keys that the window's controls leave to it: a button passes Enter on to its window.
class filtro_intro : public QObject {
public:
    explicit filtro_intro(QWidget& ventana) : QObject(&ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &ventana_ || evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) ||
            (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Held down, the key would press on through every page that opens under it.
        if (tecla->isAutoRepeat())
            return true;
        auto* boton = qobject_cast<QAbstractButton*>(ventana_.focusWidget());
        if (!boton || !boton->isEnabled() || !boton->isVisible())
            return false;
        boton->click();
        return true;
    }

private:
    QWidget& ventana_;
};

} // namespace

void pulsar_con_intro(QWidget& ventana, QAbstractButton& adelante) {
    ventana.installEventFilter(new filtro_intro(ventana));
    // Given before the window shows, the focus is where the window puts it when it becomes active.
    adelante.setFocus(Qt::OtherFocusReason);
}

} // namespace ventanas_instalacion
