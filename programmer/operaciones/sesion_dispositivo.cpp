// The session bracket, the commands and status query, progress and times shared by the device operations.
#include "sesion_dispositivo.h"

#include <QTime>

#include "mensajes.h"

namespace programador {

namespace {

paso llegada(const respuesta& r) {
    return r.llego ? paso::hecho : paso::sin_enlace;
}

} // namespace

sesion_dispositivo::sesion_dispositivo(enlace_ezport& enlace, imagenes_flash& imagenes, QObject* parent)
    : QObject(parent), enlace(enlace), imagenes(imagenes) {}

bool sesion_dispositivo::en_sesion(const forma_sesion& forma, const std::function<cierre()>& trabajo) {
    if (!enlace.abrir_puerto())
        return false;
    // A stop belongs to the operation running when it is pressed: one pressed before this operation, or
    // left from one that never tested it, must not end this one or anything after it. A refused open leaves
    // it alone, since it belongs to the operation that holds the port.
    enlace.olvidar_detener();
    const bool saludado = sesion("A", forma.espera_A) == paso::hecho;
    const bool trabaja = saludado || forma.seguir_sin_enlace;
    if (trabaja && trabajo() == cierre::con_D && (!enlace.detenido() || forma.seguir_sin_enlace)) {
        enlace.fijar_recepcion(1, 1);
        sesion("D", forma.espera_D);
    }
    enlace.cerrar_puerto();
    enlace.olvidar_detener();
    return trabaja;
}

respuesta sesion_dispositivo::esperar_orden(const QByteArray& comando, forma_espera esperar,
                                            rutinas::fichero_texto* traza) {
    respuesta r = (enlace.*esperar)();
    while (r.repetir) {
        const char letra = comando.at(0);
        if (letra == 'g' || letra == 'd') {
            const respuesta habilitada = pedir("a", esperar);
            if (!habilitada.llego)
                return habilitada;
        }
        enlace.enviar_trama_fichero(comando, traza);
        r = (enlace.*esperar)();
    }
    return r;
}

respuesta sesion_dispositivo::pedir(const QByteArray& comando, forma_espera esperar,
                                    rutinas::fichero_texto* traza) {
    enlace.enviar_trama_fichero(comando, traza);
    return esperar_orden(comando, esperar, traza);
}

paso sesion_dispositivo::sesion(const QByteArray& comando, forma_sesion::espera espera) {
    // With the no-reply question, "Sí" sends "A" again from the link itself and the wait goes on.
    if (espera == forma_sesion::espera::con_pregunta) {
        enlace.enviar_trama(comando);
        return llegada(enlace.esperar_respuesta());
    }
    return llegada(pedir(comando));
}

paso sesion_dispositivo::abrir_sesion() {
    return sesion("A", forma_sesion::espera::con_pregunta);
}

paso sesion_dispositivo::cerrar_sesion() {
    return sesion("D", forma_sesion::espera::con_pregunta);
}

paso sesion_dispositivo::enviar_y_esperar(const QByteArray& comando) {
    return llegada(pedir(comando));
}

paso sesion_dispositivo::consultar_estado(estado_chip& estado) {
    const respuesta r = pedir("c");
    estado = r.estado;
    if (!r.llego)
        return paso::sin_enlace;
    // A register of 0xFF or one that is not hexadecimal leaves the status as it was.
    return r.comando == 'c' && r.exito() && r.estado_leido() ? paso::hecho : paso::fallido;
}

int sesion_dispositivo::valor_progreso(long total, long acumulado) {
    if (total <= 0)
        return -1;
    const long long producto = static_cast<long long>(acumulado) * 25;
    long long p = producto / total;
    const long long resto = producto % total;
    if (2 * resto > total || (2 * resto == total && p % 2 != 0))
        ++p;
    return p <= 24 && p >= 0 ? static_cast<int>(p) : -1;
}

void sesion_dispositivo::avanzar_progreso(long total, long incremento, long& acumulado) {
    acumulado += incremento;
    const int p = valor_progreso(total, acumulado);
    if (p >= 0)
        poner_progreso(p);
}

void sesion_dispositivo::marcar_inicio() {
    emit hora_fin(QString());
    emit hora_inicio(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void sesion_dispositivo::marcar_fin() {
    emit hora_fin(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void sesion_dispositivo::avisar(const QString& texto, const QString& titulo) {
    plataforma::mensaje(plataforma::estilo_mensaje::ninguno, plataforma::botones_mensaje::ok, texto, titulo);
}

void sesion_dispositivo::problema(const QString& texto, const QString& titulo) {
    plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok, texto, titulo);
}

void sesion_dispositivo::informar(const QString& texto, const QString& titulo) {
    plataforma::mensaje(plataforma::estilo_mensaje::informacion, plataforma::botones_mensaje::ok, texto,
                        titulo);
}

} // namespace programador
