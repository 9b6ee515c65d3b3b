// Waits built on a local event loop: window events keep running, the thread sleeps while nothing happens.
#include "esperas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QList>
#include <QTimer>
#include <cmath>
#include <optional>

namespace plataforma {

namespace {
bool terminando = false;
double factor_periodos = 1.0;
QList<QEventLoop*> bucles_activos;

// Ends every wait when the application is about to quit, whoever asks it to.
void vigilar_salida() {
    static bool conectado = false;
    if (conectado || !QCoreApplication::instance())
        return;
    conectado = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { terminar_esperas(); });
}
} // namespace

fin_espera esperar_hasta(const std::function<bool()>& hecho, int limite_ms, int intervalo_ms) {
    vigilar_salida();
    if (terminando)
        return fin_espera::programa_terminando;
    if (hecho())
        return fin_espera::hecho;
    QDeadlineTimer plazo =
        limite_ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(limite_ms);
    QEventLoop bucle;
    // The timers exist only for the waits that use them: a wait for a reply has neither, and is made often.
    std::optional<QTimer> limite;
    if (!plazo.isForever()) {
        limite.emplace();
        limite->setSingleShot(true);
        limite->setTimerType(Qt::PreciseTimer);
        QObject::connect(&*limite, &QTimer::timeout, &bucle, &QEventLoop::quit);
    }
    std::optional<QTimer> sondeo;
    if (intervalo_ms > 0) {
        sondeo.emplace();
        QObject::connect(&*sondeo, &QTimer::timeout, &bucle, &QEventLoop::quit);
        sondeo->start(intervalo_ms);
    }
    bucles_activos.append(&bucle);
    fin_espera fin = fin_espera::tiempo_agotado;
    while (true) {
        if (terminando) {
            fin = fin_espera::programa_terminando;
            break;
        }
        if (hecho()) {
            fin = fin_espera::hecho;
            break;
        }
        if (plazo.hasExpired())
            break;
        if (limite)
            limite->start(static_cast<int>(std::max<qint64>(0, plazo.remainingTime())));
        // After the application was told to quit, every new loop returns -1 at once: the program is ending.
        if (bucle.exec(QEventLoop::AllEvents) == -1) {
            terminar_esperas();
            fin = fin_espera::programa_terminando;
            break;
        }
    }
    bucles_activos.removeOne(&bucle);
    return fin;
}

bool esperar_ms(int ms) {
    return esperar_hasta([] { return false; }, ms) != fin_espera::programa_terminando;
}

void despertar() {
    for (QEventLoop* b : bucles_activos)
        b->quit();
}

void terminar_esperas() {
    terminando = true;
    despertar();
}

bool programa_terminando() {
    return terminando;
}

void reiniciar_esperas_para_pruebas() {
    terminando = false;
}

int periodo(int ms) {
    return std::max(1, static_cast<int>(std::lround(ms * factor_periodos)));
}

void fijar_factor_periodos_para_pruebas(double factor) {
    factor_periodos = factor;
}

double factor_periodos_para_pruebas() {
    return factor_periodos;
}

} // namespace plataforma
