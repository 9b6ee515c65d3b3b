// Reading a compiler message of the error log: the file, the line and the text it names.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace editor {

struct mensaje_compilador {
    QString
        fichero; // as the compiler wrote it: native, Windows ("C:\DIR\MAIN.C" or "C:/DIR/MAIN.C") or relative
    int linea = 0;   // from 1
    int columna = 0; // 0 when the message gives none
    QString texto;
    bool operator==(const mensaje_compilador&) const = default;
};

// gcc 2.95's "file:line: text" and gcc 12's "file:line:col: text" (also the "In file included from
// file:line" lines). Anything else, a line number of 0 or one too large, gives nothing.
std::optional<mensaje_compilador> leer_mensaje_compilador(QStringView linea);

} // namespace editor
