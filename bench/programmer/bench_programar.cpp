// Programs a 32 KB image through the adapter simulator and prints how close it comes to the line's bound
// (paced at 57600 baud) and how many words a second the software moves (unpaced), in Zentaro's four-byte
// words and in the 64-byte raw pages of the IDE's programmer window.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

#include "banco_simulador.h"

namespace {

constexpr int tamano_imagen_bench = 32 * 1024;
constexpr int palabras = tamano_imagen_bench / 4;
// "a" and "g" frames and their two short replies: 5 + 19 + 5 + 5 characters of 10 bits.
constexpr double caracteres_por_palabra = 34;
constexpr int paginas = tamano_imagen_bench / 64;
// The same for a raw page: 5 + 75 + 5 + 5.
constexpr double caracteres_por_pagina = 90;

struct medida {
    bool correcta = false;
    double segundos_total = 0;    // the whole "Programar": session, erase and words
    double segundos_palabras = 0; // from the first "g" frame to the last
    double cpu_segundos = 0;
    QStringList mensajes;
};

double cpu_proceso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

medida programar(const QStringList& argumentos,
                 const programador::configuracion& config = programador::configuracion::zentaro()) {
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
    const double cpu0 = cpu_proceso();
    reloj.start();
    b.operaciones.programar();
    m.segundos_total = double(reloj.nsecsElapsed()) / 1e9;
    m.cpu_segundos = cpu_proceso() - cpu0;
    m.segundos_palabras = double(ultima_g - primera_g) / 1e9;
    m.mensajes = b.mensajes.textos();
    m.correcta = m.mensajes == QStringList{QStringLiteral("¡Ha terminado de grabar!")} &&
                 b.enviados_con('g').size() == tamano_imagen_bench / config.bytes_por_trama();
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool solo_rapido = app.arguments().contains(QStringLiteral("--sin-ritmo"));

    const medida libre = programar({});
    if (!libre.correcta) {
        std::printf("sin ritmo: la grabación falló: %s\n", qPrintable(libre.mensajes.join(" | ")));
        return 1;
    }
    const double por_segundo = (palabras - 1) / libre.segundos_palabras;
    std::printf(
        "sin ritmo: %d palabras en %.3f s (total %.3f s, CPU %.3f s): %.0f palabras/s (objetivo >= 2000)\n",
        palabras, libre.segundos_palabras, libre.segundos_total, libre.cpu_segundos, por_segundo);
    if (solo_rapido)
        return 0;

    const double limite = palabras * caracteres_por_palabra * 10.0 / 57600.0;
    const medida ritmo = programar({QStringLiteral("--baud"), QStringLiteral("57600")});
    if (!ritmo.correcta) {
        std::printf("57600 baudios: la grabación falló: %s\n", qPrintable(ritmo.mensajes.join(" | ")));
        return 1;
    }
    std::printf(
        "57600 baudios: %.2f s (palabras %.2f s), límite de la línea %.2f s: razón %.3f (objetivo <= 1.10), "
        "CPU %.2f s\n",
        ritmo.segundos_total, ritmo.segundos_palabras, limite, ritmo.segundos_total / limite,
        ritmo.cpu_segundos);

    const double limite_paginas = paginas * caracteres_por_pagina * 10.0 / 57600.0;
    const medida ide = programar({QStringLiteral("--baud"), QStringLiteral("57600")},
                                 programador::configuracion::ventana_ide());
    if (!ide.correcta) {
        std::printf("páginas a 57600 baudios: la grabación falló: %s\n",
                    qPrintable(ide.mensajes.join(" | ")));
        return 1;
    }
    std::printf("páginas a 57600 baudios: %.2f s (páginas %.2f s), límite de la línea %.2f s: razón %.3f "
                "(objetivo <= 1.10), CPU %.2f s\n",
                ide.segundos_total, ide.segundos_palabras, limite_paginas,
                ide.segundos_total / limite_paginas, ide.cpu_segundos);
    return 0;
}
