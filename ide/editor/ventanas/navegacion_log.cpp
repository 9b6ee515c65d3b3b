// Where a double click in a document leads, and the opening of it through the main window.
#include "navegacion_log.h"

#include <QLabel>
#include <QRegularExpression>

#include "mensajes_compilador.h"
#include "principal_documentos.h"
#include "rutas.h"
#include "separador_palabras.h"

namespace ventanas_editor::navegacion_log {

namespace {

const QString log_fijo = QStringLiteral("ERROR.LOG");

// The file a message names, as a native path: a Windows path through the drive mapping, a native one as it
// is, a relative one from the folder where the compiler ran (the log's folder). Empty for another drive.
QString ruta_del_mensaje(const QString& fichero, const QString& ruta_documento) {
    static const QRegularExpression unidad(QStringLiteral(R"(^[A-Za-z]:[\\/])"));
    QString ruta;
    if (unidad.match(fichero).hasMatch())
        ruta = plataforma::ruta_nativa(editor::barras_a_contrabarras(fichero));
    else if (fichero.startsWith(plataforma::separador))
        ruta = fichero;
    else
        ruta = plataforma::carpeta_de(ruta_documento) + fichero;
    return ruta.isEmpty() ? QString() : plataforma::resolver_ruta(ruta);
}

} // namespace

bool es_log_errores(const QString& ruta_documento, const QString& fichero_errores) {
    const QString nombre = plataforma::nombre_de(ruta_documento).toUpper();
    return nombre == log_fijo || (!fichero_errores.isEmpty() && nombre == fichero_errores.toUpper());
}

std::optional<destino> destino_doble_click(const QString& ruta_documento, const QString& linea, bool es_log,
                                           const QString& ruta_proyecto) {
    if (es_log) {
        const std::optional<editor::mensaje_compilador> mensaje = editor::leer_mensaje_compilador(linea);
        if (!mensaje)
            return std::nullopt;
        const QString ruta = ruta_del_mensaje(mensaje->fichero, ruta_documento);
        if (ruta.isEmpty())
            return std::nullopt;
        // The caret line is 16-bit in the window; a longer file is reached at its last reachable line.
        return destino{ruta, static_cast<qint16>(std::min(mensaje->linea, 32767)), true};
    }
    const std::optional<QString> nombre = editor::nombre_include(linea);
    if (!nombre || nombre->isEmpty())
        return std::nullopt;
    return destino{plataforma::resolver_ruta(plataforma::con_separador(ruta_proyecto) + *nombre), 1, false};
}

bool RTB_DblClick(principal_documentos& principal, const QString& ruta_documento, const QString& linea) {
    const std::optional<destino> d = destino_doble_click(
        ruta_documento, linea, es_log_errores(ruta_documento, principal.fichero_log_errores()),
        principal.carpeta_proyecto());
    if (!d)
        return false;
    principal.abre_este_fichero(d->fichero, d->linea);
    // A line taken from a message is written as a number, with its leading blank.
    principal.mostrar_n_linea(
        QStringLiteral("Número Línea: ") +
        (d->desde_log ? QLatin1Char(' ') + QString::number(d->linea) : QStringLiteral("1")));
    return true;
}

} // namespace ventanas_editor::navegacion_log
