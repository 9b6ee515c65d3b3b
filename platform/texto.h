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

// The line end that comes first in `datos` ("\r\n", "\n" or "\r"); "\r\n" when there is none.
QByteArray primer_fin_linea(const QByteArray& datos);

// Decodes bytes as UTF-8, or as Windows-1252 when they are not valid UTF-8.
QString decodificar(const QByteArray& datos, formato_texto* formato = nullptr);

// Encodes text in the given format (characters Windows-1252 cannot hold become "?").
QByteArray codificar(const QString& texto, const formato_texto& formato);

// The format in which `texto` is written whole: `formato` itself, or UTF-8 (without a byte-order mark) when
// `formato` is Windows-1252 and the text holds a character that code page has not. Documents are written so:
// their bytes stay as the user has them.
formato_texto formato_que_cabe(const QString& texto, formato_texto formato);

// As formato_que_cabe, and UTF-8 too when the Windows-1252 bytes would be read back as UTF-8 (and so as other
// characters): the kit's files of names and values read back exactly as they were written.
formato_texto formato_sin_perdida(const QString& texto, formato_texto formato);

// `texto` encoded in formato_sin_perdida, which `formato` then holds: nothing is lost.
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
