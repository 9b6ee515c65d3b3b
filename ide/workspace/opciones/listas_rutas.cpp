// The three path-list dialogs' files and the own-library name rule.
#include "listas_rutas.h"

#include "escritura_lista.h"

namespace opciones {

const MiembroLista& miembro_lista(TipoLista tipo) {
    static const MiembroLista miembros[] = {
        {QStringLiteral("frm_rutas_includes"), QStringLiteral("Rutas de los Includes"),
         QStringLiteral("Rutas de los Includes (archivos de cabecera)"), fichero_includes,
         QStringLiteral("*.h")},
        {QStringLiteral("frm_rutas_librerias"), QStringLiteral("Rutas de las librerías "),
         QStringLiteral("Rutas de las librerias a buscar"), fichero_librerias, QStringLiteral("*.a")},
        {QStringLiteral("frm_lib_propia"), QStringLiteral("Librerias propias"), QString(),
         fichero_lib_propias, QString()},
    };
    return miembros[static_cast<int>(tipo)];
}

QStringList cargar_lista(const QString& carpeta, TipoLista tipo) {
    QStringList lista;
    switch (tipo) {
    case TipoLista::includes:
        cargar_includes(carpeta, lista);
        break;
    case TipoLista::librerias:
        cargar_librerias(carpeta, lista);
        break;
    case TipoLista::lib_propias:
        cargar_lib_propias(carpeta, lista);
        break;
    }
    return lista;
}

bool guardar_lista(const QString& carpeta, TipoLista tipo, const QStringList& entradas,
                   ListasConstruccion& listas) {
    if (!escribir_fichero_lista(carpeta, miembro_lista(tipo).fichero, entradas))
        return false;
    QStringList* const destino[] = {&listas.incl_to_compile, &listas.libs_to_compile,
                                    &listas.libp_to_compile};
    *destino[static_cast<int>(tipo)] = cargar_lista(carpeta, tipo);
    return true;
}

QString motivo_nombre_libreria(const QString& nombre) {
    if (nombre.isEmpty())
        return QString();
    if (nombre.left(3).toUpper() != QLatin1String("LIB"))
        return QStringLiteral("EL fichero de libreria debe comenzar con la palabra LIB");
    if (nombre.right(2).toUpper() != QLatin1String(".A"))
        return QStringLiteral("EL fichero de librería debe terminar con la extension \".a\"");
    if (nombre.size() <= 5)
        return QStringLiteral(
                   "EL fichero de librería no posee un nombre correcto, el formato debe ser: \n\r") +
               QString(23, QLatin1Char(' ')) +
               QStringLiteral("libXXXXX.a\n\r donde las X representan el nombre del fichero");
    return QString();
}

} // namespace opciones
