// Prints how long the S-record loader takes to load a 256 KB image (S2 records of 32 bytes).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "cargador_imagen.h"
#include "imagenes_flash.h"

namespace {

QByteArray registro_s2(quint32 direccion, const QByteArray& datos) {
    QByteArray bytes;
    bytes += char(datos.size() + 4);
    bytes += char(direccion >> 16);
    bytes += char(direccion >> 8);
    bytes += char(direccion);
    bytes += datos;
    quint8 suma = 0;
    for (char c : bytes)
        suma += quint8(c);
    bytes += char(~suma);
    return "S2" + bytes.toHex().toUpper() + "\r\n";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream salida(stdout);
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/flash256k.s19");

    QRandomGenerator gen(42);
    QByteArray texto = "S00600004844521B\r\n";
    constexpr int por_registro = 32;
    for (quint32 d = 0; d < 0x40000; d += por_registro) {
        QByteArray datos(por_registro, Qt::Uninitialized);
        for (char& c : datos)
            c = char(gen.bounded(256));
        texto += registro_s2(d, datos);
    }
    texto += "S804000000FB\r\n";
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
        return 1;
    f.close();

    programador::imagenes_flash imagenes;
    programador::cargador_imagen cargador(imagenes);
    std::vector<double> tiempos;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        const programador::resultado_carga r = cargador.cargar_s19(ruta);
        tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        if (!r.imagen_cambiada || imagenes.fin_buffer_salida != 0x3FFFF)
            return 2;
    }
    std::sort(tiempos.begin(), tiempos.end());
    salida << "Carga de un archivo S-record de 256 KB (" << texto.size() / 1024 << " KB de texto, "
           << 0x40000 / por_registro << " registros S2): mediana " << QString::number(tiempos[10], 'f', 2)
           << " ms, mejor " << QString::number(tiempos.front(), 'f', 2) << " ms\n";
    return 0;
}
