// The shared run machinery of the setup programs.
#include "ejecucion.h"

#include "esperas.h"
#include "ficheros.h"
#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"

#include <QCoreApplication>
#include <cmath>

namespace instalacion {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;
using plataforma::respuesta_mensaje;

namespace {
// Shared by every ejecucion_base in the process. It scales every pause, is 1.0 unless
// fijar_factor_pausa_para_pruebas changes it, and at 0 makes pausa pump no events at all.
double factor_pausa = 1.0;
const QString titulo_error = QStringLiteral("Error!");

QString palabra_de(tipo_programa programa) {
    return programa == tipo_programa::instalador ? QStringLiteral("instalación")
                                                 : QStringLiteral("desinstalación");
}
} // namespace

void mensaje_datos_invalidos(tipo_programa programa, const QString& lista) {
    plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                        QStringLiteral("El archivo: ") + lista +
                            QStringLiteral(" contiene datos inválidos, el programa de ") +
                            palabra_de(programa) + QStringLiteral(" se cerrará"),
                        titulo_error);
}

void ejecucion_base::fijar_factor_pausa_para_pruebas(double factor) {
    factor_pausa = factor;
}

ejecucion_base::ejecucion_base(tipo_programa programa, const QString& carpeta_origen,
                               const QString& carpeta_instalacion, const QStringList& lineas_iniciales,
                               QObject* padre)
    : QObject(padre), programa_(programa), lineas_iniciales_(lineas_iniciales),
      carpeta_origen_(carpeta_origen), carpeta_instalacion_(carpeta_instalacion.trimmed()),
      programa_propio_(QCoreApplication::applicationFilePath()) {
    // Exactly nine status lines are kept. Initial lines beyond the ninth are ignored, and missing
    // ones become empty strings through value(i). fijar_linea and marcar index into these nine
    // entries, so a line number must be 0 to 8.
    for (int i = 0; i < 9; ++i) {
        estado_.lineas.append(lineas_iniciales_.value(i));
        estado_.rojas.append(false);
    }
    // Single-shot, so the clean-up after a run fires once per finalizar_ejecucion.
    temporizar_.setSingleShot(true);
    connect(&temporizar_, &QTimer::timeout, this, &ejecucion_base::limpiar_tras_ejecucion);
    // Blinks the arrow on every tick until reiniciar_progreso or fin_del_programa stops the timer.
    connect(&time_flecha_, &QTimer::timeout, this, [this] {
        estado_.flecha = !estado_.flecha;
        emit cambiado();
    });
}

QString ejecucion_base::palabra() const {
    return palabra_de(programa_);
}

QString ejecucion_base::base() const {
    return plataforma::con_separador(carpeta_origen_);
}

QString ejecucion_base::carpeta_instalacion_nativa() const {
    const QString texto = carpeta_instalacion_.trimmed();
    // Fewer than four characters is refused, which also rules out a bare "C:\". An empty result
    // tells validar_ruta_instalacion to end the program. It also leaves the first entry of
    // raices_ficheros empty.
    if (texto.size() < 4)
        return QString();
    bool lista = true;
    const QString nativa = plataforma::con_separador(plataforma::ruta_nativa(texto, &lista));
    // The native path must be absolute, and the part after the leading separator must pass
    // es_relativa_segura.
    if (!lista || !nativa.startsWith(plataforma::separador) || !es_relativa_segura(nativa.mid(1)))
        return QString();
    // A drive root is no install folder: neither the mapped drive C: nor the file system's root. Nor is a
    // folder behind a link that cannot be followed to its end: where it lies cannot be known.
    const QString real = ruta_real(nativa);
    if (real.isEmpty() || real == QLatin1String("/") || real == ruta_real(plataforma::unidad_c()))
        return QString();
    return nativa;
}

void ejecucion_base::mensaje_error(const QString& texto) {
    plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok, texto, titulo_error);
}

