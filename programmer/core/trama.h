// The frame of the link to the EzPort adapter: STX, text, two checksum digits, ETX; and its checksum check.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace programador {

inline constexpr char STX = '\x02';
inline constexpr char ETX = '\x03';

// Sum of the character codes (bytes 0x00 to 0xFF) of a text.
quint32 suma_caracteres(QByteArrayView texto);

// Uppercase hexadecimal text of a whole number, with no padding ("398" for 0x398).
QString hex_mayusculas(quint32 valor);

// The two checksum digits of a text: its sum modulo 256 as two uppercase hexadecimal digits.
QByteArray checksum_trama(QByteArrayView texto);

// STX, the text, its checksum digits, ETX. The text travels unchanged, raw bytes included.
QByteArray componer_trama(QByteArrayView texto);

// The check of a received text (code, payload and the two checksum characters): the two digits computed
// over all but the last two characters must equal those two characters exactly, so lowercase digits fail.
// Texts shorter than 3 or longer than 256 characters are refused. `calculado`, when given, receives the
// two digits computed (empty when the length was refused).
bool validar_checksum(QByteArrayView recibido, QString* calculado = nullptr);

// An address as six uppercase hexadecimal digits, padded with "0" on the left.
QByteArray direccion_hex(quint32 direccion);

// Commands whose text depends on arguments.
QByteArray comando_programa(quint32 direccion, QByteArrayView datos_hex);   // "g", address, data digits
QByteArray comando_lectura(quint32 direccion, quint8 cuenta);               // "e", address, count digits
QByteArray comando_rango(quint32 direccion, quint32 ultimo_desplazamiento); // "C", address, last offset

// Unsigned hexadecimal text read strictly: every character a hexadecimal digit (either case), at least one,
// at most eight. Anything else is no value at all, never 0.
std::optional<quint32> leer_hex(QByteArrayView texto);

} // namespace programador
