// The images of the programming tests: the kit's blank project built, or test data through srec_cat.
#include "proyecto_en_blanco.h"

#include <QFile>
#include <QStandardPaths>

#include "banco_simulador.h"
#include "conductor_construccion.h"
#include "nuevo_proyecto.h"
#include "proyecto.h"
#include "rutas.h"
#include "unidad_c_prueba.h"

// Looks for SOURCE/MAIN.C under NORVESSA_PROGRAM_DIR as the sign that the kit data is present, and
// checks for the cross compiler on PATH, each before any work is done, so each missing piece gets
// its own reason.
QString imagen_proyecto_en_blanco(const QString& carpeta, QString& motivo) {
    const QString carpeta_kit = QStringLiteral(NORVESSA_PROGRAM_DIR "/");
    if (!QFile::exists(carpeta_kit + QStringLiteral("SOURCE/MAIN.C"))) {
        motivo = QStringLiteral("faltan los datos del kit en ") + carpeta_kit;
        return {};
    }
    if (QStandardPaths::findExecutable("m68k-linux-gnu-gcc").isEmpty()) {
        motivo = QStringLiteral("falta el compilador cruzado m68k-linux-gnu-gcc");
        return {};
    }
    // Set before the attempt so that every later way out with an empty result carries this reason:
    // project not created, not opened, a build with errors, or MAIN.S19 not found.
    motivo = QStringLiteral("la construcción del proyecto en blanco ha fallado");
    const prueba::unidad_c_prueba unidad_c;
    QString s19;
    const QString fichero = crear_proyecto_nuevo(carpeta_kit, carpeta + QLatin1Char('/'),
                                                 QStringLiteral("E2E"), QStringLiteral("E2E"));
    proyecto_actual proyecto(carpeta_kit);
    // An empty file name or a failed open skips the build, so `s19` stays empty.
    if (!fichero.isEmpty() && proyecto.abrir(fichero)) {
        construccion::conductor_construccion obra(proyecto);
        if (obra.ejecutar() == construccion::resultado_construccion::sin_errores)
            s19 = plataforma::buscar_fichero(proyecto.ruta_proyecto(), QStringLiteral("MAIN.S19"));
    }
    return s19;
}

QString imagen_de_fila(const QString& carpeta, const QString& origen, const QByteArray& datos, quint32 desde,
                       QString& motivo) {
    if (origen == QLatin1String("proyecto"))
        return imagen_proyecto_en_blanco(carpeta, motivo);
    // Set before the call; the "proyecto" branch above gets its reasons from
    // imagen_proyecto_en_blanco instead.
    motivo = QStringLiteral("srec_cat no ha escrito la imagen");
    return imagen_srec_cat(carpeta, datos, desde);
}
