// The seven install lists: their names, their records and how each one is read.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace instalacion {

inline const QString lista_config = QStringLiteral("config.inf");
inline const QString lista_ide = QStringLiteral("config_IDE.inf");
inline const QString lista_cygwin = QStringLiteral("config_Cyg.inf");
inline const QString lista_sistema = QStringLiteral("system.inf");
inline const QString lista_sistema_var = QStringLiteral("system_var.inf");
inline const QString lista_componentes = QStringLiteral("regocxdll.inf");
inline const QString lista_accesos = QStringLiteral("direct_acces.inf");

// The largest size a copy list may give a file, in KB (1 PiB): sizes up to it add up without overflow.
inline constexpr qint64 tamano_maximo_kb = qint64(1) << 40;

// One file to copy or remove (config.inf, config_IDE.inf, config_Cyg.inf): the fields as written, trimmed.
struct copia_fichero {
    QString origen;            // folder on the medium, relative; blank = the medium folder
    QString destino;           // relative to the install folder (IDE list) or absolute (toolchain list)
    QString nombre_fichero;    // bare file name
    qint64 tamano_kb = 0;      // a size that is not a whole number counts as 0
    bool tamano_valido = true; // false: a whole number above tamano_maximo_kb, invalid data
};

// One shortcut (direct_acces.inf).
struct acceso_directo {
    QString tipo; // "P" (program group) or "D" (desktop); anything else is skipped
    QString nombre;
    QString subcarpeta;
    QString ejecutable;
    QString grupo;
};

// The lines of list `nombre` in `carpeta` (which ends with a separator), found without regard to case;
// nothing when the list is missing. Each line is one record: a record never borrows fields of the next line.
std::optional<QStringList> leer_lista(const QString& carpeta, const QString& nombre);

// A record list after its header line; every line (a blank one too) is one record.
QList<copia_fichero> registros_copia(const QStringList& lineas);
// False when a record's size is invalid data: the list gets the invalid-data message and the program ends.
bool tamanos_validos(const QList<copia_fichero>& registros);
copia_fichero registro_copia(const QString& linea);
acceso_directo registro_acceso(const QString& linea);

// The Windows-form folder text of a list made native: "\" becomes the platform separator.
QString separadores_nativos(const QString& texto);

// A relative folder or file text of a list that stays where it is joined: not absolute, no drive, no "..".
bool es_relativa_segura(const QString& texto);

// The folder of a system.inf line made native under the mapped drive C:, with a trailing separator; empty
// when the line is not "C:\" followed by at least one folder level, or when a level is "." or "..".
QString carpeta_sistema(const QString& linea);

// The folder of a system_var.inf line below `instalacion` (native, ending in a separator), with a trailing
// separator; empty when the line has 1 character or fewer, or is no relative folder, or a level is "." or
// "..".
QString carpeta_de_instalacion(const QString& linea, const QString& instalacion);

// Progress shares in segments of 50, one per size (each at most tamano_maximo_kb): truncated to six
// decimals; equal shares when the sizes add up to 0. No limit on the number of records.
QList<double> porcentajes(const QList<qint64>& tamanos);

} // namespace instalacion
