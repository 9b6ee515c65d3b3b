// New projects: checking the typed names, copying the template files, seeding settings and include list.
#include "nuevo_proyecto.h"

#include <QDir>
#include <QFile>

#include "ajustes_construccion.h"
#include "escritura.h"
#include "mensajes.h"
#include "plantillas.h"
#include "proyecto.h"
#include "rutas.h"
#include "textos_admitidos.h"

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;

namespace {

const QString titulo_crear = QStringLiteral("Error al crear carpeta");

void avisar_fallo_creacion() {
    plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                        QStringLiteral("Ha fallado la creación de la carpeta, revise que no utilice símbolos "
                                       "reservados como *,\\"),
                        titulo_crear);
}

// A copy that replaces the destination only once it is complete.
bool copiar(const QString& origen, const QString& destino) {
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    const QByteArray datos = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        return false;
    return plataforma::escribir_fichero_entero(destino, datos) == 0;
}

// Copies each listed file present in `origen` to `destino`: the first under `nombre_proyecto`. Missing ones
// are reported unless `avisar` is false. `*proyecto_copiado` tells whether the first one was there.
bool copiar_ficheros(const QString& origen, const QString& destino, const QString& nombre_proyecto,
                     const QStringList& nombres, bool avisar, bool* proyecto_copiado) {
    bool ok = true;
    for (int i = 0; i < nombres.size(); ++i) {
        const QString& nombre = nombres[i];
        const QString encontrado =
            plataforma::es_nombre_simple(nombre) ? plataforma::buscar_fichero(origen, nombre) : QString();
        if (encontrado.isEmpty()) {
            if (avisar)
                plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                                    QStringLiteral("El fichero: ") + nombre +
                                        QStringLiteral("no se encuentra en: ") + origen,
                                    QStringLiteral("Atención"));
            continue;
        }
        const QString nombre_destino = i == 0 && proyecto_copiado ? nombre_proyecto : nombre;
        const QString existente = plataforma::buscar_fichero(destino, nombre_destino);
        if (!copiar(encontrado, existente.isEmpty() ? destino + nombre_destino : existente))
            ok = false;
        else if (i == 0 && proyecto_copiado)
            *proyecto_copiado = true;
    }
    return ok;
}

// Link-order entries that point into the template's folder follow the copy into the new one.
QStringList fuentes_en_carpeta_nueva(const QStringList& fuentes, const QString& origen) {
    QStringList resultado;
    for (const QString& e : fuentes) {
        const QString nombre = plataforma::nombre_de(e);
        const bool en_origen = QDir::isAbsolutePath(e) && !nombre.isEmpty() &&
                               plataforma::existe_fichero(e) &&
                               plataforma::clave_fichero(e) == plataforma::clave_fichero(origen + nombre);
        resultado.append(en_origen ? nombre : e);
    }
    return resultado;
}

// Windows-form absolute paths ("C:\...") may come from settings files written on Windows.
bool es_ruta_absoluta(const QString& ruta) {
    return QDir::isAbsolutePath(ruta) || (ruta.size() >= 3 && ruta[1] == QLatin1Char(':') &&
                                          (ruta[2] == QLatin1Char('\\') || ruta[2] == QLatin1Char('/')));
}

// The new project's link order: the template's sources in the new folder. Blank entries and paths outside
// the template's folder are kept as they are, since a folder prefix would spoil them.
QStringList enlace_del_proyecto_nuevo(const QStringList& fuentes, const QString& origen,
                                      const QString& destino) {
    QStringList enlace;
    for (const QString& e : fuentes_en_carpeta_nueva(fuentes, origen))
        enlace.append(e.trimmed().isEmpty() || es_ruta_absoluta(e) ? e : destino + e);
    return enlace;
}

} // namespace

QString motivo_nombre_no_valido(const QString& nombre, bool es_carpeta) {
    if (nombre.trimmed().isEmpty() || plataforma::es_nombre_simple(nombre))
        return QString();
    return (es_carpeta ? QStringLiteral("El nombre de la carpeta no es válido: ")
                       : QStringLiteral("El nombre del proyecto no es válido: ")) +
           QStringLiteral(
               "escriba un solo nombre, sin \"/\" ni \"\\\", distinto de \"..\" y sin caracteres de "
               "control");
}

