// Reading and writing of the window-layout file "VISTAS.NVV".
#include "vistas.h"

#include "rutinas_internas.h"
#include "texto.h"

namespace {

// Panels are written as TRUE or FALSE. The reader takes TRUE in any case as shown and anything
// else as hidden.
QString texto_panel(bool visible) {
    return visible ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace

// The three panel lines come first, in the order the reader's paneles array expects. Window
// captions follow, one per line.
bool guardar_fichero_vistas(const QString& carpeta, const vistas_proyecto& vistas) {
    QStringList lineas{texto_panel(vistas.barra_herramientas), texto_panel(vistas.barra_info),
                       texto_panel(vistas.work_space)};
    lineas += vistas.ventanas;
    return rutinas::escribir_lineas_fichero(carpeta, fichero_vistas, lineas);
}

bool leer_fichero_vistas(const QString& carpeta, vistas_proyecto& vistas) {
    bool existe = false;
    const QStringList lineas = rutinas::leer_lineas_fichero(carpeta, fichero_vistas, &existe);
    if (!existe)
        return false;
    bool* const paneles[] = {&vistas.barra_herramientas, &vistas.barra_info, &vistas.work_space};
    // The window list is replaced rather than merged. A panel flag keeps its prior value unless
    // its line is present.
    vistas.ventanas.clear();
    for (int i = 0; i < lineas.size(); ++i) {
        if (i < 3) {
            // Only the first field of the line is compared. An empty line yields no fields, so its
            // panel is hidden.
            const QStringList campos = plataforma::campos_lista(lineas[i]);
            *paneles[i] = !campos.isEmpty() && campos.first().toUpper() == QLatin1String("TRUE");
        } else if (!lineas[i].trimmed().isEmpty()) {
            vistas.ventanas.append(lineas[i]);
        }
    }
    return true;
}
