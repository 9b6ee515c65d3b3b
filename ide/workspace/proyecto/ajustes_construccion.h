// The nine build settings and the four build lists of a project, and their files in the project folder.
#pragma once

#include <QString>
#include <QStringList>

// The settings file and the three path-list files of a project folder.
inline const QString fichero_settings = QStringLiteral("SETTINGS.NVS");
inline const QString fichero_includes = QStringLiteral("INCLUDES.NVI");
inline const QString fichero_librerias = QStringLiteral("LIBRERIA.NVL");
inline const QString fichero_lib_propias = QStringLiteral("LIBPROP.NVL");

struct AjustesConstruccion {
    QString parametros_gcc = QStringLiteral("-m5200 -mmac");
    QString opcion_warnings = QStringLiteral("-w");
    QString opcion_optimizar = QStringLiteral("-O0");
    QString fichero_principal = QStringLiteral("MAIN.C");
    QString fichero_s19 = QStringLiteral("MAIN.S19");
    QString fichero_elf = QStringLiteral("MAIN.ELF");
    bool crear_elf_depuracion = false;
    QString script_enlazador = QStringLiteral("MCF521x.ld");
    QString fichero_errores = QStringLiteral("ERROR.LOG");

    bool operator==(const AjustesConstruccion&) const = default;
};

// The four ordered build lists held by the main window.
struct ListasConstruccion {
    QStringList files_to_compile; // source files in link order
    QStringList incl_to_compile;  // include folders
    QStringList libs_to_compile;  // library folders
    QStringList libp_to_compile;  // own library files "lib" + name + ".a"

    bool operator==(const ListasConstruccion&) const = default;
};

// "SETTINGS.NVS" of `carpeta` (a folder ending in a separator): defaults first, then the file's nine lines;
// line 10 on go to files_to_compile.
void leer_settings_proy(const QString& carpeta, AjustesConstruccion& ajustes, QStringList& files_to_compile);

// Writes "SETTINGS.NVS" in `carpeta`: the nine settings, then carpeta + each link entry. Blank entries and
// entries that are already absolute paths are written unchanged, since a folder prefix would spoil them.
bool guardar_settings_proy(const QString& carpeta, const AjustesConstruccion& ajustes,
                           const QStringList& files_to_compile);

// The three path-list loaders: trimmed lines, blank lines skipped; an empty list when the file is missing.
void cargar_librerias(const QString& ruta_proyecto, QStringList& libs_to_compile);
void cargar_includes(const QString& ruta_proyecto, QStringList& incl_to_compile);
void cargar_lib_propias(const QString& ruta_proyecto, QStringList& libp_to_compile);

// Seeds a new project's "INCLUDES.NVI" from `origen` (with separator), adding the new folder (without one).
// False when the new list could not be written; a missing source list writes nothing and gives true.
bool copiar_includes(const QString& origen, const QString& carpeta_nueva);
