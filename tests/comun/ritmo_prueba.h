// The pace of a test's waits: the kit's timer periods shortened through its one test hook.
#pragma once

#include "esperas.h"

namespace prueba {

// For the life of this object every timer period of the kit is multiplied by `factor` (0.01 turns 2000 ms
// into 20 ms), and the waits start afresh (an earlier end of the program is forgotten). Normal periods come
// back afterwards.
class ritmo_prueba {
public:
    explicit ritmo_prueba(double factor) {
        plataforma::reiniciar_esperas_para_pruebas();
        plataforma::fijar_factor_periodos_para_pruebas(factor);
    }
    ~ritmo_prueba() { plataforma::fijar_factor_periodos_para_pruebas(1.0); }
    ritmo_prueba(const ritmo_prueba&) = delete;
    ritmo_prueba& operator=(const ritmo_prueba&) = delete;
};

} // namespace prueba
