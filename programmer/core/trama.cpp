// Frame codec of the adapter link: pure functions over bytes.
#include "trama.h"

#include "hexadecimal.h"

namespace programador {

quint32 suma_caracteres(QByteArrayView texto) {
    quint32 suma = 0;
    for (char c : texto)
        suma += static_cast<quint8>(c);
    return suma;
}

QString hex_mayusculas(quint32 valor) {
    return QString::number(valor, 16).toUpper();
}

QByteArray checksum_trama(QByteArrayView texto) {
    return QByteArray::number(suma_caracteres(texto) & 0xFF, 16).toUpper().rightJustified(2, '0');
}

QByteArray componer_trama(QByteArrayView texto) {
    QByteArray trama;
    trama.reserve(texto.size() + 4);
    trama.append(STX);
    trama.append(texto);
    trama.append(checksum_trama(texto));
    trama.append(ETX);
    return trama;
}

bool validar_checksum(QByteArrayView recibido, QString* calculado) {
    if (recibido.size() < 3 || recibido.size() > 256) {
        if (calculado)
            calculado->clear();
        return false;
    }
    const QByteArray digitos = checksum_trama(recibido.first(recibido.size() - 2));
    if (calculado)
        *calculado = QString::fromLatin1(digitos);
    return recibido.last(2) == QByteArrayView(digitos);
}

QByteArray direccion_hex(quint32 direccion) {
    return QByteArray::number(direccion, 16).toUpper().rightJustified(6, '0');
}

QByteArray comando_programa(quint32 direccion, QByteArrayView datos_hex) {
    return QByteArray("g") + direccion_hex(direccion) + datos_hex.toByteArray();
}

QByteArray comando_lectura(quint32 direccion, quint8 cuenta) {
    return QByteArray("e") + direccion_hex(direccion) +
           QByteArray::number(cuenta, 16).toUpper().rightJustified(2, '0');
}

QByteArray comando_rango(quint32 direccion, quint32 ultimo_desplazamiento) {
    return QByteArray("C") + direccion_hex(direccion) + direccion_hex(ultimo_desplazamiento);
}

std::optional<quint32> leer_hex(QByteArrayView texto) {
    if (texto.isEmpty() || texto.size() > 8)
        return std::nullopt;
    quint32 valor = 0;
    for (char c : texto) {
        const int d = plataforma::valor_hex(c);
        if (d < 0)
            return std::nullopt;
        valor = valor * 16 + static_cast<quint32>(d);
    }
    return valor;
}

} // namespace programador
