// Test helper that runs the adapter simulator as a separate program, as a real adapter would stand apart.
#include "proceso_simulador.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

// EZPORT_SIM, when set and not empty, wins over the program in the build's program directory.
QString proceso_simulador::programa() {
    const QString desde_entorno = qEnvironmentVariable("EZPORT_SIM");
    if (!desde_entorno.isEmpty())
        return desde_entorno;
    return QStringLiteral(NORVESSA_PROGRAM_DIR "/ezport_sim");
}

// Waits up to 5 s for the start, then checks every 5 ms, for up to 10 s, for the link. It stops
// early when the simulator exits, for example after a bad option.
bool proceso_simulador::iniciar(const QString& ruta_enlace, const QStringList& argumentos) {
    enlace = ruta_enlace;
    proceso.setProcessChannelMode(leer_errores ? QProcess::SeparateChannels
                                               : QProcess::ForwardedErrorChannel);
    proceso.start(programa(), QStringList{QStringLiteral("--link"), enlace} + argumentos);
    if (!proceso.waitForStarted(5000))
        return false;
    const QDeadlineTimer plazo(10000);
    while (!plazo.hasExpired()) {
        if (QFileInfo::exists(enlace))
            return true;
        if (proceso.state() != QProcess::Running)
            return false;
        QThread::msleep(5);
    }
    return false;
}

void proceso_simulador::detener() {
    if (proceso.state() == QProcess::NotRunning)
        return;
    // servir handles SIGTERM by removing its link and saving the flash. A forced kill comes only
    // after 5 s without an exit.
    proceso.terminate();
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        proceso.waitForFinished(2000);
    }
}
