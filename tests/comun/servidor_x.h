// The desktop a user sees, for the tests that run once under X: an X server of the test's own (Xvfb, on a
// free display) with a window manager (openbox), and the main() of a test that runs on either road.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

namespace prueba {

class servidor_x {
public:
    // Starts Xvfb on a free display and openbox on it, and waits until openbox manages the screen; when
    // something fails on the way, error() says what (and nothing is left running).
    servidor_x();
    // Stops openbox, then Xvfb, and waits until both have ended.
    ~servidor_x();
    servidor_x(const servidor_x&) = delete;
    servidor_x& operator=(const servidor_x&) = delete;

    bool listo() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QString pantalla() const { return pantalla_; } // ":N", for DISPLAY

    // Waits up to `ms` until a window titled `titulo`, of this process or another, is managed by the window
    // manager and mapped. False when none was by then.
    bool esperar_ventana_mapeada(const QString& titulo, int ms) const;

    // Asks the window manager to close the window `ventana` (its X id), as its title bar's close button and
    // Alt+F4 do: _NET_CLOSE_WINDOW to the root window, which openbox turns into WM_DELETE_WINDOW for the
    // program. False when the request could not be sent.
    bool pedir_cierre(quint32 ventana) const;

private:
    void detener();

    QTemporaryDir carpeta_; // the window manager's home, and the servers' logs
    pid_t xvfb_ = -1;
    pid_t openbox_ = -1;
    QString pantalla_;
    QString error_;
};

// The road this run of a test takes. Started with "-xvfb" among its arguments (which this object removes
// before Qt and QtTest read them), the test runs under a servidor_x of its own: the platform (xcb) and
// DISPLAY point at it, for the test and for the programs it starts. Otherwise it runs on the platform its
// environment gives (offscreen in the test command). Made first in main(), it outlives the application.
class camino_prueba {
public:
    camino_prueba(int& argc, char** argv);
    ~camino_prueba();
    camino_prueba(const camino_prueba&) = delete;
    camino_prueba& operator=(const camino_prueba&) = delete;

    // False when the X road was asked for and its server could not start (the message is printed).
    bool listo() const;
};

// The server of the X road of this run, or null on the offscreen road.
servidor_x* servidor_x_en_uso();

} // namespace prueba

// main() of a test that runs on both roads, with the application `Aplicacion` made once the road is set.
#define NORVESSA_MAIN_DOS_CAMINOS(Clase, Aplicacion)                                                         \
    int main(int argc, char* argv[]) {                                                                       \
        prueba::camino_prueba camino(argc, argv);                                                            \
        if (!camino.listo())                                                                                 \
            return 1;                                                                                        \
        Aplicacion aplicacion(argc, argv);                                                                   \
        aplicacion.setAttribute(Qt::AA_Use96Dpi, true);                                                      \
        Clase prueba;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&prueba, argc, argv);                                                            \
    }

// main() of a window test that runs on both roads (registered with XVFB in norvessa_add_test).
#define NORVESSA_MAIN_VENTANAS(Clase) NORVESSA_MAIN_DOS_CAMINOS(Clase, QApplication)

// main() of a test with no display of its own (GUILESS) that starts programs on both roads.
#define NORVESSA_MAIN_SIN_VENTANAS(Clase) NORVESSA_MAIN_DOS_CAMINOS(Clase, QCoreApplication)
