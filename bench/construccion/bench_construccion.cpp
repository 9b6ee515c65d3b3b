// Prints the IDE's build time of the blank project against running its two tools directly, with the
// build's two-second pause shown apart.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "../../tests/workspace_ventanas/acceso_pruebas_mdiform.h"
#include "ajustes_construccion.h"
#include "mensajero_grabador.h"
#include "nuevo_proyecto.h"
#include "ordenes.h"
#include "unidad_c_prueba.h"

using ventanas_ide::MDIform_ini;

namespace {

constexpr int vueltas = 9;

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool ejecutar(const construccion::OrdenHerramienta& orden) {
    QProcess p;
    construccion::preparar_proceso(p, orden);
    p.start();
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A drive C: without the m68k-elf toolchain: Debian's cross tools run, as on the test machines.
    const prueba::UnidadCPrueba unidad_c;
    QTemporaryDir base;
    QApplication aplicacion(argc, argv);
    QTextStream salida(stdout);
    plataforma::MensajeroGrabador mensajes;

    const QString carpeta_kit = QStringLiteral(NORVESSA_PROGRAM_DIR "/");
    const QString fichero = crear_proyecto_nuevo(carpeta_kit, base.path() + QLatin1Char('/'),
                                                 QStringLiteral("BENCH"), QStringLiteral("bench"));
    if (fichero.isEmpty()) {
        salida << "no se pudo crear el proyecto en blanco desde " << carpeta_kit << "\n";
        return 1;
    }
    const QString carpeta = base.path() + QStringLiteral("/BENCH/");
    const LecturaSettings settings = leer_settings_proy(carpeta);
    const AjustesConstruccion& ajustes = settings.ajustes;
    ListasConstruccion listas;
    listas.files_to_compile = settings.files_to_compile;
    listas.incl_to_compile = leer_lista_rutas(carpeta, TipoLista::includes);

    MDIform_ini w;
    w.show();
    if (!acceso(w).proyecto().abrir(fichero)) {
        salida << "no se pudo abrir el proyecto " << fichero << "\n";
        return 1;
    }
    acceso(w).panel().mostrar_miembros();
    acceso(w).activar_opciones();
    // The pause as it really lasts (its timer and the event loop around it), shown apart from the build.
    std::vector<double> pausas;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        acceso(w).marco().esperar_time_wait_5();
        pausas.push_back(t.nsecsElapsed() / 1e6);
    }
    const double pausa = mediana(pausas);

    // The two tools by hand with the same argument lists, and the IDE's build, taken in turns so that both
    // see the same state of the machine.
    const QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    std::vector<double> directo;
    std::vector<double> ide;
    for (int i = 0; i < vueltas; ++i) {
        QElapsedTimer t;
        t.start();
        if (!ejecutar(construccion::orden_gcc(ajustes, listas, carpeta, entorno)) ||
            !ejecutar(construccion::orden_objcopy(ajustes, carpeta, entorno))) {
            salida << "las herramientas no se pudieron ejecutar\n";
            return 1;
        }
        directo.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        acceso(w).accion(ventanas_ide::marco_principal::entrada::menu_compilar_)->trigger();
        ide.push_back(t.nsecsElapsed() / 1e6);
        if (acceso(w).marco().mensaje() != QStringLiteral("No se encontraron errores") ||
            !mensajes.mostrados.isEmpty()) {
            salida << "la compilación del IDE no terminó bien: " << acceso(w).marco().mensaje() << "\n";
            return 1;
        }
    }

    const double d = mediana(directo);
    const double i = mediana(ide);
    const double sin_pausa = i - pausa;
    salida << "proyecto en blanco, mediana de " << vueltas << " compilaciones\n";
    salida << QStringLiteral("  herramientas directas:   %1 ms\n").arg(d, 8, 'f', 1);
    salida << QStringLiteral("  IDE (Compilar, F5):      %1 ms\n").arg(i, 8, 'f', 1);
    salida << QStringLiteral("  de ellos, pausa fija:    %1 ms (medida)\n").arg(pausa, 8, 'f', 1);
    salida << QStringLiteral("  IDE sin la pausa:        %1 ms\n").arg(sin_pausa, 8, 'f', 1);
    salida << QStringLiteral("  razón IDE/directo (sin pausa): %1  (sobrecoste %2 %, objetivo < 10 %)\n")
                  .arg(sin_pausa / d, 0, 'f', 3)
                  .arg((sin_pausa / d - 1.0) * 100.0, 0, 'f', 1);
    return 0;
}
