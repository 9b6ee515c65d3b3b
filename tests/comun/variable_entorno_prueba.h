// An environment variable of a test (HOME, XDG_CONFIG_HOME, drive C:): set for the life of an object and put
// back afterwards, however the test function ends. A failed check returns from the function at once, so a
// variable put back by hand at its end would stay pointed at a folder that is gone for the next function.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace prueba {

class variable_entorno_prueba {
public:
    variable_entorno_prueba(const char* nombre, const QString& valor)
        : nombre_(nombre), valor_(QFile::encodeName(valor)) {
        if (qEnvironmentVariableIsSet(nombre_))
            anterior_ = qgetenv(nombre_);
        qputenv(nombre_, valor_);
    }
    ~variable_entorno_prueba() {
        if (qgetenv(nombre_) != valor_)
            return; // another value took over meanwhile: its own guard puts back what it found
        if (anterior_)
            qputenv(nombre_, *anterior_);
        else
            qunsetenv(nombre_);
    }
    variable_entorno_prueba(const variable_entorno_prueba&) = delete;
    variable_entorno_prueba& operator=(const variable_entorno_prueba&) = delete;

private:
    const char* nombre_;
    QByteArray valor_;
    std::optional<QByteArray> anterior_;
};

} // namespace prueba
