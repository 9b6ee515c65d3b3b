// What every device operation shares: the link and the images, the session bracket around its work, the
// commands and the status query, the progress bar and the two time fields.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include "enlace_ezport.h"
#include "imagenes_flash.h"

namespace programador {

// How a step of an operation ended.
enum class paso {
    hecho,     // the adapter answered as hoped
    fallido,   // the adapter answered, but not as hoped (the session is still alive: end it with "D")
    sin_enlace // no answer: the user cancelled the no-reply question, chose to leave, or the program ends
};

// How the work of an operation leaves its session: with "D", or closing the port without it.
enum class cierre { con_D, sin_D };

// How an operation's session awaits its "A" and "D".
struct forma_sesion {
    enum class espera {
        con_pregunta, // esperar_respuesta: a valid frame, with the no-reply question
        como_comando  // esperar_trama, as any other command
    };
    espera espera_A = espera::con_pregunta;
    espera espera_D = espera::con_pregunta;
    // The work and "D" go on whatever came of "A" (the reset: with no adapter, its waits then end at once).
    bool seguir_sin_enlace = false;

    // "A" and "D" awaited as any other command.
    static forma_sesion como_comandos() { return {espera::como_comando, espera::como_comando}; }
};

class sesion_dispositivo : public QObject {
    Q_OBJECT
public:
    sesion_dispositivo(enlace_ezport& enlace, imagenes_flash& imagenes, QObject* parent = nullptr);

    enlace_ezport& enlace;
    imagenes_flash& imagenes;

    // One device operation's use of the adapter: the port opened, "A" sent and awaited, `trabajo` run, "D"
    // sent and awaited when the work asks for it and the link still stands, and the port closed on every path
    // after it opened. The work runs only when "A" was answered (unless the form says otherwise). The stop
    // request is cleared once the port is open and again at the end. False when it did not run: the port was
    // refused (its message shown) or the adapter did not answer.
    bool en_sesion(const forma_sesion& forma, const std::function<cierre()>& trabajo);

    // One of the link's waits.
    using forma_espera = respuesta (enlace_ezport::*)();

    // The reply to `comando`, already sent, awaited with `esperar`. Where the link reports that the user
    // answered "Sí" to the no-reply question (`respuesta::repetir`), the whole step goes again here: the
    // command alone, or, for "g" and "d2E", after a write enable of its own, because the chip clears it
    // when it carries one out and the first may have been carried out. A frame sent again goes to `traza` as
    // the first did. Every command but the erase "i" is repeated this way: borrar_flash asks the chip first.
    respuesta esperar_orden(const QByteArray& comando, forma_espera esperar = &enlace_ezport::esperar_trama,
                            rutinas::fichero_texto* traza = nullptr);
    // `comando` sent, then awaited as esperar_orden does.
    respuesta pedir(const QByteArray& comando, forma_espera esperar = &enlace_ezport::esperar_trama,
                    rutinas::fichero_texto* traza = nullptr);

    // "A" and "D" awaited with esperar_respuesta (the no-reply question): in the middle of a run, a new
    // session.
    paso abrir_sesion();
    paso cerrar_sesion();
    // A command awaited with esperar_trama: in the framed mode the whole reply has been handled on return.
    paso enviar_y_esperar(const QByteArray& comando);
    // "c": hecho only when a valid reply of this very "c" brought a new status. `estado` is the status as it
    // then stands (the earlier one when the reply brought none).
    paso consultar_estado(estado_chip& estado);

    // The progress step shared by the loads and the operations: the accumulator grows by the increment and
    // the bar shows accumulator × 25 / total rounded half to even, while that is at most 24.
    void avanzar_progreso(long total, long incremento, long& acumulado);
    static int valor_progreso(long total, long acumulado); // -1: the bar stays as it is
    void poner_progreso(int valor) { enlace.mostrar_progreso(valor); }

    // The time fields: the start empties the end.
    void marcar_inicio();
    void marcar_fin();

    // The operations' messages: without an icon, a fault (critical), a finding (information).
    static void avisar(const QString& texto, const QString& titulo = QString());
    static inline const QString titulo_problema = QStringLiteral("Atención ocurrió un problema");
    static void problema(const QString& texto, const QString& titulo = titulo_problema);
    static void informar(const QString& texto, const QString& titulo);

signals:
    void hora_inicio(const QString& hora);
    void hora_fin(const QString& hora);
    // "Leer de la flash" with nothing programmed in this run asks for a range instead.
    void pedir_rango();

private:
    // "A" or "D" awaited as the form says.
    paso sesion(const QByteArray& comando, forma_sesion::espera espera);
};

} // namespace programador
