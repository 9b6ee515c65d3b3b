// The open command: the same file again, or one chosen in the dialog, loaded by the image loaders.
#include "apertura_programa.h"

#include <QDir>

#include "cargador_imagen.h"
#include "mensajes.h"
#include "textos_admitidos.h"

namespace programador {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;
using plataforma::respuesta_mensaje;

apertura_programa::apertura_programa(sesion_dispositivo& sesion, rutinas::lista_reciente& recientes,
                                     QObject* parent)
    : QObject(parent), sesion_(sesion), recientes_(recientes) {}

void apertura_programa::agregar_reciente() {
    if (recientes_.anadir(ruta_fichero))
        emit recientes_cambiados();
}

void apertura_programa::abrir_programa(const elegir_fichero& elegir) {
    if (!ruta_fichero.trimmed().isEmpty()) {
        const respuesta_mensaje r = plataforma::mensaje(estilo_mensaje::informacion, botones_mensaje::si_no,
                                                        QStringLiteral("Desea cargar el mismo proyecto?"),
                                                        QStringLiteral("Atención"));
        if (r == respuesta_mensaje::si) {
            agregar_reciente();
            cargar_por_extension();
            return;
        }
    }
    const QString carpeta_actual = QDir::currentPath();
    const QString elegido = elegir(dialogo.nombre_fichero);
    // "MENU.TXT" holds each path in quotes on a line of its own: a name it cannot hold changes nothing.
    if (elegido.isEmpty() || rutinas::nombre_admitido(elegido))
        guarda_afuera(dialogo.usar(elegido));
    QDir::setCurrent(carpeta_actual);
}

void apertura_programa::guarda_afuera(const QString& archivo_run) {
    ruta_fichero = archivo_run;
    if (!ruta_fichero.trimmed().isEmpty()) {
        agregar_reciente();
        sesion_.enlace.guardar_config_serial();
        cargar_por_extension();
    } else {
        // Nothing chosen ever: nothing is loaded, so nothing can be programmed.
        sesion_.imagenes.olvidar_carga();
        emit ruta_mostrada(QString());
    }
}

void apertura_programa::abrir_reciente(int k) {
    if (recientes_.entrada(k).isEmpty())
        return;
    ruta_fichero = recientes_.entrada(k);
    cargar_por_extension();
}

void apertura_programa::cargar_por_extension() {
    enlace_ezport& enlace = sesion_.enlace;
    const bool s19 = cargador_imagen::tipo_fichero(ruta_fichero) == QLatin1String("S19");
    const configuracion& config = enlace.config;
    cargador_imagen cargador(sesion_.imagenes);
    cargador.texto_fin = config.texto_fin_carga;
    cargador.avisar_fichero_ausente = config.avisar_fichero_ausente;
    // A stop belongs to the device operation running when it was pressed, and a load cannot be stopped (it
    // lets no window event run). With no operation running, a request still pending is stale: the load
    // clears it when it starts and when it ends, so that it reaches nothing after it.
    const auto olvidar_detener = [&enlace] {
        if (!enlace.puerto_abierto())
            enlace.olvidar_detener();
    };
    olvidar_detener();
    long acumulado = 0;
    cargador.avanzar_progreso = [this, &acumulado](qint64 total, qint64 incremento) {
        sesion_.avanzar_progreso(static_cast<long>(total), static_cast<long>(incremento), acumulado);
    };
    if (s19) {
        sesion_.marcar_inicio();
        sesion_.poner_progreso(0);
    }
    const resultado_carga r = cargador.cargar_por_extension(ruta_fichero);
    if (r.imagen_cambiada)
        emit ruta_mostrada(
            cargador_imagen::texto_ruta(ruta_fichero, config.ruta_abreviar_desde, config.ruta_cola));
    if (s19 && config.hora_fin_carga)
        sesion_.marcar_fin();
    if (!r.mensaje.vacio())
        plataforma::mensaje(r.mensaje.estilo.value_or(estilo_mensaje::ninguno), botones_mensaje::ok,
                            r.mensaje.texto, r.mensaje.titulo);
    if (s19)
        sesion_.poner_progreso(0);
    olvidar_detener();
}

} // namespace programador
