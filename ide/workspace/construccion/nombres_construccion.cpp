// The fixed names of the build and the check of the names the user chose, made before anything runs.
#include "nombres_construccion.h"

#include "rutas.h"

namespace construccion {

QString nombre_salida(const ajustes_construccion& ajustes) {
    return ajustes.crear_elf_depuracion ? ajustes.fichero_elf.toUpper() : salida_objeto;
}

QString nombre_libreria_propia(const QString& fichero) {
    const qsizetype largo = fichero.size() - 5;
    return largo > 0 ? fichero.mid(3, largo) : QString();
}

namespace {

// A name may only be used as one file of the project folder, and never read by a tool as an option or, with
// "@", as a file of further arguments.
bool es_nombre_de_fichero(const QString& nombre) {
    return plataforma::es_nombre_simple(nombre) && !nombre.startsWith(QLatin1Char('-')) &&
           !nombre.startsWith(QLatin1Char('@'));
}

// Control characters would garble the message box, so they are shown as "?".
QString mostrable(QString nombre) {
    for (QChar& c : nombre) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    return nombre;
}

// One of `ficheros` (relative ones lie in the project folder) that is the file `nombre` of the project
// folder, whatever its case.
bool es_fichero_de_la_carpeta(const QString& nombre, const QStringList& ficheros,
                              const QString& carpeta_proyecto) {
    const QString clave_carpeta = plataforma::clave_fichero(carpeta_proyecto);
    for (const QString& fichero : ficheros) {
        const QString ruta = plataforma::ruta_nativa(fichero.trimmed());
        const QString completa = ruta.startsWith(plataforma::separador) ? ruta : carpeta_proyecto + ruta;
        if (plataforma::nombre_de(completa).toUpper() == nombre.toUpper() &&
            plataforma::clave_fichero(plataforma::carpeta_de(completa)) == clave_carpeta)
            return true;
    }
    return false;
}

} // namespace

QString comprobar_nombres(const ajustes_construccion& ajustes, const listas_construccion& listas,
                          const QString& carpeta_proyecto, const QStringList& ficheros_proyecto) {
    struct nombre_comprobado {
        QString valor;
        const char* que;
        bool salida;
    };
    const nombre_comprobado nombres[] = {
        {ajustes.fichero_s19, "del fichero S19", true},
        {ajustes.fichero_elf, "del fichero ELF", true},
        {ajustes.fichero_errores, "del fichero de errores", true},
        {ajustes.script_enlazador, "del script del enlazador", false},
    };
    for (const nombre_comprobado& n : nombres) {
        if (!es_nombre_de_fichero(n.valor))
            return QStringLiteral(
                       "Imposible compilar: el nombre %1 no es válido: \"%2\".\nEscriba solo el nombre "
                       "de un fichero, sin carpetas, sin \"..\", sin caracteres de control y sin "
                       "\"-\" ni \"@\" al principio.")
                .arg(QLatin1String(n.que), mostrable(n.valor));
    }
    const QStringList ficheros =
        ficheros_proyecto + listas.files_to_compile + QStringList{ajustes.script_enlazador};
    for (const nombre_comprobado& n : nombres) {
        if (n.salida && es_fichero_de_la_carpeta(n.valor, ficheros, carpeta_proyecto))
            return QStringLiteral(
                       "Imposible compilar: el nombre %1 (\"%2\") es el de un fichero del proyecto, "
                       "que se borraría al compilar.")
                .arg(QLatin1String(n.que), mostrable(n.valor));
    }
    for (const QString& libreria : listas.libp_to_compile) {
        if (nombre_libreria_propia(libreria).isEmpty())
            return QStringLiteral(
                       "Imposible compilar: la librería propia \"%1\" no tiene un nombre de la forma "
                       "lib<nombre>.a.")
                .arg(mostrable(libreria));
    }
    return QString();
}

} // namespace construccion
