// Native paths for the kit: the drive-C mapping of Windows-form folders and case-insensitive file lookup.
#pragma once

#include <QString>

namespace plataforma {

// Folder separator of this platform; every folder value of the kit ends with it.
inline constexpr QChar separador = QLatin1Char('/');

// The folder with a trailing separator (unchanged when it already has one; "" stays "").
QString con_separador(const QString& carpeta);

// Folder of the running program, with a trailing separator.
QString carpeta_programa();

// Folder that stands for drive C: (NORVESSA_UNIDAD_C, else ~/.local/share/norvessa/C/), with a trailing
// separator.
QString unidad_c();

// Turns a Windows-form absolute path ("C:\cygwin\gcc-m68k") into a native one under unidad_c(), with "/"
// separators and a trailing separator kept when the input had one. Paths that are already native pass
// unchanged. Any drive other than C: is "not ready": the result is empty and *lista is set to false.
QString ruta_nativa(const QString& ruta_windows, bool* lista = nullptr);

// The reverse of ruta_nativa for showing a folder: a native path under unidad_c() in its Windows form,
// "C:\" followed by the rest with "\" separators (a trailing separator kept). Any other path, or one whose
// names hold a "\" of their own, comes back unchanged.
QString ruta_windows(const QString& ruta);

// What a lookup in a folder finds: any entry (a file, a folder, a link, one that leads nowhere too), or a
// regular file only (a link to one included).
enum class clase_entrada { cualquiera, fichero };

// The one case-insensitive lookup of the kit, as on Windows: the on-disk path of the entry of `carpeta`
// (ending in a separator; empty for the current folder) that `nombre` names: the exact name when it is such
// an entry, else the first entry, in name order, whose name upper-cased equals `nombre` upper-cased. Empty
// when there is none, or when `nombre` is empty, "." or "..", or has a folder part.
QString buscar_en_carpeta(const QString& carpeta, const QString& nombre, clase_entrada clase);

// The file lookup of the kit: buscar_en_carpeta for a regular file. No separator is added: `carpeta` should
// end with one (otherwise the last component of carpeta + nombre is not `nombre`, and nothing is found).
QString buscar_fichero(const QString& carpeta, const QString& nombre);

// The file-existence test of the kit: buscar_fichero on the path's folder and last component.
bool existe_fichero(const QString& ruta_completa);

// The on-disk spelling of a path: every component resolved case-insensitively where an entry matches,
// doubled separators removed. Components that do not exist are kept as written.
QString resolver_ruta(const QString& ruta);

// Two spellings of one file (case, doubled separators, symbolic links) give the same key.
QString clave_fichero(const QString& ruta);

// The short form of a path for a narrow place: whole when shorter than `desde` characters, otherwise its
// first three characters, "..." and its last `cola` characters.
QString abreviar_ruta(const QString& ruta, int desde, int cola);

// Folder part (with trailing separator) and name of a path.
QString carpeta_de(const QString& ruta);
QString nombre_de(const QString& ruta);

// A plain file or folder name: not empty, no separator ("/" or "\"), not "." or "..", no control characters.
bool es_nombre_simple(const QString& nombre);

} // namespace plataforma
