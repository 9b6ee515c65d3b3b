// Reading and writing of "SETTINGS.NVS" and the three path-list files of a project folder.
#include "ajustes_construccion.h"

#include <QDir>

#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"

using rutinas::abrir_fichero;
using rutinas::FicheroTexto;

namespace {

// Windows-form absolute paths ("C:\...") may come from settings files written on the original platform.
bool es_ruta_absoluta(const QString& ruta) {
    return QDir::isAbsolutePath(ruta) || (ruta.size() >= 3 && ruta[1] == QLatin1Char(':') &&
                                          (ruta[2] == QLatin1Char('\\') || ruta[2] == QLatin1Char('/')));
}

// The path-list files: trimmed lines, blank ones skipped; empty when the file is missing.
void cargar_lista(const QString& carpeta, const QString& nombre, QStringList& lista) {
    lista.clear();
    for (const QString& linea : rutinas::leer_lineas_fichero(carpeta, nombre)) {
        const QString valor = linea.trimmed();
        if (!valor.isEmpty())
            lista.append(valor);
    }
}

} // namespace

void leer_settings_proy(const QString& carpeta, AjustesConstruccion& ajustes, QStringList& files_to_compile) {
    ajustes = AjustesConstruccion();
    files_to_compile.clear();
    FicheroTexto f;
    if (!abrir_fichero(carpeta, fichero_settings, f, rutinas::modo_lectura))
        return;
    QString* const por_linea[] = {&ajustes.parametros_gcc,
                                  &ajustes.opcion_warnings,
                                  &ajustes.opcion_optimizar,
                                  &ajustes.fichero_principal,
                                  &ajustes.fichero_s19,
                                  &ajustes.fichero_elf,
                                  nullptr,
                                  &ajustes.script_enlazador,
                                  &ajustes.fichero_errores};
    const QStringList& lineas = f.lineas();
    for (int i = 0; i < lineas.size(); ++i) {
        const QString& linea = lineas[i];
        if (i >= 9)
            files_to_compile.append(linea);
        else if (i == 6)
            // Only the two words the IDE writes (English and Spanish) mean false; anything else is true.
            ajustes.crear_elf_depuracion =
                !(linea == QLatin1String("False") || linea == QLatin1String("Falso"));
        else
            *por_linea[i] = linea;
    }
    f.cerrar();
}

bool guardar_settings_proy(const QString& carpeta, const AjustesConstruccion& ajustes,
                           const QStringList& files_to_compile) {
    FicheroTexto f;
    if (!abrir_fichero(carpeta, fichero_settings, f, rutinas::modo_escritura))
        return false;
    f.escribir_linea(ajustes.parametros_gcc);
    f.escribir_linea(ajustes.opcion_warnings);
    f.escribir_linea(ajustes.opcion_optimizar);
    f.escribir_linea(ajustes.fichero_principal);
    f.escribir_linea(ajustes.fichero_s19);
    f.escribir_linea(ajustes.fichero_elf);
    f.escribir_linea(plataforma::texto_booleano(ajustes.crear_elf_depuracion));
    f.escribir_linea(ajustes.script_enlazador);
    f.escribir_linea(ajustes.fichero_errores);
    for (const QString& e : files_to_compile)
        f.escribir_linea(e.trimmed().isEmpty() || es_ruta_absoluta(e) ? e : carpeta + e);
    return f.cerrar();
}

void cargar_librerias(const QString& ruta_proyecto, QStringList& libs_to_compile) {
    cargar_lista(ruta_proyecto, fichero_librerias, libs_to_compile);
}

void cargar_includes(const QString& ruta_proyecto, QStringList& incl_to_compile) {
    cargar_lista(ruta_proyecto, fichero_includes, incl_to_compile);
}

void cargar_lib_propias(const QString& ruta_proyecto, QStringList& libp_to_compile) {
    cargar_lista(ruta_proyecto, fichero_lib_propias, libp_to_compile);
}

bool copiar_includes(const QString& origen, const QString& carpeta_nueva) {
    FicheroTexto fuente;
    if (!abrir_fichero(origen, fichero_includes, fuente, rutinas::modo_lectura))
        return true;
    FicheroTexto destino;
    if (!abrir_fichero(plataforma::con_separador(carpeta_nueva), fichero_includes, destino,
                       rutinas::modo_escritura))
        return false;
    for (const QString& linea : fuente.lineas())
        destino.escribir_linea(linea);
    // The new folder goes last so that the project's own headers are found.
    destino.escribir_linea(carpeta_nueva);
    if (destino.cerrar())
        return true;
    plataforma::mensaje(
        plataforma::Estilo::critico, plataforma::Botones::ok,
        QStringLiteral("Ha ocurrido un error al tratar de generar un proyecto nuevo desde: ") + origen +
            fichero_includes,
        QStringLiteral("Atención"));
    return false;
}
