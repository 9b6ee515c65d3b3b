// The unload notice of the windows on the main window's list.
#include "ventana_listada.h"

#include <QCloseEvent>

#include "colocacion.h"

namespace ventanas_ide {

ventana_listada::ventana_listada(QWidget* padre) : QWidget(padre, Qt::Window) {
    plataforma::colocar_al_mostrar(*this);
}

void ventana_listada::closeEvent(QCloseEvent* evento) {
    emit descargada(this);
    evento->accept();
}

} // namespace ventanas_ide
