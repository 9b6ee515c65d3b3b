// Reading and writing "SETTINGS.TXT" through the kit's open-file routine.
#include "config_serial.h"

#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"

namespace programador {

ajustes_serie ajustes_serie::por_defecto() {
    return {QStringLiteral("57600"), QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("1"),
            QStringLiteral("COM1")};
}

void leer_config_serial(ajustes_serie& ajustes, const QString& ruta_config, bool crear_si_falta,
                        bool aviso_propio) {
    if (plataforma::buscar_fichero(ruta_config, nombre_fichero_ajustes).isEmpty())
        return;
    rutinas::fichero_texto fichero;
    if (!rutinas::abrir_fichero(ruta_config, nombre_fichero_ajustes, fichero, rutinas::modo_lectura))
        return;
    QStringList campos;
    for (const QString& linea : fichero.lineas()) {
        if (!linea.trimmed().isEmpty())
            campos += plataforma::campos_lista(linea);
    }
    fichero.cerrar();
    if (campos.isEmpty()) {
        ajustes = ajustes_serie::por_defecto();
        guardar_config_serial(ajustes, ruta_config, crear_si_falta, aviso_propio);
        return;
    }
    const auto campo = [&campos](int i) { return i < campos.size() ? campos.at(i) : QString(); };
    ajustes.velocidad_serie = campo(0);
    ajustes.paridad_serie = campo(1);
    ajustes.bits_datos_serie = campo(2);
    ajustes.bits_parada_serie = campo(3);
    ajustes.nombre_puerto = campo(4);
}

bool guardar_config_serial(const ajustes_serie& ajustes, const QString& ruta_config, bool crear_si_falta,
                           bool aviso_propio) {
    // Nothing set yet: a file of five empty fields would keep every port refused from then on.
    if (ajustes == ajustes_serie{})
        return true;
    if (!crear_si_falta && plataforma::buscar_fichero(ruta_config, nombre_fichero_ajustes).isEmpty())
        return true;
    rutinas::fichero_texto fichero;
    if (!rutinas::abrir_fichero(ruta_config, nombre_fichero_ajustes, fichero, rutinas::modo_escritura))
        return false;
    fichero.escribir_linea(
        plataforma::registro_entrecomillado({ajustes.velocidad_serie, ajustes.paridad_serie,
                                             ajustes.bits_datos_serie, ajustes.bits_parada_serie}));
    fichero.escribir_linea(plataforma::registro_entrecomillado({ajustes.nombre_puerto}));
    if (!aviso_propio)
        return fichero.cerrar();
    int numero = 0;
    if (fichero.cerrar(&numero))
        return true;
    plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                        QStringLiteral("Se ha producido un error de escritura: ") + QLatin1Char(' ') +
                            QString::number(numero) + QStringLiteral(", en el fichero: ") +
                            nombre_fichero_ajustes,
                        QStringLiteral("Atención"));
    return false;
}

} // namespace programador
