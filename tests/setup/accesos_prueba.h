// The desktop and menu entries a run made, read as a desktop reads them.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace prueba {

// The program of a desktop entry's Exec line (one quoted argument, escaped as the entry format asks).
inline QString programa_exec(const QString& entrada) {
    for (const QString& l : entrada.split('\n')) {
        if (!l.startsWith(QLatin1String("Exec=")))
            continue;
        QString v = l.mid(5);
        v.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        return QProcess::splitCommand(v).value(0);
    }
    return {};
}

// Every ".desktop" entry below `carpeta` whose program is no file: each as "entry -> program".
inline QStringList accesos_rotos(const QString& carpeta) {
    QStringList r;
    QDirIterator it(carpeta, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        const QString programa =
            f.open(QIODevice::ReadOnly) ? programa_exec(QString::fromUtf8(f.readAll())) : QString();
        if (!QFileInfo(programa).isFile())
            r << it.filePath() + QStringLiteral(" -> ") + programa;
    }
    return r;
}

} // namespace prueba