void ejecucion_base::mensaje_niveles(int error, const QString& nivel) {
    const QString fin =
        programa_ == tipo_programa::instalador
            ? QStringLiteral(" no se ha podido crear. el programa de instalación se cerrará")
            : QStringLiteral(", no se ha podido eliminar. el programa de desinstalación se cerrará");
    mensaje_error(QStringLiteral("Ocurrió el siguiente error:  ") + QString::number(error) +
                  QStringLiteral(" y la carpeta : ") + nivel + fin);
}

void ejecucion_base::mensaje_datos_invalidos(const QString& lista) {
    instalacion::mensaje_datos_invalidos(programa_, lista);
}

// A refused folder or a level that cannot be created shows its message and ends the program. Only
// when it returns true do all the folder's levels exist.
bool ejecucion_base::validar_ruta_instalacion() {
    const QString nativa = carpeta_instalacion_nativa();
    if (nativa.isEmpty()) {
        mensaje_error(QStringLiteral("La ruta especificada no es válida, el programa de ") + palabra() +
                      QStringLiteral(" se cerrará"));
        fin_del_programa();
        return false;
    }
    QString nivel;
    if (const int e = crear_niveles(niveles_de(nativa), &nivel)) {
        mensaje_niveles(e, nivel);
        fin_del_programa();
        return false;
    }
    return true;
}

// cancelar_ is set on every call. The timers stop and terminar_programa is emitted only on the
// first call; later calls find terminar_ set and return.
void ejecucion_base::fin_del_programa() {
    cancelar_ = true;
    if (terminar_)
        return;
    terminar_ = true;
    temporizar_.stop();
    time_flecha_.stop();
    emit terminar_programa();
}

void ejecucion_base::cancelar() {
    cancelar_ = true;
}

void ejecucion_base::salir() {
    fin_del_programa();
}

// Events are pumped only while the program goes on. A handler run during processEvents may call
// fin_del_programa, so terminar_ is read again after the pump to tell the caller's loop to stop.
bool ejecucion_base::bombear() {
    if (!terminar_)
        QCoreApplication::processEvents();
    return !terminar_;
}

bool ejecucion_base::pausa(qint64 kb) {
    // Ten pumps per KB, scaled by the factor: 3 KB at factor 1 gives 30 pumps, and at 0.25 gives
    // llround(7.5) = 8. A size of 0 pumps nothing and returns at once.
    const qint64 veces = std::llround(static_cast<double>(kb) * 10.0 * factor_pausa);
    for (qint64 i = 0; i < veces; ++i)
        if (!bombear())
            return false;
    return !terminar_;
}

bool ejecucion_base::seguir_tras_error(int error, const QString& nombre) {
    const QString resto =
        programa_ == tipo_programa::instalador
            ? QStringLiteral(" no se ha podido copiar. Presione ACEPTAR si desea continuar con la "
                             "instalación o CANCELAR para salir")
            : QStringLiteral(", no se ha podido eliminar. Presione ACEPTAR si desea continuar con "
                             "la desinstalación o CANCELAR para salir");
    const respuesta_mensaje r =
        plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok_cancelar,
                            QStringLiteral("Ocurrió el siguiente error:  ") + QString::number(error) +
                                QStringLiteral(" y el archivo : ") + nombre.toUpper() + resto,
                            titulo_error);
    // CANCELAR ends the program; ACEPTAR leaves it running. The return value is whether the caller
    // should go on with the next record.
    if (r == respuesta_mensaje::cancelar)
        fin_del_programa();
    return !terminar_;
}

std::optional<respuesta_mensaje> ejecucion_base::preguntar_por_registro(botones_mensaje botones,
                                                                        const QString& texto) {
    // The answer is read first, but an end requested while the box was open wins over it. CANCELAR
    // also resets the progress display. Both cases give nullopt, and any other answer is handed
    // back.
    const respuesta_mensaje respuesta =
        plataforma::mensaje(estilo_mensaje::critico, botones, texto, titulo_error);
    if (terminar_)
        return std::nullopt;
    if (respuesta == respuesta_mensaje::cancelar) {
        reiniciar_progreso();
        return std::nullopt;
    }
    return respuesta;
}

