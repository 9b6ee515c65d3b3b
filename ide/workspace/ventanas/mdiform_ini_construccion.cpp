// The main window's build ("Compilar") and the start of the programmer program.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "errores.h"
#include "esperas.h"
#include "mdiform_ini.h"
#include "mensajes.h"
#include "nombres_construccion.h"
#include "ordenes.h"
#include "procesador.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "texto_sh.h"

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

// What one build works on, taken when it starts.
struct Obra {
    QString carpeta;
    AjustesConstruccion ajustes;
    ListasConstruccion listas;
};

// The tools always run with the C locale, so that their messages keep the form the log reader knows.
void con_locale_c(construccion::OrdenHerramienta& orden) {
    for (const auto& [nombre, valor] : orden.variables) {
        if (nombre == QStringLiteral("LC_ALL"))
            return;
    }
    orden.variables.prepend({QStringLiteral("LC_ALL"), QStringLiteral("C")});
    orden.entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
}

// Writes the command that is about to run into its batch file, as sh text a user can read and rerun.
bool escribir_bat(const QString& carpeta, const QString& nombre,
                  const construccion::OrdenHerramienta& orden) {
    rutinas::FicheroTexto fichero;
    if (!rutinas::abrir_fichero(carpeta, nombre, fichero, rutinas::modo_escritura))
        return false;
    fichero.escribir(QString::fromUtf8(construccion::contenido_sh(construccion::texto_sh(orden))));
    return fichero.cerrar();
}

} // namespace

void MDIform_ini::fijar_construccion_en_curso(bool en_curso) {
    construccion_en_curso = en_curso;
    aplicar_estado_comandos();
}

qint64 MDIform_ini::tamano(const QString& especificaciondearchivo) {
    // A missing file counts as empty: the callers only ask whether something was written yet.
    const QFileInfo info(especificaciondearchivo);
    return info.isFile() ? info.size() : 0;
}

qint16 MDIform_ini::probar_apertura(const QString& ruta) {
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly))
        return static_cast<qint16>(plataforma::numero_error_fichero(fichero, ruta));
    fichero.close();
    return 0;
}

qint16 MDIform_ini::cargar_log_errores(const QString& ruta_log) {
    QFile fichero(ruta_log);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly))
        return static_cast<qint16>(plataforma::numero_error_fichero(fichero, ruta_log));
    fichero.readAll();
    const bool leido = fichero.error() == QFileDevice::NoError;
    fichero.close();
    return leido ? 0 : static_cast<qint16>(plataforma::error_entrada_salida);
}

