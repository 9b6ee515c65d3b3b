// The build options dialog's view of "SETTINGS.NVS": one read shown in the controls, Guardar through the
// project's writer.
#include "modelo_opciones.h"

#include "errores.h"
#include "escritura_lista.h"

namespace opciones {

namespace {

// The file names the dialog shows, by settings line; loading puts them in force too.
struct NombreMostrado {
    int linea;
    QString ValoresOpciones::*control;
    QString AjustesConstruccion::*ajuste;
};
constexpr NombreMostrado nombres_mostrados[] = {
    {4, &ValoresOpciones::fichero_principal, &AjustesConstruccion::fichero_principal},
    {5, &ValoresOpciones::fichero_s19, &AjustesConstruccion::fichero_s19},
    {6, &ValoresOpciones::fichero_elf, &AjustesConstruccion::fichero_elf},
    {8, &ValoresOpciones::script_enlazador, &AjustesConstruccion::script_enlazador},
    {9, &ValoresOpciones::fichero_errores, &AjustesConstruccion::fichero_errores},
};

// What one read of the file shows in the controls and puts in force. Only the lines the file has count, and
// warnings and optimisation texts that are not one of the controls' choices leave the controls as they were.
void aplicar_lectura(const LecturaSettings& leido, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    const AjustesConstruccion& del_fichero = leido.ajustes;
    const auto tiene = [&leido](int linea) { return linea <= leido.lineas_ajustes; };
    if (tiene(1))
        valores.parametros_gcc = del_fichero.parametros_gcc;
    if (tiene(2)) {
        const QString& w = ajustes.opcion_warnings = del_fichero.opcion_warnings;
        if (w == QLatin1String("-w"))
            valores.desactivar_warnings = true;
        else if (w == QLatin1String("-Wall"))
            valores.desactivar_warnings = false;
    }
    if (tiene(3)) {
        const QString& o = ajustes.opcion_optimizar = del_fichero.opcion_optimizar;
        if (o.size() == 3 && o.startsWith(QLatin1String("-O")) && o[2] >= QLatin1Char('0') &&
            o[2] <= QLatin1Char('3'))
            valores.nivel_optimizacion = o[2].digitValue();
    }
    for (const NombreMostrado& n : nombres_mostrados) {
        if (tiene(n.linea))
            valores.*n.control = ajustes.*n.ajuste = del_fichero.*n.ajuste;
    }
    if (tiene(7))
        valores.crear_elf_depuracion = ajustes.crear_elf_depuracion = del_fichero.crear_elf_depuracion;
    valores.files_to_compile = leido.files_to_compile;
    if (!leido.lineas_ilegibles.isEmpty())
        avisar_error_lectura(plataforma::error_tipo, fichero_settings);
}

// The settings as Guardar writes them: the warnings and optimisation in force, the rest from the controls.
AjustesConstruccion ajustes_a_guardar(const ValoresOpciones& valores, const AjustesConstruccion& en_vigor) {
    AjustesConstruccion a;
    a.parametros_gcc = valores.parametros_gcc;
    a.opcion_warnings = en_vigor.opcion_warnings;
    a.opcion_optimizar = en_vigor.opcion_optimizar;
    for (const NombreMostrado& n : nombres_mostrados)
        a.*n.ajuste = valores.*n.control;
    a.crear_elf_depuracion = valores.crear_elf_depuracion;
    return a;
}

} // namespace

void cargar_ventana(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    valores = ValoresOpciones();
    ajustes.opcion_warnings = QStringLiteral("-w");
    ajustes.opcion_optimizar = QStringLiteral("-O0");
    cargar_opciones(carpeta, valores, ajustes);
}

void cargar_opciones(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    aplicar_lectura(leer_settings_proy(carpeta), valores, ajustes);
}

void cambiar_warnings(bool desactivar, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    valores.desactivar_warnings = desactivar;
    ajustes.opcion_warnings = desactivar ? QStringLiteral("-w") : QStringLiteral("-Wall");
}

void cambiar_optimizacion(int nivel, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    valores.nivel_optimizacion = nivel;
    ajustes.opcion_optimizar = QStringLiteral("-O") + QString::number(nivel);
}

bool guardar_opciones(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes,
                      QStringList& files_to_compile) {
    int numero = 0;
    if (!guardar_settings_proy(carpeta, ajustes_a_guardar(valores, ajustes), valores.files_to_compile,
                               &numero)) {
        if (numero != 0)
            avisar_error_escritura(numero, fichero_settings);
        return false;
    }
    const LecturaSettings guardado = leer_settings_proy(carpeta);
    aplicar_lectura(guardado, valores, ajustes);
    ajustes = guardado.ajustes;
    files_to_compile = guardado.files_to_compile;
    return true;
}

} // namespace opciones
