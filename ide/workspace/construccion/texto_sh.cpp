// Quoting for sh and the text of the two batch files on this platform.
#include "texto_sh.h"

namespace construccion {

QString citar_sh(const QString& palabra) {
    QString citada = palabra;
    // Each quote becomes close-quote, escaped quote, reopen: "it's" is written as 'it'\''s'.
    citada.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + citada + QLatin1Char('\'');
}

QStringList texto_sh(const orden_herramienta& orden) {
    QStringList palabras;
    for (const auto& [nombre, valor] : orden.variables)
        palabras.append(nombre + QLatin1Char('=') + citar_sh(valor));
    // A tool found nowhere is written under the name that was looked for, so the line still shows
    // which tool was missing.
    const QString programa =
        orden.herramienta.programa.isEmpty() ? orden.herramienta.nombre : orden.herramienta.programa;
    palabras.append(citar_sh(programa));
    for (const QString& argumento : orden.argumentos)
        palabras.append(citar_sh(argumento));
    palabras.append(QStringLiteral("2>") + citar_sh(orden.fichero_errores));
    // If the folder cannot be entered the script exits 1 before the tool runs elsewhere.
    return {QStringLiteral("cd -- ") + citar_sh(orden.carpeta_trabajo) + QStringLiteral(" || exit 1"),
            palabras.join(QLatin1Char(' '))};
}

QByteArray contenido_sh(const QStringList& lineas) {
    QByteArray datos;
    for (const QString& linea : lineas)
        datos += linea.toUtf8() + '\n';
    return datos;
}

} // namespace construccion
