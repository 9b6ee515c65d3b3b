// A deterministic EzPort adapter with a 256 KB MCF521x flash: frames in, replies out, no input or output
// of its own (the pseudo-terminal driver feeds it). The contract it keeps is in README.md.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace ezport_sim {

inline constexpr int tamano_flash = 0x40000;
inline constexpr char STX = '\x02';
inline constexpr char ETX = '\x03';

// The simulator's own frame code, kept apart from the programmer's so that an encoding fault of one is
// caught by the other. `componer`: STX, text, two uppercase hexadecimal digits of the byte sum modulo 256,
// ETX. `checksum_valido`: a received text (with its two digits) whose digits match, uppercase only.
QByteArray digitos_checksum(QByteArrayView texto);
QByteArray componer(QByteArrayView texto);
bool checksum_valido(QByteArrayView texto_y_digitos);

struct fallos_simulador {
    int silencio_tras = -1;              // answers only the first N commands (-1: all of them)
    int sondeos_ocupado = 2;             // "c" polls that still show an erase busy
    bool error_borrado = false;          // every erase ends with the error bit and erases nothing
    bool estado_ff = false;              // every "c" answers the register FF
    bool protegido = false;              // the flash starts secured (security word at 0x414)
    int checksum_malo_en = 0;            // the reply to this command (from 1) carries a wrong checksum
    int reset_en = 0;                    // this command (from 1) is answered "1RESET"
    bool escritura_falla = false;        // "g" is answered "0" but writes nothing and sets the error bit
    bool proteccion_persistente = false; // an erase leaves the chip secured until a reset ("j")
    bool proteccion_retenida = false;    // the secured bit is latched at "A" and "j": an erase unlocks
                                         // writes at once, the bit shows it only from the next "A" or "j"
    int corrupcion_en = 0;         // the reply to this command has a character changed after its checksum
    int minusculas_en = 0;         // the reply to this command has its checksum digits in lowercase
    int reset_espontaneo_tras = 0; // after the reply to this command, an unsolicited "1RESET" frame
    int codigo_en = 0;             // the reply to this command carries the code `codigo`
    char codigo = 0;
};

class adaptador_simulado {
public:
    explicit adaptador_simulado(const fallos_simulador& fallos = {});

    QByteArray flash; // tamano_flash bytes

    // Puts an earlier flash content in place (a shorter one from address 0); a secured start stays secured.
    void cargar_flash(const QByteArray& contenido);

    // Feeds bytes from the line; returns the whole replies to the commands they completed, in order.
    QList<QByteArray> recibir(QByteArrayView bytes);
    // The number (from 1) of the command each reply of the last recibir() answers.
    QList<int> numeros_respuestas;

    quint8 estado() const;
    bool sesion_abierta() const { return sesion_; }
    int comandos() const { return comandos_; }
    // True once after a session ended ("D") with the flash changed since the last time it said so.
    bool tomar_flash_cambiada();

private:
    QByteArray responder(QByteArrayView texto);
    QByteArray atender(QByteArrayView comando);
    QByteArray rango(QByteArrayView comando);
    QByteArray programar(QByteArrayView comando);
    QByteArray leer(QByteArrayView comando);
    void terminar_borrado();
    quint8 byte_flash(qint64 direccion) const;
    bool protegida_por_palabra() const;
    QByteArray enmarcar(const QByteArray& texto);
    bool protegida_tras_reset() const;
    void aplicar_proteccion_inicial();
    // At the start, "A" and "j": the security, and the secured bit the status shows with it.
    void fijar_proteccion(bool protegida);

    fallos_simulador fallos_;
    bool dentro_ = false;
    QByteArray texto_;
    bool sesion_ = false;
    bool escritura_ = false;
    bool config_ = false;
    bool error_ = false;
    bool protegida_ = false;     // writes are refused and reads give 00
    bool bit_protegida_ = false; // the secured bit as the status shows it (latched by some adapters)
    int sondeos_pendientes_ = 0; // > 0: an erase is busy
    int comandos_ = 0;
    bool cambiada_ = false;
    bool cambiada_aviso_ = false;
};

} // namespace ezport_sim
