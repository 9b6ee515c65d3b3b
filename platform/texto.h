// Text files of the kit: UTF-8 with a Windows-1252 fallback on reading, CR LF on writing, list-input fields.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plataforma {

// How a document was read, so that it is written back the same way.
struct formato_texto {
    bool utf8 = true;                                 // false: Windows-1252
    QByteArray fin_linea = QByteArrayLiteral("\r\n"); // the line end found first ("\r\n", "\n" or "\r")
    bool bom = false;                                 // a UTF-8 byte-order mark stood at the start
};

// Decodes bytes as UTF-8, or as Windows-1252 when they are not valid UTF-8.
QString decodificar(const QByteArray& datos, formato_texto* formato = nullptr);

// Encodes text in the given format (characters Windows-1252 cannot hold become "?").
QByteArray codificar(const QString& texto, const formato_texto& formato);

// The format in which `texto` is written without loss: `formato` itself, or UTF-8 (without a byte-order
// mark) when `formato` is Windows-1252 and the text holds a character that code page has not, or its
// Windows-1252 bytes would be read back as UTF-8.
formato_texto formato_sin_perdida(const QString& texto, formato_texto formato);

// The same, but a text that Windows-1252 cannot hold whole is written in UTF-8 instead, and `formato` says
// so: nothing is lost.
QByteArray codificar_sin_perdida(const QString& texto, formato_texto& formato);

// Splits text at CR LF, LF or CR; a final line end does not make an extra empty line.
QStringList partir_lineas(const QString& texto);

// List-input fields of one line: a field in double quotes is taken without its quotes and may hold commas;
// an unquoted field ends at a comma or at the end of the line; blanks around fields are dropped.
QStringList campos_lista(const QString& linea);

// Quoted record: each field in double quotes, separated by commas.
QString registro_entrecomillado(const QStringList& campos);

// Booleans as the IDE's line writer writes them: "True" / "False"; reading accepts any case of "true".
QString texto_booleano(bool valor);
bool leer_booleano(const QString& texto);

} // namespace plataforma
