// The two commands of a build as a program and an argument list (never a shell line), ready for QProcess.
#pragma once

#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "ajustes_construccion.h"
#include "herramientas.h"

class QProcess;

namespace construccion {

struct orden_herramienta {
    herramienta_encontrada herramienta;
    QStringList argumentos;
    QString carpeta_trabajo;                  // the project folder, with its trailing separator
    QList<QPair<QString, QString>> variables; // what the build sets over the inherited environment, in order
    QProcessEnvironment entorno;              // the whole environment the tool runs with
    QString fichero_errores;                  // the file of carpeta_trabajo that receives the error output

    QString ruta_errores() const { return carpeta_trabajo + fichero_errores; }
};

// The compile and link: the gcc command of RUNGCC.BAT as an argument list, with native paths, for the real
// m68k-elf-gcc as it is or through the translation table for Debian's compiler. `entorno` is the environment
// the IDE runs in (its PATH is searched for Debian's compiler). Names are expected to have passed
// comprobar_nombres.
orden_herramienta orden_gcc(const ajustes_construccion& ajustes, const listas_construccion& listas,
                            const QString& carpeta_proyecto, const QProcessEnvironment& entorno);

// The conversion of the output into the S-record file. The output is found whatever its case, so call this
// after the compile.
orden_herramienta orden_objcopy(const ajustes_construccion& ajustes, const QString& carpeta_proyecto,
                                const QProcessEnvironment& entorno);

// Sets up `proceso` to run `orden` (program, arguments, folder, environment, error output to its file,
// normal output discarded). Does not start it.
void preparar_proceso(QProcess& proceso, const orden_herramienta& orden);

} // namespace construccion
