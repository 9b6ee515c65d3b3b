// Reading and writing of "SETTINGS.NVS" and the three path-list files of a project folder.
#include "ajustes_construccion.h"

#include <QRegularExpression>
#include <algorithm>

#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"

namespace {

// A decimal number: sign, digits with an optional fraction, optional exponent. Its value is never computed,
// so no number is too large or too small to tell zero from non-zero.
const QRegularExpression
    numero_decimal(QStringLiteral("^[+-]?(?<mantisa>[0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));

constexpr int linea_elf_depuracion = 7;
constexpr int lineas_de_ajustes = 9;

// The text settings by line (from 1); line 7, the Boolean, has none.
QString ajustes_construccion::*const texto_de_linea[lineas_de_ajustes] = {
    &ajustes_construccion::parametros_gcc,
    &ajustes_construccion::opcion_warnings,
    &ajustes_construccion::opcion_optimizar,
    &ajustes_construccion::fichero_principal,
    &ajustes_construccion::fichero_s19,
    &ajustes_construccion::fichero_elf,
    nullptr,
    &ajustes_construccion::script_enlazador,
    &ajustes_construccion::fichero_errores};

} // namespace

void copiar_ajuste_de_linea(int linea, const ajustes_construccion& origen, ajustes_construccion& destino) {
    if (linea < 1 || linea > lineas_de_ajustes)
        return;
    if (linea == linea_elf_depuracion)
        destino.crear_elf_depuracion = origen.crear_elf_depuracion;
    else
        destino.*texto_de_linea[linea - 1] = origen.*texto_de_linea[linea - 1];
}

std::optional<bool> leer_booleano_settings(const QString& linea) {
    // Blanks around the text are removed before any comparison.
    const QString t = linea.trimmed();
    // The words are compared ignoring case, so "verdadero" and " TRUE " both give true.
    for (const char* verdadero : {"True", "Verdadero"})
        if (t.compare(QLatin1String(verdadero), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* falso : {"False", "Falso"})
        if (t.compare(QLatin1String(falso), Qt::CaseInsensitive) == 0)
            return false;
    // The whole trimmed text must match the decimal pattern. "1e5" and "-.5" match; "0x1" and
    // "nan" do not and give nothing.
    const QRegularExpressionMatch numero = numero_decimal.match(t);
    if (!numero.hasMatch())
        return std::nullopt;
    // Only the mantissa decides, since a zero mantissa is zero whatever the exponent. "0.0e7"
    // gives false, while "0.01" and "-2" give true because they contain a digit from 1 to 9.
    const QString mantisa = numero.captured(QStringLiteral("mantisa"));
    return std::any_of(mantisa.begin(), mantisa.end(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

lectura_settings leer_settings_proy(const QString& carpeta) {
    lectura_settings leido;
    // The reader fills whether the file exists and the encoding it was read in.
    const QStringList lineas =
        rutinas::leer_lineas_fichero(carpeta, fichero_settings, &leido.existe, &leido.formato);
    ajustes_construccion& a = leido.ajustes;
    // The count is capped at nine. A four-line file gives 4, and settings 5 to 9 keep their
    // defaults.
    leido.lineas_ajustes = std::min<int>(lineas.size(), lineas_de_ajustes);
    for (int i = 0; i < leido.lineas_ajustes; ++i) {
        if (i + 1 != linea_elf_depuracion) {
            // The text settings are taken whole, without trimming.
            a.*texto_de_linea[i] = lineas[i];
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

bool guardar_settings_proy(const QString& carpeta, const ajustes_construccion& ajustes,
                           const QStringList& files_to_compile, int* numero_error,
                           plataforma::formato_texto* formato) {
    QStringList lineas;
    for (int linea = 1; linea <= lineas_de_ajustes; ++linea)
        lineas.append(linea == linea_elf_depuracion ? plataforma::texto_booleano(ajustes.crear_elf_depuracion)
                                                    : ajustes.*texto_de_linea[linea - 1]);
    // The settings and the link order go out in one write of a single list of lines.
    return rutinas::escribir_lineas_fichero(carpeta, fichero_settings, lineas + files_to_compile, formato,
                                            numero_error);
}

const QString& fichero_lista(tipo_lista tipo) {
    // The order must match the tipo_lista enumerators, since the enumerator's position picks the
    // file.
    static const QString* const ficheros[] = {&fichero_includes, &fichero_librerias, &fichero_lib_propias};
    return *ficheros[static_cast<int>(tipo)];
}

QStringList leer_lista_rutas(const QString& carpeta, tipo_lista tipo, plataforma::formato_texto* formato) {
    QStringList lista;
    // No existence flag is asked for, so a missing file simply gives an empty list.
    for (const QString& linea :
         rutinas::leer_lineas_fichero(carpeta, fichero_lista(tipo), nullptr, formato)) {
        // Lines are trimmed and blank ones skipped, so the list may be shorter than the file.
        const QString valor = linea.trimmed();
        if (!valor.isEmpty())
            lista.append(valor);
    }
    return lista;
}

bool guardar_lista_rutas(const QString& carpeta, tipo_lista tipo, const QStringList& entradas,
                         int* numero_error, plataforma::formato_texto* formato) {
    // The entries are written as given, with no trimming and no skipping of blanks.
    return rutinas::escribir_lineas_fichero(carpeta, fichero_lista(tipo), entradas, formato, numero_error);
}

bool copiar_includes(const QString& origen, const QString& carpeta_nueva) {
    bool existe = false;
    plataforma::formato_texto formato;
    const QStringList lineas = rutinas::leer_lineas_fichero(origen, fichero_includes, &existe, &formato);
    // A source folder without an include list is not an error: nothing is written and true is
    // returned.
    if (!existe)
        return true;
    // The new folder goes last so that the project's own headers are found.
    bool abierto = false;
    // The new list keeps the source lines and appends the new folder without its separator, in the
    // source list's encoding. No error number is requested.
    if (rutinas::escribir_lineas_fichero(plataforma::con_separador(carpeta_nueva), fichero_includes,
                                         lineas + QStringList{carpeta_nueva}, &formato, nullptr, &abierto))
        return true;
    // A list that could not even be opened has had the open-file routine's message only.
    if (!abierto)
        return false;
    // The message joins origen and the file name directly, which relies on origen already ending
    // in a separator.
    plataforma::mensaje(
        plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
        QStringLiteral("Ha ocurrido un error al tratar de generar un proyecto nuevo desde: ") + origen +
            fichero_includes,
        QStringLiteral("Atención"));
    return false;
}
