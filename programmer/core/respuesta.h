// The adapter's replies as values with names: built where the link reads its frames and blocks, handed back
// by its waits, so that the operations never look at characters of a reply.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace programador {

// Status register bits.
inline constexpr quint8 bit_ocupado = 0x01;
inline constexpr quint8 bit_escritura = 0x02;
inline constexpr quint8 bit_config = 0x20;
inline constexpr quint8 bit_error = 0x40;
inline constexpr quint8 bit_protegida = 0x80;

// The status bits the operations use.
struct estado_chip {
    bool ocupado = false;   // an erase is in progress
    bool escritura = false; // writing is enabled
    bool config = false;    // the configuration register has been written
    bool error = false;     // the last erase or write failed
    bool protegida = false; // the flash is secured

    static estado_chip de_registro(quint8 registro);
    bool operator==(const estado_chip&) const = default;
};

// What a range check "C" says of its range.
struct resultado_rango {
    bool borrado = false;        // every byte of the range is FF
    std::optional<quint32> suma; // the sum of its bytes; none when the reply's digits are not hexadecimal
};

struct respuesta {
    // False when the operation must stop: the user cancelled the no-reply question or chose to leave, or the
    // program is ending; or when it must repeat its step (`repetir`). Nothing below counts then.
    bool llego = false;
    // No reply came, the user answered "Sí" to the no-reply question, and the line has been drained: the
    // command may or may not have been carried out, and the operation sends its whole step again.
    bool repetir = false;
    char comando = 0;    // the command answered: the first character of the last command sent
    bool valida = false; // whole: its frame marks, its length and its checksum are right
    char codigo = 0;     // the reply code of a valid reply, "0" for success

    // A read "e" answered "0": the bytes of its leading hexadecimal digit pairs.
    QByteArray datos;
    // A status "c" answered "0": the register, when its two digits are hexadecimal (FF: no device answers).
    std::optional<quint8> registro;
    // The status bits as the last register other than FF left them (a "c" reply that brought none leaves the
    // earlier ones).
    estado_chip estado;
    // A range check "C" answered "0" with a whole block.
    std::optional<resultado_rango> rango;

    bool exito() const { return llego && valida && codigo == '0'; }
    // This reply brought a new status.
    bool estado_leido() const { return registro && *registro != 0xFF; }
};

// A framed reply to `comando`: `texto` is what came between STX and ETX (code, payload, checksum digits).
// `calculado`, when given, receives the checksum digits computed for it.
respuesta leer_respuesta_trama(QByteArrayView texto, char comando, QString* calculado = nullptr);
// The short reply to "a" or "g" while programming, read whole as five characters: STX, code, checksum, ETX.
respuesta leer_respuesta_corta(QByteArrayView leido);
// A range check's block of `largo` characters (or a short framed error reply in its place).
respuesta leer_respuesta_rango(QByteArrayView leido, qsizetype largo);
// The length of the reply to a range check whose last offset is `ultimo_desplazamiento`: 15, 16 or 47.
int largo_respuesta_rango(quint32 ultimo_desplazamiento);

} // namespace programador
