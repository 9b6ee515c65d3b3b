// Session commands, status query, progress and times shared by the device operations.
#include "sesion_dispositivo.h"

#include <QTime>

#include "mensajes.h"

namespace programador {

sesion_dispositivo::sesion_dispositivo(enlace_ezport& enlace, imagenes_flash& imagenes, QObject* parent)
    : QObject(parent), enlace(enlace), imagenes(imagenes) {}

paso sesion_dispositivo::resultado_espera(bool llego) const {
    return llego ? paso::hecho : paso::sin_enlace;
}

paso sesion_dispositivo::abrir_sesion() {
    enlace.enviar_trama("A");
    return resultado_espera(enlace.esperar_respuesta());
}

paso sesion_dispositivo::cerrar_sesion() {
    enlace.enviar_trama("D");
    return resultado_espera(enlace.esperar_respuesta());
}

paso sesion_dispositivo::enviar_y_esperar(const QByteArray& comando) {
    enlace.enviar_trama(comando);
    return resultado_espera(enlace.esperar_trama());
}

paso sesion_dispositivo::enviar_y_comprobar(const QByteArray& comando) {
    const paso p = enviar_y_esperar(comando);
    if (p != paso::hecho)
        return p;
    // A reply that reported a reset was answered with a new "A": it is not the reply to this command.
    const bool propia = enlace.ultimo_comando == comando.at(0);
    return propia && enlace.trama_valida && enlace.codigo_respuesta == '0' ? paso::hecho : paso::fallido;
}

paso sesion_dispositivo::consultar_estado() {
    const paso p = enviar_y_comprobar("c");
    if (p != paso::hecho)
        return p;
    // A register of 0xFF or one that is not hexadecimal leaves the status fields as they were.
    return enlace.respuesta_invalida || enlace.registro_estado == 0xFF ? paso::fallido : paso::hecho;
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
    plataforma::mensaje(plataforma::Estilo::ninguno, plataforma::Botones::ok, texto, titulo);
}

} // namespace programador
