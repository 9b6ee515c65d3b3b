// The folder dialog of a new project: the kit's folder browser, and Crear, which makes the project.
#include "frm_carpetas.h"

#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "filas_botones.h"
#include "mensajes.h"
#include "navegador_carpetas.h"
#include "nuevo_proyecto.h"
#include "teclas_ventanas.h"
#include "textos_admitidos.h"
#include "twips.h"

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;

namespace ventanas_ide {

namespace {

QString preguntar(QWidget* padre, const QString& pregunta, const QString& titulo) {
    // A cancelled box gives the empty text, as an empty answer does.
    return QInputDialog::getText(padre, titulo, pregunta);
}

} // namespace

frm_carpetas::frm_carpetas(const QString& ruta_programa, QWidget* padre)
    : ventana_listada(padre), ruta_programa_(ruta_programa) {
    setWindowTitle(QStringLiteral("Cree una carpeta para el nuevo proyecto"));
    caja_texto = [this](const QString& pregunta, const QString& titulo) {
        return preguntar(this, pregunta, titulo);
    };

    navegador = new plataforma::navegador_carpetas({}, this);
    Drive = navegador->findChild<QComboBox*>(QStringLiteral("Drive"));
    Dir_folder = navegador->findChild<QListWidget*>(QStringLiteral("Dir_folder"));
    etiqueta_carpeta_ = new QLabel(this);
    btn_crea_carapeta = new QPushButton(QStringLiteral("Crear"), this);
    btn_salir = new QPushButton(QStringLiteral("Salir"), this);
    auto* vertical = new QVBoxLayout(this);
    vertical->addWidget(etiqueta_carpeta_);
    vertical->addWidget(navegador, 1);
    vertical->addLayout(plataforma::fila_de_botones({btn_crea_carapeta, btn_salir}));
    resize(plataforma::twips_a_pixeles(6300), plataforma::twips_a_pixeles(5400));

    connect(navegador, &plataforma::navegador_carpetas::carpeta_cambiada, etiqueta_carpeta_,
            &QLabel::setText);
    connect(btn_crea_carapeta, &QPushButton::clicked, this, &frm_carpetas::btn_crea_carapeta_Click);
    connect(btn_salir, &QPushButton::clicked, this, &frm_carpetas::btn_salir_Click);
    plataforma::salir_con_escape(btn_salir);

    // Load: the folder list opens on the program's current folder, on the drive that holds it.
    etiqueta_carpeta_->setText(navegador->carpeta());
    fijar_carpeta(QDir::currentPath());
}

QString frm_carpetas::carpeta() const {
    return navegador->carpeta();
}

bool frm_carpetas::fijar_carpeta(const QString& carpeta) {
    return navegador->fijar_carpeta(carpeta);
}

void frm_carpetas::btn_crea_carapeta_Click() {
    // The folder goes into the new project's settings and include list and into the recent list, a line
    // each: one that no line file can hold is refused before any name is asked for.
    const QString base = carpeta();
    if (!rutinas::nombre_admitido(base))
        return;
    const QString titulo = QStringLiteral("Atención");
    const QString nombre_carpeta =
        caja_texto(QStringLiteral("Escriba el nombre de la nueva carpeta"), titulo);
    if (nombre_carpeta.trimmed().isEmpty() || !rutinas::nombre_admitido(nombre_carpeta))
        return;
    // A folder name that is no plain name is refused before the project name is asked for.
    const QString motivo = motivo_nombre_no_valido(nombre_carpeta, true);
    if (!motivo.isEmpty()) {
        plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok, motivo,
                            QStringLiteral("Error al crear carpeta"));
        return;
    }
    const QString nombre_proyecto =
        caja_texto(QStringLiteral("Escriba el nombre del nuevo proyecto"), titulo);
    if (nombre_proyecto.trimmed().isEmpty() || !rutinas::nombre_admitido(nombre_proyecto))
        return;

    QPointer<frm_carpetas> yo(this);
    const QString proyecto =
        crear_proyecto_nuevo(ruta_programa_, base, nombre_carpeta, nombre_proyecto, plantilla);
    if (!yo)
        return;
    fijar_carpeta(base); // the new folder shows in the list
    if (proyecto.isEmpty())
        return;
    emit creado({proyecto});
    // Opening the project unloads the other windows; this dialog goes in any case.
    if (yo)
        yo->close();
}

void frm_carpetas::btn_salir_Click() {
    close();
}

} // namespace ventanas_ide
