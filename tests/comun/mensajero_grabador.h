// The message boxes of a test: every message recorded, answers from a script.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "mensajes.h"

namespace plataforma {

// Records every message and answers from a script (then the first button of each box). It takes the message
// boxes for its lifetime and hands them back to the one installed before.
class mensajero_grabador : public mensajero_base {
public:
    struct mensaje_mostrado {
        estilo_mensaje estilo;
        botones_mensaje botones;
        QString titulo;
        QString texto;
    };
    mensajero_grabador();           // installs itself
    ~mensajero_grabador() override; // restores the previous one
    mensajero_grabador(const mensajero_grabador&) = delete;
    mensajero_grabador& operator=(const mensajero_grabador&) = delete;
    respuesta_mensaje mostrar(estilo_mensaje estilo, botones_mensaje botones, const QString& titulo,
                              const QString& texto) override;

    QList<mensaje_mostrado> mostrados;
    QList<respuesta_mensaje> respuestas;             // answered in order, front first
    std::optional<respuesta_mensaje> respuesta_fija; // once the script is used up (else the first button)
    QStringList textos() const;
    void limpiar() { mostrados.clear(); }

private:
    mensajero_base* anterior_;
};

} // namespace plataforma
