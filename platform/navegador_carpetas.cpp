// The folder browser: drives, the folder chain down to the current folder with its subfolders, and files.
#include "navegador_carpetas.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "fallos.h"
#include "mensajes.h"
#include "rutas.h"

namespace plataforma {

namespace {

constexpr int rol_ruta = Qt::UserRole;

// A drive or folder that cannot be listed: missing, unreadable, or failed on purpose by a test (the tests
// run as root, where modes do not stop a read).
bool legible(const QString& carpeta) {
    if (carpeta.isEmpty() || fallo_inyectado(operacion_sistema::leer_carpeta, carpeta) != 0)
        return false;
    const QFileInfo info(carpeta);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// Windows' "*.*" takes every file, also those without an extension; several patterns go with ";".
QStringList filtros(const QString& patron) {
    QStringList lista;
    for (const QString& p : patron.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString limpio = p.trimmed();
        if (!limpio.isEmpty())
            lista.append(limpio == QLatin1String("*.*") ? QStringLiteral("*") : limpio);
    }
    return lista;
}

} // namespace

navegador_carpetas::navegador_carpetas(const opciones_navegador& opciones, QWidget* padre)
    : QWidget(padre), opciones_(opciones) {
    unidades_ = new QComboBox(this);
    unidades_->setObjectName(QStringLiteral("Drive"));
    unidades_->addItem(QStringLiteral("C:"), unidad_c());
    unidades_->addItem(QDir::rootPath(), QDir::rootPath());
    carpetas_ = new QListWidget(this);
    carpetas_->setObjectName(QStringLiteral("Dir_folder"));

    auto* listas = new QHBoxLayout;
    listas->setContentsMargins(0, 0, 0, 0);
    listas->addWidget(carpetas_, 1);
    if (opciones_.con_ficheros) {
        ficheros_ = new QListWidget(this);
        ficheros_->setObjectName(QStringLiteral("ficheros"));
        listas->addWidget(ficheros_, 1);
        connect(ficheros_, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* item) { emit fichero_activado(item->text()); });
    }
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addWidget(unidades_);
    vertical->addLayout(listas, 1);

    // The browser opens on the root of drive C:, or of the system when C: cannot be read.
    if (!fijar_carpeta(unidad_c()))
        fijar_carpeta(QDir::rootPath());

    connect(unidades_, &QComboBox::currentIndexChanged, this, &navegador_carpetas::cambiar_unidad);
    connect(carpetas_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // A folder that went away meanwhile drops out of the list.
        if (!fijar_carpeta(item->data(rol_ruta).toString()))
            mostrar_carpetas();
    });
}

QString navegador_carpetas::carpeta() const {
    return carpeta_;
}

QString navegador_carpetas::unidad() const {
    return unidades_->currentText();
}

QString navegador_carpetas::fichero() const {
    const QListWidgetItem* item = ficheros_ ? ficheros_->currentItem() : nullptr;
    return item && item->isSelected() ? item->text() : QString();
}

bool navegador_carpetas::fijar_carpeta(const QString& c) {
    if (c.isEmpty())
        return false;
    const QString limpia = con_separador(QDir::cleanPath(QDir(c).absolutePath()));
    if (!legible(limpia))
        return false;
    const bool cambia = limpia != carpeta_;
    carpeta_ = limpia;
    unidad_anterior_ = unidad_de(carpeta_);
    {
        const QSignalBlocker bloqueo(unidades_);
        unidades_->setCurrentIndex(unidad_anterior_);
    }
    mostrar_carpetas();
    mostrar_ficheros();
    if (cambia)
        emit carpeta_cambiada(carpeta_);
    return true;
}

void navegador_carpetas::fijar_patron(const QString& p) {
    opciones_.patron = p;
    mostrar_ficheros();
}

void navegador_carpetas::cambiar_unidad(int indice) {
    if (fijar_carpeta(unidades_->itemData(indice).toString()))
        return;
    if (opciones_.avisar_unidad_no_lista)
        mensaje(estilo_mensaje::critico, botones_mensaje::ok, QStringLiteral("La unidad no está lista"),
                QStringLiteral("Error al leer unidad"));
    const QSignalBlocker bloqueo(unidades_);
    unidades_->setCurrentIndex(unidad_anterior_);
}

int navegador_carpetas::unidad_de(const QString& carpeta) const {
    const QString raiz_c = unidades_->itemData(0).toString();
    return carpeta.startsWith(raiz_c) ? 0 : 1;
}

void navegador_carpetas::mostrar_carpetas() {
    carpetas_->clear();
    const QStyle* estilo = style();
    // The chain from the drive's root down to the current folder, each one step further in, then the
    // current folder's subfolders.
    const QString raiz = unidades_->itemData(unidad_anterior_).toString();
    QStringList cadena;
    for (QDir d(carpeta_);;) {
        const QString c = con_separador(d.absolutePath());
        cadena.prepend(c);
        if (c == raiz || !d.cdUp())
            break;
    }
    int nivel = 0;
    for (const QString& c : cadena) {
        const QString nombre = c == raiz ? unidades_->itemText(unidad_anterior_) : QDir(c).dirName();
        auto* item = new QListWidgetItem(estilo->standardIcon(QStyle::SP_DirOpenIcon),
                                         QString(nivel * 2, QLatin1Char(' ')) + nombre, carpetas_);
        item->setData(rol_ruta, c);
        ++nivel;
    }
    carpetas_->setCurrentRow(carpetas_->count() - 1);
    const QStringList subcarpetas =
        QDir(carpeta_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subcarpetas) {
        auto* item = new QListWidgetItem(estilo->standardIcon(QStyle::SP_DirClosedIcon),
                                         QString(nivel * 2, QLatin1Char(' ')) + s, carpetas_);
        item->setData(rol_ruta, carpeta_ + s + separador);
    }
}

void navegador_carpetas::mostrar_ficheros() {
    if (!ficheros_)
        return;
    ficheros_->clear();
    // Without QDir::CaseSensitive the patterns match as on Windows, without regard to case.
    ficheros_->addItems(
        QDir(carpeta_).entryList(filtros(opciones_.patron), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace plataforma
