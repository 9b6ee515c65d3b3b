// Read-back and verification: "e" reads into the input image or against the output image, "C" range checks.
#include "lectura_flash.h"

#include <optional>

#include "esperas.h"
#include "mensajes.h"
#include "trama.h"

namespace programador {

namespace {

const QString titulo_atencion = QStringLiteral("Atención");
const QString titulo_no_verificar = QStringLiteral("No es posible Verificar");

constexpr quint8 cuenta_lectura = 0x20;      // "20": 32 bytes
constexpr quint8 cuenta_verificacion = 0x16; // "16": 22 bytes, of which the first 16 are compared
constexpr long bloque_lectura = 32;
constexpr long bloque_verificacion = 16;
constexpr quint32 bloque_rango = 0x8000;
// Nine 32 KB range checks from address 0: the ninth lies above the flash.
constexpr quint32 bloques_rango = 9;
constexpr quint32 ultimo_rango = bloque_rango * (bloques_rango - 1);
// The blank check reads its replies whole: the first probe's 15 characters, a 32 KB block's 47.
constexpr int largo_sonda = 15;
constexpr int largo_bloque = 47;

} // namespace

paso lectura_flash::recibir_bloque(const QByteArray& comando, bool solo_valida, int bytes,
                                   QByteArray& datos) const {
    const respuesta r = sesion_.esperar_orden(comando, solo_valida ? &enlace_ezport::esperar_trama_valida
                                                                   : &enlace_ezport::esperar_trama);
    if (!r.llego)
        return paso::sin_enlace;
    if (r.datos.size() < bytes)
        return paso::fallido;
    datos = r.datos;
    return paso::hecho;
}

void lectura_flash::error_lectura(long direccion, const QString& accion) const {
    if (sesion_.enlace.terminando())
        return;
    sesion_dispositivo::problema(
        QStringLiteral("Error al leer la Flash en la dirección %1, se ha detenido %2")
            .arg(QString::fromLatin1(direccion_hex(static_cast<quint32>(direccion))), accion));
}

paso lectura_flash::recorrer_bloques(long desde, long bloque, quint8 cuenta, bool solo_valida, long total,
                                     const std::function<bool(long)>& es_ultimo,
                                     const std::function<bool(long, const QByteArray&)>& tratar,
                                     long& direccion) {
    enlace_ezport& enlace = sesion_.enlace;
    long acumulado = 0;
    direccion = desde;
    QByteArray pedido = comando_lectura(static_cast<quint32>(direccion), cuenta);
    enlace.enviar_trama(pedido);
    while (true) {
        QByteArray datos;
        const paso recibido = recibir_bloque(pedido, solo_valida, static_cast<int>(bloque), datos);
        if (recibido != paso::hecho)
            return recibido;
        const bool ultimo = es_ultimo(direccion) || enlace.detener_pedido();
        if (!ultimo) {
            pedido = comando_lectura(static_cast<quint32>(direccion + bloque), cuenta);
            enlace.enviar_trama(pedido);
        }
        if (!tratar(direccion, datos)) {
            if (!ultimo)
                sesion_.esperar_orden(pedido); // the request already sent is answered before the session ends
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
    else if (enlace.detener_pedido())
        sesion_dispositivo::avisar(QStringLiteral("El proceso de Upload ha sido detenido por el usuario"),
                                   titulo_atencion);
    else
        sesion_dispositivo::avisar(QStringLiteral("¡Ha terminado de Leer!"));
    sesion_.poner_progreso(0);
    enlace.olvidar_detener();
    return resultado;
}

void lectura_flash::leer_de_la_flash() {
    imagenes_flash& imagenes = sesion_.imagenes;
    sesion_.en_sesion({}, [&] {
        if (imagenes.fin_grabado == 0) {
            // Nothing programmed in this run: a range is asked for, and the session ends without "D".
            emit sesion_.pedir_rango();
            return cierre::sin_D;
        }
        imagenes.fin_buffer_entrada = imagenes.fin_grabado;
        leer_flash(0, imagenes.fin_grabado);
        sesion_.poner_progreso(0);
        return cierre::con_D;
    });
}

bool lectura_flash::leer_rango(const rango_lectura& rango) {
    enlace_ezport& enlace = sesion_.enlace;
    if (enlace.ocupado_en_silencio() || rango.resultado == rango_lectura::estado::vacio)
        return false;
    // Refused before the port opens: nothing is sent for a range that cannot be read.
    if (rango.resultado == rango_lectura::estado::invalido ||
        rango.resultado == rango_lectura::estado::inicio_fuera) {
        plataforma::mensaje(plataforma::estilo_mensaje::exclamacion, plataforma::botones_mensaje::ok,
                            rango.resultado == rango_lectura::estado::invalido
                                ? QStringLiteral("Las direcciones deben ser números hexadecimales")
                                : QStringLiteral("La dirección de inicio debe estar entre 000000 y 03FFFF"),
                            titulo_atencion);
        return false;
    }
    // A range read ends its session without "D".
    return sesion_.en_sesion({}, [&] {
        sesion_.imagenes.fin_buffer_entrada = rango.fin_vista;
        leer_flash(rango.desde, rango.hasta);
        return cierre::sin_D;
    });
}

long lectura_flash::fin_verificacion() const {
    const long grabado = sesion_.imagenes.fin_grabado;
    const long cargado = sesion_.imagenes.fin_buffer_salida;
    if (grabado != 0 && grabado == cargado)
        return grabado;
    if (grabado != 0 && cargado != 0) {
        sesion_dispositivo::avisar(
            QStringLiteral(
                "          Es posible que la informacion cargada en el buffer sea diferente de la flash"
                "\n\rDebe abrir el archivo que corresponda al programa de la flash o programar "
                "nuevamente la flash"),
            titulo_no_verificar);
        return 0;
    }
    if (cargado != 0) {
        const plataforma::respuesta_mensaje r = plataforma::mensaje(
            plataforma::estilo_mensaje::informacion, plataforma::botones_mensaje::ok_cancelar,
            QStringLiteral("No se ha programado la flash en esta sesión, desea verificar de todas formas"),
            titulo_no_verificar);
        return r == plataforma::respuesta_mensaje::ok ? cargado : 0;
    }
    sesion_dispositivo::avisar(
        QStringLiteral("Imposible verificar, no ha cargado ningún programa en el buffer"),
        titulo_no_verificar);
    return 0;
}

void lectura_flash::verificar_programa() {
    sesion_.en_sesion({}, [this] {
        // A refusal ends the session without "D".
        const long fin = fin_verificacion();
        if (fin == 0)
            return cierre::sin_D;
        comparar_flash(fin);
        sesion_.poner_progreso(0);
        return cierre::con_D;
    });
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
    else if (enlace.detener_pedido())
        sesion_dispositivo::avisar(QStringLiteral("La verificación ha sido detenida por el usuario"),
                                   titulo_atencion);
    else
        sesion_dispositivo::avisar(QStringLiteral("La verificación ha sido exitosa"), titulo_atencion);
    sesion_.poner_progreso(0);
    enlace.olvidar_detener();
    return resultado;
}

void lectura_flash::comprobacion(const std::function<void()>& trabajo) {
    sesion_.en_sesion(forma_sesion::como_comandos(), [&] {
        if (operaciones_.preparar_escritura() == paso::hecho)
            trabajo();
        return cierre::con_D;
    });
}

paso lectura_flash::comprobar_rango(quint32 direccion, quint32 ultimo_desplazamiento, int longitud_entrada,
                                    resultado_rango& rango) {
    enlace_ezport& enlace = sesion_.enlace;
    enlace.fijar_recepcion(largo_respuesta_rango(ultimo_desplazamiento), longitud_entrada);
    const respuesta r = sesion_.pedir(comando_rango(direccion, ultimo_desplazamiento));
    if (!r.llego)
        return paso::sin_enlace;
    if (!r.rango) {
        if (r.valida)
            enlace_ezport::mostrar_error_chip(r.codigo);
        else
            enlace_ezport::mostrar_error_checksum();
        return paso::fallido;
    }
    rango = *r.rango;
    return paso::hecho;
}

paso lectura_flash::recorrer_rangos(int longitud_entrada, bool progreso_por_bloque,
                                    const std::function<bool(quint32, const resultado_rango&)>& tratar) {
    long acumulado = 0;
    for (quint32 k = 1; k <= bloques_rango; ++k) {
        if (progreso_por_bloque)
            sesion_.avanzar_progreso(bloques_rango, k, acumulado);
        else
            sesion_.avanzar_progreso(256, 32, acumulado);
        const quint32 direccion = bloque_rango * (k - 1);
        resultado_rango rango;
        const paso p = comprobar_rango(direccion, bloque_rango - 1, longitud_entrada, rango);
        if (p != paso::hecho)
            return p;
        if (!tratar(direccion, rango))
            break;
    }
    return paso::hecho;
}

void lectura_flash::verificar_borrado() {
    std::optional<bool> borrada; // none: no verdict, the check stopped on the way
    bool por_bloques = false;    // the block checks began, and the bar moved
    comprobacion([&] {
        resultado_rango sonda;
        if (comprobar_rango(0, 0, largo_sonda, sonda) != paso::hecho)
            return;
        bool vacia = sonda.borrado;
        if (vacia) {
            por_bloques = true;
            const paso p = recorrer_rangos(largo_bloque, false, [&](quint32, const resultado_rango& bloque) {
                vacia = bloque.borrado;
                return vacia;
            });
            if (p != paso::hecho)
                return;
        }
        borrada = vacia;
        // Data found is said before the session ends; a blank flash once it has ended.
        if (!vacia)
            sesion_dispositivo::informar(QStringLiteral("La Flash contiene datos, no está borrada"),
                                         titulo_atencion);
    });
    if (borrada == true)
        sesion_dispositivo::informar(QStringLiteral("La Flash ha sido verificada, está borrada"),
                                     titulo_atencion);
    if (borrada.has_value() || por_bloques)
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
    const configuracion& config = enlace.config;
    const contenido_flash contenido(sesion_.imagenes, config.bytes_por_trama());
    const auto suma_igual = [](const resultado_rango& rango, quint32 esperada) {
        return rango.suma && *rango.suma == esperada;
    };
    const auto informar_correcto = [this] {
        sesion_.poner_progreso(24);
        sesion_dispositivo::informar(
            QStringLiteral("El programa de la Flash ha sido verificado, está correcto"), titulo_atencion);
    };
    std::optional<bool> correcto; // none: no verdict, the check stopped on the way
    bool por_bloques = false;     // the block checks began, and the bar moved
    bool pronto = false;          // the loaded end came before the last block
    comprobacion([&] {
        resultado_rango primero;
        if (comprobar_rango(0, 0x400, config.longitud_primer_rango, primero) != paso::hecho)
            return;
        bool igual = suma_igual(primero, contenido.suma(0, 0x400));
        if (igual) {
            por_bloques = true;
            const paso p =
                recorrer_rangos(config.longitud_bloques_rango, config.progreso_rapido_por_bloque,
                                [&](quint32 direccion, const resultado_rango& bloque) {
                                    igual = suma_igual(bloque, contenido.suma(direccion, bloque_rango - 1));
                                    // The blocks past the loaded end need no check.
                                    pronto = igual && direccion < ultimo_rango &&
                                             direccion + bloque_rango > static_cast<quint32>(contenido.fin);
                                    return igual && !pronto;
                                });
            if (p != paso::hecho)
                return;
        }
        correcto = igual;
        // A success reached early is told before the session ends; one after the last block, once it has
        // ended and the port is closed.
        if (pronto)
            informar_correcto();
        else if (!igual)
            sesion_dispositivo::informar(
                QStringLiteral("El programa contenido en la Flash difiere del cargado en el buffer"),
                titulo_atencion);
    });
    if (correcto == true && !pronto)
        informar_correcto();
    if (correcto.has_value() || por_bloques)
        sesion_.poner_progreso(0);
}

} // namespace programador
