// The adapter's replies read into values: framed replies, the short replies while programming, range checks.
#include "respuesta.h"

#include "trama.h"

namespace programador {

namespace {

// Where the AND of a range and its sum lie in each block (from 0 at the STX), by the block's length.
struct posiciones_rango {
    qsizetype largo;
    qsizetype y;
    qsizetype suma;
};
constexpr posiciones_rango bloques_rango[] = {{15, 2, 4}, {16, 2, 5}, {47, 34, 36}};

constexpr qsizetype largo_corta = 5;

bool enmarcada(QByteArrayView leido) {
    return leido.size() >= largo_corta && leido.front() == STX && leido.back() == ETX;
}

} // namespace

estado_chip estado_chip::de_registro(quint8 registro) {
    return {(registro & bit_ocupado) != 0, (registro & bit_escritura) != 0, (registro & bit_config) != 0,
            (registro & bit_error) != 0, (registro & bit_protegida) != 0};
}

respuesta leer_respuesta_trama(QByteArrayView texto, char comando, QString* calculado) {
    respuesta r;
    r.comando = comando;
    r.valida = validar_checksum(texto, calculado);
    if (!r.valida)
        return r;
    r.codigo = texto.front();
    if (r.codigo != '0')
        return r;
    // The payload lies between the code and the two checksum digits.
    const QByteArrayView carga = texto.sliced(1, texto.size() - 3);
    if (comando == 'e') {
        qsizetype pares = 0;
        while (2 * pares + 1 < carga.size() && leer_hex(carga.sliced(2 * pares, 2)))
            ++pares;
        r.datos = QByteArray::fromHex(carga.first(2 * pares).toByteArray());
    } else if (comando == 'c' && carga.size() >= 2) {
        if (const std::optional<quint32> valor = leer_hex(carga.first(2)))
            r.registro = static_cast<quint8>(*valor);
    }
    return r;
}

respuesta leer_respuesta_corta(QByteArrayView leido) {
    respuesta r;
    r.valida = leido.size() == largo_corta && enmarcada(leido) && validar_checksum(leido.sliced(1, 3));
    if (r.valida)
        r.codigo = leido.at(1);
    return r;
}

respuesta leer_respuesta_rango(QByteArrayView leido, qsizetype largo) {
    respuesta r;
    // A refused check comes back as a short framed error reply.
    const bool corta = leido.size() == largo_corta;
    r.valida = (corta || leido.size() == largo) && enmarcada(leido) &&
               validar_checksum(leido.sliced(1, leido.size() - 2));
    if (!r.valida)
        return r;
    r.codigo = leido.at(1);
    if (corta || r.codigo != '0')
        return r;
    for (const posiciones_rango& p : bloques_rango)
        if (p.largo == largo)
            r.rango = resultado_rango{leido.sliced(p.y, 2) == "FF", leer_hex(leido.sliced(p.suma, 8))};
    return r;
}

int largo_respuesta_rango(quint32 ultimo_desplazamiento) {
    if (ultimo_desplazamiento < 0x10)
        return 15;
    return ultimo_desplazamiento < 0x7FFF ? 16 : 47;
}

} // namespace programador
