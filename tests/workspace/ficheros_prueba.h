// Small file helpers for the project tests: fixtures written byte for byte and read back as lines.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "mensajes.h"

namespace prueba {

// Writes `contenido` as it stands (so a test can choose its line ends), making the folders it needs.
inline void escribir(const QString& ruta, const QByteArray& contenido) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

// Writes lines with CR LF, as the kit does.
inline void escribir_lineas(const QString& ruta, const QStringList& lineas) {
    QByteArray datos;
    for (const QString& l : lineas)
        datos += l.toUtf8() + "\r\n";
    escribir(ruta, datos);
}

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

// A fresh temporary folder and message recorder for each test function (call preparar() from init()).
struct Entorno {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<plataforma::MensajeroGrabador> grabador;

    bool preparar() {
        dir = std::make_unique<QTemporaryDir>();
        grabador.reset(); // the old recorder hands the message boxes back before the new one takes them
        grabador = std::make_unique<plataforma::MensajeroGrabador>();
        return dir->isValid();
    }
    QString ruta() const { return dir->path(); }
};

} // namespace prueba
