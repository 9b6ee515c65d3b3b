// What every device operation shares: the link and the images, the session commands, the status query,
// the progress bar and the two time fields.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "enlace_ezport.h"
#include "imagenes_flash.h"

namespace programador {

// How a step of an operation ended.
enum class paso {
    hecho,     // the adapter answered as hoped
    fallido,   // the adapter answered, but not as hoped (the session is still alive: end it with "D")
    sin_enlace // no answer: the user cancelled the no-reply question, chose to leave, or the program ends
};

class sesion_dispositivo : public QObject {
    Q_OBJECT
public:
    sesion_dispositivo(enlace_ezport& enlace, imagenes_flash& imagenes, QObject* parent = nullptr);

    enlace_ezport& enlace;
    imagenes_flash& imagenes;

    // "A" and "D" awaited with esperar_respuesta (the no-reply question).
    paso abrir_sesion();
    paso cerrar_sesion();
    // A command awaited with esperar_trama: in the framed mode the whole reply has been handled on return.
    paso enviar_y_esperar(const QByteArray& comando);
    // A framed command whose reply must be a valid frame with the code "0".
    paso enviar_y_comprobar(const QByteArray& comando);
    // "c": hecho only when a valid reply of this very "c" refreshed the status fields.
    paso consultar_estado();

    // The progress step shared by the loads and the operations: the accumulator grows by the increment and
    // the bar shows accumulator × 25 / total rounded half to even, while that is at most 24.
    void avanzar_progreso(long total, long incremento, long& acumulado);
    static int valor_progreso(long total, long acumulado); // -1: the bar stays as it is
    void poner_progreso(int valor) { enlace.mostrar_progreso(valor); }

    // The time fields: the start empties the end.
    void marcar_inicio();
    void marcar_fin();

    // The messages shown without an icon.
    static void avisar(const QString& texto, const QString& titulo = QString());

signals:
    void hora_inicio(const QString& hora);
    void hora_fin(const QString& hora);
    // "Leer de la flash" with nothing programmed in this run asks for a range instead.
    void pedir_rango();

private:
    paso resultado_espera(bool llego) const;
};

} // namespace programador
