// The uninstall run of Uninstall: the two copy lists' files, the empty folders and the shortcuts.
#pragma once

#include "ejecucion.h"

namespace instalacion {

class ejecucion_desinstalacion : public ejecucion_base {
    Q_OBJECT
public:
    ejecucion_desinstalacion(const QString& carpeta_origen, const QString& carpeta_instalacion,
                             QObject* padre = nullptr);

    // Whether a present file of the list is kept (shared libraries, controls, the lists, the uninstaller).
    static bool se_conserva(const QString& nombre, bool lista_cygwin);

protected:
    void ejecutar_pasos() override;
    bool tratar_registro(const registro_actual& r) override;

private:
    // Deletes one file (or only shows and paces when `ruta` is empty); false when the program ends.
    bool eliminar_con_progreso(const registro_actual& r, const QString& ruta);
    bool eliminar_accesos_directos();
    bool eliminar_entrada(const QString& carpeta, const QString& nombre);
    // The deletion of `ruta` failed: its question; when the user goes on and the entry is still there, the
    // run ends "Incompleta". False when the program ends.
    bool seguir_pese_a_error(int error, const QString& nombre, const QString& ruta);
};

} // namespace instalacion
