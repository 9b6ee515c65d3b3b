// The template chooser "Plantillas" of "&Nuevo proyecto...": the kit's templates, from which a project is
// made.
#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace ventanas_ide {

class MDIform_ini;

class frm_templates : public QWidget {
    Q_OBJECT

public:
    // Shows the one chooser, modeless, creating and loading it on first use.
    static frm_templates* mostrar(MDIform_ini& principal);
    // The loaded chooser; null when it is not loaded.
    static frm_templates* instancia();

    // Load: one item per template of "TEMPLATES.NVT"; the item keeps the path used to open it.
    void cargar_plantillas();
    // Aceptar and double-click: the folder dialog for the selected template; nothing without a selection.
    void abrir_plantilla();
    void btn_cancelar_Click();

    QListWidget* lista_templates = nullptr;
    QPushButton* btn_aceptar = nullptr;
    QPushButton* btn_cancelar = nullptr;
    QList<QIcon> lista_imagenes; // the templates' small images, by icon number

    // The data role under which an item keeps its template's path (the program folder for the blank one).
    static constexpr int rol_ruta = Qt::UserRole;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    explicit frm_templates(MDIform_ini& principal);

    MDIform_ini& principal_;
};

} // namespace ventanas_ide
