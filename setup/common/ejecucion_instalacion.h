// The install run of Brelvan: folders, the two copy lists, registration, shortcuts and the mount table.
#pragma once

#include "ejecucion.h"

namespace instalacion {

class ejecucion_instalacion : public ejecucion_base {
    Q_OBJECT
public:
    ejecucion_instalacion(const QString& carpeta_origen, const QString& carpeta_instalacion,
                          QObject* padre = nullptr);

protected:
    void ejecutar_pasos() override;
    bool tratar_registro(const registro_actual& r) override;

private:
    void copiar_fichero_con_progreso(const registro_actual& r, const QString& origen, const QString& destino);
    // A destination folder that does not exist yet is made, without a question. 0 or the error number.
    int crear_carpeta_destino(const QString& carpeta) const;
    void registrar_componentes();
    resultado_recorrido crear_accesos_directos();
    resultado_recorrido crear_acceso(const QString& carpeta_destino, const QString& nombre,
                                     const QString& carpeta, const QString& ejecutable);
    void interrumpir();
};

} // namespace instalacion
