// The install and uninstall runs as the setup tests drive them: the pace they share, and a run that opens
// and starts as its window would, counting the ends of the program it asks for.
#pragma once

#include <QSignalSpy>
#include <QString>

#include "ejecucion.h"
#include "ritmo_prueba.h"

// For the life of this object the kit's timers run at `factor` of their period and the runs make no pause
// after each file.
class RitmoInstalacionPrueba {
public:
    explicit RitmoInstalacionPrueba(double factor) : ritmo_(factor) {
        instalacion::Ejecucion::fijar_factor_pausa_para_pruebas(0);
    }
    ~RitmoInstalacionPrueba() { instalacion::Ejecucion::fijar_factor_pausa_para_pruebas(1.0); }
    RitmoInstalacionPrueba(const RitmoInstalacionPrueba&) = delete;
    RitmoInstalacionPrueba& operator=(const RitmoInstalacionPrueba&) = delete;

private:
    prueba::RitmoPrueba ritmo_;
};

// An install run (`Tipo` EjecucionInstalacion) or an uninstall run (EjecucionDesinstalacion).
template <class Tipo> class EjecucionPrueba : public Tipo {
public:
    EjecucionPrueba(const QString& carpeta_origen, const QString& carpeta_instalacion)
        : Tipo(carpeta_origen, carpeta_instalacion) {}

    // The window opening (the install folder checked and made), then one press of the run button. False,
    // with nothing run, when the folder was refused.
    bool abrir_y_ejecutar() {
        if (!this->validar_ruta_instalacion())
            return false;
        this->ejecutar();
        return true;
    }

    QSignalSpy fin{this, &instalacion::Ejecucion::terminar_programa};
};
