// The nine build settings and the four build lists of a project, and their files in the project folder.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "texto.h"

// The settings file and the three path-list files of a project folder.
inline const QString fichero_settings = QStringLiteral("SETTINGS.NVS");
inline const QString fichero_includes = QStringLiteral("INCLUDES.NVI");
inline const QString fichero_librerias = QStringLiteral("LIBRERIA.NVL");
inline const QString fichero_lib_propias = QStringLiteral("LIBPROP.NVL");

// The nine build settings in the order of their lines in "SETTINGS.NVS": what the build uses, the options
// dialog shows and the settings file holds.
struct ajustes_construccion {
    QString parametros_gcc = QStringLiteral("-m5200 -mmac");
    QString opcion_warnings = QStringLiteral("-w");
    QString opcion_optimizar = QStringLiteral("-O0");
    QString fichero_principal = QStringLiteral("MAIN.C");
    QString fichero_s19 = QStringLiteral("MAIN.S19");
    QString fichero_elf = QStringLiteral("MAIN.ELF");
    bool crear_elf_depuracion = false;
    QString script_enlazador = QStringLiteral("MCF521x.ld");
    QString fichero_errores = QStringLiteral("ERROR.LOG");

    bool operator==(const ajustes_construccion&) const = default;
};

// Copies the setting of settings-file line `linea` (1 to 9) from `origen` into `destino`.
void copiar_ajuste_de_linea(int linea, const ajustes_construccion& origen, ajustes_construccion& destino);

// The four ordered build lists in force.
struct listas_construccion {
    QStringList files_to_compile; // source files in link order
    QStringList incl_to_compile;  // include folders
    QStringList libs_to_compile;  // library folders
    QStringList libp_to_compile;  // own library files "lib" + name + ".a"

    bool operator==(const listas_construccion&) const = default;
};

// One read of a folder's "SETTINGS.NVS": the values every reader takes from it, and what it could not read.
struct lectura_settings {
    ajustes_construccion ajustes; // the defaults for the lines the file lacks or cannot give
    QStringList files_to_compile; // line 10 on, blank lines included
    bool existe = false;          // false: no file (or one that could not be opened), everything by default
    int lineas_ajustes = 0;       // how many of the nine settings lines the file has
    QList<int> lineas_ilegibles;  // settings lines (from 1) whose text is no value of their setting
    plataforma::formato_texto formato; // the encoding the file was read in
};

// Line 7's value: "True"/"Verdadero" in any case, or a non-zero decimal number, is true; "False"/"Falso" in
// any case, or zero, is false; blanks around the text do not count. Nothing for any other text (a blank
// line, "nan" and "inf" included).
std::optional<bool> leer_booleano_settings(const QString& linea);

// The one reader of "SETTINGS.NVS" in `carpeta` (a folder ending in a separator): each line whole, lines 1 to
// 9 the nine settings, line 10 on the link order. A line 7 that is not a Boolean means false and is listed as
// unreadable. Shows nothing of its own; a file that exists but cannot be opened gets the open-file routine's
// message.
lectura_settings leer_settings_proy(const QString& carpeta);

// The one writer of "SETTINGS.NVS" in `carpeta`: the nine settings in line order (line 7 as "True" or
// "False"), then the link order as given. A failed write keeps the previous file and gives false. Without
// `numero_error` the open-file routine tells every failure; with it, a failure to write the opened file is
// left to the caller, which gets its error number there (0 when the file could not even be opened: the
// open-file routine told that). `formato`, the encoding the file was read in, is kept when every line fits
// it, else the file is UTF-8 (rutinas::escribir_lineas_fichero); without it, UTF-8.
bool guardar_settings_proy(const QString& carpeta, const ajustes_construccion& ajustes,
                           const QStringList& files_to_compile, int* numero_error = nullptr,
                           plataforma::formato_texto* formato = nullptr);

// The three path-list files, one family told apart by kind.
enum class tipo_lista { includes, librerias, lib_propias };

// fichero_includes, fichero_librerias or fichero_lib_propias.
const QString& fichero_lista(tipo_lista tipo);

// The one reader of a path-list file in `carpeta` (with separator): trimmed lines, blank lines skipped; empty
// when the file is missing. `formato` receives the encoding it was read in.
QStringList leer_lista_rutas(const QString& carpeta, tipo_lista tipo,
                             plataforma::formato_texto* formato = nullptr);

// The one writer of a path-list file in `carpeta`: the entries unchanged, one per line. Failures and
// encoding as for guardar_settings_proy.
bool guardar_lista_rutas(const QString& carpeta, tipo_lista tipo, const QStringList& entradas,
                         int* numero_error = nullptr, plataforma::formato_texto* formato = nullptr);

// Seeds a new project's "INCLUDES.NVI" from `origen` (with separator): its lines as they stand, then the new
// folder (without one), in the source list's encoding. False when the new list could not be written; a
// missing source list writes nothing and gives true.
bool copiar_includes(const QString& origen, const QString& carpeta_nueva);
