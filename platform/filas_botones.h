// Rows and columns of buttons as the kit's windows lay them out: some at the start, a stretch that takes the
// spare room, the rest at the end.
#pragma once

#include <QList>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace plataforma {

// A row: `izquierda` at the left, `derecha` at the right.
QHBoxLayout* fila_de_botones(const QList<QWidget*>& izquierda, const QList<QWidget*>& derecha);
// The usual row at a window's foot: every button at the right.
QHBoxLayout* fila_de_botones(const QList<QWidget*>& derecha);
// A column: `arriba` at the top, `abajo` at the foot.
QVBoxLayout* columna_de_botones(const QList<QWidget*>& arriba, const QList<QWidget*>& abajo = {});

} // namespace plataforma
