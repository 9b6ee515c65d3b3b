// The adapter link: sends, the receive handler, the waits and the no-reply question.
#include "enlace_ezport.h"

#include "esperas.h"
#include "mensajes.h"
#include "rutinas_internas.h"
#include "trama.h"

namespace programador {

namespace {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;
using plataforma::respuesta_mensaje;

constexpr int periodo_sin_respuesta_ms = 1000;

} // namespace

enlace_ezport::enlace_ezport(const configuracion& config, QObject* parent) : QObject(parent), config(config) {
    spera_resp_.setTimerType(Qt::PreciseTimer);
    connect(&spera_resp_, &QTimer::timeout, this, &enlace_ezport::spera_resp_Timer);
    connect(&puerto_, &puerto_serie::recepcion, this, &enlace_ezport::recibir);
    // While the line is drained nothing that arrives counts, and each arrival starts the quiet period again.
    drenaje_.setSingleShot(true);
    connect(&drenaje_, &QTimer::timeout, this, &enlace_ezport::fin_drenaje);
    connect(&puerto_, &puerto_serie::actividad, this, [this] {
        if (drenando_) {
            puerto_.descartar_entrada();
            drenaje_.start(periodo_espera_ms());
        }
    });
}

void enlace_ezport::leer_config_serial() {
    programador::leer_config_serial(ajustes, ruta_config, config.crear_fichero_ajustes,
                                    config.avisos_fichero_ajustes);
}

bool enlace_ezport::guardar_config_serial() {
    return programador::guardar_config_serial(ajustes, ruta_config, config.crear_fichero_ajustes,
                                              config.avisos_fichero_ajustes);
}

bool enlace_ezport::abrir_puerto() {
    if (ocupado_en_silencio() || !puerto_.abrir(ajustes))
        return false;
    // A question cancelled in an earlier operation does not reach into this one.
    sin_respuesta = false;
    return true;
}

bool enlace_ezport::probar_y_guardar(const QString& velocidad, const QString& puerto) {
    ajustes.velocidad_serie = velocidad;
    ajustes.nombre_puerto = puerto;
    const bool ya_abierto = puerto_.abierto();
    if (!puerto_.abrir(ajustes, config.puerto_en_uso_sin_aviso))
        return false;
    guardar_config_serial();
    if (!ya_abierto)
        puerto_.cerrar();
    return true;
}

void enlace_ezport::cerrar_puerto() {
    spera_resp_.stop();
    drenando_ = false;
    repetir_ = false;
    reenviado_ = false;
    drenaje_.stop();
    puerto_.cerrar();
}

void enlace_ezport::enviar_trama(const QByteArray& comando) {
    enviar_trama_fichero(comando, nullptr);
}

void enlace_ezport::enviar_trama_fichero(const QByteArray& comando, rutinas::fichero_texto* traza) {
    ultimo_comando = comando.isEmpty() ? char(0) : comando.at(0);
    checksum_calculado = hex_mayusculas(suma_caracteres(comando));
    const QByteArray trama = componer_trama(comando);
    if (config.traza && traza && traza->abierto())
        traza->escribir_linea(QString::fromLatin1(trama));
    escribir_trama(trama);
}

void enlace_ezport::escribir_trama(const QByteArray& trama) {
    trama_valida = false;
    respuesta_recibida = false;
    trama_completa = false;
    respuesta_ = respuesta{};
    respuesta_.comando = ultimo_comando;
    ultima_trama_ = trama;
    enviado_.start();
    if (spera_resp_.isActive())
        armar_spera_resp();
    puerto_.escribir(trama);
    emit trama_enviada(trama);
}

void enlace_ezport::recibir(const QByteArray& leido) {
    entrada_serie = leido;
    respuesta_recibida = true;
    switch (const int umbral = puerto_.umbral()) {
    case 1:
        for (char c : leido) {
            if (c == STX)
                trama_recibida.clear();
            else if (c == ETX)
                procesar_trama();
            else if (trama_recibida.size() <= 256) // a longer text fails the check whatever follows
                trama_recibida.append(c);
        }
        break;
    case 5: // the short replies while programming
        respuesta_ = leer_respuesta_corta(leido);
        break;
    case 15:
    case 16:
    case 47: // range checks
        respuesta_ = leer_respuesta_rango(leido, umbral);
        break;
    default:
        break;
    }
    respuesta_.comando = ultimo_comando;
    // The wait in progress looks again once what it waits for has come, not at every character.
    if (espera_ != tipo_espera::ninguna && condicion(espera_))
        plataforma::despertar();
}

void enlace_ezport::procesar_trama() {
    trama_completa = true;
    respuesta_ = leer_respuesta_trama(trama_recibida, ultimo_comando, &checksum_calculado);
    if (!respuesta_.valida) {
        mostrar_error_checksum();
        return;
    }
    trama_valida = true;
    codigo_respuesta = respuesta_.codigo;
    if (codigo_respuesta != '0') {
        if (trama_recibida.mid(1, 5) == "RESET") {
            plataforma::mensaje(estilo_mensaje::informacion, botones_mensaje::ok,
                                QStringLiteral("Se ha recibido una señal de RESET"),
                                QStringLiteral("Atención"));
            enviar_trama("A");
            armar_spera_resp();
        } else {
            mostrar_error_chip(codigo_respuesta);
        }
    } else if (ultimo_comando == 'c') {
        leer_estado(respuesta_);
    }
}

void enlace_ezport::leer_estado(const respuesta& r) {
    if (!r.registro) {
        plataforma::mensaje(
            estilo_mensaje::critico, botones_mensaje::ok,
            QStringLiteral("La respuesta del dispositivo no es válida, verifique la conexión y el "
                           "cableado"),
            QStringLiteral("Atención Error"));
        return;
    }
    registro_estado = *r.registro;
    if (registro_estado == 0xFF) {
        plataforma::mensaje(
            estilo_mensaje::critico, botones_mensaje::ok,
            QStringLiteral("Verifique la conexión con el dispositivo, y compruebe que el EzPort está activo"),
            QStringLiteral("Atención"));
        return;
    }
    const estado_chip bits = estado_chip::de_registro(registro_estado);
    estado_ocupado = bits.ocupado;
    estado_escritura = bits.escritura;
    estado_config = bits.config;
    estado_error = bits.error;
    estado_protegida = bits.protegida;
}

estado_chip enlace_ezport::estado() const {
    return {estado_ocupado == 1, estado_escritura == 1, estado_config == 1, estado_error == 1,
            estado_protegida == 1};
}

std::optional<QString> enlace_ezport::texto_error_chip(char codigo) {
    switch (codigo) {
    case '1':
        return QString();
    case '2':
        return QStringLiteral("El comando enviado fue demasiado largo");
    case '3':
        return QStringLiteral("Error en CRC");
    case '4':
        return QStringLiteral("El comando enviado fue demasiado corto");
    case '5':
        return QStringLiteral("El comando enviado tiene un formato incorrecto");
    case '6':
        return QStringLiteral("El tipo de comando no es soportado por el chip");
    case '7':
        return QStringLiteral("Ez Port no está activado");
    case '8':
        return QStringLiteral("Comando no implementado");
    case '9':
        return QStringLiteral("Error parámetros fuera de rango");
    case '0':
        return std::nullopt;
    default: {
        // A code outside the table still stops the operation: it must not stop it without a word.
        const uchar u = static_cast<uchar>(codigo);
        const QString mostrado = u > 0x20 && u < 0x7F
                                     ? QString(QLatin1Char(codigo))
                                     : QStringLiteral("&H%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
        return QStringLiteral("El chip ha respondido con un código desconocido: ") + mostrado;
    }
    }
}

void enlace_ezport::mostrar_error_checksum() {
    plataforma::mensaje(
        estilo_mensaje::critico, botones_mensaje::ok,
        QStringLiteral("Error en la comunicación, el Cheksum ha fallado, verifique la conexión "
                       "y el cableado"),
        QStringLiteral("Atención Error"));
}

void enlace_ezport::mostrar_error_chip(char codigo) {
    if (const auto texto = texto_error_chip(codigo))
        plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok, *texto,
                            QStringLiteral("Atención respuesta del Chip"));
}

bool enlace_ezport::condicion(tipo_espera tipo) const {
    switch (tipo) {
    case tipo_espera::trama:
        // In the framed mode the whole reply must have been handled before the operation reads the status.
        return puerto_.umbral() == 1 ? trama_completa : respuesta_recibida;
    default:
        return trama_valida;
    }
}

respuesta enlace_ezport::esperar(tipo_espera tipo) {
    if (tipo == tipo_espera::respuesta)
        sin_respuesta = false;
    const tipo_espera anterior = espera_;
    espera_ = tipo;
    armar_spera_resp();
    const plataforma::fin_espera fin = plataforma::esperar_hasta(
        [this, tipo] { return condicion(tipo) || repetir_ || sin_respuesta || salir_pedido || terminado_; },
        -1);
    espera_ = anterior;
    if (anterior == tipo_espera::ninguna)
        spera_resp_.stop();
    respuesta r = respuesta_;
    const bool sigue = fin == plataforma::fin_espera::hecho && !sin_respuesta && !salir_pedido && !terminado_;
    r.repetir = sigue && repetir_;
    r.llego = sigue && !repetir_;
    r.estado = estado();
    repetir_ = false;
    if (r.repetir) {
        // The operation sends its step again, and its first answer may be followed by a late one.
        reenviado_ = true;
    } else if (r.llego && reenviado_) {
        // A command sent twice may be answered twice: the second answer must not be taken for the reply
        // to the next command, so the line is drained before the operation goes on.
        reenviado_ = false;
        drenar(false);
        plataforma::esperar_hasta([this] { return !drenando_ || terminado_; }, -1);
    }
    return r;
}

respuesta enlace_ezport::esperar_respuesta() {
    return esperar(tipo_espera::respuesta);
}
respuesta enlace_ezport::esperar_trama() {
    return esperar(tipo_espera::trama);
}
respuesta enlace_ezport::esperar_trama_continua() {
    return esperar(tipo_espera::trama);
}
respuesta enlace_ezport::esperar_trama_valida() {
    return esperar(tipo_espera::valida);
}

bool enlace_ezport::detenido() const {
    return sin_respuesta || terminando();
}

bool enlace_ezport::terminando() const {
    return salir_pedido || terminado_ || plataforma::programa_terminando();
}

void enlace_ezport::terminar() {
    terminado_ = true;
    drenando_ = false;
    drenaje_.stop();
    spera_resp_.stop();
    plataforma::despertar();
}

int enlace_ezport::periodo_espera_ms() const {
    // The longest reply the last command can have: an "e" read with its data, a 32 KB range check, or a
    // short frame (a "RESET" report is the longest of those).
    int caracteres = 10;
    if (ultimo_comando == 'C') {
        caracteres = 47;
    } else if (ultimo_comando == 'e' && ultima_trama_.size() >= 12) {
        const std::optional<quint32> cuenta = leer_hex(QByteArrayView(ultima_trama_).sliced(8, 2));
        caracteres = 5 + 2 * static_cast<int>(cuenta.value_or(0x40));
    }
    bool ok = false;
    int baudios = ajustes.velocidad_serie.trimmed().toInt(&ok);
    if (!ok || baudios <= 0)
        baudios = 57600;
    // Ten bits a character: start, eight data bits, stop.
    const int linea_ms = (caracteres * 10 * 1000 + baudios - 1) / baudios;
    return plataforma::periodo(periodo_sin_respuesta_ms) + linea_ms;
}

void enlace_ezport::armar_spera_resp() {
    // Counted from the request: whatever arrives meanwhile, only the awaited reply stops the question.
    const qint64 pasado = enviado_.isValid() ? enviado_.elapsed() : 0;
    spera_resp_.start(static_cast<int>(std::max<qint64>(1, periodo_espera_ms() - pasado)));
}

void enlace_ezport::drenar(bool para_repetir) {
    drenando_ = true;
    repetir_al_drenar_ = para_repetir;
    puerto_.descartar_entrada();
    drenaje_.start(periodo_espera_ms());
}

void enlace_ezport::fin_drenaje() {
    if (!drenando_)
        return;
    drenando_ = false;
    // The line has been quiet for a whole period: the wait ends, and the operation repeats its step.
    repetir_ = repetir_al_drenar_ && !terminado_ && puerto_.abierto();
    plataforma::despertar();
}

void enlace_ezport::spera_resp_Timer() {
    if (preguntando_)
        return;
    spera_resp_.stop();
    if (condicion(espera_))
        return;
    preguntando_ = true;
    salir_pedido = false;
    const respuesta_mensaje r = plataforma::mensaje(
        estilo_mensaje::critico, botones_mensaje::si_no_cancelar,
        QStringLiteral("No hay respuesta del Dispositivo, verifique la conexión con el puerto.\r\n"
                       "Desea intentar conectarse?, si pulsa No, se saldrá del sistema"),
        QStringLiteral("Atención error de comunicación"));
    preguntando_ = false;
    switch (r) {
    case respuesta_mensaje::si:
        if (condicion(espera_))
            break; // the reply came while the question was open
        if (espera_ == tipo_espera::respuesta || espera_ == tipo_espera::ninguna) {
            enviar_trama("A");
            reenviado_ = true;
            armar_spera_resp();
        } else {
            // Only the operation knows what the command was part of: a "g" needs its write enable again, an
            // erase may be running. A reply that comes late would be taken for the reply to the next command
            // (a read-back would store it at the next block's address): the line is drained first, then the
            // wait hands the step back to the operation.
            drenar(true);
        }
        break;
    case respuesta_mensaje::no:
        salir_pedido = true;
        emit salida_pedida();
        break;
    default:
        sin_respuesta = true;
        break;
    }
    plataforma::despertar();
}

} // namespace programador
