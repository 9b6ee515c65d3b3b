// The build options dialog's view of "SETTINGS.NVS": one read shown in the controls, the project's settings
// in force changed through its own calls, Guardar through the project.
#include "modelo_opciones.h"

#include "avisos_opciones.h"
#include "errores.h"
#include "proyecto.h"
#include "textos_admitidos.h"

namespace opciones {

namespace {

constexpr int linea_parametros_gcc = 1;
constexpr int linea_warnings = 2;
constexpr int linea_optimizar = 3;

// The check box and the option buttons follow the warnings and optimisation texts that are their choices;
// any other text leaves them as they are.
void elegir_controles(valores_opciones& valores, bool warnings, bool optimizar) {
    const QString& w = valores.ajustes.opcion_warnings;
    if (warnings && w == QLatin1String("-w"))
        valores.desactivar_warnings = true;
    else if (warnings && w == QLatin1String("-Wall"))
        valores.desactivar_warnings = false;
    const QString& o = valores.ajustes.opcion_optimizar;
    if (optimizar && o.size() == 3 && o.startsWith(QLatin1String("-O")) && o[2] >= QLatin1Char('0') &&
        o[2] <= QLatin1Char('3'))
        valores.nivel_optimizacion = o[2].digitValue();
}

// The dialog's setting of one line comes into force in the project at once.
void poner_en_vigor(int linea, const valores_opciones& valores, proyecto_actual& proyecto) {
    ajustes_construccion en_vigor = proyecto.ajustes();
    copiar_ajuste_de_linea(linea, valores.ajustes, en_vigor);
    proyecto.aplicar_ajustes(en_vigor);
}

} // namespace

valores_opciones cargar_ventana(proyecto_actual& proyecto) {
    valores_opciones valores;
    poner_en_vigor(linea_warnings, valores, proyecto);
    poner_en_vigor(linea_optimizar, valores, proyecto);
    cargar_opciones(proyecto, valores);
    return valores;
}

void cargar_opciones(proyecto_actual& proyecto, valores_opciones& valores) {
    const lectura_settings leido = leer_settings_proy(proyecto.ruta_proyecto());
    ajustes_construccion en_vigor = proyecto.ajustes();
    for (int linea = 1; linea <= leido.lineas_ajustes; ++linea) {
        copiar_ajuste_de_linea(linea, leido.ajustes, valores.ajustes);
        // The gcc options come into force only through Guardar.
        if (linea != linea_parametros_gcc)
            copiar_ajuste_de_linea(linea, leido.ajustes, en_vigor);
    }
    elegir_controles(valores, leido.lineas_ajustes >= linea_warnings,
                     leido.lineas_ajustes >= linea_optimizar);
    valores.files_to_compile = leido.files_to_compile;
    proyecto.aplicar_ajustes(en_vigor);
    if (!leido.lineas_ilegibles.isEmpty())
        avisar_error_lectura(plataforma::error_tipo, fichero_settings);
}

void cambiar_warnings(bool desactivar, valores_opciones& valores, proyecto_actual& proyecto) {
    valores.desactivar_warnings = desactivar;
    valores.ajustes.opcion_warnings = desactivar ? QStringLiteral("-w") : QStringLiteral("-Wall");
    poner_en_vigor(linea_warnings, valores, proyecto);
}

void cambiar_optimizacion(int nivel, valores_opciones& valores, proyecto_actual& proyecto) {
    valores.nivel_optimizacion = nivel;
    valores.ajustes.opcion_optimizar = QStringLiteral("-O") + QString::number(nivel);
    poner_en_vigor(linea_optimizar, valores, proyecto);
}

bool guardar_opciones(proyecto_actual& proyecto, valores_opciones& valores) {
    // Each setting is one line of the file: a line break would move every later line, the link order too.
    const ajustes_construccion& a = valores.ajustes;
    for (const QString* texto :
         {&a.parametros_gcc, &a.opcion_warnings, &a.opcion_optimizar, &a.fichero_principal, &a.fichero_s19,
          &a.fichero_elf, &a.script_enlazador, &a.fichero_errores}) {
        if (!rutinas::texto_admitido(*texto))
            return false;
    }
    int numero = 0;
    if (!proyecto.guardar_settings(valores.ajustes, valores.files_to_compile, &numero)) {
        if (numero != 0)
            avisar_error_escritura(numero, fichero_settings);
        return false;
    }
    valores.ajustes = proyecto.ajustes();
    valores.files_to_compile = proyecto.listas().files_to_compile;
    elegir_controles(valores, true, true);
    return true;
}

} // namespace opciones
