// Drive C: of a test: the kit's mapped drive C: pointed at a folder of the test's own.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace prueba {

// For the life of this object drive C: is a new temporary folder, or a folder the test names (which need
// not exist: a drive that is not ready). The drive in force before comes back afterwards.
class unidad_c_prueba {
public:
    unidad_c_prueba() : temporal_(std::make_unique<QTemporaryDir>()) { apuntar(temporal_->path()); }
    explicit unidad_c_prueba(const QString& carpeta) { apuntar(carpeta); }
    ~unidad_c_prueba() {
        if (qgetenv(variable) != QFile::encodeName(carpeta_))
            return; // another drive took over meanwhile: it puts back what it found
        if (anterior_)
            qputenv(variable, *anterior_);
        else
            qunsetenv(variable);
    }
    unidad_c_prueba(const unidad_c_prueba&) = delete;
    unidad_c_prueba& operator=(const unidad_c_prueba&) = delete;

    // False when the temporary folder could not be made: the test cannot run.
    bool valida() const { return !temporal_ || temporal_->isValid(); }
    // The folder that stands for drive C:, ending in "/".
    QString ruta() const { return ruta_; }

private:
    static constexpr const char* variable = "NORVESSA_UNIDAD_C";

    void apuntar(const QString& carpeta) {
        if (qEnvironmentVariableIsSet(variable))
            anterior_ = qgetenv(variable);
        carpeta_ = carpeta;
        ruta_ = carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
        qputenv(variable, QFile::encodeName(carpeta));
    }

    std::unique_ptr<QTemporaryDir> temporal_;
    QString carpeta_;
    QString ruta_;
    std::optional<QByteArray> anterior_;
};

} // namespace prueba
