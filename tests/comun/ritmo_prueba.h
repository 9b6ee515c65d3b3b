// The pace of a test's waits: the kit's timer periods shortened through its one test hook.
#pragma once

#include "esperas.h"

namespace prueba {

// For the life of this object every timer period of the kit is multiplied by `factor` (0.01 turns 2000 ms
// into 20 ms), and the waits start afresh (an earlier end of the program is forgotten). The pace before it
// comes back afterwards, so a test function may slow down the pace its whole test keeps.
class ritmo_prueba {
public:
    explicit ritmo_prueba(double factor) : anterior_(plataforma::factor_periodos_para_pruebas()) {
        plataforma::reiniciar_esperas_para_pruebas();
        plataforma::fijar_factor_periodos_para_pruebas(factor);
    }
    ~ritmo_prueba() { plataforma::fijar_factor_periodos_para_pruebas(anterior_); }
    ritmo_prueba(const ritmo_prueba&) = delete;
    ritmo_prueba& operator=(const ritmo_prueba&) = delete;

private:
    double anterior_;
};

} // namespace prueba
