// The one way the kit shows a message box.
#include "mensajes.h"

#include <QCoreApplication>
#include <cstdio>

namespace plataforma {

namespace {
Mensajero* instalado = nullptr;
QString titulo_actual;

} // namespace

Respuesta primer_boton(Botones b) {
    switch (b) {
    case Botones::si_no:
    case Botones::si_no_cancelar:
        return Respuesta::si;
    case Botones::reintentar_cancelar:
        return Respuesta::reintentar;
    default:
        return Respuesta::ok;
    }
}

void instalar_mensajero(Mensajero* mensajero) {
    instalado = mensajero;
}
Mensajero* mensajero_instalado() {
    return instalado;
}

void fijar_titulo_programa(const QString& titulo) {
    titulo_actual = titulo;
}

QString titulo_programa() {
    if (!titulo_actual.isEmpty())
        return titulo_actual;
    return QCoreApplication::applicationName();
}

Respuesta mensaje(Estilo estilo, Botones botones, const QString& texto, const QString& titulo) {
    const QString t = titulo.isEmpty() ? titulo_programa() : titulo;
    if (instalado)
        return instalado->mostrar(estilo, botones, t, texto);
    std::fprintf(stderr, "%s: %s\n", qPrintable(t), qPrintable(texto));
    return primer_boton(botones);
}

} // namespace plataforma
