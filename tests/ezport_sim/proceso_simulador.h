// Starts and stops the adapter simulator for a test: the program named by EZPORT_SIM, else the build's own.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class proceso_simulador {
public:
    ~proceso_simulador() { detener(); }

    static QString programa();

    // Starts `programa() --link enlace argumentos...` and waits until the link leads to its terminal.
    bool iniciar(const QString& enlace, const QStringList& argumentos = {});
    void detener();

    QString enlace;
    QProcess proceso;
    // The simulator's standard error is kept for the test to read (proceso.readAllStandardError()) rather
    // than passed on to the test's own.
    bool leer_errores = false;
};
