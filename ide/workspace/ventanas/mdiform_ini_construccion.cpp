// The main window's build ("Compilar") and the start of the programmer program.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QTreeWidget>

#include "conductor_construccion.h"
#include "grabar_chip_interno.h"
#include "mdiform_ini.h"
#include "mensajes.h"
#include "procesador.h"

namespace ventanas_ide {

// Runs one project build at a time through a build driver and starts the external chip programmer.
// The in-progress flag turns away a second build and refreshes command states. The driver's status
// text, progress, error log and beep signals are wired to the status label, its timer and the log
// window. After a build, the current folder is reset to the project folder, or to the folder that
// was current before if there is no project.
void MDIform_ini::fijar_construccion_en_curso(bool en_curso) {
    construccion_en_curso = en_curso;
    aplicar_estado_comandos();
}

qint64 MDIform_ini::tamano(const QString& especificaciondearchivo) {
    // A missing file counts as empty: the callers only ask whether something was written yet.
    const QFileInfo info(especificaciondearchivo);
    return info.isFile() ? info.size() : 0;
}

void MDIform_ini::menu_compilar__Click() {
    if (construccion_en_curso)
        return;
    // Set before any work so that command states show the build from its start.
    fijar_construccion_en_curso(true);
    const QString carpeta_anterior = QDir::currentPath();

    // The driver lives on the stack, so Qt drops every connection below when it is destroyed at
    // the end of this method.
    construccion::conductor_construccion obra(proyecto);
    obra.al_empezar = [this] { menu_guardar_arc_Click(); };
    obra.pausa = [this] { return esperar_time_wait_5(); };
    connect(&obra, &construccion::conductor_construccion::estado, this,
            [this](const QString& texto) { mesaje->setText(texto); });
    connect(&obra, &construccion::conductor_construccion::progreso, this, [this](bool en_marcha) {
        if (en_marcha) {
            texto_base = mesaje->text();
            ver_vivo->start();
        } else {
            ver_vivo->stop();
        }
    });
    connect(&obra, &construccion::conductor_construccion::log_errores, this,
            &MDIform_ini::mostrar_log_errores);
    connect(&obra, &construccion::conductor_construccion::log_sin_mensajes, this,
            &MDIform_ini::vaciar_log_errores);
    connect(&obra, &construccion::conductor_construccion::aviso_sonoro, this, [] { QApplication::beep(); });
    obra.ejecutar();

    fijar_construccion_en_curso(false);
    // An empty project path, as when no project is open, falls back to the folder saved at the
    // start.
    QDir::setCurrent(ruta_proyecto.isEmpty() ? carpeta_anterior : ruta_proyecto);
}

void MDIform_ini::mostrar_log_errores(const QString& ruta_log) {
    // A window that already shows the log takes the new one (unless the user edited it), never a second one.
    cargar_en_editor_aviso(ruta_log);
}

void MDIform_ini::vaciar_log_errores(const QString& ruta_log) {
    // What the user typed into the log window stays theirs.
    procesador* abierta = documento_de(ruta_log);
    if (abierta && !abierta->modificado())
        abierta->cargar_texto(QString(), false);
}

void MDIform_ini::lanzar_grabador() {
    // Plain concatenation, so ruta_programa must already end with a separator.
    const QString programa = ruta_programa + QStringLiteral("Zentaro");
    // Started detached, with the program folder as its working folder; failure only shows a
    // message.
    if (!QProcess::startDetached(programa, {}, ruta_programa))
        plataforma::mensaje(plataforma::Estilo::critico, plataforma::Botones::ok,
                            QStringLiteral("No se ha podido iniciar el grabador de chips: ") + programa,
                            QStringLiteral("Atención"));
}

void MDIform_ini::menu_grabador_Click() {
    lanzar_grabador();
}

void MDIform_ini::menu_grabar_c_Click() {
    // aplicar_estado_comandos below sets the item's state again from the command rules once the
    // launch is done.
    menu_grabar_c->setEnabled(false);
    lanzar_grabador();
    aplicar_estado_comandos();
}

void MDIform_ini::grabar_chip_interno() {
    // The programmer routine gets the paths, the S19 file name and the window's status label,
    // timer and tree.
    ventanas_programador::grabar_chip_interno(
        {ruta_programa, ruta_proyecto, proyecto.ajustes().fichero_s19, mesaje, ver_vivo, arbol});
}

} // namespace ventanas_ide
