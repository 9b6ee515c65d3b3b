// The folder picker: drives, folders and the matching files of the kit's folder browser; Aceptar keeps the
// folder shown, Cancelar forgets it and Salir hands it back.
#include "frm_carpetas_archivos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "colocacion.h"
#include "filas_botones.h"
#include "navegador_carpetas.h"

namespace ventanas_ide {

frm_carpetas_archivos::frm_carpetas_archivos(const QString& patron, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frm_carpetas_archivos"));
    setWindowTitle(QStringLiteral("Buscar rutas de Librerías/Includes"));
    plataforma::colocar_al_mostrar(*this);

    plataforma::opciones_navegador opciones;
    opciones.con_ficheros = true;
    opciones.patron = patron;
    navegador_ = new plataforma::navegador_carpetas(opciones, this);
    extensiones = new QComboBox(this);
    extensiones->setObjectName(QStringLiteral("extensiones"));
    extensiones->setEditable(true);
    // Only an entry chosen from the box changes the file list: a typed pattern is neither used nor added.
    extensiones->setInsertPolicy(QComboBox::NoInsert);
    extensiones->addItems(
        {QStringLiteral("*.h"), QStringLiteral("*.lib"), QStringLiteral("*.a"), QStringLiteral("*.*")});
    extensiones->setEditText(patron);
    ruta_completa = new QLineEdit(navegador_->carpeta(), this);
    ruta_completa->setObjectName(QStringLiteral("ruta_completa"));
    auto* btn_crea_carapeta = new QPushButton(QStringLiteral("Aceptar"), this);
    btn_crea_carapeta->setObjectName(QStringLiteral("btn_crea_carapeta"));
    auto* btn_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btn_cancelar->setObjectName(QStringLiteral("btn_cancelar"));
    auto* btn_salir = new QPushButton(QStringLiteral("Salir"), this);
    btn_salir->setObjectName(QStringLiteral("btn_salir"));
    // Enter in the path box must not close the picker as a default button would.
    for (QPushButton* b : {btn_crea_carapeta, btn_cancelar, btn_salir})
        b->setAutoDefault(false);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(navegador_, 1);
    todo->addWidget(ruta_completa);
    todo->addLayout(plataforma::fila_de_botones({extensiones}, {btn_crea_carapeta, btn_cancelar, btn_salir}));
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 24);

    connect(navegador_, &plataforma::navegador_carpetas::carpeta_cambiada, ruta_completa,
            &QLineEdit::setText);
    connect(extensiones, &QComboBox::activated, this, &frm_carpetas_archivos::extensiones_Click);
    connect(btn_crea_carapeta, &QPushButton::clicked, this, &frm_carpetas_archivos::btn_crea_carapeta_Click);
    connect(btn_cancelar, &QPushButton::clicked, this, [this] { ruta_elegida_.clear(); });
    connect(btn_salir, &QPushButton::clicked, this, &QDialog::accept);
}

QString frm_carpetas_archivos::pedir(const QString& patron, QWidget* padre) {
    frm_carpetas_archivos picker(patron, padre);
    picker.exec();
    return picker.ruta_elegida();
}

void frm_carpetas_archivos::extensiones_Click(int indice) {
    navegador_->fijar_patron(extensiones->itemText(indice));
}

void frm_carpetas_archivos::btn_crea_carapeta_Click() {
    if (!ruta_completa->text().trimmed().isEmpty())
        ruta_elegida_ = ruta_completa->text();
}

} // namespace ventanas_ide
