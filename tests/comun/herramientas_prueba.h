// Fixtures of the build tests: fake tools that record their arguments, the environment they run in, and
// what srec_info makes of an S-record file.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "ficheros_prueba.h"

namespace prueba {

// Writes a small sh program that records, in "args.txt" of the folder it runs in, the LC_ALL it was given
// and one argument a line, and writes one line to its error output.
inline bool escribir_herramienta_falsa(const QString& ruta) {
    QDir().mkpath(ruta.left(ruta.lastIndexOf(QLatin1Char('/'))));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(
        "#!/bin/sh\n"
        "{ printf 'LC_ALL=%s\\n' \"$LC_ALL\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > args.txt\n"
        "echo aviso >&2\n");
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The system environment with PATH replaced.
inline QProcessEnvironment entorno_con_path(const QString& path) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("PATH"), path);
    return entorno;
}

// Every entry below `carpeta` called `nombre` (a command that should never have run leaves one).
inline QStringList ficheros_llamados(const QString& carpeta, const QString& nombre) {
    QStringList hallados;
    const QFileInfoList entradas = QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entradas) {
        if (e.fileName() == nombre)
            hallados.append(e.absoluteFilePath());
        if (e.isDir() && !e.isSymLink())
            hallados += ficheros_llamados(e.absoluteFilePath(), nombre);
    }
    return hallados;
}

// srec_info's report, and the first address of its data ranges (-1 when it refused the file).
inline qint64 primera_direccion(const QString& s19, QString* informe = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("srec_info"), {s19});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    const QString texto = QString::fromUtf8(p.readAll());
    if (informe)
        *informe = texto;
    const QRegularExpression datos(QStringLiteral(R"(Data:\s+([0-9A-Fa-f]+)\s+-)"));
    const QRegularExpressionMatch m = datos.match(texto);
    return m.hasMatch() ? m.captured(1).toLongLong(nullptr, 16) : -1;
}

} // namespace prueba
