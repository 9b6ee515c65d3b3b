// The build of a project: the steps of "Compilar" and how each result is told.
#include "conductor_construccion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "errores.h"
#include "esperas.h"
#include "mensajes.h"
#include "nombres_construccion.h"
#include "ordenes.h"
#include "proyecto.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "texto_sh.h"

namespace construccion {

namespace {

const QString titulo_imposible = QStringLiteral("Atención, imposible compilar");

// How long the output and the log are looked for once the compiler has ended; after it the build says that
// nothing came out rather than wait for ever.
constexpr int espera_resultado_ms = 30000;
// A tool that runs longer than this is taken for hung and stopped.
constexpr int limite_herramienta_ms = 10 * 60 * 1000;
constexpr int limite_parada_ms = 5000;
// Fallback poll of the result while no event wakes the wait.
constexpr int intervalo_sondeo_ms = 100;
constexpr int pausa_ms = 2000;

// The tools always run with the C locale, so that their messages keep the form the log reader knows.
void con_locale_c(orden_herramienta& orden) {
    for (const auto& [nombre, valor] : orden.variables) {
        if (nombre == QStringLiteral("LC_ALL"))
            return;
    }
    orden.variables.prepend({QStringLiteral("LC_ALL"), QStringLiteral("C")});
    orden.entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
}

// Writes the command that is about to run into its batch file, as sh text a user can read and rerun.
bool escribir_bat(const QString& carpeta, const QString& nombre, const orden_herramienta& orden) {
    rutinas::fichero_texto fichero;
    if (!rutinas::abrir_fichero(carpeta, nombre, fichero, rutinas::modo_escritura))
        return false;
    fichero.escribir(QString::fromUtf8(contenido_sh(texto_sh(orden))));
    return fichero.cerrar();
}

// A missing file counts as empty: the callers only ask whether something was written yet.
qint64 tamano(const QString& ruta) {
    const QFileInfo info(ruta);
    return info.isFile() ? info.size() : 0;
}

int probar_apertura(const QString& ruta) {
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly))
        return plataforma::numero_error_fichero(fichero, ruta);
    return 0;
}

// Reads the whole log, as loading it would: a log still held open by the compiler fails here.
int probar_lectura(const QString& ruta) {
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly))
        return plataforma::numero_error_fichero(fichero, ruta);
    fichero.readAll();
    return fichero.error() == QFileDevice::NoError ? 0 : plataforma::error_entrada_salida;
}

} // namespace

conductor_construccion::conductor_construccion(const proyecto_actual& proyecto, QObject* padre)
    : conductor_construccion(proyecto.ruta_proyecto(), proyecto.ajustes(), proyecto.listas(),
                             proyecto.ficheros(), padre) {
    hay_proyecto_ = !proyecto.fichero_proyecto().isEmpty();
}

conductor_construccion::conductor_construccion(const QString& carpeta, const ajustes_construccion& ajustes,
                                               const listas_construccion& listas,
                                               const QStringList& ficheros_proyecto, QObject* padre)
    : QObject(padre), carpeta_(carpeta), ajustes_(ajustes), listas_(listas),
      ficheros_proyecto_(ficheros_proyecto) {}

resultado_construccion conductor_construccion::ejecutar() {
    ruta_log_.clear();
    salidas_borradas_ = false;
    const QString carpeta_anterior = QDir::currentPath();
    const resultado_construccion resultado = construir();
    emit progreso(false);
    informar_log_sin_mensajes();
    QDir::setCurrent(carpeta_anterior);
    emit terminada(resultado);
    return resultado;
}

void conductor_construccion::informar_log_sin_mensajes() {
    // Before the deletion the old log is still on disk, and after a log with messages was reported there is
    // nothing to tell. A log that could not be deleted, or not read, still holds messages: it is not told.
    if (!salidas_borradas_ || !ruta_log_.isEmpty())
        return;
    const QString log = plataforma::buscar_fichero(carpeta_, ajustes_.fichero_errores);
    if (log.isEmpty() || tamano(log) == 0)
        emit log_sin_mensajes(log.isEmpty() ? carpeta_ + ajustes_.fichero_errores : log);
}

