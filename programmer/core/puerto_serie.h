// The serial port of the adapter link, as a Windows serial control behaves: opened with the
// five settings, and delivering what arrives as receive events governed by a threshold and an input length.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include "config_serial.h"

namespace programador {

class puerto_serie : public QObject {
    Q_OBJECT
public:
    explicit puerto_serie(QObject* parent = nullptr);

    // "COMn" (any case, one digit) is /dev/ttyS(n-1); a name starting with "/" is a device path; anything
    // else names no port and gives an empty text. "COM0" gives "-" (a port that cannot exist).
    static QString ruta_dispositivo(const QString& nombre);

    // The opening steps, each with its message: port name, port already open, port present, line settings,
    // opening. With `abierto_es_exito` an open port counts as opened at once (no message, nothing applied).
    bool abrir(const ajustes_serie& ajustes, bool abierto_es_exito = false);
    void cerrar();
    bool abierto() const { return puerto_.isOpen(); }

    void escribir(const QByteArray& datos);
    // Forgets whatever has arrived and has not been delivered yet.
    void descartar_entrada();

    // Receive threshold: a receive event happens when at least this many characters wait (1: one event per
    // character). Input length: characters one event reads (0: all that wait).
    void fijar_recepcion(int umbral, int longitud_entrada);
    int umbral() const { return umbral_; }
    int longitud_entrada() const { return longitud_; }

signals:
    // One receive event with the characters it read.
    void recepcion(const QByteArray& leido);
    // Characters reached the port (before any event): the link is not silent.
    void actividad();

private:
    void leer_disponible();
    void despachar();
    bool respuesta_corta() const;
    static constexpr qsizetype largo_respuesta_corta = 5;

    QSerialPort puerto_;
    QByteArray pendiente_;
    int umbral_ = 1;
    int longitud_ = 1;
    bool despachando_ = false;
};

} // namespace programador
