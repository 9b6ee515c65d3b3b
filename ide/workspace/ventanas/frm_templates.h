// The template chooser "Plantillas" of "&Nuevo proyecto...": the kit's templates, from which a project is
// made.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include "ventana_listada.h"

class QListWidget;
class QPushButton;
class test_proyectos_ide;

namespace ventanas_ide {

// The template chosen, which the folder dialog makes the new project from.
struct eleccion_plantilla {
    QString plantilla; // an example template's project file; empty for the blank project
};

class frm_templates : public ventana_listada {
    Q_OBJECT
    friend class ::test_proyectos_ide;

public:
    // `ruta_programa`: the program folder, with separator, whose "TEMPLATES.NVT" lists the templates. The
    // chooser loads them at once.
    frm_templates(const QString& ruta_programa, QWidget* padre);

signals:
    // Aceptar, Enter or a double-click on a template: the main window shows the folder dialog for it.
    void elegida(const eleccion_plantilla& eleccion);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // Load: one item per template of "TEMPLATES.NVT"; the item keeps the path used to open it.
    void cargar_plantillas();
    // Aceptar and double-click: hands back the selected template; nothing without a selection.
    void abrir_plantilla();
    void btn_cancelar_Click();

    // The data role under which an item keeps its template's path (the program folder for the blank one).
    static constexpr int rol_ruta = Qt::UserRole;

    const QString ruta_programa_;
    QListWidget* lista_templates = nullptr;
    QPushButton* btn_aceptar = nullptr;
    QPushButton* btn_cancelar = nullptr;
    QList<QIcon> lista_imagenes; // the templates' small images, by icon number
};

} // namespace ventanas_ide
