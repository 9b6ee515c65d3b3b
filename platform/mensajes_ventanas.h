// Message boxes of the programs: the kit's messages shown with QMessageBox.
#pragma once

#include "mensajes.h"

namespace plataforma {

class MensajeroVentanas : public Mensajero {
public:
    Respuesta mostrar(Estilo estilo, Botones botones, const QString& titulo, const QString& texto) override;
};

} // namespace plataforma
