// Benchmark: counting the pages of a 20,000-line C document and printing it to PDF (median of five runs).
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogo_impresoras.h"
#include "motor_impresion.h"

using namespace impresion;

namespace {

constexpr int lineas_documento = 20000;
constexpr int vueltas = 5;

QStringList documento() {
    QStringList r;
    for (int i = 0; i < lineas_documento; ++i) {
        switch (i % 5) {
        case 0:
            r.append(QStringLiteral("static int funcion_%1(int a, unsigned char *b) /* entrada */").arg(i));
            break;
        case 1:
            r.append(QStringLiteral("{"));
            break;
        case 2:
            r.append(
                QStringLiteral("\tint x = a * 0x%1 + b[3]; // una linea larga que el papel no deja entera, "
                               "cortada en el margen derecho sin pasar a la siguiente")
                    .arg(i, 0, 16));
            break;
        case 3:
            r.append(QStringLiteral("    return x;"));
            break;
        default:
            r.append(QStringLiteral("}"));
        }
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir carpeta;
    const QStringList lineas = documento();
    const impresora_instalada pdf{nombre_pdf, QStringLiteral("PDF"), QString(), true};
    ajustes_pagina carta;
    carta.papel = tipo_papel::carta;
    std::vector<double> tiempos;
    int paginas = 0;
    qint64 bytes = 0;
    for (int v = 0; v < vueltas; ++v) {
        const QString ruta = carpeta.filePath(QStringLiteral("documento.pdf"));
        QElapsedTimer reloj;
        reloj.start();
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, ruta);
        motor_impresion motor(lineas, QStringLiteral("/proyectos/demo/MAIN.C"), carta, *dispositivo);
        paginas = motor.contar_paginas();
        if (!motor.imprimir({1, paginas, 1})) {
            std::fprintf(stderr, "la impresión falló\n");
            return 1;
        }
        dispositivo.reset();
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        bytes = QFileInfo(ruta).size();
    }
    std::sort(tiempos.begin(), tiempos.end());
    std::printf("contar e imprimir %d líneas a PDF (%d páginas, %lld KB): %.0f ms (objetivo < 2000 ms)\n",
                lineas_documento, paginas, bytes / 1024, tiempos[vueltas / 2]);
    return 0;
}