bool ejecucion_base::pausa_y_avance() {
    // indice_ has already been advanced for the current record, so indice_ - 1 is that record's
    // position in tamanos_. An index out of range pauses for zero and still advances the
    // indicator.
    const int i = indice_ - 1;
    if (!pausa(i >= 0 && i < tamanos_.size() ? tamanos_[i] : 0))
        return false;
    avanzar_indicador();
    return true;
}

void ejecucion_base::fijar_linea(int linea, const QString& texto, bool roja) {
    estado_.lineas[linea] = texto;
    estado_.rojas[linea] = roja;
    emit cambiado();
}

void ejecucion_base::marcar(int linea, const QString& texto) {
    // A null text keeps the line's current text and only turns it red; an empty but non-null text
    // clears it.
    if (!texto.isNull())
        estado_.lineas[linea] = texto;
    estado_.rojas[linea] = true;
    emit cambiado();
}

void ejecucion_base::inicializar_pasos() {
    // A run started within the three seconds of the previous one's clean-up must not be cleaned up midway.
    temporizar_.stop();
    for (int i = 0; i < 9; ++i) {
        estado_.lineas[i] = lineas_iniciales_.value(i);
        estado_.rojas[i] = false;
    }
    // Clears the progress counters so avanzar_indicador starts again from the first record's
    // share.
    indice_ = 0;
    acumulado_ = 0;
    omitido_ = false;
    estado_.terminada = false;
    reiniciar_progreso();
    estado_.boton_ejecutar = false;
    // plataforma::periodo turns the nominal milliseconds into the timer's period.
    time_flecha_.start(plataforma::periodo(1000));
    emit cambiado();
}

void ejecucion_base::finalizar_ejecucion() {
    // During shutdown the Ejecutar button and the delayed clean-up are both skipped.
    if (terminar_)
        return;
    estado_.boton_ejecutar = true;
    // Starts the clean-up three nominal seconds after the run ends; inicializar_pasos stops it if
    // a new run begins first.
    temporizar_.start(plataforma::periodo(3000));
    emit cambiado();
}

void ejecucion_base::limpiar_tras_ejecucion() {
    estado_.boton_ejecutar = true;
    estado_.boton_cancelar = false;
    estado_.ruta_origen.clear();
    estado_.ruta_destino.clear();
    // After a cancelled run the progress is reset and the border turned off; a completed run keeps
    // the bar drawn until the reset below.
    if (cancelar_) {
        reiniciar_progreso();
        estado_.borde = false;
    }
    estado_.terminada = true;
    reiniciar_progreso();
    estado_.flecha = false;
    emit cambiado();
}

void ejecucion_base::reiniciar_progreso() {
    estado_.ruta_origen.clear();
    estado_.ruta_destino.clear();
    estado_.boton_ejecutar = true;
    estado_.boton_cancelar = false;
    estado_.segmentos = 0;
    estado_.borde = false;
    time_flecha_.stop();
    emit cambiado();
}

void ejecucion_base::mostrar_rutas(const QString& origen, const QString& destino) {
    estado_.ruta_origen = origen;
    estado_.ruta_destino = destino;
    emit cambiado();
}

bool ejecucion_base::tamanos_admitidos(const QList<copia_fichero>& registros, const QString& lista) {
    if (tamanos_validos(registros))
        return true;
    mensaje_datos_invalidos(lista);
    fin_del_programa();
    return false;
}

// Fills tamanos_ and porcentaje_ from config.inf. A missing list only shows a message, and invalid
// sizes end the program. In both cases the sizes and shares from before are left in place.
void ejecucion_base::calcular_porcentajes() {
    const auto lineas = leer_lista(base(), lista_config);
    if (!lineas) {
        mensaje_error(QStringLiteral("Falta el archivo config.inf"));
        return;
    }
    const QList<copia_fichero> registros = registros_copia(*lineas);
    if (!tamanos_admitidos(registros, lista_config))
        return;
    cancelar_ = false;
    tamanos_.clear();
    for (const copia_fichero& r : registros)
        tamanos_.append(r.tamano_kb);
    porcentaje_ = porcentajes(tamanos_);
}

