// The install and uninstall runs as the setup tests drive them: the pace they share, and a run that opens
// and starts as its window would, counting the ends of the program it asks for.
#pragma once

#include <QSignalSpy>
#include <QString>

#include "ejecucion.h"
#include "ritmo_prueba.h"

// For the life of this object the kit's timers run at `factor` of their period and the runs make no pause
// after each file.
class ritmo_instalacion_prueba {
public:
    explicit ritmo_instalacion_prueba(double factor) : ritmo_(factor) {
        instalacion::ejecucion_base::fijar_factor_pausa_para_pruebas(0);
    }
    ~ritmo_instalacion_prueba() { instalacion::ejecucion_base::fijar_factor_pausa_para_pruebas(1.0); }
    ritmo_instalacion_prueba(const ritmo_instalacion_prueba&) = delete;
    ritmo_instalacion_prueba& operator=(const ritmo_instalacion_prueba&) = delete;

private:
    prueba::ritmo_prueba ritmo_;
};

// An install run (`Tipo` ejecucion_instalacion) or an uninstall run (ejecucion_desinstalacion).
template <class Tipo> class ejecucion_prueba : public Tipo {
public:
    ejecucion_prueba(const QString& carpeta_origen, const QString& carpeta_instalacion)
        : Tipo(carpeta_origen, carpeta_instalacion) {}

    // The window opening (the install folder checked and made), then one press of the run button. False,
    // with nothing run, when the folder was refused.
    bool abrir_y_ejecutar() {
        if (!this->validar_ruta_instalacion())
            return false;
        this->ejecutar();
        return true;
    }

    QSignalSpy fin{this, &instalacion::ejecucion_base::terminar_programa};
};
