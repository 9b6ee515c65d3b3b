// Argument lists of the build: the pieces of the batch's command line, translated when Debian's tools run.
#include "ordenes.h"

#include <QProcess>

#include "nombres_construccion.h"
#include "rutas.h"
#include "traduccion.h"

namespace construccion {

namespace {

// A name of the project folder as it is on disk, so that "mcf521x.ld" finds "MCF521x.ld" as on Windows;
// a name that is not there stays as written, for the tool to report.
QString nombre_en_disco(const QString& carpeta, const QString& nombre) {
    const QString ruta = plataforma::buscar_fichero(carpeta, nombre);
    return ruta.isEmpty() ? nombre : plataforma::nombre_de(ruta);
}

// A folder or file of a build list in native form and on-disk spelling; Windows-form paths are mapped.
QString ruta_de_lista(const QString& entrada) {
    const QString nativa = plataforma::ruta_nativa(entrada);
    return nativa.isEmpty() ? entrada : plataforma::resolver_ruta(nativa);
}

// A source of the link order. A relative one is relative to the project folder, where the tool runs; one
// that begins with "-" or "@" is given with "./" in front so that it cannot be read as an option or as a
// file of further arguments.
QString ruta_fuente(const QString& entrada, const QString& carpeta) {
    const QString nativa = plataforma::ruta_nativa(entrada);
    const QString ruta = nativa.isEmpty() ? entrada : nativa;
    if (ruta.startsWith(plataforma::separador))
        return plataforma::resolver_ruta(ruta);
    const QString resuelta = plataforma::resolver_ruta(carpeta + ruta);
    const QString relativa = resuelta.startsWith(carpeta) ? resuelta.mid(carpeta.size()) : ruta;
    const bool peligrosa = relativa.startsWith(QLatin1Char('-')) || relativa.startsWith(QLatin1Char('@'));
    return peligrosa ? QStringLiteral("./") + relativa : relativa;
}

QStringList opciones(const QString& texto) {
    return QProcess::splitCommand(texto);
}

// The pieces of the gcc command line that RUNGCC.BAT holds, in its order, as arguments.
struct piezas_orden_gcc {
    QStringList opciones;         // processor options, warnings, debug information, optimisation
    QStringList busqueda;         // linker script, include and library folders
    QStringList sin_arranque;     // no start files: the project's own start-up holds the vector table
    QStringList enlace_toolchain; // the m68k-elf library folders
    QStringList fuentes;
    QStringList librerias;
    QStringList salida;
};

piezas_orden_gcc piezas_gcc(const ajustes_construccion& ajustes, const listas_construccion& listas,
                            const QString& carpeta) {
    piezas_orden_gcc p;
    p.opciones = opciones(ajustes.parametros_gcc) + opciones(ajustes.opcion_warnings);
    if (ajustes.crear_elf_depuracion)
        p.opciones.append(QStringLiteral("-gdwarf-2"));
    p.opciones += opciones(ajustes.opcion_optimizar);
    p.busqueda = {QStringLiteral("-T"), nombre_en_disco(carpeta, ajustes.script_enlazador)};
    for (const QString& d : listas.incl_to_compile)
        p.busqueda.append(QStringLiteral("-I") + ruta_de_lista(d.trimmed()));
    for (const QString& d : listas.libs_to_compile)
        p.busqueda.append(QStringLiteral("-L") + ruta_de_lista(d.trimmed()));
    p.sin_arranque = {QStringLiteral("-nostartfiles")};
    for (const QString& d : {toolchain_lib_mhwdiv, toolchain_gcc_lib_mhwdiv})
        p.enlace_toolchain += {QStringLiteral("-Xlinker"), QStringLiteral("-L"), QStringLiteral("-Xlinker"),
                               plataforma::ruta_nativa(d)};
    for (const QString& s : listas.files_to_compile) {
        // A blank entry gives only blanks on the batch's command line, which the shell drops.
        if (!s.trimmed().isEmpty())
            p.fuentes.append(ruta_fuente(s.trimmed(), carpeta));
    }
    for (const QString& l : listas.libp_to_compile)
        p.librerias.append(QStringLiteral("-l") + nombre_libreria_propia(l));
    p.salida = {QStringLiteral("-o"), ajustes.crear_elf_depuracion ? ajustes.fichero_elf : salida_gcc};
    return p;
}

// The variables and environment of a tool: the toolchain's own PATH for the m68k-elf tools, as the Windows
// batch text sets it; for Debian's, the table's variables and a PATH without the current or the project
// folder.
void poner_entorno(orden_herramienta& orden, const QProcessEnvironment& base, const QString& carpeta) {
    if (orden.herramienta.elf_real) {
        QStringList path;
        for (const QString& d : {toolchain_bin, toolchain_gcc_lib, toolchain_elf_bin})
            path.append(plataforma::ruta_nativa(d));
        orden.variables.append({QStringLiteral("PATH"), path.join(QLatin1Char(':'))});
    } else {
        orden.variables = variables_de_entorno();
        const QString path = path_seguro(base, carpeta);
        if (path != base.value(QStringLiteral("PATH")))
            orden.variables.append({QStringLiteral("PATH"), path});
    }
    orden.entorno = base;
    for (const auto& [nombre, valor] : orden.variables)
        orden.entorno.insert(nombre, valor);
}

orden_herramienta orden_base(tipo_herramienta herramienta, const QString& carpeta,
                             const QProcessEnvironment& entorno, const QString& fichero_errores) {
    orden_herramienta orden;
    orden.carpeta_trabajo = plataforma::con_separador(carpeta);
    orden.herramienta = buscar_herramienta(herramienta, entorno, orden.carpeta_trabajo);
    orden.fichero_errores = nombre_en_disco(orden.carpeta_trabajo, fichero_errores);
    poner_entorno(orden, entorno, orden.carpeta_trabajo);
    return orden;
}

} // namespace

orden_herramienta orden_gcc(const ajustes_construccion& ajustes, const listas_construccion& listas,
                            const QString& carpeta_proyecto, const QProcessEnvironment& entorno) {
    orden_herramienta orden =
        orden_base(tipo_herramienta::gcc, carpeta_proyecto, entorno, ajustes.fichero_errores);
    const piezas_orden_gcc p = piezas_gcc(ajustes, listas, orden.carpeta_trabajo);
    if (orden.herramienta.elf_real) {
        orden.argumentos = p.opciones + p.busqueda + p.sin_arranque + p.enlace_toolchain + p.fuentes +
                           p.librerias + p.salida;
        return orden;
    }
    orden.argumentos = argumentos_de(tipo_regla::al_principio) + traducir_opciones(p.opciones) + p.busqueda +
                       p.sin_arranque + argumentos_de(tipo_regla::enlace_toolchain);
    for (const QString& fuente : p.fuentes)
        orden.argumentos += traducir_fuente(fuente);
    orden.argumentos += p.librerias + argumentos_de(tipo_regla::al_final) + p.salida;
    return orden;
}

orden_herramienta orden_objcopy(const ajustes_construccion& ajustes, const QString& carpeta_proyecto,
                                const QProcessEnvironment& entorno) {
    orden_herramienta orden = orden_base(tipo_herramienta::objcopy, carpeta_proyecto, entorno, error_19);
    orden.argumentos = {QStringLiteral("-O"), QStringLiteral("srec"),
                        nombre_en_disco(orden.carpeta_trabajo, nombre_salida(ajustes)), ajustes.fichero_s19};
    return orden;
}

void preparar_proceso(QProcess& proceso, const orden_herramienta& orden) {
    proceso.setProgram(orden.herramienta.programa);
    proceso.setArguments(orden.argumentos);
    proceso.setWorkingDirectory(orden.carpeta_trabajo);
    proceso.setProcessEnvironment(orden.entorno);
    proceso.setStandardOutputFile(QProcess::nullDevice());
    proceso.setStandardErrorFile(orden.ruta_errores());
}

} // namespace construccion
