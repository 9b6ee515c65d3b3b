// The message recorder of the tests.
#include "mensajero_grabador.h"

namespace plataforma {

MensajeroGrabador::MensajeroGrabador() : anterior_(mensajero_instalado()) {
    instalar_mensajero(this);
}

MensajeroGrabador::~MensajeroGrabador() {
    if (mensajero_instalado() == this)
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