bool MDIform_ini::borrar_salidas_previas(const QString& carpeta, const AjustesConstruccion& ajustes_obra) {
    const QString log = ajustes_obra.fichero_errores.toUpper();
    const QStringList nombres = {ajustes_obra.fichero_s19,     ajustes_obra.fichero_elf,
                                 construccion::salida_objeto,  log,
                                 log + QStringLiteral(".OLD"), construccion::error_19};
    for (const QString& nombre : nombres) {
        // Every spelling of the name goes: a stale "main.s19" beside a new "MAIN.S19" would be the same file
        // on the system the projects come from.
        for (QString ruta = plataforma::buscar_fichero(carpeta, nombre); !ruta.isEmpty();
             ruta = plataforma::buscar_fichero(carpeta, nombre)) {
            if (!QFile::remove(ruta) && QFileInfo::exists(ruta)) {
                // An old result left in place would later be taken for the result of this build.
                plataforma::mensaje(
                    plataforma::Estilo::critico, plataforma::Botones::ok,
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

bool MDIform_ini::ejecutar_y_esperar(const construccion::OrdenHerramienta& orden) {
    const QString programa =
        orden.herramienta.programa.isEmpty() ? orden.herramienta.nombre : orden.herramienta.programa;
    auto no_se_pudo = [&] {
        plataforma::mensaje(plataforma::Estilo::critico, plataforma::Botones::ok,
                            QStringLiteral("Ocurrió un error cuando intentó ejecutar: ") + programa,
                            QStringLiteral("Atención"));
        return false;
    };
    if (orden.herramienta.programa.isEmpty())
        return no_se_pudo();

    QProcess proceso;
    construccion::preparar_proceso(proceso, orden);
    connect(&proceso, &QProcess::finished, this, [] { plataforma::despertar(); });
    connect(&proceso, &QProcess::errorOccurred, this, [] { plataforma::despertar(); });
    proceso.start();
    auto terminado = [&] { return proceso.state() == QProcess::NotRunning; };
    const plataforma::FinEspera fin = plataforma::esperar_hasta(terminado, limite_herramienta_ms);
    if (fin != plataforma::FinEspera::hecho) {
        proceso.kill();
        plataforma::esperar_hasta(terminado, limite_parada_ms);
        if (fin == plataforma::FinEspera::tiempo_agotado)
            plataforma::mensaje(plataforma::Estilo::exclamacion, plataforma::Botones::ok,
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

void MDIform_ini::menu_compilar__Click() {
    if (construccion_en_curso)
        return;
    fijar_construccion_en_curso(true);
    const QString carpeta_anterior = QDir::currentPath();
    auto pasos_finales = [&] {
        fijar_construccion_en_curso(false);
        ver_vivo->stop();
        QDir::setCurrent(ruta_proyecto.isEmpty() ? carpeta_anterior : ruta_proyecto);
    };

    if (fichero_proyecto.isEmpty()) {
        plataforma::mensaje(plataforma::Estilo::informacion, plataforma::Botones::ok,
                            QStringLiteral("Imposible compilar, no hay ningún proyecto activo"),
                            titulo_imposible);
        pasos_finales();
        return;
    }

    const Obra obra{ruta_proyecto, proyecto.ajustes, proyecto.listas};
    mesaje->setText(QStringLiteral("Compilando en ") + obra.carpeta);
    texto_base = mesaje->text();
    ver_vivo->start();

    menu_guardar_arc_Click();

    // Names that are not plain files of the project folder are refused before anything is deleted or run.
    const QString motivo =
        construccion::comprobar_nombres(obra.ajustes, obra.listas, obra.carpeta, proyecto.ficheros());
    if (!motivo.isEmpty()) {
        plataforma::mensaje(plataforma::Estilo::exclamacion, plataforma::Botones::ok, motivo,
                            titulo_imposible);
        pasos_finales();
        return;
    }
    QDir::setCurrent(obra.carpeta);
    if (!borrar_salidas_previas(obra.carpeta, obra.ajustes)) {
        pasos_finales();
        return;
    }

    const QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    construccion::OrdenHerramienta gcc =
        construccion::orden_gcc(obra.ajustes, obra.listas, obra.carpeta, entorno);
    con_locale_c(gcc);
    if (!escribir_bat(obra.carpeta, construccion::rungcc, gcc) || !ejecutar_y_esperar(gcc)) {
        pasos_finales();
        return;
    }
    QElapsedTimer desde_fin;
    desde_fin.start();
    if (!esperar_time_wait_5()) {
        pasos_finales();
        return;
    }

    // The result: the output that the conversion reads, and the compiler's messages.
    const QString nombre_salida = construccion::nombre_salida(obra.ajustes);
    bool salida_lista = false;
    bool log_listo = false;
    bool error_log = false;
    QString ruta_log;
    auto pasada = [&] {
        const QString salida = plataforma::buscar_fichero(obra.carpeta, nombre_salida);
        if (!salida.isEmpty() && tamano(salida) != 0 && probar_apertura(salida) == 0)
            salida_lista = true;
        ruta_log = plataforma::buscar_fichero(obra.carpeta, obra.ajustes.fichero_errores);
        if (!ruta_log.isEmpty() && tamano(ruta_log) != 0) {
            const qint16 r = cargar_log_errores(ruta_log);
            if (r == 0)
                log_listo = true;
            else if (r != plataforma::error_acceso)
                error_log = true;
        }
        return salida_lista || log_listo || error_log;
    };
    const int queda = std::max(0, plataforma::periodo(espera_resultado_ms) - int(desde_fin.elapsed()));
    const plataforma::FinEspera fin = plataforma::esperar_hasta(pasada, queda, intervalo_sondeo_ms);
    if (fin == plataforma::FinEspera::programa_terminando) {
        pasos_finales();
        return;
    }
    if (error_log) {
        mesaje->setText(QStringLiteral("Error inesperado al cargar el fichero Error en pantalla"));
        pasos_finales();
        return;
    }
    if (salida_lista || log_listo)
        ver_vivo->stop();
    if (salida_lista)
        QApplication::beep();
    if (log_listo) {
        mostrar_log_errores(ruta_log);
        QApplication::beep();
    }
    if (salida_lista && log_listo)
        mesaje->setText(QStringLiteral("Se han encontrado warnings"));
    else if (log_listo)
        mesaje->setText(QStringLiteral("Se han encontrado errores"));
    else if (salida_lista)
        mesaje->setText(QStringLiteral("No se encontraron errores"));
    else
        mesaje->setText(QStringLiteral("La compilación terminó sin dejar fichero de salida ni mensajes"));

    // The conversion runs whatever the compile gave, as it always has.
    construccion::OrdenHerramienta objcopy = construccion::orden_objcopy(obra.ajustes, obra.carpeta, entorno);
    con_locale_c(objcopy);
    if (!escribir_bat(obra.carpeta, construccion::runobjcopy, objcopy) || !ejecutar_y_esperar(objcopy)) {
        pasos_finales();
        return;
    }
    // A good compile must end in an image: without one, its success is not reported.
    if (salida_lista) {
        const QString s19 = plataforma::buscar_fichero(obra.carpeta, obra.ajustes.fichero_s19);
        if (s19.isEmpty() || tamano(s19) == 0) {
            mesaje->setText(QStringLiteral("No se ha podido crear el fichero ") + obra.ajustes.fichero_s19);
            plataforma::mensaje(
                plataforma::Estilo::critico, plataforma::Botones::ok,
                QStringLiteral("No se ha podido crear el fichero %1 a partir de %2.\nLos mensajes "
                               "de la conversión están en %3.")
                    .arg(obra.ajustes.fichero_s19, nombre_salida, construccion::error_19),
                QStringLiteral("Atención"));
        }
    }
    pasos_finales();
}

void MDIform_ini::mostrar_log_errores(const QString& ruta_log) {
    // A window that already shows the log takes the new one (unless the user edited it), never a second one.
    cargar_en_editor_aviso(ruta_log);
}

void MDIform_ini::lanzar_grabador() {
    const QString programa = ruta_programa + QStringLiteral("Zentaro");
    if (!QProcess::startDetached(programa, {}, ruta_programa))
        plataforma::mensaje(plataforma::Estilo::critico, plataforma::Botones::ok,
                            QStringLiteral("No se ha podido iniciar el grabador de chips: ") + programa,
                            QStringLiteral("Atención"));
}

void MDIform_ini::menu_grabador_Click() {
    lanzar_grabador();
}

void MDIform_ini::menu_grabar_c_Click() {
    menu_grabar_c->setEnabled(false);
    lanzar_grabador();
    aplicar_estado_comandos();
}

void MDIform_ini::grabar_chip_interno() {}
