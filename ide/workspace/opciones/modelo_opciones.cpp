// The build options dialog's reading and writing of "SETTINGS.NVS".
#include "modelo_opciones.h"

#include "errores.h"
#include "escritura_lista.h"
#include "rutinas_internas.h"
#include "texto.h"

namespace opciones {

std::optional<bool> leer_booleano_settings(const QString& linea) {
    const QString t = linea.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
        return false;
    bool es_numero = false;
    const double n = t.toDouble(&es_numero);
    if (es_numero)
        return n != 0;
    return std::nullopt;
}

void cargar_ventana(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    valores = ValoresOpciones();
    ajustes.opcion_warnings = QStringLiteral("-w");
    ajustes.opcion_optimizar = QStringLiteral("-O0");
    cargar_opciones(carpeta, valores, ajustes);
}

void cargar_opciones(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    valores.files_to_compile.clear();
    rutinas::FicheroTexto f;
    if (!rutinas::abrir_fichero(carpeta, fichero_settings, f, rutinas::modo_lectura))
        return;
    const QStringList& lineas = f.lineas();
    for (int i = 0; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        switch (i + 1) {
        case 1:
            valores.parametros_gcc = l;
            break;
        case 2:
            ajustes.opcion_warnings = l;
            if (l == QLatin1String("-w"))
                valores.desactivar_warnings = true;
            else if (l == QLatin1String("-Wall"))
                valores.desactivar_warnings = false;
            break;
        case 3:
            ajustes.opcion_optimizar = l;
            if (l.size() == 3 && l.startsWith(QLatin1String("-O")) && l[2] >= QLatin1Char('0') &&
                l[2] <= QLatin1Char('3'))
                valores.nivel_optimizacion = l[2].digitValue();
            break;
        case 4:
            valores.fichero_principal = ajustes.fichero_principal = l;
            break;
        case 5:
            valores.fichero_s19 = ajustes.fichero_s19 = l;
            break;
        case 6:
            valores.fichero_elf = ajustes.fichero_elf = l;
            break;
        case 7: {
            const std::optional<bool> elf = leer_booleano_settings(l);
            if (!elf)
                avisar_error_lectura(plataforma::error_tipo, fichero_settings);
            valores.crear_elf_depuracion = ajustes.crear_elf_depuracion = elf.value_or(false);
            break;
        }
        case 8:
            valores.script_enlazador = ajustes.script_enlazador = l;
            break;
        case 9:
            valores.fichero_errores = ajustes.fichero_errores = l;
            break;
        default:
            valores.files_to_compile.append(l);
            break;
        }
    }
    f.cerrar();
}

void cambiar_warnings(bool desactivar, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    valores.desactivar_warnings = desactivar;
    ajustes.opcion_warnings = desactivar ? QStringLiteral("-w") : QStringLiteral("-Wall");
}

void cambiar_optimizacion(int nivel, ValoresOpciones& valores, AjustesConstruccion& ajustes) {
    valores.nivel_optimizacion = nivel;
    ajustes.opcion_optimizar = QStringLiteral("-O") + QString::number(nivel);
}

QStringList lineas_settings(const ValoresOpciones& valores, const AjustesConstruccion& ajustes) {
    QStringList lineas{valores.parametros_gcc,
                       ajustes.opcion_warnings,
                       ajustes.opcion_optimizar,
                       valores.fichero_principal,
                       valores.fichero_s19,
                       valores.fichero_elf,
                       plataforma::texto_booleano(valores.crear_elf_depuracion),
                       valores.script_enlazador,
                       valores.fichero_errores};
    lineas += valores.files_to_compile;
    return lineas;
}

bool guardar_opciones(const QString& carpeta, ValoresOpciones& valores, AjustesConstruccion& ajustes,
                      QStringList& files_to_compile) {
    if (!escribir_fichero_lista(carpeta, fichero_settings, lineas_settings(valores, ajustes)))
        return false;
    cargar_opciones(carpeta, valores, ajustes);
    leer_settings_proy(carpeta, ajustes, files_to_compile);
    return true;
}

} // namespace opciones
