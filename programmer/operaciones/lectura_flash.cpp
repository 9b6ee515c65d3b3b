// Read-back and verification: "e" reads into the input image or against the output image, "C" range checks.
#include "lectura_flash.h"

#include <cctype>

#include "esperas.h"
#include "mensajes.h"
#include "trama.h"

namespace programador {

namespace {

using plataforma::Botones;
using plataforma::Estilo;
using plataforma::Respuesta;

const QString titulo_atencion = QStringLiteral("Atención");
const QString titulo_no_verificar = QStringLiteral("No es posible Verificar");

constexpr quint8 cuenta_lectura = 0x20;      // "20": 32 bytes
constexpr quint8 cuenta_verificacion = 0x16; // "16": 22 bytes, of which the first 16 are compared
constexpr long bloque_lectura = 32;
constexpr long bloque_verificacion = 16;
constexpr quint32 bloque_rango = 0x8000;
// Lengths of the range-check replies: the first probe, the first sum, a 32 KB block.
constexpr int largo_sonda = 15;
constexpr int largo_suma = 16;
constexpr int largo_bloque = 47;

} // namespace

QByteArray lectura_flash::datos_lectura(int bytes) const {
    const enlace_ezport& enlace = sesion_.enlace;
    const QByteArray& t = enlace.trama_recibida;
    if (!enlace.trama_valida || enlace.ultimo_comando != 'e' || enlace.codigo_respuesta != '0' ||
        t.size() < 3 + 2 * bytes)
        return {};
    const QByteArray digitos = t.mid(1, 2 * bytes);
    for (char c : digitos)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    return QByteArray::fromHex(digitos);
}

bool lectura_flash::respuesta_rango_valida(int largo) const {
    const QByteArray& r = sesion_.enlace.entrada_serie;
    // A refused check comes back as a short framed error reply.
    const bool corta = r.size() == 5 && r.front() == STX && r.back() == ETX;
    if ((!corta && r.size() != largo) || r.front() != STX || r.back() != ETX ||
        !validar_checksum(r.sliced(1, r.size() - 2))) {
        enlace_ezport::mostrar_error_checksum();
        return false;
    }
    if (r.at(1) != '0' || corta) {
        enlace_ezport::mostrar_error_chip(r.at(1));
        return false;
    }
    return true;
}

paso lectura_flash::recibir_bloque(bool solo_valida, int bytes, QByteArray& datos) const {
    enlace_ezport& enlace = sesion_.enlace;
    if (!(solo_valida ? enlace.esperar_trama_valida() : enlace.esperar_trama()))
        return paso::sin_enlace;
    datos = datos_lectura(bytes);
    return datos.isEmpty() ? paso::fallido : paso::hecho;
}

void lectura_flash::error_lectura(long direccion, const QString& accion) const {
    if (sesion_.enlace.terminando())
        return;
    plataforma::mensaje(Estilo::critico, Botones::ok,
                        QStringLiteral("Error al leer la Flash en la dirección %1, se ha detenido %2")
                            .arg(QString::fromLatin1(direccion_hex(static_cast<quint32>(direccion))), accion),
                        QStringLiteral("Atención ocurrió un problema"));
}

paso lectura_flash::recorrer_bloques(long desde, long bloque, quint8 cuenta, bool solo_valida, long total,
                                     const std::function<bool(long)>& es_ultimo,
                                     const std::function<bool(long, const QByteArray&)>& tratar,
                                     long& direccion) {
    enlace_ezport& enlace = sesion_.enlace;
    long acumulado = 0;
    direccion = desde;
    enlace.enviar_trama(comando_lectura(static_cast<quint32>(direccion), cuenta));
    while (true) {
        QByteArray datos;
        const paso recibido = recibir_bloque(solo_valida, static_cast<int>(bloque), datos);
        if (recibido != paso::hecho)
            return recibido;
        const bool ultimo = es_ultimo(direccion) || enlace.detener;
        if (!ultimo)
            enlace.enviar_trama(comando_lectura(static_cast<quint32>(direccion + bloque), cuenta));
        if (!tratar(direccion, datos)) {
            if (!ultimo)
                enlace.esperar_trama(); // the request already sent is answered before the session ends
            return paso::hecho;
        }
        sesion_.avanzar_progreso(total, bloque, acumulado);
        if (ultimo)
            return paso::hecho;
        direccion += bloque;
    }
}

paso lectura_flash::leer_flash(long desde, long hasta) {
    enlace_ezport& enlace = sesion_.enlace;
    imagenes_flash& imagenes = sesion_.imagenes;
    imagenes.limpiar_buffer_entrada();
    sesion_.marcar_inicio();

    long direccion = desde;
    const paso resultado = recorrer_bloques(
        desde, bloque_lectura, cuenta_lectura, true, hasta, [&](long d) { return d >= hasta; },
        [&](long d, const QByteArray& datos) {
            for (long j = 0; j < bloque_lectura && d + j < tamano_imagen; ++j)
                imagenes.buffer_entrada[static_cast<qsizetype>(d + j)] = datos.at(j);
            return true;
        },
        direccion);
    sesion_.marcar_fin();

    if (resultado != paso::hecho)
        error_lectura(direccion, QStringLiteral("la lectura"));
    else if (enlace.detener)
        sesion_dispositivo::avisar(QStringLiteral("El proceso de Upload ha sido detenido por el usuario"),
                                   titulo_atencion);
    else
        sesion_dispositivo::avisar(QStringLiteral("¡Ha terminado de Leer!"));
    sesion_.poner_progreso(0);
    enlace.detener = false;
    return resultado;
}

void lectura_flash::leer_de_la_flash() {
    enlace_ezport& enlace = sesion_.enlace;
    imagenes_flash& imagenes = sesion_.imagenes;
    enlace.detener = false;
    if (!enlace.abrir_puerto())
        return;
    enlace.fijar_recepcion(1, 1);
    if (sesion_.abrir_sesion() == paso::hecho) {
        if (imagenes.fin_grabado != 0) {
            imagenes.fin_buffer_entrada = imagenes.fin_grabado;
            const paso p = leer_flash(0, imagenes.fin_grabado);
            sesion_.poner_progreso(0);
            if (p != paso::sin_enlace)
                sesion_.cerrar_sesion();
        } else {
            emit sesion_.pedir_rango();
        }
    }
    enlace.cerrar_puerto();
}

bool lectura_flash::leer_rango(const rango_lectura& rango) {
    enlace_ezport& enlace = sesion_.enlace;
    if (enlace.ocupado_en_silencio() || rango.resultado == rango_lectura::estado::vacio)
        return false;
    if (rango.resultado == rango_lectura::estado::invalido) {
        plataforma::mensaje(Estilo::exclamacion, Botones::ok,
                            QStringLiteral("Las direcciones deben ser números hexadecimales"),
                            titulo_atencion);
        return false;
    }
    enlace.detener = false;
    if (!enlace.abrir_puerto())
        return false;
    bool leido = false;
    if (sesion_.abrir_sesion() == paso::hecho) {
        sesion_.imagenes.fin_buffer_entrada = rango.fin_vista;
        leer_flash(rango.desde, rango.hasta);
        leido = true;
    }
    enlace.cerrar_puerto();
    return leido;
}

void lectura_flash::verificar_programa() {
    enlace_ezport& enlace = sesion_.enlace;
    const imagenes_flash& imagenes = sesion_.imagenes;
    enlace.detener = false;
    if (!enlace.abrir_puerto())
        return;
    if (sesion_.abrir_sesion() != paso::hecho) {
        enlace.cerrar_puerto();
        return;
    }
    const long grabado = imagenes.fin_grabado;
    const long cargado = imagenes.fin_buffer_salida;
    long fin = 0;
    if (grabado != 0 && grabado == cargado) {
        fin = grabado;
    } else if (grabado != 0 && cargado != 0) {
        sesion_dispositivo::avisar(
            QStringLiteral(
                "          Es posible que la informacion cargada en el buffer sea diferente de la flash"
                "\n\rDebe abrir el archivo que corresponda al programa de la flash o programar "
                "nuevamente la flash"),
            titulo_no_verificar);
    } else if (cargado != 0) {
        const Respuesta r = plataforma::mensaje(
            Estilo::informacion, Botones::ok_cancelar,
            QStringLiteral("No se ha programado la flash en esta sesión, desea verificar de todas formas"),
            titulo_no_verificar);
        if (r == Respuesta::ok)
            fin = cargado;
    } else {
        sesion_dispositivo::avisar(
            QStringLiteral("Imposible verificar, no ha cargado ningún programa en el buffer"),
            titulo_no_verificar);
    }
    if (fin != 0) {
        const paso p = comparar_flash(fin);
        sesion_.poner_progreso(0);
        if (p != paso::sin_enlace)
            sesion_.cerrar_sesion();
    }
    enlace.cerrar_puerto();
}

paso lectura_flash::comparar_flash(long fin) {
    enlace_ezport& enlace = sesion_.enlace;
    const contenido_flash contenido(sesion_.imagenes, enlace.config.bytes_por_trama());
    sesion_.marcar_inicio();
    long direccion = 0;
    bool iguales = true;
    // Every block that holds a byte up to the loaded end is compared, the last one included.
    const paso resultado = recorrer_bloques(
        0, bloque_verificacion, cuenta_verificacion, false, fin,
        [&](long d) { return d + bloque_verificacion > fin; },
        [&](long d, const QByteArray& datos) {
            for (long j = 0; j < bloque_verificacion && d + j < tamano_flash; ++j)
                if (static_cast<quint8>(datos.at(j)) != contenido.esperado(d + j))
                    iguales = false;
            return iguales;
        },
        direccion);
    sesion_.marcar_fin();
    if (resultado != paso::hecho)
        error_lectura(direccion, QStringLiteral("la verificación"));
    else if (!iguales)
        sesion_dispositivo::avisar(QStringLiteral("Los datos no coinciden"),
                                   QStringLiteral("Error en verificación"));
    else if (enlace.detener)
        sesion_dispositivo::avisar(QStringLiteral("La verificación ha sido detenida por el usuario"),
                                   titulo_atencion);
    else
        sesion_dispositivo::avisar(QStringLiteral("La verificación ha sido exitosa"), titulo_atencion);
    sesion_.poner_progreso(0);
    enlace.detener = false;
    return resultado;
}

void lectura_flash::terminar_comprobacion(bool con_sesion) {
    enlace_ezport& enlace = sesion_.enlace;
    enlace.fijar_recepcion(1, 1);
    if (con_sesion)
        sesion_.enviar_y_esperar("D");
    enlace.cerrar_puerto();
}

bool lectura_flash::empezar_comprobacion() {
    if (!sesion_.enlace.abrir_puerto())
        return false;
    paso p = sesion_.enviar_y_esperar("A");
    if (p == paso::hecho)
        p = operaciones_.preparar_escritura();
    if (p != paso::hecho) {
        terminar_comprobacion(p == paso::fallido);
        return false;
    }
    return true;
}

void lectura_flash::verificar_borrado() {
    enlace_ezport& enlace = sesion_.enlace;
    if (!empezar_comprobacion())
        return;
    enlace.fijar_recepcion(15, 15);
    enlace.enviar_trama(comando_rango(0, 0));
    if (!enlace.esperar_trama()) {
        terminar_comprobacion(false);
        return;
    }
    if (!respuesta_rango_valida(largo_sonda)) {
        terminar_comprobacion(true);
        return;
    }
    bool borrada = enlace.trama_recibida.mid(2, 2) == "FF";
    if (borrada) {
        enlace.fijar_recepcion(47, 47);
        long acumulado = 0;
        for (quint32 k = 1; k <= 9 && borrada; ++k) {
            sesion_.avanzar_progreso(256, 32, acumulado);
            enlace.enviar_trama(comando_rango(bloque_rango * (k - 1), bloque_rango - 1));
            if (!enlace.esperar_trama()) {
                terminar_comprobacion(false);
                sesion_.poner_progreso(0);
                return;
            }
            if (!respuesta_rango_valida(largo_bloque)) {
                terminar_comprobacion(true);
                sesion_.poner_progreso(0);
                return;
            }
            borrada = enlace.trama_recibida.mid(34, 2) == "FF";
        }
    }
    if (borrada) {
        terminar_comprobacion(true);
        plataforma::mensaje(Estilo::informacion, Botones::ok,
                            QStringLiteral("La Flash ha sido verificada, está borrada"), titulo_atencion);
    } else {
        plataforma::mensaje(Estilo::informacion, Botones::ok,
                            QStringLiteral("La Flash contiene datos, no está borrada"), titulo_atencion);
        terminar_comprobacion(true);
    }
    sesion_.poner_progreso(0);
}

void lectura_flash::verificacion_rapida() {
    enlace_ezport& enlace = sesion_.enlace;
    if (enlace.ocupado_en_silencio())
        return;
    if (sesion_.imagenes.fin_buffer_salida < 1) {
        sesion_dispositivo::avisar(
            QStringLiteral("Imposible verificar, no ha cargado ningún programa en el buffer"),
            titulo_no_verificar);
        return;
    }
    if (!empezar_comprobacion())
        return;
    const configuracion& config = enlace.config;
    const contenido_flash contenido(sesion_.imagenes, config.bytes_por_trama());
    const auto suma_igual = [](QByteArrayView digitos, quint32 esperada) {
        const std::optional<quint32> suma = leer_hex(digitos);
        return suma && *suma == esperada;
    };
    const QString correcto = QStringLiteral("El programa de la Flash ha sido verificado, está correcto");

    enlace.fijar_recepcion(16, config.longitud_primer_rango);
    enlace.enviar_trama(comando_rango(0, 0x400));
    if (!enlace.esperar_trama()) {
        terminar_comprobacion(false);
        return;
    }
    if (!respuesta_rango_valida(largo_suma)) {
        terminar_comprobacion(true);
        return;
    }
    bool igual = suma_igual(enlace.trama_recibida, contenido.suma(0, 0x400));
    bool completo = false;
    if (igual) {
        enlace.fijar_recepcion(47, config.longitud_bloques_rango);
        long acumulado = 0;
        for (quint32 k = 1; k <= 9 && igual && !completo; ++k) {
            if (config.progreso_rapido_por_bloque)
                sesion_.avanzar_progreso(9, k, acumulado);
            else
                sesion_.avanzar_progreso(256, 32, acumulado);
            const quint32 direccion = bloque_rango * (k - 1);
            enlace.enviar_trama(comando_rango(direccion, bloque_rango - 1));
            if (!enlace.esperar_trama()) {
                terminar_comprobacion(false);
                sesion_.poner_progreso(0);
                return;
            }
            if (!respuesta_rango_valida(largo_bloque)) {
                terminar_comprobacion(true);
                sesion_.poner_progreso(0);
                return;
            }
            // Characters 37 to 44 of the reply: the block's sum.
            igual = suma_igual(enlace.trama_recibida.mid(36, 8), contenido.suma(direccion, bloque_rango - 1));
            completo = igual && bloque_rango * k > static_cast<quint32>(contenido.fin);
        }
        completo = completo || igual;
    }
    if (completo) {
        sesion_.poner_progreso(24);
        plataforma::mensaje(Estilo::informacion, Botones::ok, correcto, titulo_atencion);
        terminar_comprobacion(true);
    } else {
        plataforma::mensaje(
            Estilo::informacion, Botones::ok,
            QStringLiteral("El programa contenido en la Flash difiere del cargado en el buffer"),
            titulo_atencion);
        terminar_comprobacion(true);
    }
    sesion_.poner_progreso(0);
}

} // namespace programador
