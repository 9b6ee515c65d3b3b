// Whole-file reads and writes for the fixtures of these tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline bool escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

inline QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