void ejecucion_base::avanzar_indicador() {
    // Records past the end of the share list redraw without adding anything.
    if (indice_ >= 1 && indice_ <= porcentaje_.size())
        acumulado_ += porcentaje_[indice_ - 1];
    // The whole part of the running share picks the last lit segment, capped at 49, so at most 50
    // segments are drawn. The count never shrinks. For example, a sum of 12.7 lights at least 13
    // segments.
    const int ultimo = std::min(49, static_cast<int>(std::floor(acumulado_)));
    estado_.segmentos = std::max(estado_.segmentos, ultimo + 1);
    emit cambiado();
}

namespace {
// A folder of system.inf counts only where it really lies on the mapped drive C:, links resolved, and
// never as the drive itself, whatever its spelling.
bool carpeta_sistema_admitida(const QString& carpeta) {
    // Both sides go through ruta_real, so "C:\" spelled any way, or reached through a link, is
    // refused as the drive itself.
    const QString unidad = plataforma::unidad_c();
    return !carpeta.isEmpty() && dentro_de(carpeta, {unidad}, true) &&
           ruta_real(carpeta) != ruta_real(unidad);
}
} // namespace

QStringList ejecucion_base::raices_ficheros() const {
    // The install folder is always the first root, even when it was refused and is empty.
    QStringList raices{carpeta_instalacion_nativa()};
    if (const auto lineas = leer_lista(base(), lista_sistema))
        for (const QString& l : *lineas)
            if (const QString c = carpeta_sistema(l); carpeta_sistema_admitida(c))
                raices.append(c);
    return raices;
}

ejecucion_base::registro_actual ejecucion_base::resolver_registro(const copia_fichero& r) const {
    registro_actual a;
    a.nombre_fichero = r.nombre_fichero;
    a.origen = plataforma::con_separador(base() + separadores_nativos(r.origen));
    // For the cygwin list the destination is a system folder. A record without a destination
    // returns at once, with only the name and the source filled in.
    if (lista_cygwin_) {
        if (r.destino.isEmpty())
            return a;
        a.destino = carpeta_sistema(r.destino);
    } else if (es_relativa_segura(r.destino)) {
        a.destino = plataforma::con_separador(
            (carpeta_instalacion_nativa() + separadores_nativos(r.destino)).trimmed());
    }
    a.faltan = a.nombre_fichero.isEmpty() || (lista_cygwin_ && r.destino.isEmpty());
    // A valid record needs all of these: a name and a destination, a simple file name, a safe
    // relative source, and a target inside one of the roots fixed when the pass began.
    a.valido = !a.nombre_fichero.isEmpty() && !a.destino.isEmpty() &&
               plataforma::es_nombre_simple(r.nombre_fichero) && es_relativa_segura(r.origen) &&
               dentro_de(a.destino + a.nombre_fichero, raices_);
    return a;
}

