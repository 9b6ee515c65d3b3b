// The folder dialog of a new project: drive and folder lists, and Crear, which makes and opens the project.
#include "frm_carpetas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "mdiform_ini.h"
#include "mensajes.h"
#include "nuevo_proyecto.h"
#include "rutas.h"

using plataforma::Botones;
using plataforma::Estilo;

namespace {

QPointer<frm_carpetas> cargado;

// The drives of this system: its root, and the folder that stands for drive C: in the kit's paths.
QString raiz_unidad(const QComboBox* unidades, int indice) {
    return unidades->itemData(indice, frm_carpetas::rol_ruta).toString();
}

QString preguntar(QWidget* padre, const QString& pregunta, const QString& titulo) {
    // A cancelled box gives the empty text, as an empty answer does.
    return QInputDialog::getText(padre, titulo, pregunta);
}

} // namespace

frm_carpetas* frm_carpetas::instancia() {
    return cargado;
}

frm_carpetas* frm_carpetas::mostrar(MDIform_ini& principal, const QString& plantilla) {
    if (!cargado)
        cargado = new frm_carpetas(principal);
    cargado->plantilla = plantilla;
    cargado->show();
    cargado->raise();
    cargado->activateWindow();
    return cargado;
}

frm_carpetas::frm_carpetas(MDIform_ini& principal) : QWidget(&principal, Qt::Window), principal_(principal) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cree una carpeta para el nuevo proyecto"));
    caja_texto = [this](const QString& pregunta, const QString& titulo) {
        return preguntar(this, pregunta, titulo);
    };

    Drive = new QComboBox(this);
    Drive->setObjectName(QStringLiteral("Drive"));
    Drive->addItem(QStringLiteral("C:"), plataforma::unidad_c());
    Drive->addItem(QDir::rootPath(), QDir::rootPath());
    etiqueta_carpeta_ = new QLabel(this);
    Dir_folder = new QListWidget(this);
    Dir_folder->setObjectName(QStringLiteral("Dir_folder"));
    btn_crea_carapeta = new QPushButton(QStringLiteral("Crear"), this);
    btn_salir = new QPushButton(QStringLiteral("Salir"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btn_crea_carapeta);
    botones->addWidget(btn_salir);
    auto* vertical = new QVBoxLayout(this);
    vertical->addWidget(Drive);
    vertical->addWidget(etiqueta_carpeta_);
    vertical->addWidget(Dir_folder, 1);
    vertical->addLayout(botones);
    resize(420, 360);

    // Load: the folder list opens on the program's current folder, on the drive that holds it.
    const QString actual = plataforma::con_separador(QDir::currentPath());
    unidad_recordada = actual.startsWith(plataforma::unidad_c()) ? 0 : 1;
    Drive->setCurrentIndex(unidad_recordada);
    fijar_carpeta(actual);

    connect(Drive, &QComboBox::currentIndexChanged, this, &frm_carpetas::Drive_Change);
    connect(Dir_folder, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { fijar_carpeta(item->data(rol_ruta).toString()); });
    connect(btn_crea_carapeta, &QPushButton::clicked, this, &frm_carpetas::btn_crea_carapeta_Click);
    connect(btn_salir, &QPushButton::clicked, this, &frm_carpetas::btn_salir_Click);

    principal_.registrar_ventana(this);
}

void frm_carpetas::Drive_Change() {
    const QString raiz = raiz_unidad(Drive, Drive->currentIndex());
    const QDir unidad(raiz);
    if (raiz.isEmpty() || !unidad.exists() || !unidad.isReadable()) {
        plataforma::mensaje(Estilo::critico, Botones::ok, QStringLiteral("La unidad no está lista"),
                            QStringLiteral("Error al leer unidad"));
        const QSignalBlocker bloqueo(Drive);
        Drive->setCurrentIndex(unidad_recordada);
        return;
    }
    unidad_recordada = Drive->currentIndex();
    fijar_carpeta(raiz);
}

void frm_carpetas::fijar_carpeta(const QString& carpeta) {
    carpeta_ = plataforma::con_separador(QDir::cleanPath(carpeta));
    mostrar_lista();
}

void frm_carpetas::mostrar_lista() {
    Dir_folder->clear();
    etiqueta_carpeta_->setText(carpeta_);
    const QStyle* estilo = style();
    // The open folder and those above it, from the root down, each one step further in.
    QStringList cadena;
    for (QDir d(carpeta_);;) {
        cadena.prepend(plataforma::con_separador(d.absolutePath()));
        if (!d.cdUp())
            break;
    }
    int nivel = 0;
    for (const QString& c : cadena) {
        const QString nombre = QDir(c).isRoot() ? c : QDir(c).dirName();
        auto* item = new QListWidgetItem(estilo->standardIcon(QStyle::SP_DirOpenIcon),
                                         QString(nivel * 2, QLatin1Char(' ')) + nombre, Dir_folder);
        item->setData(rol_ruta, c);
        ++nivel;
    }
    Dir_folder->setCurrentRow(Dir_folder->count() - 1);
    const QStringList subcarpetas =
        QDir(carpeta_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subcarpetas) {
        auto* item = new QListWidgetItem(estilo->standardIcon(QStyle::SP_DirClosedIcon),
                                         QString(nivel * 2, QLatin1Char(' ')) + s, Dir_folder);
        item->setData(rol_ruta, carpeta_ + s + plataforma::separador);
    }
}

void frm_carpetas::btn_crea_carapeta_Click() {
    const QString titulo = QStringLiteral("Atención");
    const QString nombre_carpeta =
        caja_texto(QStringLiteral("Escriba el nombre de la nueva carpeta"), titulo);
    if (nombre_carpeta.trimmed().isEmpty())
        return;
    // A folder name that is no plain name is refused before the project name is asked for.
    const QString motivo = motivo_nombre_no_valido(nombre_carpeta, true);
    if (!motivo.isEmpty()) {
        plataforma::mensaje(Estilo::critico, Botones::ok, motivo, QStringLiteral("Error al crear carpeta"));
        return;
    }
    const QString nombre_proyecto =
        caja_texto(QStringLiteral("Escriba el nombre del nuevo proyecto"), titulo);
    if (nombre_proyecto.trimmed().isEmpty())
        return;

    QPointer<frm_carpetas> yo(this);
    const QString proyecto =
        crear_proyecto_nuevo(principal_.ruta_programa, carpeta_, nombre_carpeta, nombre_proyecto, plantilla);
    if (!yo)
        return;
    mostrar_lista(); // the new folder shows in the list
    if (proyecto.isEmpty())
        return;
    principal_.abre_este_proy(proyecto);
    // Opening the project unloads the other windows; this dialog goes in any case.
    if (yo)
        yo->close();
}

void frm_carpetas::btn_salir_Click() {
    close();
}

void frm_carpetas::closeEvent(QCloseEvent* evento) {
    principal_.quitar_ventana(this);
    evento->accept();
}
