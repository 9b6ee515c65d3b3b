// The double click in a document window: from a compiler message of the error log to the source line, and
// from a quoted #include to the header in the project folder.
#pragma once

#include <QString>
#include <optional>

namespace ventanas_editor {
class principal_documentos;
}

namespace ventanas_editor::navegacion_log {

// A file to open and the line to put the caret on (1 = first).
struct destino {
    QString fichero;
    qint16 linea = 1;
    bool desde_log = false; // the line came from a compiler message (the line label then shows it so)
    bool operator==(const destino&) const = default;
};

// Whether the document at `ruta_documento` is the compiler's error log: "ERROR.LOG", or the log name the
// build settings give (`fichero_errores`), in any case.
bool es_log_errores(const QString& ruta_documento, const QString& fichero_errores);

// What a double click on `linea` of the document at `ruta_documento` opens; nothing for any other line.
// In the log: the file a compiler message names (Windows, native or relative to the log's folder) at its
// line. Elsewhere: the file of a quoted #include, in `ruta_proyecto`, at line 1.
std::optional<destino> destino_doble_click(const QString& ruta_documento, const QString& linea, bool es_log,
                                           const QString& ruta_proyecto);

// The double click itself: opens the destination through the main window and shows its line number.
// False when the line named nothing.
bool RTB_DblClick(principal_documentos& principal, const QString& ruta_documento, const QString& linea);

} // namespace ventanas_editor::navegacion_log
