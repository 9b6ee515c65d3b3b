// Prints the IDE's build time of the blank project against running its two tools directly, with the
// build's two-second pause shown apart. The build runs through the build driver as the main window's
// "Compilar" runs it; the window adds only its status label and dots.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "conductor_construccion.h"
#include "mensajero_grabador.h"
#include "ordenes.h"
#include "proyecto.h"
#include "proyectos_en_blanco.h"

using construccion::conductor_construccion;
using construccion::resultado_construccion;

namespace {

constexpr int vueltas = 9;

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool ejecutar(const construccion::orden_herramienta& orden) {
    QProcess p;
    construccion::preparar_proceso(p, orden);
    p.start();
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit;
}

// One build as the main window's "Compilar" runs it: the build driver on the open project. Without its
// pause the driver looks for the result at once, which the compiler has left by then. The milliseconds it
// took; negative when it did not end without errors.
double construir(const proyecto_actual& proyecto, bool con_pausa) {
    conductor_construccion obra(proyecto);
    if (!con_pausa)
        obra.pausa = [] { return true; };
    QElapsedTimer t;
    t.start();
    const bool bien = obra.ejecutar() == resultado_construccion::sin_errores;
    const double ms = t.nsecsElapsed() / 1e6;
    return bien ? ms : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    prueba::proyectos_en_blanco proyectos;
    QCoreApplication aplicacion(argc, argv);
    QTextStream salida(stdout);
    plataforma::mensajero_grabador mensajes;

    const QString fichero = proyectos.valido() ? proyectos.crear(QStringLiteral("BENCH")) : QString();
    proyecto_actual proyecto(prueba::proyectos_en_blanco::carpeta_kit());
    if (fichero.isEmpty() || !proyecto.abrir(fichero)) {
        salida << "no se pudo crear y abrir el proyecto en blanco desde "
               << prueba::proyectos_en_blanco::carpeta_kit() << "\n";
        return 1;
    }
    const QString carpeta = proyecto.ruta_proyecto();

    // The two tools by hand with the same argument lists, and the build with and without its pause, taken in
    // turns so that all three see the same state of the machine.
    const QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    std::vector<double> directo;
    std::vector<double> sin_pausa;
    std::vector<double> ide;
    for (int i = 0; i < vueltas; ++i) {
        QElapsedTimer t;
        t.start();
        if (!ejecutar(construccion::orden_gcc(proyecto.ajustes(), proyecto.listas(), carpeta, entorno)) ||
            !ejecutar(construccion::orden_objcopy(proyecto.ajustes(), carpeta, entorno))) {
            salida << "las herramientas no se pudieron ejecutar\n";
            return 1;
        }
        directo.push_back(t.nsecsElapsed() / 1e6);

        sin_pausa.push_back(construir(proyecto, false));
        ide.push_back(construir(proyecto, true));
        if (sin_pausa.back() < 0 || ide.back() < 0 || !mensajes.mostrados.isEmpty()) {
            salida << "la compilación del IDE no terminó bien: " << mensajes.textos().join(QLatin1Char('\n'))
                   << "\n";
            return 1;
        }
    }

    const double d = mediana(directo);
    const double i = mediana(ide);
    const double s = mediana(sin_pausa);
    salida << "proyecto en blanco, mediana de " << vueltas << " compilaciones\n";
    salida << QStringLiteral("  herramientas directas:   %1 ms\n").arg(d, 8, 'f', 1);
    salida << QStringLiteral("  IDE (Compilar, F5):      %1 ms\n").arg(i, 8, 'f', 1);
    salida << QStringLiteral("  de ellos, pausa fija:    %1 ms (medida)\n").arg(i - s, 8, 'f', 1);
    salida << QStringLiteral("  IDE sin la pausa:        %1 ms\n").arg(s, 8, 'f', 1);
    salida << QStringLiteral("  razón IDE/directo (sin pausa): %1  (sobrecoste %2 %, objetivo < 10 %)\n")
                  .arg(s / d, 0, 'f', 3)
                  .arg((s / d - 1.0) * 100.0, 0, 'f', 1);
    return 0;
}
