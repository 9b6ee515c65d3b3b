// The IDE program: message boxes, the program's title, the splash and then the main window.
#include <QApplication>

#include "esperas.h"
#include "frm_presenta.h"
#include "mdiform_ini.h"
#include "mensajes.h"
#include "mensajes_ventanas.h"
#include "senales.h"
#include "teclas_ventanas.h"
#include "traducciones.h"

int main(int argc, char* argv[]) {
    // Runs before the QApplication exists, as the first step of the program.
    plataforma::ignorar_limite_tamano_fichero();
    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("IDE"));
    plataforma::instalar_traducciones_qt(aplicacion);
    plataforma::alt_no_escribe(aplicacion);
    plataforma::mensajero_ventanas mensajero;
    plataforma::instalar_mensajero(&mensajero);
    plataforma::fijar_titulo_programa(QStringLiteral("IDE"));

    // The splash deletes itself when it closes; the main window is not made in main.
    auto* presentacion = new ventanas_ide::frm_presenta;
    presentacion->setAttribute(Qt::WA_DeleteOnClose);
    presentacion->show();
    const int resultado = QApplication::exec();
    // Pending waits end first, and only then is the main window deleted; instancia() is null when
    // no main window exists, and deleting null does nothing.
    plataforma::terminar_esperas();
    delete ventanas_ide::MDIform_ini::instancia();
    return resultado;
}
