// The three path-list dialogs without their windows: one family configured by kind (include folders, library
// folders, own libraries), Guardar through the project and the own-library name rule.
#pragma once

#include <QString>
#include <QStringList>

#include "ajustes_construccion.h"

class proyecto_actual;

namespace opciones {

// What differs between the three members.
struct datos_miembro {
    QString nombre_clase; // frm_rutas_includes, frm_rutas_librerias, frm_lib_propia
    QString titulo;       // window caption
    QString etiqueta;     // label above the list; empty for the own libraries
    QString patron;       // file pattern of the folder picker; empty: entries are typed names
};

const datos_miembro& miembro_lista(tipo_lista tipo);

// Guardar: the project writes the entries unchanged to the list's file, and its build list of this kind
// follows the file. A failed write keeps the previous file, reloads nothing and gives false, with its
// message.
bool guardar_lista(proyecto_actual& proyecto, tipo_lista tipo, const QStringList& entradas);

// The own-library name rule ("lib" + name + ".a", case ignored): the message that refuses `nombre`, or the
// empty text when it is accepted. An empty name is neither: the caller does nothing with it.
QString motivo_nombre_libreria(const QString& nombre);

} // namespace opciones
