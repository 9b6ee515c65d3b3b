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

// A fault of the status read ("c") at a point of a programming run, whatever the number of the command
// that reaches it: the reply's code changed, a character of it changed, or "1RESET" in its place.
struct fallo_estado {
    enum class tipo { ninguno, codigo, corrupcion, reset };
    tipo clase = tipo::ninguno;
    char codigo = 0; // with tipo::codigo
    int vez = 0;     // the erase or the run of "g" commands it follows (from 1)
};

struct fallos_simulador {
    int silencio_tras = -1;              // answers only the first N commands (-1: all of them)
    int sondeos_ocupado = 2;             // "c" polls that still show an erase busy
    bool error_borrado = false;          // every erase ends with the error bit and erases nothing
    bool estado_ff = false;              // every "c" answers the register FF
    bool protegido = false;              // the flash starts secured (security word at 0x414)
    int checksum_malo_en = 0;            // the reply to this command (from 1) carries a wrong checksum
    int reset_en = 0;                    // this command (from 1) is answered "1RESET": the chip was reset
    int perdido_en = 0;                  // this command (from 1) is lost: neither carried out nor answered
    bool escritura_falla = false;        // "g" is answered "0" but writes nothing and sets the error bit
    bool proteccion_persistente = false; // an erase leaves the chip secured until a reset ("j")
    bool proteccion_retenida = false;    // the secured bit is latched at "A" and "j": an erase unlocks
                                         // writes at once, the bit shows it only from the next "A" or "j"
    int corrupcion_en = 0;         // the reply to this command has a character changed after its checksum
    int minusculas_en = 0;         // the reply to this command has its checksum digits in lowercase
    int reset_espontaneo_tras = 0; // after the reply to this command, an unsolicited "1RESET" frame
    int codigo_en = 0;             // the reply to this command carries the code `codigo`
    char codigo = 0;
    // The status read that follows an erase (the second "c" after it ended: the first is the poll that finds
    // it done), and the one that follows a run of "g" commands (the first "c" after them).
    fallo_estado estado_tras_borrado;
    fallo_estado estado_tras_escritura;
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
    // The fault of the status read `texto` is, if it is one of those named; counts the status reads.
    fallo_estado fallo_de_estado(QByteArrayView texto);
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
    fallo_estado fallo_actual_;     // the status fault of the command being answered
    int borrados_ = 0;              // erases ended
    int estados_tras_borrado_ = -1; // "c" since the last erase ended (-1: no erase yet)
    int escrituras_ = 0;            // runs of "g" ended by a "c"
    bool escribiendo_ = false;      // a "g" came since the last "c"
    bool cambiada_ = false;
    bool cambiada_aviso_ = false;
};

} // namespace ezport_sim
