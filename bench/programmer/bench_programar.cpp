// Programs a 32 KB image through the adapter simulator and prints how close it comes to the line's bound
// (paced at 57600 baud) and how many words a second the software moves (unpaced), in Zentaro's four-byte
// words and in the 64-byte raw pages of the IDE's programmer window. Beside each paced run, and at the same
// time so that both meet the same load of the machine, the floor: the same exchange through a simulator of
// its own, sent by a bare blocking client with no Qt.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "banco_simulador.h"
#include "cliente_bloqueante.h"

namespace {

constexpr int tamano_imagen_bench = 32 * 1024;
constexpr int baudios = 57600;
// The characters on the line for one unit of the image: the "a" and "g" frames and their two short replies.
constexpr double caracteres_por_palabra = 5 + 19 + 5 + 5;
constexpr double caracteres_por_pagina = 5 + 75 + 5 + 5;

const QStringList con_ritmo{QStringLiteral("--baud"), QString::number(baudios)};

struct medida {
    bool correcta = false;
    double segundos_total = 0;    // the whole "Programar": session, erase and words
    double segundos_palabras = 0; // from the first "g" frame to the last
    double cpu_segundos = 0;
    QStringList mensajes;
    QList<QByteArray> comandos; // every command sent, in order
};

// The programmer runs on the main thread, the floor's client on a thread of its own.
double cpu_hilo() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// "Programar" on the image; `al_empezar` runs just before it starts.
medida programar(const QStringList& argumentos, const programador::configuracion& config,
                 const std::function<void()>& al_empezar = {}) {
    medida m;
    banco_simulador b(config);
    if (!b.iniciar(argumentos)) {
        m.mensajes << QStringLiteral("no se pudo iniciar el simulador");
        return m;
    }
    if (!b.cargar(imagen_srec_cat(b.carpeta.path(), datos_prueba(tamano_imagen_bench)))) {
        m.mensajes << QStringLiteral("no se pudo cargar la imagen");
        return m;
    }
    QElapsedTimer reloj;
    qint64 primera_g = -1, ultima_g = -1;
    QObject::connect(&b.enlace, &programador::enlace_ezport::trama_enviada, [&](const QByteArray& trama) {
        if (trama.size() > 1 && trama.at(1) == 'g') {
            ultima_g = reloj.nsecsElapsed();
            if (primera_g < 0)
                primera_g = ultima_g;
        }
    });
    if (al_empezar)
        al_empezar();
    const double cpu0 = cpu_hilo();
    reloj.start();
    b.operaciones.programar();
    m.segundos_total = double(reloj.nsecsElapsed()) / 1e9;
    m.cpu_segundos = cpu_hilo() - cpu0;
    m.segundos_palabras = double(ultima_g - primera_g) / 1e9;
    m.mensajes = b.mensajes.textos();
    m.comandos = b.enviados;
    m.correcta = m.mensajes == QStringList{QStringLiteral("¡Ha terminado de grabar!")} &&
                 b.enviados_con('g').size() == tamano_imagen_bench / config.bytes_por_trama();
    return m;
}

std::vector<std::string> textos(const QList<QByteArray>& comandos) {
    std::vector<std::string> r;
    for (const QByteArray& c : comandos)
        r.emplace_back(c.constData(), static_cast<size_t>(c.size()));
    return r;
}

// The unpaced floor: `comandos` sent by the bare client to a simulator started as the programmer's was.
cliente_bloqueante::resultado suelo_sin_ritmo(const QList<QByteArray>& comandos,
                                              const programador::configuracion& config) {
    banco_simulador b(config);
    if (!b.iniciar()) {
        cliente_bloqueante::resultado r;
        r.fallo = "no se pudo iniciar el simulador";
        return r;
    }
    return cliente_bloqueante::intercambiar(b.simulador.enlace.toStdString(), baudios, textos(comandos));
}

// One paced run and its floor, side by side. False when either failed.
bool comparar(const char* nombre, const programador::configuracion& config, double caracteres_por_unidad) {
    const int unidades = tamano_imagen_bench / config.bytes_por_trama();
    const double limite = unidades * caracteres_por_unidad * 10.0 / baudios;
    // The exchange the programmer makes, taken from an unpaced run of the same image.
    const medida muestra = programar({}, config);
    if (!muestra.correcta) {
        std::printf("%s sin ritmo: la grabación falló: %s\n", nombre,
                    qPrintable(muestra.mensajes.join(" | ")));
        return false;
    }
    banco_simulador banco_suelo(config);
    if (!banco_suelo.iniciar(con_ritmo)) {
        std::printf("%s: no se pudo iniciar el simulador del suelo\n", nombre);
        return false;
    }
    const std::string dispositivo = banco_suelo.simulador.enlace.toStdString();
    const std::vector<std::string> comandos = textos(muestra.comandos);
    cliente_bloqueante::resultado base;
    std::thread cliente;
    const medida m = programar(con_ritmo, config, [&] {
        cliente =
            std::thread([&] { base = cliente_bloqueante::intercambiar(dispositivo, baudios, comandos); });
    });
    if (cliente.joinable())
        cliente.join();
    if (!base.correcto) {
        std::printf("%s: el cliente desnudo falló: %s\n", nombre, base.fallo.c_str());
        return false;
    }
    if (!m.correcta) {
        std::printf("%s a %d baudios: la grabación falló: %s\n", nombre, baudios,
                    qPrintable(m.mensajes.join(" | ")));
        return false;
    }
    if (m.comandos != muestra.comandos)
        std::printf("%s: aviso: el intercambio a ritmo no es el de la muestra\n", nombre);
    std::printf(
        "%s a %d baudios (%d comandos): límite de la línea %.2f s, suelo %.2f s (razón %.3f, CPU %.1f "
        "µs/unidad), programador %.2f s (razón %.3f, objetivo <= 1.10; CPU %.1f µs/unidad)\n"
        "    programador/suelo %.4f (objetivo <= 1.02)\n",
        nombre, baudios, int(muestra.comandos.size()), limite, base.segundos, base.segundos / limite,
        base.cpu_segundos / unidades * 1e6, m.segundos_total, m.segundos_total / limite,
        m.cpu_segundos / unidades * 1e6, m.segundos_total / base.segundos);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool solo_rapido = app.arguments().contains(QStringLiteral("--sin-ritmo"));
    const programador::configuracion zentaro = programador::configuracion::zentaro();

    const int palabras = tamano_imagen_bench / 4;
    const medida libre = programar({}, zentaro);
    if (!libre.correcta) {
        std::printf("sin ritmo: la grabación falló: %s\n", qPrintable(libre.mensajes.join(" | ")));
        return 1;
    }
    const cliente_bloqueante::resultado base = suelo_sin_ritmo(libre.comandos, zentaro);
    if (!base.correcto) {
        std::printf("sin ritmo: el cliente desnudo falló: %s\n", base.fallo.c_str());
        return 1;
    }
    std::printf(
        "sin ritmo: %d palabras en %.3f s (total %.3f s, CPU %.3f s, %.1f µs/palabra): %.0f palabras/s "
        "(objetivo >= 2000)\n"
        "    suelo sin ritmo: total %.3f s (%.1f µs/palabra), CPU %.1f µs/palabra\n",
        palabras, libre.segundos_palabras, libre.segundos_total, libre.cpu_segundos,
        libre.cpu_segundos / palabras * 1e6, (palabras - 1) / libre.segundos_palabras, base.segundos,
        base.segundos / palabras * 1e6, base.cpu_segundos / palabras * 1e6);
    if (solo_rapido)
        return 0;

    if (!comparar("palabras", zentaro, caracteres_por_palabra))
        return 1;
    if (!comparar("páginas", programador::configuracion::ventana_ide(), caracteres_por_pagina))
        return 1;
    return 0;
}
