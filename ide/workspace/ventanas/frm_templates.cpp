// The template chooser: lists "TEMPLATES.NVT" and hands back the template chosen.
#include "frm_templates.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "filas_botones.h"
#include "plantillas.h"
#include "teclas_ventanas.h"

namespace ventanas_ide {

frm_templates::frm_templates(const QString& ruta_programa, QWidget* padre)
    : ventana_listada(padre), ruta_programa_(ruta_programa) {
    setWindowTitle(QStringLiteral("Plantillas"));
    lista_templates = new QListWidget(this);
    lista_templates->setObjectName(QStringLiteral("lista_templates"));
    btn_aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btn_cancelar = new QPushButton(QStringLiteral("Salir"), this);
    auto* vertical = new QVBoxLayout(this);
    vertical->addWidget(lista_templates, 1);
    vertical->addLayout(plataforma::fila_de_botones({btn_aceptar, btn_cancelar}));
    resize(380, 280);

    connect(btn_aceptar, &QPushButton::clicked, this, &frm_templates::abrir_plantilla);
    connect(btn_cancelar, &QPushButton::clicked, this, &frm_templates::btn_cancelar_Click);
    connect(lista_templates, &QListWidget::itemDoubleClicked, this, &frm_templates::abrir_plantilla);
    plataforma::salir_con_escape(btn_cancelar);
    // Enter on a button presses that button, as in a dialog; elsewhere it is Aceptar (keyPressEvent).
    btn_aceptar->setAutoDefault(true);
    btn_cancelar->setAutoDefault(true);

    // Icon numbers of the template list: a blank sheet, then project pictures.
    lista_imagenes = {style()->standardIcon(QStyle::SP_FileIcon), style()->standardIcon(QStyle::SP_DirIcon),
                      style()->standardIcon(QStyle::SP_ComputerIcon),
                      style()->standardIcon(QStyle::SP_DriveHDIcon)};

    cargar_plantillas();
}

void frm_templates::cargar_plantillas() {
    lista_templates->clear();
    for (const plantilla_proyecto& p : ::cargar_plantillas(ruta_programa_)) {
        auto* item = new QListWidgetItem(lista_imagenes.value(p.icono), p.nombre, lista_templates);
        item->setData(rol_ruta, p.ruta);
    }
}

void frm_templates::abrir_plantilla() {
    const QListWidgetItem* item = lista_templates->currentItem();
    if (!item || !item->isSelected())
        return;
    // Every template becomes a new project in a folder of the user's, so the kit's own copy stays as shipped.
    emit elegida({es_proyecto_en_blanco(item->text()) ? QString() : item->data(rol_ruta).toString()});
}

void frm_templates::keyPressEvent(QKeyEvent* evento) {
    // The list passes Enter on.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        abrir_plantilla();
        return;
    }
    ventana_listada::keyPressEvent(evento);
}

void frm_templates::btn_cancelar_Click() {
    close();
}

} // namespace ventanas_ide
