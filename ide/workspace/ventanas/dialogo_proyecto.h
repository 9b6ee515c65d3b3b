// A modeless dialog of the IDE that belongs to the project open when it was created: it closes as soon as
// another project (or none) is open, so it never writes into another project's files.
#pragma once

#include <QString>
#include <QStringList>

#include "ventana_listada.h"

class proyecto_actual;
class QListWidget;

namespace ventanas_ide {

class dialogo_de_proyecto : public ventana_listada {
    Q_OBJECT

public:
    dialogo_de_proyecto(proyecto_actual& proyecto, QWidget* padre);

    // The project is still the one the dialog was opened for; when it is not, the dialog closes.
    bool proyecto_vigente();

protected:
    bool event(QEvent* evento) override;

    proyecto_actual& proyecto_;
    const QString carpeta_; // the project folder, with separator

private:
    const QString fichero_;
};

// The entries of a list control, and the list anew with one of them selected (-1: none).
QStringList entradas_lista(const QListWidget* lista);
void mostrar_lista(QListWidget* lista, const QStringList& entradas, int seleccion);
// Subir, Bajar or Eliminar on the selected entry of a list control.
void editar_lista(QListWidget* lista, int (*operacion)(QStringList&, int));

} // namespace ventanas_ide
