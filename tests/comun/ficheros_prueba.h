// Files of a test: fixtures written byte for byte, files read back whole or as the kit's lines, folders
// copied.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mensajero_grabador.h"

namespace prueba {

// Writes `contenido` as it stands (so a test can choose its line ends), making the folders it needs. A file
// that cannot be written whole fails the running test, and gives false.
inline bool escribir(const QString& ruta, const QByteArray& contenido) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    const bool escrito =
        f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenido) == contenido.size();
    return QTest::qVerify(escrito, "escribir", qPrintable(ruta), __FILE__, __LINE__);
}

// Writes lines with CR LF, as the kit does.
inline bool escribir_lineas(const QString& ruta, const QStringList& lineas) {
    QByteArray datos;
    for (const QString& l : lineas)
        datos += l.toUtf8() + "\r\n";
    return escribir(ruta, datos);
}

// The whole file; empty when it cannot be read.
inline QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a file the kit wrote; every line must end in CR LF (a bare LF shows up as a "\n" in a line).
inline QStringList leer_lineas(const QString& ruta) {
    QStringList lineas = QString::fromUtf8(leer(ruta)).split(QStringLiteral("\r\n"));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

// Copies the folder `origen` into `destino` (made when missing) with everything below it.
inline bool copiar_carpeta(const QString& origen, const QString& destino) {
    if (!QDir().mkpath(destino))
        return false;
    const QFileInfoList entradas =
        QDir(origen).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entradas) {
        const QString copia = destino + QLatin1Char('/') + e.fileName();
        if (!(e.isDir() ? copiar_carpeta(e.filePath(), copia) : QFile::copy(e.filePath(), copia)))
            return false;
    }
    return true;
}

// A fresh temporary folder and message recorder for each test function (call preparar() from init()).
struct entorno_prueba {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<plataforma::mensajero_grabador> grabador;

    bool preparar() {
        dir = std::make_unique<QTemporaryDir>();
        grabador.reset(); // the old recorder hands the message boxes back before the new one takes them
        grabador = std::make_unique<plataforma::mensajero_grabador>();
        return dir->isValid();
    }
    QString ruta() const { return dir->path(); }
};

} // namespace prueba
