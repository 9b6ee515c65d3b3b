// A bench for the device operations: the adapter simulator on a pseudo-terminal, a link, the images, the
// operations, a message recorder, and a temporary folder standing for the configuration folder and drive C.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "grabador.h"
#include "mensajero_grabador.h"
#include "proceso_simulador.h"
#include "unidad_c_prueba.h"

class banco_simulador {
public:
    explicit banco_simulador(
        const programador::configuracion& config = programador::configuracion::zentaro());
    ~banco_simulador();

    // Starts the simulator (with `argumentos`, its flash kept in fichero_flash()) and points the link at it.
    bool iniciar(const QStringList& argumentos = {});
    // Loads an image file through the loaders; true when the image changed.
    bool cargar(const QString& ruta);

    QString fichero_flash() const { return carpeta.filePath(QStringLiteral("flash.bin")); }
    // The simulator's flash file once it holds `esperado` (it is written after the session ends).
    bool flash_igual(const QByteArray& esperado, int plazo_ms = 5000) const;
    QString ruta_traza() const;
    // Commands sent (the text of each frame, without STX, checksum and ETX).
    QList<QByteArray> enviados;
    QList<QByteArray> enviados_con(char letra) const;
    QList<int> progresos;

    QTemporaryDir carpeta;
    prueba::unidad_c_prueba unidad_c{carpeta.filePath(QStringLiteral("C"))};
    plataforma::mensajero_grabador mensajes;
    proceso_simulador simulador;
    programador::grabador grabador;
    programador::enlace_ezport& enlace = grabador.enlace;
    programador::imagenes_flash& imagenes = grabador.imagenes;
    programador::sesion_dispositivo& sesion = grabador.sesion;
    programador::operaciones_flash& operaciones = grabador.flash;
    programador::lectura_flash& lectura = grabador.lectura;
};

// The S-record image of `datos` from address `desde`, written by srec_cat in `carpeta`.
QString imagen_srec_cat(const QString& carpeta, const QByteArray& datos, quint32 desde = 0);
// What the flash holds after programming an S-record file, computed by srec_cat: the file's bytes, erased
// elsewhere, and the configuration field 0x400-0x41F zeroed when programming reaches over it.
QByteArray flash_esperada_srec_cat(const QString& carpeta, const QString& s19, bool campo_config = true);
// Deterministic test data.
QByteArray datos_prueba(int tamano, int semilla = 7);
