// Writing and reading the files of the options dialogs, with the dialogs' own error messages.
#pragma once

#include <QString>
#include <QStringList>

namespace opciones {

// An error number as the messages show it: a blank before a non-negative number.
QString numero_en_mensaje(int numero);

// Rewrites carpeta + nombre with these lines. A failure while writing keeps the previous file whole and shows
// "Se ha producido un error de escritura:  N, en el fichero: <nombre>"; a failure to open it is reported by
// the open-file routine. False in both cases.
bool escribir_fichero_lista(const QString& carpeta, const QString& nombre, const QStringList& lineas);

// "Se ha producido un error de escritura:  N, en el fichero: <nombre>".
void avisar_error_escritura(int numero, const QString& nombre);

// "Se ha producido un error:  N, al leer el fichero: <nombre>, es posible que los datos no sean válidos".
void avisar_error_lectura(int numero, const QString& nombre);

} // namespace opciones
