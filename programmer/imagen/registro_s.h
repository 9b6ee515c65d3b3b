// One line of a Motorola S-record file, read and checked: type, address, data, byte count and checksum.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace programador {

class registro_s {
public:
    enum class error { ninguno, mal_formado, cuenta, suma };

    char tipo = 0;         // '0' to '9'
    quint32 direccion = 0; // the address field (the record count of S5 and S6)
    QByteArray datos;

    // Reads one line without its line end. Every record is checked whole: hexadecimal digits in pairs, the
    // byte count against the length, and the checksum.
    static error analizar(QByteArrayView linea, registro_s& registro);

    // A line that stands for a record: "S" followed by a digit. Other lines are not records.
    static bool es_registro(QByteArrayView linea);

    // Hexadecimal digits of the address field by record type; 0 for a type that does not exist (S4).
    static int digitos_direccion(char tipo);

    bool es_datos() const { return tipo >= '1' && tipo <= '3'; }
    bool es_cuenta() const { return tipo == '5' || tipo == '6'; }
};

} // namespace programador
