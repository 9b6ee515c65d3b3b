// A message for the window to show: the loaders return it instead of showing it themselves.
#pragma once

#include <QString>
#include <optional>

#include "mensajes.h"

namespace programador {

struct aviso {
    QString texto;                                    // empty: nothing to show
    QString titulo;                                   // empty: the program's title
    std::optional<plataforma::estilo_mensaje> estilo; // none: a box without an icon

    bool vacio() const { return texto.isEmpty(); }
};

} // namespace programador
