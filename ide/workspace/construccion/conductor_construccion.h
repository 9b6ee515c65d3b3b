// The build of a project ("Compilar"): compiler, result, conversion to S-records, without any window.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "ajustes_construccion.h"

class proyecto_actual;

namespace construccion {

struct orden_herramienta;

// How a build ended. The first six stop before the conversion runs.
enum class resultado_construccion {
    sin_proyecto,        // no project is open: nothing ran
    sin_guardar,         // the active document was not saved (a failed write, a cancelled Save As)
    nombres_rechazados,  // a name of the settings or lists is not a plain file of the project folder
    salidas_bloqueadas,  // an output of an earlier build could not be deleted
    herramienta_fallida, // a tool could not be started or was stopped as hung
    interrumpida,        // the program is ending
    error_log,           // the compiler's log could not be read
    sin_errores,         // an output and no messages
    con_avisos,          // an output and messages (warnings)
    con_errores,         // messages and no output
    sin_salida,          // neither output nor messages came out in time
    s19_no_creado,       // the compile gave an output but the conversion wrote no image
};

// The stages a build goes through, in order, as they start.
enum class etapa_construccion { borrado, compilacion, espera_resultado, conversion };

// One build of one project folder. Construct it, connect what to show, call ejecutar(): it waits for the
// tools while events run and returns how the build ended. Refusals and failures are told through the
// platform's message boxes, as the main window's build always told them.
//
//     construccion::conductor_construccion obra(proyecto);
//     connect(&obra, &conductor_construccion::estado, etiqueta, &QLabel::setText);
//     if (obra.ejecutar() == construccion::resultado_construccion::sin_errores) ...
class conductor_construccion : public QObject {
    Q_OBJECT

public:
    // The open project: its folder, settings and lists as they are now. A project that is not open (no
    // project file) builds nothing and says so.
    explicit conductor_construccion(const proyecto_actual& proyecto, QObject* padre = nullptr);
    // A project folder (ending in a separator) with its settings and lists. `ficheros_proyecto` are the
    // files the build must never delete as old outputs (proyecto_actual::ficheros()); the sources of the
    // lists and the linker script always count.
    conductor_construccion(const QString& carpeta, const ajustes_construccion& ajustes,
                           const listas_construccion& listas, const QStringList& ficheros_proyecto = {},
                           QObject* padre = nullptr);

    // Runs after the build has announced itself and before any name is checked: the main window saves the
    // active document here. False stops the build there, with the status text cleared: the save has told
    // why, and a build of the text on disk would not be a build of the text the user sees.
    std::function<bool()> al_empezar;
    // The pause between the compiler's end and the look for its result; false when the program is ending.
    // By default two seconds on a timer of the build's own.
    std::function<bool()> pausa;

    resultado_construccion ejecutar();

    const QString& carpeta() const { return carpeta_; }
    // The compiler's log as found once the compiler ended; empty when it left none.
    const QString& ruta_log() const { return ruta_log_; }

signals:
    // The text for the information bar.
    void estado(const QString& texto);
    // The progress dots after the status text run (true) or stop (false).
    void progreso(bool en_marcha);
    void etapa(construccion::etapa_construccion etapa);
    // The compiler's messages are in this log: the main window shows it.
    void log_errores(const QString& ruta_log);
    // The build ended with no messages in its log (`ruta_log`, which may not exist) after it deleted the log
    // of the build before: a window that shows that log must not keep its old messages.
    void log_sin_mensajes(const QString& ruta_log);
    // A result worth a beep arrived (an output, or a log).
    void aviso_sonoro();
    void terminada(construccion::resultado_construccion resultado);

private:
    resultado_construccion construir();
    bool borrar_salidas_previas();
    bool ejecutar_y_esperar(const orden_herramienta& orden);
    bool pausa_propia();
    void informar_log_sin_mensajes();

    bool hay_proyecto_ = true;
    QString carpeta_;
    ajustes_construccion ajustes_;
    listas_construccion listas_;
    QStringList ficheros_proyecto_;
    QString ruta_log_;
    bool salidas_borradas_ = false; // the deletion of the earlier outputs has begun
};

} // namespace construccion
