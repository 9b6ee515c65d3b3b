// Message boxes of the programs: the kit's messages shown with QMessageBox.
#pragma once

#include "mensajes.h"

namespace plataforma {

class mensajero_ventanas : public mensajero_base {
public:
    respuesta_mensaje mostrar(estilo_mensaje estilo, botones_mensaje botones, const QString& titulo,
                              const QString& texto) override;
};

} // namespace plataforma
