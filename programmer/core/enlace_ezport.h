// The link to the EzPort adapter: serial settings and port, frames sent, the receive handler of framed and
// fixed-length replies, the waits, and the no-reply question. Device operations are sequences of sends and
// waits on this object.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "config_serial.h"
#include "configuracion.h"
#include "puerto_serie.h"
#include "respuesta.h"

namespace rutinas {
class fichero_texto;
}

namespace programador {

class enlace_ezport : public QObject {
    Q_OBJECT
public:
    explicit enlace_ezport(const configuracion& config = configuracion::zentaro(), QObject* parent = nullptr);

    const configuracion config;

    // Serial settings and their folder (ending in a separator).
    ajustes_serie ajustes;
    QString ruta_config;
    void leer_config_serial();
    bool guardar_config_serial();

    // "Guardar" of the serial settings dialog: the speed and port given become the settings, the port is
    // opened with them as a test and, when that works, the settings file is written and the port closed
    // again (a port some operation holds stays with it). False when the test failed (its message shown).
    bool probar_y_guardar(const QString& velocidad, const QString& puerto);

    // Every device operation opens the port first and closes it on every path after a successful open, so an
    // open port means an operation holds this link.
    bool abrir_puerto();
    void cerrar_puerto();
    bool puerto_abierto() const { return puerto_.abierto(); }
    // An operation holds this link and, in this configuration, a command asked for meanwhile does nothing and
    // shows nothing (it would otherwise close the port under the running one).
    bool ocupado_en_silencio() const { return config.puerto_en_uso_sin_aviso && puerto_.abierto(); }

    // Receive threshold and input length (1 and 1: framed replies; 5, 15, 16 or 47: fixed-length blocks).
    void fijar_recepcion(int umbral, int longitud_entrada) {
        puerto_.fijar_recepcion(umbral, longitud_entrada);
    }
    int umbral_recepcion() const { return puerto_.umbral(); }
    int longitud_entrada() const { return puerto_.longitud_entrada(); }

    // Sends one frame; does not wait. `comando` may hold raw bytes.
    void enviar_trama(const QByteArray& comando);
    // The same, writing the frame as one line of `traza` first (when this build keeps a trace).
    void enviar_trama_fichero(const QByteArray& comando, rutinas::fichero_texto* traza);

    // The waits let window events run. Each hands back the reply that ended it, `llego` false when the
    // operation must stop: the user cancelled the no-reply question (`sin_respuesta`), asked to leave
    // (`salir_pedido`), or the program is ending. Every wait asks the no-reply question after one period
    // without any character. This link knows only the frame it sent last, not the step it belongs to, so it
    // never sends a command again by itself, except "A" while a session's "A" or "D" is awaited: "Sí" to the
    // question drains the line and then ends the wait with `repetir`, and the operation repeats its step.
    // After the answer to a command sent again, the line is drained for one period before the wait returns,
    // so that a late answer to the first one is not taken for the next command's.
    respuesta esperar_respuesta();      // a valid frame; clears `sin_respuesta` first; Yes sends "A" again
    respuesta esperar_trama();          // the reply: a whole frame in the framed mode, one block otherwise
    respuesta esperar_trama_continua(); // as esperar_trama, for the programming loop
    respuesta esperar_trama_valida();   // a valid frame
    // The operation must stop: the no-reply question was cancelled, or the operation is ending.
    bool detenido() const;
    // The window that owns this link is closing or the program is ending: the operation ends, quietly.
    bool terminando() const;

    // Ends this link's waits, and only these: another window's waits, or a build in the same program, go on.
    void terminar();

    // The receive event of the serial control: what one read returned. Tests call it directly.
    void recibir(const QByteArray& leido);

    // The chip's message for a reply code, if it has one.
    static std::optional<QString> texto_error_chip(char codigo);
    static void mostrar_error_chip(char codigo);
    static void mostrar_error_checksum();

    // The stop request of the toolbar's stop button: the loops of the operations test it, and an operation
    // clears it when it starts and when it ends.
    void pedir_detener() { detener = true; }
    bool detener_pedido() const { return detener; }
    void olvidar_detener() { detener = false; }

    // The progress bar (0 to 24).
    void mostrar_progreso(int valor) { emit progreso(valor); }

signals:
    void progreso(int valor);
    // The user chose to leave in the no-reply question; every wait has ended.
    void salida_pedida();
    // A frame went out (what the port was given).
    void trama_enviada(const QByteArray& trama);

private:
    enum class tipo_espera { ninguna, respuesta, trama, valida };
    respuesta esperar(tipo_espera tipo);
    bool condicion(tipo_espera tipo) const;
    void escribir_trama(const QByteArray& trama);
    void procesar_trama();
    void leer_estado(const respuesta& r);
    estado_chip estado() const;
    void spera_resp_Timer();
    void armar_spera_resp();
    // The no-reply period: one second plus the time the longest reply to the last command takes on the line.
    int periodo_espera_ms() const;
    // Drops whatever arrives until the line has been quiet for a whole period; then, with `para_repetir`,
    // the wait in progress ends asking for the step again.
    void drenar(bool para_repetir);
    void fin_drenaje();

    puerto_serie puerto_;
    QTimer spera_resp_;
    QTimer drenaje_;
    QElapsedTimer enviado_; // since the last request went out
    bool drenando_ = false;
    bool repetir_al_drenar_ = false;
    bool repetir_ = false;   // the drain for a repetition has ended: the wait in progress reports it
    bool reenviado_ = false; // a command went out again: its answer is followed by a drain
    tipo_espera espera_ = tipo_espera::ninguna;
    QByteArray ultima_trama_; // for the length of its longest reply
    bool preguntando_ = false;
    bool terminado_ = false;

    // Protocol state, reset by every send and set by the receive handler.
    bool trama_valida = false;       // a complete framed reply passed the checksum since the last send
    bool respuesta_recibida = false; // a receive event happened since the last send
    bool trama_completa = false;     // a framed reply reached its ETX since the last send, valid or not
    bool sin_respuesta = false;      // the user cancelled the no-reply question
    bool salir_pedido = false;       // the user answered No to it
    char ultimo_comando = 0;
    QString checksum_calculado; // the digits of the last sum computed, for a frame sent or checked
    QByteArray entrada_serie;   // what the last receive event read
    QByteArray trama_recibida;  // the text of the framed reply since its STX
    char codigo_respuesta = 0;
    respuesta respuesta_; // the reply to the last command, as far as it has come
    // The status register and its bits, from the last valid "c" replies: the bits keep their values when the
    // register is FF.
    quint8 registro_estado = 0;
    quint8 estado_ocupado = 0;
    quint8 estado_escritura = 0;
    quint8 estado_config = 0;
    quint8 estado_error = 0;
    quint8 estado_protegida = 0;
    bool detener = false;
};

} // namespace programador
