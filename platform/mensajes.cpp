// The one way the kit shows a message box, and the recorder that stands in for it in tests.
#include "mensajes.h"

#include <QCoreApplication>
#include <cstdio>

namespace plataforma {

namespace {
Mensajero* instalado = nullptr;
QString titulo_actual;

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
} // namespace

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

MensajeroGrabador::MensajeroGrabador() : anterior_(instalado) {
    instalar_mensajero(this);
}

MensajeroGrabador::~MensajeroGrabador() {
    if (instalado == this)
        instalar_mensajero(anterior_);
}

Respuesta MensajeroGrabador::mostrar(Estilo estilo, Botones botones, const QString& titulo,
                                     const QString& texto) {
    mostrados.append({estilo, botones, titulo, texto});
    if (!respuestas.isEmpty())
        return respuestas.takeFirst();
    return respuesta_fija ? *respuesta_fija : primer_boton(botones);
}

QStringList MensajeroGrabador::textos() const {
    QStringList r;
    for (const Mostrado& m : mostrados)
        r.append(m.texto);
    return r;
}

} // namespace plataforma
