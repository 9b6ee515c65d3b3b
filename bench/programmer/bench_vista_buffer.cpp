// Opens the output view over a full 256 KB image and prints how long it takes until the window is shown
// with its first lines (goal: under 50 ms).
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "frm_buffer.h"
#include "imagenes_flash.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    programador::imagenes_flash imagenes;
    quint32 x = 7;
    for (int i = 0; i < programador::tamano_flash; ++i) {
        x = x * 1103515245u + 12345u;
        imagenes.buffer_salida[i] = char(x >> 16);
    }
    imagenes.fin_buffer_salida = programador::tamano_flash - 1;

    constexpr int veces = 20;
    std::vector<double> ms;
    int lineas = 0;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        auto* vista = new ventanas_programador::frm_buffer_out(imagenes);
        vista->show();
        if (!QTest::qWaitForWindowExposed(vista)) {
            std::printf("la vista no llegó a mostrarse\n");
            return 1;
        }
        QCoreApplication::processEvents();
        ms.push_back(double(reloj.nsecsElapsed()) / 1e6);
        lineas = vista->lst_buf_salida->model()->rowCount();
        delete vista;
    }
    // The first opening also loads the fonts of the program; it is shown apart.
    const double primera = ms.front();
    std::sort(ms.begin() + 1, ms.end());
    std::printf(
        "Vista \"Buffer de Salida\" de 256 KB (%d líneas), %d aperturas (objetivo: menos de 50 ms):\n",
        lineas, veces);
    std::printf("  primera %.1f ms (con la carga de las letras); siguientes: mediana %.1f ms, peor %.1f ms\n",
                primera, ms[1 + (ms.size() - 1) / 2], ms.back());
    return 0;
}
