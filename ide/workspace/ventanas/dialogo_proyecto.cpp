// The tie between a dialog and the project it was opened for.
#include "dialogo_proyecto.h"

#include <QEvent>
#include <QListWidget>
#include <QTimer>

#include "proyecto.h"

namespace ventanas_ide {

// The project's folder and file are captured once, here. proyecto_vigente compares against these
// copies, so the dialog stays tied to the project open at construction.
dialogo_de_proyecto::dialogo_de_proyecto(proyecto_actual& proyecto, QWidget* padre)
    : ventana_listada(padre), proyecto_(proyecto), carpeta_(proyecto.ruta_proyecto()),
      fichero_(proyecto.fichero_proyecto()) {
    // Closing frees the dialog, so the close queued in proyecto_vigente also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
}

bool dialogo_de_proyecto::proyecto_vigente() {
    // An empty file name means no project was open at creation, so such a dialog is never current.
    if (!fichero_.isEmpty() && proyecto_.fichero_proyecto() == fichero_ &&
        proyecto_.ruta_proyecto() == carpeta_)
        return true;
    // Closed after the handler that asked has returned, so no handler runs on a deleted window.
    QTimer::singleShot(0, this, &QWidget::close);
    return false;
}

bool dialogo_de_proyecto::event(QEvent* evento) {
    // Each activation rechecks the project. A dialog left in the background while the project
    // changed closes when it is next brought forward.
    if (evento->type() == QEvent::WindowActivate)
        proyecto_vigente();
    return ventana_listada::event(evento);
}

QStringList entradas_lista(const QListWidget* lista) {
    QStringList entradas;
    for (int i = 0; i < lista->count(); ++i)
        entradas.append(lista->item(i)->text());
    return entradas;
}

void mostrar_lista(QListWidget* lista, const QStringList& entradas, int seleccion) {
    lista->clear();
    lista->addItems(entradas);
    lista->setCurrentRow(seleccion);
}

void editar_lista(QListWidget* lista, int (*operacion)(QStringList&, int)) {
    QStringList entradas = entradas_lista(lista);
    // The row is -1 when there is no current item or it is not selected, so operacion gets "none"
    // rather than a stale row.
    const int seleccion =
        lista->currentItem() && lista->currentItem()->isSelected() ? lista->currentRow() : -1;
    // operacion edits the copy in place and returns the row to select. The control is then rebuilt
    // from that copy.
    const int nueva = operacion(entradas, seleccion);
    mostrar_lista(lista, entradas, nueva);
}

} // namespace ventanas_ide
