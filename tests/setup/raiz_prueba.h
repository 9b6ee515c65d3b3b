// A temporary root for the setup tests: the mapped drive C:, a HOME with its desktop, menu and
// configuration folders (the registry stand-in), a medium folder, and a sentinel file outside every root.
// The drive and the variables in force before come back when the root goes.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "ficheros_prueba.h"
#include "unidad_c_prueba.h"
#include "variable_entorno_prueba.h"

class raiz_prueba {
public:
    raiz_prueba() {
        raiz = dir.path() + QLatin1Char('/');
        unidad_c.emplace(raiz + QStringLiteral("C"));
        home.emplace("HOME", raiz + QStringLiteral("home"));
        configuracion.emplace("XDG_CONFIG_HOME", raiz + QStringLiteral("home/.config"));
        datos.emplace("XDG_DATA_HOME", raiz + QStringLiteral("home/.local/share"));
        for (const char* c : {"C", "home/.config", "home/.local/share", "medio", "fuera"})
            QDir().mkpath(raiz + QLatin1String(c));
        escribir(QStringLiteral("fuera/centinela.txt"), QStringLiteral("no tocar\r\n"));
    }

    // Writes `texto` (lines end as written) at raiz + relativa, making its folders.
    void escribir(const QString& relativa, const QString& texto) const {
        prueba::escribir(raiz + relativa, texto.toUtf8());
    }
    // The lines joined by CR LF, each one ended.
    void escribir_lista(const QString& nombre, const QStringList& lineas) const {
        QString t;
        for (const QString& l : lineas)
            t += l + QStringLiteral("\r\n");
        escribir(QStringLiteral("medio/") + nombre, t);
    }
    QString leer(const QString& relativa) const { return QString::fromUtf8(prueba::leer(raiz + relativa)); }
    bool existe(const QString& relativa) const { return QFileInfo::exists(raiz + relativa); }

    // Every path below the root outside the given subfolders (what a run must not change).
    QStringList fuera_de(const QStringList& dentro) const {
        QStringList r;
        QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next().mid(raiz.size());
            bool incluida = false;
            for (const QString& d : dentro)
                incluida = incluida || p == d || p.startsWith(d + QLatin1Char('/'));
            if (!incluida)
                r << p;
        }
        r.sort();
        return r;
    }

    QTemporaryDir dir;
    QString raiz;
    std::optional<prueba::unidad_c_prueba> unidad_c;
    // HOME and the configuration and data folders below the root while it lives; what they were comes back.
    std::optional<prueba::variable_entorno_prueba> home, configuracion, datos;
    QString medio() const { return raiz + QStringLiteral("medio"); }
};
