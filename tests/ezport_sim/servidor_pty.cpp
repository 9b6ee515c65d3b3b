// Pseudo-terminal driver of the simulator: raw mode, link, pacing, reply faults, flash file.
#include "servidor_pty.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "escritura.h"

namespace ezport_sim {

namespace {

using reloj = std::chrono::steady_clock;

volatile std::sig_atomic_t parar = 0;

void al_recibir_senal(int) {
    parar = 1;
}

void escribir_todo(int fd, const char* datos, qsizetype n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, datos, static_cast<size_t>(n));
        if (w > 0) {
            datos += w;
            n -= w;
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && errno == EAGAIN) {
            // Nobody reads the port: give it a second, then drop the rest rather than hang.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) > 0)
                continue;
        }
        return;
    }
}

// The flash file through the kit's checked write: a write that fails leaves the file as it was and is told on
// standard error.
bool guardar_flash(const QString& ruta, const QByteArray& flash) {
    const int error = plataforma::escribir_fichero_entero(ruta, flash);
    if (error != 0)
        std::fprintf(stderr, "ezport_sim: no se puede guardar la flash en %s (error %d)\n", qPrintable(ruta),
                     error);
    return error == 0;
}

// Replaces the link at `ruta`, never a file that is not a link.
bool enlazar(const char* esclavo, const QString& ruta) {
    const QByteArray destino = QFile::encodeName(ruta);
    struct stat st;
    if (::lstat(destino.constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        std::fprintf(stderr, "ezport_sim: %s existe y no es un enlace\n", destino.constData());
        return false;
    }
    const QByteArray temporal = destino + ".tmp";
    ::unlink(temporal.constData());
    if (::symlink(esclavo, temporal.constData()) != 0 ||
        ::rename(temporal.constData(), destino.constData()) != 0) {
        std::perror("ezport_sim: enlace");
        return false;
    }
    return true;
}

// A paced line must not run slow: a plain sleep wakes a little late every time (about 0.1 ms here), which
// at four exchanges per programmed word adds up to several percent. Sleep to just before the deadline, then
// yield until it.
void esperar_hasta_exacto(reloj::time_point fin) {
    constexpr auto margen = std::chrono::microseconds(200);
    if (fin - reloj::now() > margen)
        std::this_thread::sleep_until(fin - margen);
    while (reloj::now() < fin)
        std::this_thread::yield();
}

} // namespace

int servir(adaptador_simulado& adaptador, const opciones_linea& o) {
    int maestro = -1;
    int esclavo = -1;
    char nombre[256] = {};
    if (::openpty(&maestro, &esclavo, nombre, nullptr, nullptr) != 0) {
        std::perror("ezport_sim: openpty");
        return 1;
    }
    // A fresh slave is in cooked mode: ETX would raise a signal and XON/XOFF bytes vanish.
    termios t;
    ::tcgetattr(esclavo, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(esclavo, TCSANOW, &t);
    ::fcntl(maestro, F_SETFL, ::fcntl(maestro, F_GETFL) | O_NONBLOCK);
    if (!enlazar(nombre, o.enlace))
        return 2;
    struct sigaction sa = {};
    sa.sa_handler = al_recibir_senal;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
    // A file-size limit makes the flash file's write fail, rather than end the simulator.
    ::signal(SIGXFSZ, SIG_IGN);
    std::fprintf(stderr, "ezport_sim: %s -> %s\n", qPrintable(o.enlace), nombre);
    ::prctl(PR_SET_TIMERSLACK, 1UL); // the pacing needs wake-ups on time

    const auto byte =
        o.baudios > 0 ? std::chrono::nanoseconds(10'000'000'000LL / o.baudios) : std::chrono::nanoseconds(0);
    reloj::time_point linea_libre = reloj::now();
    const auto ocupar_linea = [&](qsizetype caracteres) {
        if (o.baudios <= 0)
            return;
        linea_libre = std::max(reloj::now(), linea_libre) + byte * caracteres;
        esperar_hasta_exacto(linea_libre);
    };

    static const char ruido[] = {'\x15', '~', '\xFF'};
    char buf[4096];
    while (!parar) {
        pollfd p{maestro, POLLIN, 0};
        const int listo = ::poll(&p, 1, o.ruido ? 10 : 100);
        if (o.ruido) {
            // Noise never holds STX or ETX, so it never ends or starts a frame of its own.
            ocupar_linea(sizeof ruido);
            escribir_todo(maestro, ruido, sizeof ruido);
        }
        if (listo <= 0 || !(p.revents & POLLIN))
            continue;
        const ssize_t n = ::read(maestro, buf, sizeof buf);
        if (n <= 0)
            continue;
        ocupar_linea(n);
        const QList<QByteArray> respuestas = adaptador.recibir(QByteArrayView(buf, n));
        if (!o.fichero_flash.isEmpty() && adaptador.tomar_flash_cambiada())
            guardar_flash(o.fichero_flash, adaptador.flash);
        for (qsizetype i = 0; i < respuestas.size(); ++i) {
            const QByteArray& r = respuestas.at(i);
            if (const int tarde = o.tarde_ms.value(adaptador.numeros_respuestas.value(i)); tarde > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(tarde));
            if (o.retardo_ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(o.retardo_ms));
            if (o.basura)
                escribir_todo(maestro, ruido, sizeof ruido);
            ocupar_linea(r.size());
            if (o.partir) {
                const qsizetype mitad = r.size() / 2;
                escribir_todo(maestro, r.constData(), mitad);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                escribir_todo(maestro, r.constData() + mitad, r.size() - mitad);
            } else {
                escribir_todo(maestro, r.constData(), r.size());
            }
        }
    }
    // Remove the link only while it still leads to this simulator's terminal.
    char leido[256] = {};
    const QByteArray enlace = QFile::encodeName(o.enlace);
    if (::readlink(enlace.constData(), leido, sizeof leido - 1) > 0 && qstrcmp(leido, nombre) == 0)
        ::unlink(enlace.constData());
    const bool guardada = o.fichero_flash.isEmpty() || guardar_flash(o.fichero_flash, adaptador.flash);
    ::close(esclavo);
    ::close(maestro);
    return guardada ? 0 : 3;
}

} // namespace ezport_sim
