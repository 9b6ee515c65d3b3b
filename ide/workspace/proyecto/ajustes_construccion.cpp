// Reading and writing of "SETTINGS.NVS" and the three path-list files of a project folder.
#include "ajustes_construccion.h"

#include <QRegularExpression>
#include <algorithm>

#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"

using rutinas::abrir_fichero;
using rutinas::FicheroTexto;

namespace {

// The path-list files: trimmed lines, blank ones skipped; empty when the file is missing.
void cargar_lista(const QString& carpeta, const QString& nombre, QStringList& lista) {
    lista.clear();
    for (const QString& linea : rutinas::leer_lineas_fichero(carpeta, nombre)) {
        const QString valor = linea.trimmed();
        if (!valor.isEmpty())
            lista.append(valor);
    }
}

// A decimal number: sign, digits with an optional fraction, optional exponent. Its value is never computed,
// so no number is too large or too small to tell zero from non-zero.
const QRegularExpression
    numero_decimal(QStringLiteral("^[+-]?(?<mantisa>[0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));

constexpr int linea_elf_depuracion = 7;
constexpr int lineas_de_ajustes = 9;

} // namespace

std::optional<bool> leer_booleano_settings(const QString& linea) {
    const QString t = linea.trimmed();
    for (const char* verdadero : {"True", "Verdadero"})
        if (t.compare(QLatin1String(verdadero), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* falso : {"False", "Falso"})
        if (t.compare(QLatin1String(falso), Qt::CaseInsensitive) == 0)
            return false;
    const QRegularExpressionMatch numero = numero_decimal.match(t);
    if (!numero.hasMatch())
        return std::nullopt;
    const QString mantisa = numero.captured(QStringLiteral("mantisa"));
    return std::any_of(mantisa.begin(), mantisa.end(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

LecturaSettings leer_settings_proy(const QString& carpeta) {
    LecturaSettings leido;
    const QStringList lineas = rutinas::leer_lineas_fichero(carpeta, fichero_settings, &leido.existe);
    AjustesConstruccion& a = leido.ajustes;
    QString* const por_linea[lineas_de_ajustes] = {&a.parametros_gcc,
                                                   &a.opcion_warnings,
                                                   &a.opcion_optimizar,
                                                   &a.fichero_principal,
                                                   &a.fichero_s19,
                                                   &a.fichero_elf,
                                                   nullptr,
                                                   &a.script_enlazador,
                                                   &a.fichero_errores};
    leido.lineas_ajustes = std::min<int>(lineas.size(), lineas_de_ajustes);
    for (int i = 0; i < leido.lineas_ajustes; ++i) {
        if (i + 1 != linea_elf_depuracion) {
            *por_linea[i] = lineas[i];
            continue;
        }
        const std::optional<bool> elf = leer_booleano_settings(lineas[i]);
        if (!elf)
            leido.lineas_ilegibles.append(linea_elf_depuracion);
        a.crear_elf_depuracion = elf.value_or(false);
    }
    leido.files_to_compile = lineas.mid(lineas_de_ajustes);
    return leido;
}

bool guardar_settings_proy(const QString& carpeta, const AjustesConstruccion& ajustes,
                           const QStringList& files_to_compile, int* numero_error) {
    if (numero_error)
        *numero_error = 0;
    FicheroTexto f;
    if (!abrir_fichero(carpeta, fichero_settings, f, rutinas::modo_escritura))
        return false;
    for (const QString& linea : {ajustes.parametros_gcc, ajustes.opcion_warnings, ajustes.opcion_optimizar,
                                 ajustes.fichero_principal, ajustes.fichero_s19, ajustes.fichero_elf,
                                 plataforma::texto_booleano(ajustes.crear_elf_depuracion),
                                 ajustes.script_enlazador, ajustes.fichero_errores})
        f.escribir_linea(linea);
    for (const QString& e : files_to_compile)
        f.escribir_linea(e);
    return numero_error ? f.cerrar(numero_error) : f.cerrar();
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
