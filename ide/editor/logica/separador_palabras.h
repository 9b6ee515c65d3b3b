// The separator splitter of the error-log and include navigation, with its two small helpers.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace editor {

// The fields of `texto` between runs of `separador`, CR and LF: each trimmed, dropped when empty, then
// stripped of the punctuation that may wrap it (¿ ¡ . , ; : { } ( ) ? ! " tab CR LF) at either end; a field
// that this empties stays as an empty field.
QStringList campos_separados(QStringView texto, QChar separador);

// The shared routine: the same fields into the token buffer (tokens, num_tokens; fin_tokens holds the
// 0-based end of each field in `texto`). The buffer is written only once the split is complete.
void separar_palabras(const QString& texto, QChar separador);

// The text with every "/" turned into "\".
QString barras_a_contrabarras(QStringView texto);

// Whether `caracter` occurs in `texto`; false for a null character.
bool contiene_caracter(QStringView texto, QChar caracter);

// The file named by a preprocessor line in double quotes (#include "defs.h"): the text after the first
// double quote, as the splitter leaves it. Nothing for a line that does not start with "#", a name in
// angle brackets, or no quoted name.
std::optional<QString> nombre_include(QStringView linea);

} // namespace editor
