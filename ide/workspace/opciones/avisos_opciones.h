// The options dialogs' own messages about their files.
#pragma once

#include <QString>

namespace opciones {

// An error number as the messages show it: a blank before a non-negative number.
QString numero_en_mensaje(int numero);

// "Se ha producido un error de escritura:  N, en el fichero: <nombre>".
void avisar_error_escritura(int numero, const QString& nombre);

// "Se ha producido un error:  N, al leer el fichero: <nombre>, es posible que los datos no sean válidos".
void avisar_error_lectura(int numero, const QString& nombre);

} // namespace opciones
