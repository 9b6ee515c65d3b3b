// The three path-list dialogs without their windows: one family configured by kind (include folders, library
// folders, own libraries), their files and the own-library name rule.
#pragma once

#include <QString>
#include <QStringList>

#include "ajustes_construccion.h"

namespace opciones {

enum class TipoLista { includes, librerias, lib_propias };

// What differs between the three members.
struct MiembroLista {
    QString nombre_clase; // frm_rutas_includes, frm_rutas_librerias, frm_lib_propia
    QString titulo;       // window caption
    QString etiqueta;     // label above the list; empty for the own libraries
    QString fichero;      // in the project folder
    QString patron;       // file pattern of the folder picker; empty: entries are typed names
};

const MiembroLista& miembro_lista(TipoLista tipo);

// The list as the window shows it: trimmed lines, blank ones skipped; empty when the file is missing.
QStringList cargar_lista(const QString& carpeta, TipoLista tipo);

// Guardar: writes the entries unchanged, then the build list of this kind follows the file. A failed write
// keeps the previous file, reloads nothing and gives false (with its message).
bool guardar_lista(const QString& carpeta, TipoLista tipo, const QStringList& entradas,
                   ListasConstruccion& listas);

// The own-library name rule ("lib" + name + ".a", case ignored): the message that refuses `nombre`, or the
// empty text when it is accepted. An empty name is neither: the caller does nothing with it.
QString motivo_nombre_libreria(const QString& nombre);

} // namespace opciones