ejecucion_base::resultado_recorrido ejecucion_base::recorrer_lista(const QString& lista) {
    // Sets the mode resolver_registro reads for every record of this pass.
    lista_cygwin_ = lista == lista_cygwin;
    estado_.boton_cancelar = true;
    estado_.boton_ejecutar = false;
    emit cambiado();
    const auto lineas = leer_lista(base(), lista);
    if (!lineas) {
        mensaje_error(QStringLiteral("Falta el archivo: ") + lista);
        reiniciar_progreso();
        return resultado_recorrido::fallo;
    }
    const QList<copia_fichero> registros = registros_copia(*lineas);
    if (!tamanos_admitidos(registros, lista))
        return resultado_recorrido::fin;
    cancelar_ = false;
    // The roots are computed once per pass, not for each record.
    raices_ = raices_ficheros();
    for (const copia_fichero& registro : registros) {
        if (cancelar_)
            break;
        if (!bombear())
            return resultado_recorrido::fin;
        estado_.borde = true;
        // indice_ counts refused records too, so it stays in step with the positions in tamanos_
        // and porcentaje_.
        ++indice_;
        const registro_actual r = resolver_registro(registro);
        if (!r.valido) {
            const QString resto = programa_ == tipo_programa::instalador
                                      ? QStringLiteral(" y no se copiará. Presione ACEPTAR para continuar o "
                                                       "CANCELAR para abortar la instalación")
                                      : QStringLiteral(" y no se eliminará del disco. Presione ACEPTAR para "
                                                       "continuar o CANCELAR para abortar la desinstalación");
            if (!preguntar_por_registro(botones_mensaje::ok_cancelar,
                                        QStringLiteral("Faltan parámetros para el archivo: ") +
                                            r.nombre_fichero + resto))
                return terminar_ ? resultado_recorrido::fin : resultado_recorrido::fallo;
            // A file the list names without saying where it goes stays uninstalled. A record refused as
            // unsafe is the list's fault and does not count; for the uninstaller neither names anything it
            // tried to delete.
            if (r.faltan && programa_ == tipo_programa::instalador)
                marcar_omitido();
            avanzar_indicador();
            continue;
        }
        if (!tratar_registro(r))
            return terminar_ ? resultado_recorrido::fin : resultado_recorrido::fallo;
        if (terminar_)
            return resultado_recorrido::fin;
    }
    // A cancel during the loop breaks out and yields fallo; a pass that reaches the end of the
    // list yields hecho.
    return cancelar_ ? resultado_recorrido::fallo : resultado_recorrido::hecho;
}

// Each line names a folder, either under the mapped drive C: for system.inf or under the install
// folder for other lists. A single refused folder ends the program. Cancellation returns cancelado
// here, not fallo as in recorrer_lista.
ejecucion_base::resultado_recorrido ejecucion_base::recorrer_carpetas(const QString& lista, bool crear) {
    const auto lineas = leer_lista(base(), lista);
    if (!lineas) {
        mensaje_error(QStringLiteral("Falta el archivo: ") + lista);
        return resultado_recorrido::fallo;
    }
    cancelar_ = false;
    const bool sistema = lista == lista_sistema;
    const QString instalacion = carpeta_instalacion_nativa();
    for (const QString& bruta : *lineas) {
        if (cancelar_)
            return resultado_recorrido::cancelado;
        if (!bombear())
            return resultado_recorrido::fin;
        const QString linea = bruta.trimmed();
        QString carpeta;
        QString raiz;
        if (sistema) {
            carpeta = carpeta_sistema(linea);
            raiz = plataforma::unidad_c();
        } else {
            carpeta = carpeta_de_instalacion(linea, instalacion);
            raiz = instalacion;
        }
        const bool admitida = sistema ? carpeta_sistema_admitida(carpeta)
                                      : !carpeta.isEmpty() && dentro_de(carpeta, {raiz}, true);
        if (!admitida) {
            mensaje_datos_invalidos(lista);
            fin_del_programa();
            return resultado_recorrido::fin;
        }
        if (crear) {
            QString nivel;
            // Levels are created down from the root. The first level that fails is reported with
            // its error, and the run ends.
            if (const int e = crear_niveles(niveles_de(carpeta, raiz), &nivel)) {
                mensaje_niveles(e, nivel);
                fin_del_programa();
                return resultado_recorrido::fin;
            }
        } else {
            // Removal returns nothing, so a folder that cannot be removed does not stop the pass.
            eliminar_niveles(niveles_de(carpeta, raiz));
        }
    }
    return resultado_recorrido::hecho;
}

QList<acceso_directo> ejecucion_base::leer_accesos(bool* abierta) {
    rutinas::fichero_texto f;
    *abierta = rutinas::abrir_fichero(base(), lista_accesos, f, rutinas::modo_lectura);
    QList<acceso_directo> r;
    if (!*abierta)
        return r;
    for (const QString& l : f.lineas())
        r.append(registro_acceso(l));
    f.cerrar();
    return r;
}

void ejecucion_base::ejecutar() {
    // en_curso_ refuses a nested run: an event pumped during a run by bombear that asks to run
    // again returns at once. A program that is ending never starts a run.
    if (en_curso_ || terminar_)
        return;
    en_curso_ = true;
    ejecutar_pasos();
    en_curso_ = false;
}

} // namespace instalacion
