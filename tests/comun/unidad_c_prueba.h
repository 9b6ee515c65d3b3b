// Drive C: of a test: the kit's mapped drive C: pointed at a folder of the test's own.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "variable_entorno_prueba.h"

namespace prueba {

// For the life of this object drive C: is a new temporary folder, or a folder the test names (which need
// not exist: a drive that is not ready). The drive in force before comes back afterwards.
class unidad_c_prueba {
public:
    unidad_c_prueba() : temporal_(std::make_unique<QTemporaryDir>()) { apuntar(temporal_->path()); }
    explicit unidad_c_prueba(const QString& carpeta) { apuntar(carpeta); }

    // False when the temporary folder could not be made: the test cannot run.
    bool valida() const { return !temporal_ || temporal_->isValid(); }
    // The folder that stands for drive C:, ending in "/".
    QString ruta() const { return ruta_; }

private:
    void apuntar(const QString& carpeta) {
        ruta_ = carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
        variable_.emplace("NORVESSA_UNIDAD_C", carpeta);
    }

    std::unique_ptr<QTemporaryDir> temporal_;
    QString ruta_;
    std::optional<variable_entorno_prueba> variable_;
};

} // namespace prueba
