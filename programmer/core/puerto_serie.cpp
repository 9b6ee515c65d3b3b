// Opening the serial port with the kit's messages, and the threshold-driven receive events.
#include "puerto_serie.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <unistd.h>

#include "errores.h"
#include "fallos.h"
#include "mensajes.h"
#include "trama.h"

namespace programador {

namespace {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;

const QString titulo_atencion = QStringLiteral("Atención");

bool ajustar_linea(QSerialPort& puerto, const ajustes_serie& a) {
    bool ok = false;
    const int velocidad = a.velocidad_serie.trimmed().toInt(&ok);
    if (!ok || velocidad <= 0)
        return false;
    QSerialPort::Parity paridad;
    const QString p = a.paridad_serie.trimmed().toLower();
    if (p == QLatin1String("n"))
        paridad = QSerialPort::NoParity;
    else if (p == QLatin1String("e"))
        paridad = QSerialPort::EvenParity;
    else if (p == QLatin1String("o"))
        paridad = QSerialPort::OddParity;
    else if (p == QLatin1String("m"))
        paridad = QSerialPort::MarkParity;
    else if (p == QLatin1String("s"))
        paridad = QSerialPort::SpaceParity;
    else
        return false;
    const int datos = a.bits_datos_serie.trimmed().toInt(&ok);
    if (!ok || datos < 5 || datos > 8)
        return false;
    // One and a half stop bits exist only on Windows serial drivers.
    const QString s = a.bits_parada_serie.trimmed();
    QSerialPort::StopBits parada;
    if (s == QLatin1String("1"))
        parada = QSerialPort::OneStop;
    else if (s == QLatin1String("2"))
        parada = QSerialPort::TwoStop;
    else
        return false;
    return puerto.setBaudRate(velocidad) && puerto.setParity(paridad) &&
           puerto.setDataBits(static_cast<QSerialPort::DataBits>(datos)) && puerto.setStopBits(parada) &&
           puerto.setFlowControl(QSerialPort::NoFlowControl);
}

// access(2) refuses this user the device: its modes or its group keep them out. Root passes every such check.
bool acceso_denegado(const QString& ruta) {
    if (const int e = plataforma::fallo_inyectado(plataforma::operacion_sistema::acceder, ruta))
        return e == plataforma::error_acceso;
    return ::access(QFile::encodeName(ruta).constData(), R_OK | W_OK) != 0 && errno == EACCES;
}

} // namespace

puerto_serie::puerto_serie(QObject* parent) : QObject(parent) {
    connect(&puerto_, &QSerialPort::readyRead, this, &puerto_serie::leer_disponible);
}

QString puerto_serie::ruta_dispositivo(const QString& nombre) {
    static const QRegularExpression com(QStringLiteral("^[Cc][Oo][Mm]([0-9])$"));
    const auto m = com.match(nombre);
    if (m.hasMatch()) {
        const int n = m.captured(1).toInt();
        return n == 0 ? QStringLiteral("-") : QStringLiteral("/dev/ttyS%1").arg(n - 1);
    }
    if (nombre.startsWith(QLatin1Char('/')))
        return nombre;
    return QString();
}

bool puerto_serie::abrir(const ajustes_serie& ajustes, bool abierto_es_exito) {
    const QString ruta = ruta_dispositivo(ajustes.nombre_puerto);
    if (ruta.isEmpty()) {
        plataforma::mensaje(estilo_mensaje::exclamacion, botones_mensaje::ok,
                            QStringLiteral("Debe escribir un puerto válido, o seleccionar uno de la lista"),
                            titulo_atencion);
        return false;
    }
    if (puerto_.isOpen()) {
        if (abierto_es_exito)
            return true;
        plataforma::mensaje(estilo_mensaje::exclamacion, botones_mensaje::ok,
                            QStringLiteral("El puerto ya está siendo utilizado por otra aplicación"),
                            titulo_atencion);
        return false;
    }
    if (!QFileInfo::exists(ruta)) {
        plataforma::mensaje(
            estilo_mensaje::exclamacion, botones_mensaje::ok,
            QStringLiteral("Es probable que el puerto no exista, verifique en su Sistema Operativo "
                           "los puertos existentes"),
            titulo_atencion);
        return false;
    }
    puerto_.setPortName(ruta);
    if (!ajustar_linea(puerto_, ajustes)) {
        plataforma::mensaje(
            estilo_mensaje::exclamacion, botones_mensaje::ok,
            QStringLiteral("Verifique los valores de: Velocidad de transmisión, Bit de paridad, "
                           "Bits de datos y bit de parada"),
            QStringLiteral("Atención ocurrió un error"));
        return false;
    }
    const int inyectado = plataforma::fallo_inyectado(plataforma::operacion_sistema::abrir_puerto, ruta);
    if (inyectado != 0 || !puerto_.open(QIODevice::ReadWrite)) {
        // Qt gives one error for a device that another program holds (its lock, the terminal's exclusive
        // mode) and for one this user may not open: the device's access rights tell them apart. Only a user
        // kept out of the device hears of the group that owns it; the user of a second programmer hears that
        // the port is taken.
        const bool sin_permiso = inyectado == plataforma::error_acceso || acceso_denegado(ruta);
        plataforma::mensaje(estilo_mensaje::exclamacion, botones_mensaje::ok,
                            sin_permiso
                                ? QStringLiteral("No tiene permiso para abrir el puerto %1, su usuario debe "
                                                 "pertenecer al grupo dialout")
                                      .arg(ajustes.nombre_puerto)
                                : QStringLiteral("El puerto ya ha sido utilizado por otra aplicación"),
                            titulo_atencion);
        return false;
    }
    // A reply that reached the port after the previous operation closed it belongs to no one now.
    puerto_.clear(QSerialPort::Input);
    pendiente_.clear();
    return true;
}

void puerto_serie::cerrar() {
    if (puerto_.isOpen())
        puerto_.close();
    pendiente_.clear();
    // The next operation starts in the framed mode whatever the last one left.
    umbral_ = 1;
    longitud_ = 1;
}

void puerto_serie::escribir(const QByteArray& datos) {
    if (!puerto_.isOpen())
        return;
    // A frame goes to the device at once and in one call. QSerialPort's own buffered write would switch its
    // write notifier on and off around every frame, waking the event loop twice more per command; what the
    // device does not take at once, or what Qt still holds, goes the buffered way behind it.
    qsizetype escritos = 0;
    if (puerto_.bytesToWrite() == 0) {
        ssize_t n;
        do
            n = ::write(puerto_.handle(), datos.constData(), static_cast<size_t>(datos.size()));
        while (n < 0 && errno == EINTR);
        escritos = std::max<qsizetype>(n, 0);
    }
    if (escritos < datos.size()) {
        puerto_.write(datos.constData() + escritos, datos.size() - escritos);
        puerto_.flush();
    }
}

void puerto_serie::descartar_entrada() {
    if (puerto_.isOpen())
        puerto_.clear(QSerialPort::Input);
    pendiente_.clear();
}

void puerto_serie::fijar_recepcion(int umbral, int longitud_entrada) {
    umbral_ = std::max(1, umbral);
    longitud_ = std::max(0, longitud_entrada);
}

void puerto_serie::leer_disponible() {
    const QByteArray llegado = puerto_.readAll();
    if (llegado.isEmpty())
        return;
    pendiente_.append(llegado);
    emit actividad();
    despachar();
}

bool puerto_serie::respuesta_corta() const {
    // While a long fixed-length reply is awaited, a short framed error reply (STX, code, two checksum
    // characters, ETX) would never reach the threshold: it is delivered on its own.
    return umbral_ > largo_respuesta_corta && pendiente_.size() >= largo_respuesta_corta &&
           pendiente_.at(0) == STX && pendiente_.at(largo_respuesta_corta - 1) == ETX &&
           pendiente_.at(1) != '0';
}

void puerto_serie::despachar() {
    // A receive event may show a message box, whose event loop lets more characters in: they are queued
    // here and delivered by the loop already running, in order.
    if (despachando_)
        return;
    despachando_ = true;
    while (pendiente_.size() >= umbral_ || respuesta_corta()) {
        qsizetype n = umbral_ == 1 ? 1 : (longitud_ == 0 ? pendiente_.size() : longitud_);
        if (respuesta_corta())
            n = largo_respuesta_corta;
        n = std::min(n, pendiente_.size());
        const QByteArray leido = pendiente_.left(n);
        pendiente_.remove(0, n);
        emit recepcion(leido);
    }
    despachando_ = false;
}

} // namespace programador
