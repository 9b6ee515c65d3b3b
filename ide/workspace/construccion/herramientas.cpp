// Tool lookup: the toolchain folder, then the directories of PATH that cannot be the project's.
#include "herramientas.h"

#include <QFileInfo>

#include "nombres_construccion.h"
#include "rutas.h"

namespace construccion {

namespace {

// An empty project folder matches nothing, so without a project no folder is excluded; the folders
// are compared by their plataforma::clave_fichero keys, not as written.
bool es_carpeta_del_proyecto(const QString& carpeta, const QString& carpeta_proyecto) {
    return !carpeta_proyecto.isEmpty() &&
           plataforma::clave_fichero(carpeta) == plataforma::clave_fichero(carpeta_proyecto);
}

// The executable file `nombre` of `carpeta` (found whatever its case, as every name of the kit).
QString ejecutable_en(const QString& carpeta, const QString& nombre) {
    const QString ruta = plataforma::buscar_fichero(plataforma::con_separador(carpeta), nombre);
    return !ruta.isEmpty() && QFileInfo(ruta).isExecutable() ? ruta : QString();
}

} // namespace

QString carpeta_toolchain() {
    return plataforma::con_separador(plataforma::ruta_nativa(toolchain_bin));
}

QString path_seguro(const QProcessEnvironment& entorno, const QString& carpeta_proyecto) {
    QStringList seguras;
    // Only entries that begin with the separator survive, so empty entries and relative ones such
    // as "." or "bin" are dropped: "/usr/bin::./x:bin" gives "/usr/bin".
    for (const QString& carpeta : entorno.value(QStringLiteral("PATH")).split(QLatin1Char(':'))) {
        if (carpeta.startsWith(plataforma::separador) && !es_carpeta_del_proyecto(carpeta, carpeta_proyecto))
            seguras.append(carpeta);
    }
    return seguras.join(QLatin1Char(':'));
}

herramienta_encontrada buscar_herramienta(tipo_herramienta herramienta, const QProcessEnvironment& entorno,
                                          const QString& carpeta_proyecto) {
    const QString sufijo =
        herramienta == tipo_herramienta::gcc ? QStringLiteral("gcc") : QStringLiteral("objcopy");
    herramienta_encontrada encontrada;

    const QString toolchain = carpeta_toolchain();
    // When the toolchain folder is the project folder it is skipped entirely, and the search goes
    // on in PATH.
    if (!es_carpeta_del_proyecto(toolchain, carpeta_proyecto)) {
        encontrada.programa = ejecutable_en(toolchain, QStringLiteral("m68k-elf-") + sufijo);
        if (!encontrada.programa.isEmpty()) {
            // The name is taken from the path found on disk, so its case may differ from the one
            // asked for.
            encontrada.nombre = plataforma::nombre_de(encontrada.programa);
            encontrada.elf_real = true;
            return encontrada;
        }
    }

    // The Debian name is set before the search, so a caller can still report it when no PATH
    // folder has the tool and `programa` stays empty.
    encontrada.nombre = QStringLiteral("m68k-linux-gnu-") + sufijo;
    const QString path = path_seguro(entorno, carpeta_proyecto);
    // Folders are tried in PATH order and the first executable file wins.
    for (const QString& carpeta : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QFileInfo info(plataforma::con_separador(carpeta) + encontrada.nombre);
        if (info.isFile() && info.isExecutable()) {
            encontrada.programa = info.absoluteFilePath();
            break;
        }
    }
    return encontrada;
}

} // namespace construccion
