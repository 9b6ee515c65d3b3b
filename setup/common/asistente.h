// What the setup programs' wizard pages compute and ask: the default install folder, the free and
// required space texts, the folder kept after the chooser, new folders, and the exit question.
#pragma once

#include "ejecucion.h"

#include <QString>

namespace instalacion {

inline const QString carpeta_por_defecto = QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\");

// A figure as the pages write it: a leading blank, the number truncated to two decimals without trailing
// zeros, then the unit.
QString texto_cifra(double valor);

// Free space as the disk page shows it (" 5 GB", " 1.5 MB", " 512 bytes"); "0 bytes" when it is unknown.
QString texto_espacio_libre(qint64 bytes);
QString GetDiskSpace(const QString& sRootPathName);

// The disk page's required space from config.inf in `carpeta_origen`: the count of records and the total in
// GB, MB or KB. `encontrada` false (after "Falta el archivo config.inf") when the list is missing;
// `datos_invalidos` (after the invalid-data message) when a size is, and the installer ends.
struct espacio_calculado {
    bool encontrada = false;
    bool datos_invalidos = false;
    qint64 archivos = 0;
    QString texto;
};
espacio_calculado calcular_espacio_requerido(const QString& carpeta_origen);
QString texto_espacio_requerido(double total_kb);

// The chooser's folder as it shows it: a folder of the mapped drive C: in its "C:\" form, any other in its
// Linux form, without a trailing separator except at a drive's root.
QString carpeta_mostrada(const QString& carpeta);

// The install folder after the chooser closed with `elegida`: a folder of the mapped drive C: in its
// "C:\" form; a folder gets its trailing separator, a drive root is kept as it is.
QString carpeta_tras_elegir(const QString& elegida);

// "Crear Carpeta" of the chooser: creates `nombre` in `carpeta`. Blank answers do nothing; a failure shows
// its message. True when a folder was made.
bool crear_carpeta_nueva(const QString& carpeta, const QString& nombre);

// The exit question of every page; true when the program is to end.
bool preguntar_salir(tipo_programa programa);

} // namespace instalacion