bool copiar_plantilla(const QString& ruta_programa, const QString& origen, const QString& destino,
                      const QString& nombre_proyecto) {
    bool proyecto = false;
    return copiar_ficheros(origen, destino, nombre_proyecto, leer_ficheros_plantilla(ruta_programa), true,
                           &proyecto);
}

QStringList ficheros_de_plantilla(const QString& fichero_plantilla, QStringList* opcionales) {
    const QString carpeta = plataforma::carpeta_de(fichero_plantilla);
    QStringList nombres{plataforma::nombre_de(fichero_plantilla)};
    // Only plain names: the new project is one flat folder.
    const auto anadir = [&nombres](const QString& nombre) {
        if (plataforma::es_nombre_simple(nombre) && !nombres.contains(nombre))
            nombres.append(nombre);
    };
    for (const QString& miembro : leer_fichero_proyecto(fichero_plantilla).value_or(QStringList()))
        anadir(miembro);
    const lectura_settings settings = leer_settings_proy(carpeta);
    for (const QString& fuente : fuentes_en_carpeta_nueva(settings.files_to_compile, carpeta))
        anadir(fuente);
    if (opcionales) {
        opcionales->clear();
        for (const QString& n : {fichero_settings, fichero_librerias, fichero_lib_propias,
                                 QStringLiteral("LEEME.TXT"), settings.ajustes.script_enlazador}) {
            if (!nombres.contains(n, Qt::CaseInsensitive) && !opcionales->contains(n, Qt::CaseInsensitive))
                opcionales->append(n);
        }
    }
    return nombres;
}

QString crear_proyecto_nuevo(const QString& ruta_programa, const QString& carpeta_base,
                             const QString& nombre_carpeta, const QString& nombre_proyecto,
                             const QString& plantilla) {
    // The folder dialog refuses such a folder already; the project's line files could not hold it.
    if (!rutinas::nombre_admitido(carpeta_base))
        return QString();
    if (nombre_carpeta.trimmed().isEmpty() || nombre_proyecto.trimmed().isEmpty())
        return QString();
    const QString fichero_proyecto = nombre_proyecto.toUpper() + QStringLiteral(".NVP");
    for (const QString& motivo :
         {motivo_nombre_no_valido(nombre_carpeta, true), motivo_nombre_no_valido(nombre_proyecto, false)}) {
        if (!motivo.isEmpty()) {
            plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok, motivo, titulo_crear);
            return QString();
        }
    }
    const QString base = plataforma::con_separador(carpeta_base);
    if (!QDir::isAbsolutePath(base) || !QDir(base).mkdir(nombre_carpeta)) {
        avisar_fallo_creacion();
        return QString();
    }
    const QString carpeta = base + nombre_carpeta;
    const QString destino = carpeta + plataforma::separador;

    const bool en_blanco = plantilla.isEmpty();
    const QString origen = en_blanco ? ruta_programa + QStringLiteral("SOURCE") + plataforma::separador
                                     : plataforma::carpeta_de(plantilla);
    bool proyecto_copiado = false;
    bool ok;
    if (en_blanco) {
        ok = copiar_ficheros(origen, destino, fichero_proyecto, leer_ficheros_plantilla(ruta_programa), true,
                             &proyecto_copiado);
    } else {
        QStringList opcionales;
        const QStringList nombres = ficheros_de_plantilla(plantilla, &opcionales);
        ok = copiar_ficheros(origen, destino, fichero_proyecto, nombres, true, &proyecto_copiado);
        ok = copiar_ficheros(origen, destino, QString(), opcionales, false, nullptr) && ok;
    }
    // Without a project file to copy the new project still opens, as a project with no members.
    if (ok && !proyecto_copiado)
        ok = guardar_fichero_proyecto(destino + fichero_proyecto, {});

    // The template's settings as every reader of the kit takes them, with the link order in the new folder.
    if (ok) {
        lectura_settings plantilla = leer_settings_proy(destino);
        ok = guardar_settings_proy(destino, plantilla.ajustes,
                                   enlace_del_proyecto_nuevo(plantilla.files_to_compile, origen, destino),
                                   nullptr, &plantilla.formato);
    }
    if (!ok) {
        avisar_fallo_creacion();
        return QString();
    }
    // A failure here has its own message and still leaves a project that opens.
    copiar_includes(origen, carpeta);
    return plataforma::resolver_ruta(destino + fichero_proyecto);
}
