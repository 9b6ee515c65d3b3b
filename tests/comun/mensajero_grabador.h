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
class MensajeroGrabador : public Mensajero {
public:
    struct Mostrado {
        Estilo estilo;
        Botones botones;
        QString titulo;
        QString texto;
    };
    MensajeroGrabador();           // installs itself
    ~MensajeroGrabador() override; // restores the previous one
    MensajeroGrabador(const MensajeroGrabador&) = delete;
    MensajeroGrabador& operator=(const MensajeroGrabador&) = delete;
    Respuesta mostrar(Estilo estilo, Botones botones, const QString& titulo, const QString& texto) override;

    QList<Mostrado> mostrados;
    QList<Respuesta> respuestas;             // answered in order, front first
    std::optional<Respuesta> respuesta_fija; // once the script is used up (else the first button)
    QStringList textos() const;
    void limpiar() { mostrados.clear(); }

private:
    Mensajero* anterior_;
};

} // namespace plataforma
