// Writing and reading the files of the options dialogs, with the dialogs' own error messages.
#include "escritura_lista.h"

#include "mensajes.h"
#include "rutinas_internas.h"

namespace opciones {

// A blank goes before 0 and positive numbers, and nothing before negative ones: 7 gives " 7", -2
// gives "-2".
QString numero_en_mensaje(int numero) {
    return numero >= 0 ? QLatin1Char(' ') + QString::number(numero) : QString::number(numero);
}

bool escribir_fichero_lista(const QString& carpeta, const QString& nombre, const QStringList& lineas) {
    rutinas::FicheroTexto f;
    // When opening fails this returns before writing anything and shows no message of its own.
    if (!rutinas::abrir_fichero(carpeta, nombre, f, rutinas::modo_escritura))
        return false;
    for (const QString& linea : lineas)
        f.escribir_linea(linea);
    // numero stays 0 unless cerrar fills it. Success is decided by cerrar alone; the individual
    // escribir_linea calls are not checked.
    int numero = 0;
    if (f.cerrar(&numero))
        return true;
    // The failure is shown with the number cerrar left, then false is returned.
    avisar_error_escritura(numero, nombre);
    return false;
}

void avisar_error_escritura(int numero, const QString& nombre) {
    // A critical message with an OK button, titled "Atención", built from the error number and the
    // file name.
    plataforma::mensaje(plataforma::Estilo::critico, plataforma::Botones::ok,
                        QStringLiteral("Se ha producido un error de escritura: ") +
                            numero_en_mensaje(numero) + QStringLiteral(", en el fichero: ") + nombre,
                        QStringLiteral("Atención"));
}

void avisar_error_lectura(int numero, const QString& nombre) {
    // The same style as the write message, adding that the data read may not be valid.
    plataforma::mensaje(plataforma::Estilo::critico, plataforma::Botones::ok,
                        QStringLiteral("Se ha producido un error: ") + numero_en_mensaje(numero) +
                            QStringLiteral(", al leer el fichero: ") + nombre +
                            QStringLiteral(", es posible que los datos no sean válidos"),
                        QStringLiteral("Atención"));
}

} // namespace opciones
