// The one way the kit shows a message box.
#include "mensajes.h"

#include <QCoreApplication>
#include <cstdio>

namespace plataforma {

namespace {
// Not owned, and null until installed. While it is null, messages go to standard error.
mensajero_base* instalado = nullptr;
QString titulo_actual;

} // namespace

// The default branch covers ok and ok_cancelar, both answering ok.
respuesta_mensaje primer_boton(botones_mensaje b) {
    switch (b) {
    case botones_mensaje::si_no:
    case botones_mensaje::si_no_cancelar:
        return respuesta_mensaje::si;
    case botones_mensaje::reintentar_cancelar:
        return respuesta_mensaje::reintentar;
    default:
        return respuesta_mensaje::ok;
    }
}

void instalar_mensajero(mensajero_base* mensajero) {
    instalado = mensajero;
}
mensajero_base* mensajero_instalado() {
    return instalado;
}

void fijar_titulo_programa(const QString& titulo) {
    titulo_actual = titulo;
}

// An empty title set here falls back to the application's name.
QString titulo_programa() {
    if (!titulo_actual.isEmpty())
        return titulo_actual;
    return QCoreApplication::applicationName();
}

// An installed mensajero receives the title before the text, the reverse of this function's order.
// Without one, a line "title: text" goes to standard error and the first button answers, so si_no
// gives si.
respuesta_mensaje mensaje(estilo_mensaje estilo, botones_mensaje botones, const QString& texto,
                          const QString& titulo) {
    const QString t = titulo.isEmpty() ? titulo_programa() : titulo;
    if (instalado)
        return instalado->mostrar(estilo, botones, t, texto);
    std::fprintf(stderr, "%s: %s\n", qPrintable(t), qPrintable(texto));
    return primer_boton(botones);
}

} // namespace plataforma
