// Prints the cost of a document window's work on a 20,000-line C file: open and colour, commit a line,
// save with the colour cache, and reopen from the cache.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "acceso_pruebas_mdiform.h"
#include "mensajero_grabador.h"
#include "procesador.h"

using ventanas_editor::procesador;
using ventanas_ide::MDIform_ini;

namespace {

void escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(datos);
}

QByteArray fuente_c(int lineas) {
    QByteArray datos;
    for (int i = 0; i < lineas; ++i)
        datos += "    int valor_" + QByteArray::number(i) + " = registro[" + QByteArray::number(i % 64) +
                 "]; // copia del registro\r\n";
    return datos;
}

void informar(const char* que, double ms, double meta) {
    std::printf("%-44s %9.3f ms   (meta < %g ms)\n", que, ms, meta);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plataforma::mensajero_grabador mensajes;
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/grande.c");
    QDir(dir.path()).mkdir(QStringLiteral("prog"));
    escribir(dir.path() + QStringLiteral("/prog/palab_c.txt"),
             "int\r\nreturn\r\nif\r\nelse\r\nwhile\r\nfor\r\n");
    escribir(ruta, fuente_c(20000));

    MDIform_ini principal;
    acceso(principal).proyecto() = proyecto_actual(dir.path() + QStringLiteral("/prog/"));
    principal.show();

    QElapsedTimer reloj;
    reloj.start();
    principal.abre_este_fichero(ruta, 1);
    informar("abrir y colorear 20.000 lineas", reloj.nsecsElapsed() / 1e6, 250);
    procesador* w = principal.documento_activo();
    if (!w)
        return 1;

    // One committed line: Enter in the middle of the document, colouring the line it ended.
    w->poner_cursor(w->indice.inicio_linea(10000) + 4);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    reloj.restart();
    QApplication::sendEvent(w->RTB, &enter);
    // The whole commit: the key, the index rebuilt from the whole text, the label and the line colouring.
    std::printf("%-44s %9.3f ms\n", "commit con Enter (tecla, indice y linea)", reloj.nsecsElapsed() / 1e6);

    reloj.restart();
    principal.guardar_documento(*w);
    informar("guardar con la cache de colores", reloj.nsecsElapsed() / 1e6, 150);

    w->descargar_sin_preguntar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reloj.restart();
    principal.abre_este_fichero(ruta, 1);
    informar("reabrir desde la cache", reloj.nsecsElapsed() / 1e6, 250);
    if (!mensajes.mostrados.isEmpty())
        std::printf("mensajes: %s\n", qPrintable(mensajes.textos().join(QStringLiteral(" | "))));
    return 0;
}