bool conductor_construccion::pausa_propia() {
    QTimer temporizador;
    temporizador.setSingleShot(true);
    temporizador.setTimerType(Qt::PreciseTimer); // the pause must not end before its tick
    bool disparado = false;
    connect(&temporizador, &QTimer::timeout, this, [&disparado] {
        disparado = true;
        plataforma::despertar();
    });
    temporizador.start(plataforma::periodo(pausa_ms));
    return plataforma::esperar_hasta([&disparado] { return disparado; }, -1) == plataforma::fin_espera::hecho;
}

bool conductor_construccion::borrar_salidas_previas() {
    const QString log = ajustes_.fichero_errores.toUpper();
    const QStringList nombres = {ajustes_.fichero_s19,
                                 ajustes_.fichero_elf,
                                 salida_objeto,
                                 log,
                                 log + QStringLiteral(".OLD"),
                                 error_19};
    for (const QString& nombre : nombres) {
        // Every spelling of the name goes: a stale "main.s19" beside a new "MAIN.S19" would be the same file
        // on the system the projects come from.
        for (QString ruta = plataforma::buscar_fichero(carpeta_, nombre); !ruta.isEmpty();
             ruta = plataforma::buscar_fichero(carpeta_, nombre)) {
            if (!QFile::remove(ruta) && QFileInfo::exists(ruta)) {
                // An old result left in place would later be taken for the result of this build.
                plataforma::mensaje(
                    plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                    QStringLiteral("No se puede borrar el fichero %1, que quedó de una compilación "
                                   "anterior.\nCompruebe que no esté protegido y vuelva a compilar.")
                        .arg(ruta),
                    titulo_imposible);
                return false;
            }
        }
    }
    return true;
}

bool conductor_construccion::ejecutar_y_esperar(const orden_herramienta& orden) {
    const QString programa =
        orden.herramienta.programa.isEmpty() ? orden.herramienta.nombre : orden.herramienta.programa;
    auto no_se_pudo = [&] {
        plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                            QStringLiteral("Ocurrió un error cuando intentó ejecutar: ") + programa,
                            QStringLiteral("Atención"));
        return false;
    };
    if (orden.herramienta.programa.isEmpty())
        return no_se_pudo();

    QProcess proceso;
    preparar_proceso(proceso, orden);
    connect(&proceso, &QProcess::finished, this, [] { plataforma::despertar(); });
    connect(&proceso, &QProcess::errorOccurred, this, [] { plataforma::despertar(); });
    proceso.start();
    auto terminado = [&] { return proceso.state() == QProcess::NotRunning; };
    const plataforma::fin_espera fin = plataforma::esperar_hasta(terminado, limite_herramienta_ms);
    if (fin != plataforma::fin_espera::hecho) {
        proceso.kill();
        plataforma::esperar_hasta(terminado, limite_parada_ms);
        if (fin == plataforma::fin_espera::tiempo_agotado)
            plataforma::mensaje(plataforma::estilo_mensaje::exclamacion, plataforma::botones_mensaje::ok,
                                QStringLiteral("%1 no terminó en %2 minutos y se ha detenido.")
                                    .arg(programa)
                                    .arg(limite_herramienta_ms / 60000),
                                QStringLiteral("Atención"));
        return false;
    }
    if (proceso.error() == QProcess::FailedToStart)
        return no_se_pudo();
    return true;
}

