// Reading the template list and the blank project's file list of the program folder.
#include "plantillas.h"

#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"

QList<plantilla_proyecto> cargar_plantillas(const QString& ruta_programa) {
    QList<plantilla_proyecto> plantillas;
    // One record a line, so that a record missing a field cannot shift the fields of the next one.
    for (const QString& linea :
         rutinas::leer_lineas_fichero(ruta_programa, QStringLiteral("TEMPLATES.NVT"))) {
        const QStringList campos = plataforma::campos_lista(linea);
        plantilla_proyecto p;
        p.nombre = campos.value(0);
        if (p.nombre.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int icono = campos.value(1).trimmed().toInt(&ok);
        p.icono = ok && icono >= 0 && icono <= 255 ? icono : 0;
        if (plantillas.isEmpty()) {
            p.ruta = ruta_programa;
        } else {
            // Paths written with "\" (as on Windows) are taken as relative paths too.
            const QString relativa =
                campos.value(2).trimmed().replace(QLatin1Char('\\'), plataforma::separador);
            if (relativa.isEmpty())
                continue;
            p.ruta = plataforma::resolver_ruta(ruta_programa + relativa);
        }
        plantillas.append(p);
    }
    return plantillas;
}

bool es_proyecto_en_blanco(const QString& nombre) {
    return nombre.trimmed().toUpper() == QLatin1String("PROYECTO EN BLANCO");
}

QStringList leer_ficheros_plantilla(const QString& ruta_programa, bool* existe) {
    QStringList nombres;
    for (const QString& linea :
         rutinas::leer_lineas_fichero(ruta_programa, QStringLiteral("FICHEROS.NVF"), existe)) {
        for (const QString& campo : plataforma::campos_lista(linea)) {
            if (!campo.trimmed().isEmpty())
                nombres.append(campo.trimmed());
        }
    }
    return nombres;
}
