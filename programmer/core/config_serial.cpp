// Reading and writing "SETTINGS.TXT" through the kit's open-file routine.
#include "config_serial.h"

#include "errores.h"
#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"

namespace programador {

namespace {

// The file's own messages: the error number with a blank before it, as every message of the kit shows one.
void avisar_fichero(const QString& antes, int numero, const QString& despues) {
    plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                        antes + QLatin1Char(' ') + QString::number(numero) + despues,
                        QStringLiteral("Atención"));
}

} // namespace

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
    // A field missing or empty would be written back empty by the next save and refuse every port from then
    // on: it takes its default, and the file is left as it is until that save.
    const ajustes_serie defecto = ajustes_serie::por_defecto();
    bool incompleto = false;
    const auto campo = [&campos, &incompleto](int i, const QString& valor_defecto) {
        if (i < campos.size() && !campos.at(i).trimmed().isEmpty())
            return campos.at(i);
        incompleto = true;
        return valor_defecto;
    };
    ajustes.velocidad_serie = campo(0, defecto.velocidad_serie);
    ajustes.paridad_serie = campo(1, defecto.paridad_serie);
    ajustes.bits_datos_serie = campo(2, defecto.bits_datos_serie);
    ajustes.bits_parada_serie = campo(3, defecto.bits_parada_serie);
    ajustes.nombre_puerto = campo(4, defecto.nombre_puerto);
    if (incompleto && aviso_propio)
        avisar_fichero(QStringLiteral("Se ha producido un error: "), plataforma::error_fin_fichero,
                       QStringLiteral(", al leer el fichero: ") + nombre_fichero_ajustes +
                           QStringLiteral(", es posible que los datos no sean válidos o existan lineas en "
                                          "blanco"));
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
    avisar_fichero(QStringLiteral("Se ha producido un error de escritura: "), numero,
                   QStringLiteral(", en el fichero: ") + nombre_fichero_ajustes);
    return false;
}

} // namespace programador
