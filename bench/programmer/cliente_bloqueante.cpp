// The benchmark's bare client: frames built and checked here, plain termios, one blocking read after another.
#include "cliente_bloqueante.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace cliente_bloqueante {

namespace {

constexpr char STX = '\x02';
constexpr char ETX = '\x03';

double ahora(clockid_t reloj) {
    timespec t{};
    clock_gettime(reloj, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::string digitos_checksum(const std::string& texto) {
    unsigned suma = 0;
    for (char c : texto)
        suma += static_cast<unsigned char>(c);
    char digitos[3];
    std::snprintf(digitos, sizeof digitos, "%02X", suma & 0xFF);
    return digitos;
}

speed_t velocidad(int baudios) {
    switch (baudios) {
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 115200:
        return B115200;
    default:
        return B57600;
    }
}

bool escribir_todo(int fd, const std::string& datos) {
    size_t hecho = 0;
    while (hecho < datos.size()) {
        const ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hecho += static_cast<size_t>(n);
    }
    return true;
}

// The text of the next frame (code, payload and checksum digits), or "" when the line stays quiet.
std::string leer_trama(int fd) {
    std::string texto;
    bool dentro = false;
    char buf[256];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {}; // VTIME ran out
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == STX) {
                texto.clear();
                dentro = true;
            } else if (buf[i] == ETX && dentro) {
                return texto;
            } else if (dentro) {
                texto += buf[i];
            }
        }
    }
}

} // namespace

resultado intercambiar(const std::string& dispositivo, int baudios,
                       const std::vector<std::string>& comandos) {
    resultado r;
    const double reloj0 = ahora(CLOCK_MONOTONIC);
    const double cpu0 = ahora(CLOCK_THREAD_CPUTIME_ID);
    const int fd = ::open(dispositivo.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        r.fallo = "no se puede abrir " + dispositivo;
        return r;
    }
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, velocidad(baudios));
    ::cfsetospeed(&t, velocidad(baudios));
    // A read returns as soon as anything has arrived; five quiet seconds end it empty.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 50;
    ::tcsetattr(fd, TCSANOW, &t);
    ::tcflush(fd, TCIFLUSH);

    r.correcto = true;
    for (const std::string& comando : comandos) {
        if (!escribir_todo(fd, STX + comando + digitos_checksum(comando) + ETX)) {
            r.correcto = false;
            r.fallo = "no se pudo escribir " + comando.substr(0, 1);
            break;
        }
        const std::string respuesta = leer_trama(fd);
        const bool valida = respuesta.size() >= 3 &&
                            respuesta.substr(respuesta.size() - 2) ==
                                digitos_checksum(respuesta.substr(0, respuesta.size() - 2)) &&
                            respuesta[0] == '0';
        if (!valida) {
            r.correcto = false;
            r.fallo = "respuesta no válida a " + comando.substr(0, 1) + ": " + respuesta;
            break;
        }
    }
    ::close(fd);
    r.segundos = ahora(CLOCK_MONOTONIC) - reloj0;
    r.cpu_segundos = ahora(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    return r;
}

} // namespace cliente_bloqueante
