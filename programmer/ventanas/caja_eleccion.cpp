// The combo box whose typed text is no choice.
#include "caja_eleccion.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace ventanas_programador {

caja_eleccion::caja_eleccion(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // A typed text does not join the list either.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int indice) {
        if (!terminando_tecleo_)
            emit elegido(indice);
    });
}

void caja_eleccion::focusOutEvent(QFocusEvent* evento) {
    const QScopedValueRollback marca(terminando_tecleo_, true);
    QComboBox::focusOutEvent(evento);
}

void caja_eleccion::keyPressEvent(QKeyEvent* evento) {
    const bool fin = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const QScopedValueRollback marca(terminando_tecleo_, terminando_tecleo_ || fin);
    QComboBox::keyPressEvent(evento);
}

} // namespace ventanas_programador
