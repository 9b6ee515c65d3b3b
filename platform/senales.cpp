// The programs' signal dispositions.
#include "senales.h"

#include <csignal>

namespace plataforma {

void ignorar_limite_tamano_fichero() {
    struct sigaction accion = {};
    accion.sa_handler = SIG_IGN;
    sigemptyset(&accion.sa_mask);
    sigaction(SIGXFSZ, &accion, nullptr);
}

} // namespace plataforma