resultado_construccion conductor_construccion::construir() {
    if (!hay_proyecto_) {
        plataforma::mensaje(plataforma::estilo_mensaje::informacion, plataforma::botones_mensaje::ok,
                            QStringLiteral("Imposible compilar, no hay ningún proyecto activo"),
                            titulo_imposible);
        return resultado_construccion::sin_proyecto;
    }

    emit estado(QStringLiteral("Compilando en ") + carpeta_);
    emit progreso(true);
    if (al_empezar && !al_empezar()) {
        emit estado(QString());
        return resultado_construccion::sin_guardar;
    }

    // Names that are not plain files of the project folder are refused before anything is deleted or run.
    const QString motivo = comprobar_nombres(ajustes_, listas_, carpeta_, ficheros_proyecto_);
    if (!motivo.isEmpty()) {
        plataforma::mensaje(plataforma::estilo_mensaje::exclamacion, plataforma::botones_mensaje::ok, motivo,
                            titulo_imposible);
        return resultado_construccion::nombres_rechazados;
    }
    QDir::setCurrent(carpeta_);
    emit etapa(etapa_construccion::borrado);
    salidas_borradas_ = true;
    if (!borrar_salidas_previas())
        return resultado_construccion::salidas_bloqueadas;

    const QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    orden_herramienta gcc = orden_gcc(ajustes_, listas_, carpeta_, entorno);
    con_locale_c(gcc);
    emit etapa(etapa_construccion::compilacion);
    if (!escribir_bat(carpeta_, rungcc, gcc) || !ejecutar_y_esperar(gcc))
        return resultado_construccion::herramienta_fallida;
    QElapsedTimer desde_fin;
    desde_fin.start();
    if (!(pausa ? pausa() : pausa_propia()))
        return resultado_construccion::interrumpida;

    // The result: the output that the conversion reads, and the compiler's messages.
    emit etapa(etapa_construccion::espera_resultado);
    const QString nombre_salida = construccion::nombre_salida(ajustes_);
    bool salida_lista = false;
    bool log_listo = false;
    bool error_log = false;
    QString ruta_log;
    auto pasada = [&] {
        const QString salida = plataforma::buscar_fichero(carpeta_, nombre_salida);
        if (!salida.isEmpty() && tamano(salida) != 0 && probar_apertura(salida) == 0)
            salida_lista = true;
        ruta_log = plataforma::buscar_fichero(carpeta_, ajustes_.fichero_errores);
        if (!ruta_log.isEmpty() && tamano(ruta_log) != 0) {
            const int r = probar_lectura(ruta_log);
            if (r == 0)
                log_listo = true;
            else if (r != plataforma::error_acceso)
                error_log = true;
        }
        return salida_lista || log_listo || error_log;
    };
    const int queda = std::max(0, plataforma::periodo(espera_resultado_ms) - int(desde_fin.elapsed()));
    const plataforma::fin_espera fin = plataforma::esperar_hasta(pasada, queda, intervalo_sondeo_ms);
    if (fin == plataforma::fin_espera::programa_terminando)
        return resultado_construccion::interrumpida;
    if (error_log) {
        emit estado(QStringLiteral("Error inesperado al cargar el fichero Error en pantalla"));
        return resultado_construccion::error_log;
    }
    if (salida_lista || log_listo)
        emit progreso(false);
    if (salida_lista)
        emit aviso_sonoro();
    if (log_listo) {
        ruta_log_ = ruta_log;
        emit log_errores(ruta_log);
        emit aviso_sonoro();
    }
    resultado_construccion resultado = resultado_construccion::sin_salida;
    if (salida_lista && log_listo) {
        emit estado(QStringLiteral("Se han encontrado warnings"));
        resultado = resultado_construccion::con_avisos;
    } else if (log_listo) {
        emit estado(QStringLiteral("Se han encontrado errores"));
        resultado = resultado_construccion::con_errores;
    } else if (salida_lista) {
        emit estado(QStringLiteral("No se encontraron errores"));
        resultado = resultado_construccion::sin_errores;
    } else {
        emit estado(QStringLiteral("La compilación terminó sin dejar fichero de salida ni mensajes"));
    }

    // The conversion runs whatever the compile gave, as it always has.
    orden_herramienta objcopy = orden_objcopy(ajustes_, carpeta_, entorno);
    con_locale_c(objcopy);
    emit etapa(etapa_construccion::conversion);
    if (!escribir_bat(carpeta_, runobjcopy, objcopy) || !ejecutar_y_esperar(objcopy))
        return resultado_construccion::herramienta_fallida;
    // A good compile must end in an image: without one, its success is not reported.
    if (salida_lista) {
        const QString s19 = plataforma::buscar_fichero(carpeta_, ajustes_.fichero_s19);
        if (s19.isEmpty() || tamano(s19) == 0) {
            emit estado(QStringLiteral("No se ha podido crear el fichero ") + ajustes_.fichero_s19);
            plataforma::mensaje(
                plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                QStringLiteral("No se ha podido crear el fichero %1 a partir de %2.\nLos mensajes "
                               "de la conversión están en %3.")
                    .arg(ajustes_.fichero_s19, nombre_salida, error_19),
                QStringLiteral("Atención"));
            return resultado_construccion::s19_no_creado;
        }
    }
    return resultado;
}

} // namespace construccion
