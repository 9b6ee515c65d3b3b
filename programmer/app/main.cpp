// Zentaro: the flash programmer for MCF521x chips through an EzPort adapter.
#include <QApplication>

#include "frm_principal.h"
#include "mensajes.h"
#include "mensajes_ventanas.h"
#include "rutas.h"
#include "senales.h"
#include "teclas_ventanas.h"
#include "traducciones.h"

int main(int argc, char** argv) {
    plataforma::ignorar_limite_tamano_fichero();
    QApplication app(argc, argv);
    const programador::configuracion config = programador::configuracion::zentaro();
    QApplication::setApplicationName(QStringLiteral("Zentaro"));
    plataforma::instalar_traducciones_qt(app);
    plataforma::alt_no_escribe(app);
    plataforma::fijar_titulo_programa(config.titulo_programa);
    plataforma::mensajero_ventanas mensajero;
    plataforma::instalar_mensajero(&mensajero);

    ventanas_programador::frm_principal ventana(plataforma::carpeta_programa(), config);
    plataforma::fijar_ventana_principal(&ventana);
    // The handshake's no-reply question comes before the window is shown; No ends the program there.
    if (!ventana.Form_Load())
        return 0;
    ventana.show();
    return app.exec();
}
