// The compiler-message reader of the error log.
#include "mensajes_compilador.h"

#include <QRegularExpression>

namespace editor {

std::optional<mensaje_compilador> leer_mensaje_compilador(QStringView linea) {
    // The file is everything up to the first ":digits" followed by ":" or ","; so a drive letter's colon
    // ("C:\DIR") stays in the path.
    static const QRegularExpression forma(
        QStringLiteral(R"(^(?:In file included from |\s+from )?(.+?):(\d+)(?::(\d+))?[:,](?: (.*))?$)"));
    enum { Fichero = 1, Linea, Columna, Texto };
    QStringView sin_fin = linea;
    while (!sin_fin.isEmpty() && sin_fin.back().isSpace())
        sin_fin.chop(1);
    const QRegularExpressionMatch m = forma.match(sin_fin.toString());
    if (!m.hasMatch())
        return std::nullopt;
    mensaje_compilador r;
    bool bien = false;
    r.linea = m.captured(Linea).toInt(&bien);
    if (!bien || r.linea < 1)
        return std::nullopt;
    if (m.hasCaptured(Columna)) {
        r.columna = m.captured(Columna).toInt(&bien);
        if (!bien)
            return std::nullopt;
    }
    r.fichero = m.captured(Fichero).trimmed();
    r.texto = m.captured(Texto).trimmed();
    if (r.fichero.isEmpty())
        return std::nullopt;
    return r;
}

} // namespace editor
