// The pace of a test's waits: the kit's timer periods shortened through its one test hook.
#pragma once

#include "esperas.h"

namespace prueba {

// For the life of this object every timer period of the kit is multiplied by `factor` (0.01 turns 2000 ms
// into 20 ms), and the waits start afresh (an earlier end of the program is forgotten). Normal periods come
// back afterwards.
class RitmoPrueba {
public:
    explicit RitmoPrueba(double factor) {
        plataforma::reiniciar_esperas_para_pruebas();
        plataforma::fijar_factor_periodos_para_pruebas(factor);
    }
    ~RitmoPrueba() { plataforma::fijar_factor_periodos_para_pruebas(1.0); }
    RitmoPrueba(const RitmoPrueba&) = delete;
    RitmoPrueba& operator=(const RitmoPrueba&) = delete;
};

} // namespace prueba
