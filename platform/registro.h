// The registry stand-in: a REGEDIT4 text file of ours holding the keys and values the kit reads and writes.
#pragma once

#include <QString>
#include <optional>

namespace plataforma {

// Registry roots the kit uses (their Windows handle values).
enum class raiz_registro : quint32 {
    clases = 0x80000000,  // HKEY_CLASSES_ROOT
    usuario = 0x80000001, // HKEY_CURRENT_USER
    maquina = 0x80000002, // HKEY_LOCAL_MACHINE
};

QString nombre_raiz(raiz_registro raiz); // "HKEY_LOCAL_MACHINE"...

// One value: a string (type 1) or a 32-bit number (type 4).
struct valor_registro {
    enum tipo_valor { texto = 1, numero = 4 } tipo = texto;
    QString cadena;
    quint32 dword = 0;
};

// The file of the stand-in: ~/.config/norvessa/registro.reg (the user's configuration folder of
// QStandardPaths, so tests point XDG_CONFIG_HOME or HOME into their own root).
QString fichero_registro();

// Reads one value; nothing when the file, the key or the value is missing, or the value is of another kind.
// Key paths use "\" between subkeys; keys and names compare without regard to case, as in the Windows
// registry, so sections of one key in several spellings are one key, and the value last written holds.
std::optional<valor_registro> leer_valor_registro(raiz_registro raiz, const QString& clave,
                                                  const QString& nombre);

// Writes (creates or replaces) one value, rewriting the file through a temporary file: every other key,
// value, comment and line of the file stays as it was, and the file keeps its encoding (UTF-16 when it starts
// with that mark; UTF-8 or Windows-1252 otherwise, UTF-8 whenever Windows-1252 could not bring every value
// back as it was). False, with the error number in *numero_error and the file as it was, when the key, the
// name or a string value holds a control character such as a line break (5), or when the file cannot be
// written (also when a test has injected a write failure on it).
bool escribir_valor_registro(raiz_registro raiz, const QString& clave, const QString& nombre,
                             const valor_registro& valor, int* numero_error = nullptr);

} // namespace plataforma
