// The folder chooser: the kit's browser, the chosen path, and (installer) a new folder.
#include "mostrar_carpetas.h"

#include "asistente.h"
#include "colocacion.h"
#include "filas_botones.h"
#include "mensajes.h"
#include "navegador_carpetas.h"
#include "rutas.h"

#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace ventanas_instalacion {

// Builds the browser, the read-only path line and the button row; resultado_ keeps its default
// (elegida false, empty folder) unless "Seleccionar" is pressed, so any other way out reports no
// choice.
mostrar_carpetas::mostrar_carpetas(instalacion::tipo_programa programa, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("mostrar_carpetas"));
    setWindowTitle(QStringLiteral("Seleccione la Ruta"));
    plataforma::colocar_al_mostrar(*this);
    auto* caja = new QVBoxLayout(this);
    // A drive that cannot be read sends the list back to the previous drive without a word.
    plataforma::opciones_navegador opciones;
    opciones.avisar_unidad_no_lista = false;
    carpetas = new plataforma::navegador_carpetas(opciones, this);
    carpetas->setObjectName(QStringLiteral("carpetas"));
    caja->addWidget(carpetas, 1);
    caja->addWidget(new QLabel(QStringLiteral("Ruta Seleccionada"), this));
    ruta_seleccion = new QLineEdit(this);
    ruta_seleccion->setObjectName(QStringLiteral("ruta_seleccion"));
    // Read-only: the path only ever comes from the browser, through carpeta_cambiada or the direct
    // fill at the end of the constructor.
    ruta_seleccion->setReadOnly(true);
    caja->addWidget(ruta_seleccion);
    btn_aceptar = new QPushButton(QStringLiteral("Seleccionar"), this);
    btn_aceptar->setObjectName(QStringLiteral("btn_aceptar"));
    QList<QWidget*> botones{btn_aceptar};
    // Only the installer gets "Crear Carpeta"; for the other program btn_crea_carp stays null and
    // the row holds just "Seleccionar" and "Salir".
    if (programa == instalacion::tipo_programa::instalador) {
        btn_crea_carp = new QPushButton(QStringLiteral("Crear Carpeta"), this);
        btn_crea_carp->setObjectName(QStringLiteral("btn_crea_carp"));
        botones.append(btn_crea_carp);
        connect(btn_crea_carp, &QPushButton::clicked, this, &mostrar_carpetas::crear_carpeta);
    }
    btn_salir = new QPushButton(QStringLiteral("Salir"), this);
    btn_salir->setObjectName(QStringLiteral("btn_salir"));
    botones.append(btn_salir);
    caja->addLayout(plataforma::fila_de_botones(botones));

    // The line follows each folder the browser reaches, passed through carpeta_mostrada rather
    // than shown raw.
    connect(
        carpetas, &plataforma::navegador_carpetas::carpeta_cambiada, ruta_seleccion,
        [this](const QString& carpeta) { ruta_seleccion->setText(instalacion::carpeta_mostrada(carpeta)); });
    // The result is stored before accept(), so elegir can read it once exec() returns; "Salir" or
    // closing the window rejects and leaves elegida false.
    connect(btn_aceptar, &QPushButton::clicked, this, [this] {
        resultado_ = {true, instalacion::carpeta_mostrada(carpetas->carpeta())};
        accept();
    });
    connect(btn_salir, &QPushButton::clicked, this, &QDialog::reject);
    // The chooser opens on drive C:.
    QDir().mkpath(plataforma::unidad_c());
    // mkpath creates drive C:'s folder if it is missing before the browser is pointed at it.
    carpetas->fijar_carpeta(plataforma::unidad_c());
    // Set directly as well, so the line shows the opening folder without relying on
    // carpeta_cambiada being emitted for it.
    ruta_seleccion->setText(instalacion::carpeta_mostrada(carpetas->carpeta()));
}

// Asks for a name and creates that folder inside the browser's current folder; Cancel leaves ok
// false and nothing happens.
void mostrar_carpetas::crear_carpeta() {
    bool ok = false;
    const QString nombre = QInputDialog::getText(this, plataforma::titulo_programa(),
                                                 QStringLiteral("Escriba el nombre de la carpeta"),
                                                 QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    const QString actual = carpetas->carpeta();
    // If crear_carpeta_nueva reports failure the browser is not refreshed and stays as it was.
    if (instalacion::crear_carpeta_nueva(actual, nombre))
        carpetas->fijar_carpeta(actual); // shows the new folder among the subfolders
}

// The dialog lives on the stack: exec() runs its own modal loop until accept or reject, and the
// choice is copied out before the dialog is destroyed.
mostrar_carpetas::eleccion_carpeta mostrar_carpetas::elegir(instalacion::tipo_programa programa,
                                                            QWidget* padre) {
    mostrar_carpetas dialogo(programa, padre);
    dialogo.exec();
    return dialogo.resultado();
}

} // namespace ventanas_instalacion
