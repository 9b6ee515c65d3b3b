// The simulated adapter's state machine: frame parsing, commands, status register and flash.
#include "adaptador_simulado.h"

#include <cctype>
#include <optional>

namespace ezport_sim {

// Sums every byte into an unsigned and keeps only its low eight bits as two uppercase hexadecimal
// digits, high digit first. For example, "1RESET" is 0x31+0x52+0x45+0x53+0x45+0x54 = 0x1B4, so its
// digits are "B4".
QByteArray digitos_checksum(QByteArrayView texto) {
    unsigned suma = 0;
    for (char c : texto)
        suma += static_cast<unsigned char>(c);
    static const char digitos[] = "0123456789ABCDEF";
    const char par[2] = {digitos[(suma >> 4) & 0xF], digitos[suma & 0xF]};
    return QByteArray(par, 2);
}

// The checksum covers the text only, not STX or ETX. For example, the text "0" becomes STX, '0',
// "30", ETX: five bytes.
QByteArray componer(QByteArrayView texto) {
    QByteArray t;
    t.append(STX);
    t.append(texto);
    t.append(digitos_checksum(texto));
    t.append(ETX);
    return t;
}

// The text needs at least one character besides its two digits. The comparison is byte for byte,
// so lowercase digits never match. For example, "c63" passes, and so does any text whose last two
// characters are the digits of the rest.
bool checksum_valido(QByteArrayView t) {
    return t.size() >= 3 && t.last(2) == QByteArrayView(digitos_checksum(t.chopped(2)));
}

namespace {

// The hex form is 15 characters and the raw form 71. Two checksum digits follow each on the line.
constexpr int largo_programa_hex = 1 + 6 + 8;    // "g", address, four bytes as digits
constexpr int largo_programa_bruto = 1 + 6 + 64; // "g", address, a 64-byte page raw
constexpr int largo_maximo = 80;                 // any other command text
constexpr qint64 direccion_seguridad = 0x414;

// A reply that is a lone code character, such as "4".
QByteArray codigo(char c) {
    return QByteArray(1, c);
}

// An empty field is refused, so a command cut to its letter fails the hexadecimal test.
bool es_hex(QByteArrayView t) {
    if (t.isEmpty())
        return false;
    for (char c : t) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// The reply code for a command of a fixed length whose characters after the letter are all hexadecimal.
std::optional<char> error_de_formato(QByteArrayView comando, int largo) {
    if (comando.size() < largo)
        return '4';
    if (comando.size() > largo)
        return '2';
    if (!es_hex(comando.sliced(1)))
        return '5';
    return std::nullopt;
}

// Two uppercase digits per byte, so 64 bytes give 128 characters.
QByteArray hex_bytes(const QByteArray& bytes) {
    return bytes.toHex().toUpper();
}

// Fields already checked to be hexadecimal digits.
qint64 leer_hex(QByteArrayView t) {
    return t.toByteArray().toLongLong(nullptr, 16);
}

} // namespace

// The flash starts fully erased, all 0xFF. With no `protegido` fault, the security bytes are FF,
// so the simulator starts unsecured.
adaptador_simulado::adaptador_simulado(const fallos_simulador& fallos)
    : flash(tamano_flash, char(0xFF)), fallos_(fallos) {
    aplicar_proteccion_inicial();
}

// Only the first tamano_flash bytes are copied from address 0. The replaced length equals the
// inserted length, so the flash keeps its size and a short file leaves the rest as it was.
// Protection is applied again, so a secured start overrides the loaded word.
void adaptador_simulado::cargar_flash(const QByteArray& contenido) {
    flash.replace(0, std::min<qsizetype>(contenido.size(), tamano_flash), contenido.left(tamano_flash));
    aplicar_proteccion_inicial();
}

// Writing FFFF4AC8 at 0x414 puts 4A and C8 at 0x416 and 0x417, the two bytes protegida_por_palabra
// tests. Without the fault, the security comes from the flash content alone.
void adaptador_simulado::aplicar_proteccion_inicial() {
    if (fallos_.protegido)
        flash.replace(direccion_seguridad, 4, QByteArray::fromHex("FFFF4AC8"));
    fijar_proteccion(protegida_por_palabra());
}

// Only this method sets bit_protegida_. terminar_borrado changes protegida_ alone, which is how
// the latched bit can lag behind an erase.
void adaptador_simulado::fijar_proteccion(bool protegida) {
    protegida_ = protegida;
    bit_protegida_ = protegida;
}

// The bits are 0x01 erase busy, 0x02 write enabled, 0x20 configured, 0x40 error and 0x80 secured.
// For example, after "a" alone the register is 0x02, and "c" answers "002".
quint8 adaptador_simulado::estado() const {
    quint8 r = 0;
    if (sondeos_pendientes_ > 0)
        r |= 0x01;
    if (escritura_)
        r |= 0x02;
    if (config_)
        r |= 0x20;
    if (error_)
        r |= 0x40;
    if (fallos_.proteccion_retenida ? bit_protegida_ : protegida_)
        r |= 0x80;
    return r;
}

// Reads and clears the notice, so a second call is false until another "D" follows a further
// change.
bool adaptador_simulado::tomar_flash_cambiada() {
    const bool r = cambiada_aviso_;
    cambiada_aviso_ = false;
    return r;
}

// A chip that kept its security through an erase holds it until a reset, whatever the flash says.
bool adaptador_simulado::protegida_tras_reset() const {
    // True only when the fault is on and the chip is still secured, which terminar_borrado keeps
    // in that case.
    return fallos_.proteccion_persistente && protegida_;
}

// Only the bytes at 0x416 and 0x417 decide. The first two bytes of the word are ignored.
bool adaptador_simulado::protegida_por_palabra() const {
    return static_cast<quint8>(flash.at(direccion_seguridad + 2)) == 0x4A &&
           static_cast<quint8>(flash.at(direccion_seguridad + 3)) == 0xC8;
}

// Protection is checked first, so a secured chip reads 00 even outside the flash. An unsecured
// chip reads FF past the end.
quint8 adaptador_simulado::byte_flash(qint64 direccion) const {
    if (protegida_)
        return 0x00;
    if (direccion < 0 || direccion >= tamano_flash)
        return 0xFF;
    return static_cast<quint8>(flash.at(direccion));
}

// Frame state (dentro_, texto_) survives between calls, so a frame split over several reads
// completes on a later one. Bytes outside a frame are dropped until an STX. numeros_respuestas is
// cleared here so it pairs index by index with the returned list.
QList<QByteArray> adaptador_simulado::recibir(QByteArrayView bytes) {
    QList<QByteArray> respuestas;
    numeros_respuestas.clear();
    // When responder returns nothing (lost or silenced), neither list grows, which keeps the two
    // aligned.
    const auto completar = [&] {
        dentro_ = false;
        const QByteArray r = responder(texto_);
        if (!r.isEmpty()) {
            respuestas.append(r);
            numeros_respuestas.append(comandos_);
        }
    };
    // A frame too long for its command: dropped, counted, and answered with code 2, a command too long.
    const auto demasiado_largo = [&] {
        // The dropped frame still takes a command number, so later fault numbers stay in step.
        // fallo_actual_ is cleared so an earlier status fault cannot alter this code. The rest of
        // the frame is skipped until the next STX.
        dentro_ = false;
        ++comandos_;
        fallo_actual_ = {};
        respuestas.append(enmarcar(codigo('2')));
        numeros_respuestas.append(comandos_);
    };
    for (char b : bytes) {
        if (!dentro_) {
            if (b == STX) {
                dentro_ = true;
                texto_.clear();
            }
            continue;
        }
        // texto_ does not yet hold b, so n counts the characters before this byte.
        const bool programa = !texto_.isEmpty() && texto_.at(0) == 'g';
        if (programa) {
            // A raw page may hold STX and ETX bytes: a "g" frame ends only where one of its two forms does.
            const int n = texto_.size();
            // 17 characters: 15 of command and two checksum digits. An ETX at that point that
            // fails the digit or checksum test is kept as data, and the frame runs on toward the
            // raw length of 73.
            const bool fin_hex = n == largo_programa_hex + 2 && b == ETX &&
                                 es_hex(QByteArrayView(texto_).sliced(1, largo_programa_hex - 1)) &&
                                 checksum_valido(texto_);
            if (fin_hex || (n == largo_programa_bruto + 2 && b == ETX)) {
                completar();
            } else if (n >= largo_programa_bruto + 2) {
                demasiado_largo();
            } else {
                texto_.append(b);
            }
            continue;
        }
        // The cut frame is not counted and gets no reply.
        if (b == STX) {
            texto_.clear(); // a frame cut short: start again
        } else if (b == ETX) {
            completar();
        } else if (texto_.size() >= largo_maximo) {
            demasiado_largo();
        } else {
            texto_.append(b);
        }
    }
    return respuestas;
}

// Faults apply in order. The reply code is replaced first, so the checksum is computed over the
// new code and is valid. Then the finished frame is altered. ck is counted back from ETX. For
// example, "0" gives a 5-byte frame with ck = 2.
QByteArray adaptador_simulado::enmarcar(const QByteArray& texto) {
    QByteArray t = texto;
    if (fallos_.codigo_en == comandos_ && !t.isEmpty())
        t[0] = fallos_.codigo;
    if (fallo_actual_.clase == fallo_estado::tipo::codigo && !t.isEmpty())
        t[0] = fallo_actual_.codigo;
    QByteArray trama = componer(t);
    const qsizetype ck = trama.size() - 3; // first checksum digit
    if (fallos_.checksum_malo_en == comandos_)
        trama[ck + 1] = trama.at(ck + 1) == '0' ? '1' : '0';
    if (fallos_.minusculas_en == comandos_)
        trama.replace(ck, 2, trama.mid(ck, 2).toLower());
    // ck > 2 means the text has at least two characters, so the first character (the code) is
    // never the one changed, and a one-character reply is never corrupted. The checksum is left as
    // computed, so it no longer matches.
    if ((fallos_.corrupcion_en == comandos_ || fallo_actual_.clase == fallo_estado::tipo::corrupcion) &&
        ck > 2)
        trama[ck - 1] = trama.at(ck - 1) == '0' ? '8' : '0'; // the last character before the checksum
    // The extra frame is appended to the same reply and goes out in the same write.
    if (fallos_.reset_espontaneo_tras == comandos_)
        trama += componer("1RESET");
    return trama;
}

// The command's first character is tested before its checksum is checked. The erase counter goes
// on past 2, so each erase's fault fires once. Example with two busy polls: the second poll ends
// the erase, the third "c" makes 1 and the fourth makes 2.
fallo_estado adaptador_simulado::fallo_de_estado(QByteArrayView texto) {
    if (texto.isEmpty() || texto.at(0) != 'c')
        return {};
    fallo_estado f;
    if (estados_tras_borrado_ >= 0 && ++estados_tras_borrado_ == 2 &&
        borrados_ == fallos_.estado_tras_borrado.vez)
        f = fallos_.estado_tras_borrado;
    // A "g" ends its run only at a "c". When the erase fault and the write fault both apply, the
    // write fault wins because it is assigned last.
    if (escribiendo_) {
        escribiendo_ = false;
        if (++escrituras_ == fallos_.estado_tras_escritura.vez)
            f = fallos_.estado_tras_escritura;
    }
    return f;
}

// Each completed frame is numbered, even one that is lost. The loss check comes before
// fallo_de_estado, so a lost "c" does not advance the status counters. A silenced one does.
QByteArray adaptador_simulado::responder(QByteArrayView texto) {
    ++comandos_;
    // Lost on the line: the chip never sees it.
    if (fallos_.perdido_en == comandos_)
        return {};
    fallo_actual_ = fallo_de_estado(texto);
    if (fallos_.silencio_tras >= 0 && comandos_ > fallos_.silencio_tras)
        return {};
    // The reset comes before any length or checksum check, so even a garbled frame is answered
    // "1RESET". Config, error and security are left as they were.
    if (fallos_.reset_en == comandos_ || fallo_actual_.clase == fallo_estado::tipo::reset) {
        // A chip reset abandons a running erase: the flash stays as it was.
        sesion_ = false;
        escritura_ = false;
        sondeos_pendientes_ = 0;
        return enmarcar("1RESET");
    }
    // Fewer than three characters cannot hold a letter and two digits.
    if (texto.size() < 3)
        return enmarcar(codigo('4'));
    if (!checksum_valido(texto))
        return enmarcar(codigo('3'));
    return atender(texto.chopped(2));
}

// A and D are served without a session. b, f and h give '8', any other unknown letter gives '6',
// and the rest need a session ('7'). 'C' is the only letter that reaches the default case.
QByteArray adaptador_simulado::atender(QByteArrayView comando) {
    const char letra = comando.at(0);
    // Any character after the letter gives '2' without running the action.
    const auto sin_argumentos = [&](auto accion) -> QByteArray {
        if (comando.size() > 1)
            return enmarcar(codigo('2'));
        return accion();
    };
    if (letra == 'A')
        return sin_argumentos([&] {
            sesion_ = true;
            // Opening a session reads the security from the word again, unless a persistent erase
            // kept it.
            fijar_proteccion(protegida_tras_reset() || protegida_por_palabra());
            return enmarcar("0");
        });
    if (letra == 'D')
        return sin_argumentos([&] {
            sesion_ = false;
            // The change moves to the notice only at "D", so the driver saves the file once per
            // session, not once per page.
            if (cambiada_) {
                cambiada_ = false;
                cambiada_aviso_ = true;
            }
            return enmarcar("0");
        });
    if (QByteArrayView("bfh").contains(letra))
        return enmarcar(codigo('8'));
    if (!QByteArrayView("acdegijC").contains(letra))
        return enmarcar(codigo('6'));
    if (!sesion_)
        return enmarcar(codigo('7'));
    switch (letra) {
    case 'a':
        return sin_argumentos([&] {
            escritura_ = true;
            return enmarcar("0");
        });
    case 'c':
        return sin_argumentos([&] {
            // The register is read before the poll count drops, so the poll that ends the erase
            // still shows busy. With two polls, the first two "c" show 0x01 and the third does
            // not. For example, 0x82 goes out as "082".
            const quint8 r = fallos_.estado_ff ? 0xFF : estado();
            if (sondeos_pendientes_ > 0 && --sondeos_pendientes_ == 0)
                terminar_borrado();
            return enmarcar("0" + QByteArray::number(r, 16).toUpper().rightJustified(2, '0'));
        });
    case 'd':
        // Exactly two hexadecimal digits must follow "d". Their value is ignored.
        if (const auto error = error_de_formato(comando, 3))
            return enmarcar(codigo(*error));
        // The configuration register takes a write only while writing is enabled.
        if (escritura_) {
            config_ = true;
            escritura_ = false;
        }
        return enmarcar("0");
    case 'i':
        return sin_argumentos([&] {
            // A refused erase still answers "0" and only sets the error bit. An accepted one
            // clears it. With sondeos_ocupado at 0 or below, the erase ends within the "i".
            if (!escritura_ || sondeos_pendientes_ > 0) {
                error_ = true;
            } else {
                error_ = false;
                escritura_ = false;
                sondeos_pendientes_ = fallos_.sondeos_ocupado;
                if (sondeos_pendientes_ <= 0)
                    terminar_borrado();
            }
            return enmarcar("0");
        });
    case 'j':
        return sin_argumentos([&] {
            // Unlike "A", this ignores protegida_tras_reset, so a security kept by an erase ends
            // here. The latched bit is refreshed here as well.
            escritura_ = false;
            config_ = false;
            fijar_proteccion(protegida_por_palabra());
            return enmarcar("0");
        });
    case 'g':
        return programar(comando);
    case 'e':
        return leer(comando);
    default:
        return rango(comando);
    }
}

// The erase is counted, and its status count restarted, even when it fails. bit_protegida_ is left
// alone, so with the latching fault the status bit stays set until "A" or "j".
void adaptador_simulado::terminar_borrado() {
    sondeos_pendientes_ = 0;
    ++borrados_;
    estados_tras_borrado_ = 0;
    if (fallos_.error_borrado) {
        error_ = true;
        return;
    }
    flash.fill(char(0xFF));
    protegida_ = fallos_.proteccion_persistente && protegida_;
    cambiada_ = true;
}

// escribiendo_ is set before any check, so even a refused "g" belongs to the run. A length under
// 15 gives '4'. Any length other than 15 or 71 at or above 15 gives '2'.
QByteArray adaptador_simulado::programar(QByteArrayView comando) {
    escribiendo_ = true;
    QByteArray datos;
    if (comando.size() == largo_programa_hex) {
        if (!es_hex(comando.sliced(1, 6)) || !es_hex(comando.sliced(7, 8)))
            return enmarcar(codigo('5'));
        datos = QByteArray::fromHex(comando.sliced(7).toByteArray());
    } else if (comando.size() == largo_programa_bruto) {
        if (!es_hex(comando.sliced(1, 6)))
            return enmarcar(codigo('5'));
        datos = comando.sliced(7).toByteArray();
    } else {
        return enmarcar(codigo(comando.size() < largo_programa_hex ? '4' : '2'));
    }
    const quint32 direccion = leer_hex(comando.sliced(1, 6));
    // For example, 0x000402 is not a multiple of 4 and gives '9'.
    if (direccion % 4 != 0 || direccion >= tamano_flash)
        return enmarcar(codigo('9'));
    // The write enable is spent even when refused, so each "g" needs its own "a" first.
    if (!escritura_ || protegida_ || sondeos_pendientes_ > 0 || fallos_.escritura_falla) {
        error_ = true; // the chip refuses the write; the adapter has delivered it
        escritura_ = false;
        return enmarcar("0");
    }
    error_ = false;
    escritura_ = false;
    for (int i = 0; i < datos.size() && direccion + i < tamano_flash; ++i) {
        // Programming can only clear bits.
        const char nuevo = char(flash.at(direccion + i) & datos.at(i));
        if (nuevo != flash.at(direccion + i)) {
            flash[direccion + i] = nuevo;
            cambiada_ = true;
        }
    }
    return enmarcar("0");
}

QByteArray adaptador_simulado::leer(QByteArrayView comando) {
    // Nine characters: the letter, six address digits and two count digits. The count runs from 0
    // to 0x40. A count of 0 answers a bare "0".
    if (const auto error = error_de_formato(comando, 9))
        return enmarcar(codigo(*error));
    const quint32 direccion = leer_hex(comando.sliced(1, 6));
    const quint32 cuenta = leer_hex(comando.sliced(7, 2));
    if (cuenta > 0x40)
        return enmarcar(codigo('9'));
    QByteArray bytes;
    for (quint32 i = 0; i < cuenta; ++i)
        bytes.append(char(byte_flash(qint64(direccion) + i)));
    return enmarcar("0" + hex_bytes(bytes));
}

QByteArray adaptador_simulado::rango(QByteArrayView comando) {
    // Thirteen characters: six address digits, then six of `ultimo`. The loop covers ultimo + 1
    // bytes, ANDing them and summing them in 32 bits. For example, 0x10 erased bytes (ultimo 0x0F)
    // give "0FF00000FF0".
    if (const auto error = error_de_formato(comando, 13))
        return enmarcar(codigo(*error));
    const qint64 direccion = leer_hex(comando.sliced(1, 6));
    const qint64 ultimo = leer_hex(comando.sliced(7, 6));
    quint8 y = 0xFF;
    quint32 suma = 0;
    QByteArray primeros;
    for (qint64 i = 0; i <= ultimo; ++i) {
        const quint8 b = byte_flash(direccion + i);
        y &= b;
        suma += b;
        if (i < 16)
            primeros.append(char(b));
    }
    const QByteArray y_hex = QByteArray::number(y, 16).toUpper().rightJustified(2, '0');
    const QByteArray suma_hex = QByteArray::number(suma, 16).toUpper().rightJustified(8, '0');
    QByteArray texto;
    if (ultimo < 0x10)
        texto = "0" + y_hex + suma_hex; // 15 characters in all
    else if (ultimo < 0x7FFF)
        texto = "0" + y_hex + "-" + suma_hex; // 16
    else
        texto = "0" + hex_bytes(primeros.leftJustified(16, char(0xFF))) + y_hex + suma_hex; // 47
    return enmarcar(texto);
}

} // namespace ezport_sim
