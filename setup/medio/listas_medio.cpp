// Writes the install lists of a medium folder (a build step of the medium).
#include "medio.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "uso: listas_medio <carpeta del medio>\n");
        return 2;
    }
    QString error;
    if (!instalacion::escribir_listas_medio(args[1], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
