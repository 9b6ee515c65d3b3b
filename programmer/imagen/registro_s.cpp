// One line of a Motorola S-record file, read and checked: type, address, data, byte count and checksum.
#include "registro_s.h"

#include "hexadecimal.h"

namespace programador {

bool registro_s::es_registro(QByteArrayView linea) {
    return linea.size() >= 2 && linea[0] == 'S' && linea[1] >= '0' && linea[1] <= '9';
}

int registro_s::digitos_direccion(char tipo) {
    switch (tipo) {
    case '0':
    case '1':
    case '5':
    case '9':
        return 4;
    case '2':
    case '6':
    case '8':
        return 6;
    case '3':
    case '7':
        return 8;
    default:
        return 0;
    }
}

registro_s::error registro_s::analizar(QByteArrayView linea, registro_s& registro) {
    if (!es_registro(linea))
        return error::mal_formado;
    registro.tipo = linea[1];
    const int digitos = digitos_direccion(registro.tipo);
    const QByteArrayView resto = linea.sliced(2);
    if (digitos == 0 || resto.size() % 2 != 0 || resto.size() < 2)
        return error::mal_formado;

    QByteArray bytes(resto.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int alto = plataforma::valor_hex(resto[2 * i]);
        const int bajo = plataforma::valor_hex(resto[2 * i + 1]);
        if (alto < 0 || bajo < 0)
            return error::mal_formado;
        bytes[i] = char(alto * 16 + bajo);
    }

    // The count covers the address, the data and the checksum.
    const int cuenta = quint8(bytes[0]);
    if (cuenta != bytes.size() - 1)
        return error::cuenta;
    const int bytes_direccion = digitos / 2;
    if (cuenta < bytes_direccion + 1)
        return error::mal_formado;

    quint8 suma = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        suma += quint8(bytes[i]);
    if (quint8(~suma) != quint8(bytes.back()))
        return error::suma;

    registro.direccion = 0;
    for (int i = 1; i <= bytes_direccion; ++i)
        registro.direccion = (registro.direccion << 8) | quint8(bytes[i]);
    registro.datos = bytes.sliced(1 + bytes_direccion, cuenta - bytes_direccion - 1);
    return error::ninguno;
}

} // namespace programador
