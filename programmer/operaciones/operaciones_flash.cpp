// Erase, program, protect and reset: sequences of commands and waits on the adapter link.
#include "operaciones_flash.h"

#include <QDir>

#include "contenido_flash.h"
#include "esperas.h"
#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "trama.h"

namespace programador {

namespace {

const QString titulo_grabar = QStringLiteral("Atención, ocurrió un problema al grabar");

void error_borrar() {
    sesion_dispositivo::problema(
        QStringLiteral("Error al borrar la Flash, se ha detenido la acción de borrar"));
}

} // namespace

QString operaciones_flash::carpeta_traza() {
    return plataforma::ruta_nativa(QStringLiteral("C:\\Datos\\Vantiro-m68k\\"));
}

paso operaciones_flash::orden_comprobada(const QByteArray& comando, bool estado_chip::*bit,
                                         const QString& error) {
    paso p = sesion_.enviar_y_esperar(comando);
    if (p == paso::sin_enlace)
        return p;
    estado_chip estado;
    p = sesion_.consultar_estado(estado);
    if (p == paso::sin_enlace)
        return p;
    if (p != paso::hecho || !(estado.*bit)) {
        sesion_dispositivo::problema(error);
        return paso::fallido;
    }
    return paso::hecho;
}

paso operaciones_flash::habilitar_escritura() {
    return orden_comprobada("a", &estado_chip::escritura,
                            QStringLiteral("Error al habilitar escritura en la Flash"));
}

paso operaciones_flash::escribir_configuracion() {
    return orden_comprobada("d2E", &estado_chip::config,
                            QStringLiteral("Error al escribir el registro de configuración"));
}

paso operaciones_flash::preparar_configuracion() {
    const paso p = habilitar_escritura();
    return p == paso::hecho ? escribir_configuracion() : p;
}

paso operaciones_flash::preparar_escritura() {
    const paso p = preparar_configuracion();
    return p == paso::hecho ? habilitar_escritura() : p;
}

paso operaciones_flash::borrar_flash() {
    enlace_ezport& enlace = sesion_.enlace;
    while (true) {
        paso p = preparar_escritura();
        if (p != paso::hecho)
            return p;
        // Not repeated as other commands are: a second "i" while the first erase runs would fail it.
        enlace.enviar_trama("i");
        const respuesta r = enlace.esperar_trama();
        if (r.repetir) {
            // "Sí" after an "i" that got no reply: only the chip can say whether the erase started. A chip
            // still busy is erasing; an idle one never started, or cannot be told from one that did not, so
            // the whole step goes again from its write enable. An erase is never taken as done unseen.
            estado_chip estado;
            p = sesion_.consultar_estado(estado);
            if (p == paso::sin_enlace)
                return p;
            if (p == paso::fallido) {
                error_borrar();
                return p;
            }
            if (!estado.ocupado)
                continue;
        } else if (!r.llego) {
            return paso::sin_enlace;
        } else if (r.comando != 'i' || !r.exito()) {
            // The chip refused to start the erase (or a reset was reported, answered with a new "A"): polling
            // an idle chip would report an erase that never ran.
            error_borrar();
            return paso::fallido;
        }
        return sondear_borrado();
    }
}

paso operaciones_flash::sondear_borrado() {
    const configuracion& config = sesion_.enlace.config;
    bool ocupado = true;
    bool limpio = false; // some poll saw the error bit clear
    for (int n = 1; n <= config.sondeos_borrado && ocupado; ++n) {
        estado_chip estado;
        const paso p = sesion_.consultar_estado(estado);
        if (p == paso::sin_enlace)
            return p;
        // A poll that got no status (a reset notice, a refused or a corrupt reply, its message shown) ends
        // the erase: a chip reset abandons it, and the idle status read after it would pass for an erase
        // done. Only a status the chip sent may carry an error bit that is passed over.
        if (p == paso::fallido || (estado.error && n >= config.primer_sondeo_con_error)) {
            error_borrar();
            return paso::fallido;
        }
        limpio = limpio || !estado.error;
        ocupado = estado.ocupado;
    }
    if (ocupado) {
        sesion_dispositivo::problema(
            QStringLiteral(
                "Tiempo de borrado de Flash se ha excedido, se ha detenido el proceso de grabación"),
            titulo_grabar);
        return paso::fallido;
    }
    if (config.borrado_exige_sondeo_limpio && !limpio) {
        // Every poll showed the error bit: the erase did not happen, and that is never passed over quietly.
        error_borrar();
        return paso::fallido;
    }
    return paso::hecho;
}

void operaciones_flash::borrar() {
    sesion_.en_sesion({}, [this] {
        if (borrar_flash() == paso::hecho) {
            sesion_dispositivo::avisar(QStringLiteral("¡Ha terminado de borrar!"),
                                       QStringLiteral("Atención"));
            sesion_.poner_progreso(0);
        }
        return cierre::con_D;
    });
}

void operaciones_flash::programar() {
    enlace_ezport& enlace = sesion_.enlace;
    if (enlace.ocupado_en_silencio())
        return;
    if (sesion_.imagenes.fin_buffer_salida < 1) {
        sesion_dispositivo::avisar(QStringLiteral("Debe cargar un programa antes de grabar"),
                                   QStringLiteral("Atención"));
        return;
    }
    sesion_.en_sesion({}, [this] {
        borrar_y_grabar();
        sesion_.poner_progreso(0);
        return cierre::con_D;
    });
}

paso operaciones_flash::borrar_y_grabar() {
    const paso p = borrar_flash();
    return p == paso::hecho ? grabar_programa() : p;
}

paso operaciones_flash::estado_tras_borrar(estado_chip& estado) {
    const paso p = sesion_.consultar_estado(estado);
    // A cancelled no-reply question ends the run with nothing more said.
    if (p == paso::fallido)
        sesion_dispositivo::problema(QStringLiteral("La Flash ha sido borrada, no se ha grabado el programa"),
                                     titulo_grabar);
    return p;
}

paso operaciones_flash::grabar_programa() {
    estado_chip estado;
    paso p = estado_tras_borrar(estado);
    if (p != paso::hecho)
        return p;
    if (estado.protegida) {
        const plataforma::respuesta_mensaje r = plataforma::mensaje(
            plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::si_no,
            QStringLiteral(
                "La Flash del microcontrolador se encuentra protegida, desea borrarla para grabar un "
                "programa nuevo?"),
            QStringLiteral("Atención Memoria Protegida"));
        if (r != plataforma::respuesta_mensaje::si)
            return paso::hecho;
        p = borrar_flash();
        // An adapter may latch the secured bit when the session opens: the erase has unlocked the chip, but
        // only a new session shows it. The session is opened again as the command opens and ends its own.
        if (p == paso::hecho)
            p = sesion_.cerrar_sesion();
        if (p == paso::hecho)
            p = sesion_.abrir_sesion();
        if (p == paso::hecho)
            p = estado_tras_borrar(estado);
        if (p != paso::hecho)
            return p;
        // A chip that stays secured refuses every write: programming it would only pretend to succeed.
        if (estado.protegida) {
            sesion_dispositivo::problema(
                QStringLiteral("La Flash del microcontrolador sigue protegida después "
                               "de borrarla, no se ha grabado el programa"),
                QStringLiteral("Atención Memoria Protegida"));
            return paso::fallido;
        }
    }
    p = preparar_configuracion();
    return p == paso::hecho ? grabar_flash() : p;
}

paso operaciones_flash::grabar_flash() {
    enlace_ezport& enlace = sesion_.enlace;
    const int unidad = enlace.config.bytes_por_trama();
    const bool paginas = enlace.config.modo_grabacion == configuracion::grabacion::paginas;
    sesion_.marcar_inicio();
    // The image as it stands now: a file loaded meanwhile does not mix into this run.
    const contenido_flash contenido(sesion_.imagenes, unidad);
    const long fin = contenido.fin;
    // Past the flash there is nothing to write: the image's two further addresses stay out.
    const long ultimo = std::min<long>(fin, tamano_flash - 1);
    long inicio = contenido.inicio;
    long acumulado = 0;
    enlace.fijar_recepcion(5, 0);

    rutinas::fichero_texto traza;
    if (enlace.config.traza) {
        QDir().mkpath(carpeta_traza());
        rutinas::abrir_fichero(carpeta_traza(), nombre_traza, traza, rutinas::modo_escritura);
    }

    paso resultado = paso::hecho;
    long direccion_fallo = 0;
    respuesta corta; // the last short reply
    // Each short reply must be whole and say "0", else the word went wrong. The trace holds the "g" frames,
    // those sent again included.
    const auto aceptada = [&](const QByteArray& orden, rutinas::fichero_texto* traza_orden) {
        corta = sesion_.esperar_orden(orden, &enlace_ezport::esperar_trama_continua, traza_orden);
        return corta.exito();
    };
    while (inicio <= ultimo && !enlace.detener_pedido()) {
        const long direccion = contenido.inicio_trama(inicio);
        enlace.enviar_trama("a");
        QByteArray datos;
        for (long d = direccion; d < direccion + unidad; ++d) {
            if (paginas)
                datos.append(char(contenido.byte_imagen(d)));
            else
                datos.append(
                    QByteArray::number(contenido.byte_imagen(d), 16).toUpper().rightJustified(2, '0'));
        }
        inicio += unidad;
        // Made while the adapter answers "a", so that it goes out as soon as the answer is in.
        const QByteArray comando = comando_programa(static_cast<quint32>(direccion), datos);
        if (!aceptada("a", nullptr)) {
            direccion_fallo = direccion;
            resultado = enlace.detenido() ? paso::sin_enlace : paso::fallido;
            break;
        }
        enlace.enviar_trama_fichero(comando, &traza);
        sesion_.avanzar_progreso(fin, unidad, acumulado);
        if (!aceptada(comando, &traza)) {
            direccion_fallo = direccion;
            resultado = enlace.detenido() ? paso::sin_enlace : paso::fallido;
            break;
        }
    }
    enlace.fijar_recepcion(1, 1);
    // The replies to "g" say only that the adapter took the frame; the status says whether the chip did. Only
    // a status with the error bit says it refused the data: a status that could not be read (its reply's
    // message shown) leaves the write unconfirmed.
    bool rechazada = false;
    bool sin_confirmar = false;
    if (resultado == paso::hecho) {
        estado_chip estado;
        const paso p = sesion_.consultar_estado(estado);
        rechazada = p == paso::hecho && estado.error;
        sin_confirmar = p == paso::fallido;
        if (p == paso::sin_enlace) {
            resultado = p;
            direccion_fallo = std::max(contenido.inicio, inicio - unidad);
        }
    }
    sesion_.marcar_fin();

    const bool saliendo = enlace.terminando();
    if (resultado != paso::hecho) {
        if (resultado == paso::fallido && corta.valida)
            enlace_ezport::mostrar_error_chip(corta.codigo);
        if (!saliendo)
            sesion_dispositivo::problema(
                QStringLiteral("Error al grabar la Flash en la dirección %1, se ha detenido el proceso de "
                               "grabación")
                    .arg(QString::fromLatin1(direccion_hex(static_cast<quint32>(direccion_fallo)))),
                titulo_grabar);
    } else if (rechazada) {
        resultado = paso::fallido;
        sesion_dispositivo::problema(
            QStringLiteral("Error al grabar la Flash, el dispositivo no ha aceptado los datos"),
            titulo_grabar);
    } else if (sin_confirmar) {
        resultado = paso::fallido;
        sesion_dispositivo::problema(
            QStringLiteral("No se ha podido confirmar la grabación, verifique el programa"), titulo_grabar);
    } else if (enlace.detener_pedido()) {
        sesion_dispositivo::avisar(QStringLiteral("El proceso de grabación ha sido detenido por el usuario"));
    } else {
        sesion_dispositivo::avisar(QStringLiteral("¡Ha terminado de grabar!"));
    }
    sesion_.poner_progreso(0);
    enlace.olvidar_detener();
    sesion_.imagenes.fin_grabado = fin;
    if (traza.abierto())
        traza.cerrar();
    return resultado;
}

void operaciones_flash::proteger() {
    sesion_.en_sesion(forma_sesion::como_comandos(), [this] {
        if (preparar_escritura() != paso::hecho)
            return cierre::con_D;
        // The flash security word.
        paso p =
            sesion_.pedir(comando_programa(0x414, "FFFF4AC8"), &enlace_ezport::esperar_trama_continua).llego
                ? paso::hecho
                : paso::sin_enlace;
        if (p == paso::hecho)
            p = sesion_.enviar_y_esperar("D");
        if (p == paso::hecho)
            p = sesion_.enviar_y_esperar("A");
        estado_chip estado;
        if (p == paso::hecho)
            p = sesion_.consultar_estado(estado);
        if (p == paso::hecho && estado.protegida)
            sesion_dispositivo::informar(QStringLiteral("Se ha protegido la memoria flash!"),
                                         sesion_dispositivo::titulo_problema);
        else if (p != paso::sin_enlace)
            sesion_dispositivo::problema(QStringLiteral("No es posible proteger la memoria flash!"));
        return cierre::con_D;
    });
}

void operaciones_flash::reset() {
    // The reset goes on whatever the answer to "A" was: with no adapter the later waits end at once.
    forma_sesion forma;
    forma.espera_D = forma_sesion::espera::como_comando;
    forma.seguir_sin_enlace = true;
    sesion_.en_sesion(forma, [this] {
        if (preparar_configuracion() == paso::hecho)
            sesion_.enviar_y_esperar("j");
        return cierre::con_D;
    });
}

} // namespace programador
