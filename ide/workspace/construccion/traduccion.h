// The translation table that lets Debian's m68k-linux-gnu compiler build the image the m68k-elf tools build.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace construccion {

enum class tipo_regla {
    opcion,           // an option the user wrote: `original` becomes `debian` (nothing when empty)
    al_principio,     // `debian` goes before every other argument
    al_final,         // `debian` goes after the sources and the own libraries
    fuente,           // a source whose name ends with `original` (any case) gets `debian` before it
    enlace_toolchain, // the linker folders of the m68k-elf installation become `debian`
    entorno,          // the variable `original` is set to the first word of `debian`
};

struct regla_traduccion {
    tipo_regla tipo;
    QString original;
    QStringList debian;
};

// The table, in the order its rows apply.
const QList<regla_traduccion>& tabla_traduccion();

// The options of one setting through the `opcion` rows.
QStringList traducir_opciones(const QStringList& opciones);

// The arguments of every row of one kind (`al_principio`, `al_final`, `enlace_toolchain`), in table order.
QStringList argumentos_de(tipo_regla tipo);

// A source with the arguments its `fuente` row puts around it: "-x c" before a ".C" source, and "-x none"
// after it so that the files that follow are again known by their extension.
QStringList traducir_fuente(const QString& fuente);

// The variables of the `entorno` rows, as (name, value).
QList<QPair<QString, QString>> variables_de_entorno();

} // namespace construccion
