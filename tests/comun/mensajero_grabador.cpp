// The message recorder of the tests.
#include "mensajero_grabador.h"

namespace plataforma {

// Keeps whichever messenger was installed before this one, so that the destructor can hand the
// message boxes back to it.
mensajero_grabador::mensajero_grabador() : anterior_(mensajero_instalado()) {
    instalar_mensajero(this);
}

mensajero_grabador::~mensajero_grabador() {
    // Restores only while this recorder is still the installed one, so a messenger installed after
    // it is not replaced.
    if (mensajero_instalado() == this)
        instalar_mensajero(anterior_);
}

respuesta_mensaje mensajero_grabador::mostrar(estilo_mensaje estilo, botones_mensaje botones,
                                              const QString& titulo, const QString& texto) {
    mostrados.append({estilo, botones, titulo, texto});
    // Scripted answers are used first, front first. Once they run out, respuesta_fija answers
    // every box, or else the first button of each box.
    if (!respuestas.isEmpty())
        return respuestas.takeFirst();
    return respuesta_fija ? *respuesta_fija : primer_boton(botones);
}

QStringList mensajero_grabador::textos() const {
    QStringList r;
    for (const mensaje_mostrado& m : mostrados)
        r.append(m.texto);
    return r;
}

} // namespace plataforma
