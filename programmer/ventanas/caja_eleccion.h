// A combo box with an editable text whose typed text is never a choice: only an entry taken from its list
// (with the mouse, the arrow keys or the wheel) is reported.
#pragma once

#include <QComboBox>

namespace ventanas_programador {

class caja_eleccion : public QComboBox {
    Q_OBJECT
public:
    explicit caja_eleccion(QWidget* parent = nullptr);

signals:
    // An entry of the list was chosen.
    void elegido(int indice);

protected:
    // Qt reports the entry that a typed text names as chosen when the typing ends, with Enter or when the
    // focus leaves the box: those reports are not passed on.
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool terminando_tecleo_ = false;
};

} // namespace ventanas_programador
