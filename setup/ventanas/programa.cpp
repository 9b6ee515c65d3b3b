// The shared main() of the setup programs.
#include "programa.h"

#include "asistente_ventanas.h"
#include "esperas.h"
#include "mensajes.h"
#include "mensajes_ventanas.h"
#include "senales.h"
#include "teclas_ventanas.h"
#include "traducciones.h"

#include <QApplication>

namespace ventanas_instalacion {

int ejecutar_programa(int& argc, char** argv, instalacion::tipo_programa programa) {
    plataforma::ignorar_limite_tamano_fichero();
    QApplication aplicacion(argc, argv);
    const QString nombre = programa == instalacion::tipo_programa::instalador ? QStringLiteral("Brelvan")
                                                                              : QStringLiteral("Uninstall");
    QApplication::setApplicationName(nombre);
    plataforma::instalar_traducciones_qt(aplicacion);
    plataforma::alt_no_escribe(aplicacion);
    plataforma::mensajero_ventanas mensajero;
    plataforma::instalar_mensajero(&mensajero);
    plataforma::fijar_titulo_programa(nombre);

    asistente pasos(programa, QCoreApplication::applicationDirPath());
    // The program ends at once, even in the middle of a run: the run stops at its next step.
    QObject::connect(&pasos, &asistente::terminar_programa, &aplicacion, [] { QCoreApplication::exit(0); });
    pasos.empezar();
    const int resultado = QApplication::exec();
    plataforma::terminar_esperas();
    return resultado;
}

} // namespace ventanas_instalacion
