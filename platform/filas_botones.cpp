// The button rows and columns of the kit's windows.
#include "filas_botones.h"

#include <QBoxLayout>
#include <QWidget>

namespace plataforma {

namespace {

// The layout is made without a parent, so the caller must set it on a widget or nest it. The
// stretch of factor 1 takes all the spare room between the two groups.
template <class Caja> Caja* separados(const QList<QWidget*>& antes, const QList<QWidget*>& despues) {
    auto* caja = new Caja;
    for (QWidget* w : antes)
        caja->addWidget(w);
    caja->addStretch(1);
    for (QWidget* w : despues)
        caja->addWidget(w);
    return caja;
}

} // namespace

QHBoxLayout* fila_de_botones(const QList<QWidget*>& izquierda, const QList<QWidget*>& derecha) {
    return separados<QHBoxLayout>(izquierda, derecha);
}

// With the first group empty, the stretch comes first and pushes every button to the right.
QHBoxLayout* fila_de_botones(const QList<QWidget*>& derecha) {
    return separados<QHBoxLayout>({}, derecha);
}

QVBoxLayout* columna_de_botones(const QList<QWidget*>& arriba, const QList<QWidget*>& abajo) {
    return separados<QVBoxLayout>(arriba, abajo);
}

} // namespace plataforma
