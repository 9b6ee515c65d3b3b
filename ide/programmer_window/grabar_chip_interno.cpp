// The hand-off of a build to the IDE's programmer window.
#include "grabar_chip_interno.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "frm_principal.h"
#include "rutas.h"

namespace ventanas_programador {

namespace {

void mostrar(QLabel* mesaje, const QString& texto, const QColor& color) {
    if (!mesaje)
        return;
    QPalette paleta = mesaje->palette();
    paleta.setColor(QPalette::WindowText, color);
    mesaje->setPalette(paleta);
    mesaje->setText(texto);
}

} // namespace

void grabar_chip_interno(const principal_grabacion& principal) {
    // The lookup compares the names upper-cased: "main.s19" on disk is the build's "MAIN.S19".
    if (plataforma::buscar_fichero(principal.ruta_proyecto, principal.fichero_s19).isEmpty())
        return;
    // The main window's parts outlive the hand-off, unless the IDE ends during one of its waits.
    const QPointer<QLabel> mesaje = principal.mesaje;
    const QPointer<QTimer> ver_vivo = principal.ver_vivo;
    const QPointer<QWidget> arbol = principal.arbol;
    if (arbol)
        arbol->setEnabled(false);
    {
        frm_principal ventana(principal.ruta_programa, programador::configuracion::ventana_ide());
        ventana.Form_Load();
        QDir::setCurrent(principal.ruta_proyecto);
        mostrar(mesaje, QStringLiteral(" Cargando ") + principal.fichero_s19, QColor(0xFF, 0, 0));
        ventana.guarda_afuera(principal.ruta_proyecto + principal.fichero_s19);
        if (ver_vivo)
            ver_vivo->start();
        mostrar(mesaje, QStringLiteral(" Grabando en Chip MCF5212 ") + principal.fichero_s19,
                QColor(0, 0xC0, 0));
        ventana.programar_distancia();
        mostrar(mesaje, QString(), Qt::black);
        if (ver_vivo)
            ver_vivo->stop();
    }
    if (arbol)
        arbol->setEnabled(true);
}

} // namespace ventanas_programador
