// File and folder operations of the setup programs: checked copies and deletions, single folders, folder
// paths level by level, the containment of every write, and free space.
#pragma once

#include <QString>
#include <QStringList>

namespace instalacion {

// Copies a file through the kit's checked write, which replaces a link at the destination instead of writing
// through it, and gives the copy the source's permission bits (the run bit of a program with them) and
// modification time. A copy onto the file itself changes nothing. Result: 0, or the kit's error number.
int copiar_fichero(const QString& origen, const QString& destino);

// Deletes a regular file or a link (never a folder). Result: 0, or the kit's error number.
int eliminar_fichero(const QString& ruta);

// The on-disk path of the entry of `carpeta` named `nombre` without regard to case, whatever its kind (file,
// folder, link, broken link included); empty when there is none or `nombre` is not a bare name. The folder
// is found without regard to case too.
QString buscar_entrada(const QString& carpeta, const QString& nombre);

// Creates padre/nombre unless it exists. 0, or the kit's error number.
int crear_carpeta(const QString& nombre, const QString& padre);

// Removes padre/nombre when it exists and is empty; false when it did not exist. Never reports an error.
bool eliminar_carpeta(const QString& nombre, const QString& padre);

// The levels of a folder path: runs of separators and levels of blanks are skipped, at most 20 kept.
QStringList separar_niveles(const QString& ruta);

// A folder split into the root it hangs from (the mapped drive C: when it lies there, else "/") and its
// levels below it.
struct ruta_niveles {
    QString raiz; // with a trailing separator
    QStringList niveles;
};
ruta_niveles niveles_de(const QString& carpeta, const QString& raiz = QString());

// Creates every missing level from the root down. 0, or the error number of the level that could not be
// created (its name in *nivel_fallido).
int crear_niveles(const ruta_niveles& ruta, QString* nivel_fallido = nullptr);

// Removes the existing levels deepest first, each only when empty; the root itself stays.
void eliminar_niveles(const ruta_niveles& ruta);

// The path with every link of its existing folders resolved, each level looked up as buscar_entrada finds
// it (the exact name first, else any spelling), so that it names what a copy or a folder walk reaches; the
// part that does not exist yet is kept as written. The last component is followed only when `con_ultimo`.
// Empty when a link on the way cannot be followed to its end for any reason (dangling, a loop, a real path
// too long, no permission): it could lead anywhere.
QString ruta_real(const QString& ruta, bool con_ultimo = true);

// True when `ruta` (its folders' links resolved, its last component followed only for a folder,
// `es_carpeta`) lies inside one of `raices` (folders compared with their links resolved).
bool dentro_de(const QString& ruta, const QStringList& raices, bool es_carpeta = false);

// Free bytes of the drive that holds `carpeta` (its nearest existing folder); -1 when it cannot be asked.
qint64 espacio_libre(const QString& carpeta);

} // namespace instalacion
