// The three path-list dialogs' members, their Guardar and the own-library name rule.
#include "listas_rutas.h"

#include "avisos_opciones.h"
#include "proyecto.h"

namespace opciones {

const datos_miembro& miembro_lista(tipo_lista tipo) {
    // The rows follow the tipo_lista enumerators in order: includes, librerias, lib_propias. The
    // own-libraries row has no label and no pattern.
    static const datos_miembro miembros[] = {
        {QStringLiteral("frm_rutas_includes"), QStringLiteral("Rutas de los Includes"),
         QStringLiteral("Rutas de los Includes (archivos de cabecera)"), QStringLiteral("*.h")},
        {QStringLiteral("frm_rutas_librerias"), QStringLiteral("Rutas de las librerías "),
         QStringLiteral("Rutas de las librerias a buscar"), QStringLiteral("*.a")},
        {QStringLiteral("frm_lib_propia"), QStringLiteral("Librerias propias"), QString(), QString()},
    };
    // The enumerator's position in tipo_lista picks its row of the array.
    return miembros[static_cast<int>(tipo)];
}

bool guardar_lista(proyecto_actual& proyecto, tipo_lista tipo, const QStringList& entradas) {
    // numero stays 0 unless the project reports a write error number.
    int numero = 0;
    if (proyecto.guardar_lista(tipo, entradas, &numero))
        return true;
    // Only a non-zero number gets the write message here. With 0, this function shows nothing and
    // returns false.
    if (numero != 0)
        avisar_error_escritura(numero, fichero_lista(tipo));
    return false;
}

QString motivo_nombre_libreria(const QString& nombre) {
    if (nombre.isEmpty())
        return QString();
    // The first three characters are compared in upper case, so "lib", "Lib" and "LIB" all pass.
    if (nombre.left(3).toUpper() != QLatin1String("LIB"))
        return QStringLiteral("EL fichero de libreria debe comenzar con la palabra LIB");
    // The last two characters are also compared in upper case, so ".a" and ".A" both pass.
    if (nombre.right(2).toUpper() != QLatin1String(".A"))
        return QStringLiteral("EL fichero de librería debe terminar con la extension \".a\"");
    // Five characters or fewer leave no name between "lib" and ".a": "lib.a" is refused, while
    // "libx.a" (six characters) is accepted.
    if (nombre.size() <= 5)
        return QStringLiteral(
                   "EL fichero de librería no posee un nombre correcto, el formato debe ser: \n\r") +
               QString(23, QLatin1Char(' ')) +
               QStringLiteral("libXXXXX.a\n\r donde las X representan el nombre del fichero");
    // A name that passes all three checks gets the empty text, meaning accepted.
    return QString();
}

} // namespace opciones
