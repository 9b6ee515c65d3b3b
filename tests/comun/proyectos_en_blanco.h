// New projects made from the kit's blank template in a temporary folder, for the tests and benchmarks that
// build.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "nuevo_proyecto.h"
#include "unidad_c_prueba.h"

namespace prueba {

// Header only: whoever includes it links the project library, which makes new projects. For its lifetime
// drive C: is a temporary folder too, so no m68k-elf toolchain is found there and Debian's cross compiler
// builds the projects, as on the test machines.
class proyectos_en_blanco {
public:
    // The program folder as built, ending in "/": its SOURCE folder holds the blank template.
    static QString carpeta_kit() { return QStringLiteral(NORVESSA_PROGRAM_DIR "/"); }

    // False when a temporary folder could not be made or the blank template is missing: nothing can run.
    bool valido() const {
        return unidad_c_.valida() && base_.isValid() &&
               QFile::exists(carpeta_kit() + QStringLiteral("SOURCE/MAIN.C"));
    }
    // The folder the projects are made in, ending in "/".
    QString base() const { return base_.path() + QLatin1Char('/'); }
    // The folder of the project `nombre`, ending in "/".
    QString carpeta(const QString& nombre) const { return base() + nombre + QLatin1Char('/'); }

    // A new project named `nombre` in a folder of the same name; its project file, or empty when it could not
    // be made (a name used before, for one).
    QString crear(const QString& nombre) const {
        return crear_proyecto_nuevo(carpeta_kit(), base(), nombre, nombre);
    }
    // The same under the next name of P1, P2, ...
    QString crear() { return crear(QStringLiteral("P%1").arg(++numero_)); }

private:
    unidad_c_prueba unidad_c_;
    QTemporaryDir base_;
    int numero_ = 0;
};

} // namespace prueba
