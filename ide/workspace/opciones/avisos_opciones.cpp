// The options dialogs' own messages about their files.
#include "avisos_opciones.h"

#include "mensajes.h"

namespace opciones {

QString numero_en_mensaje(int numero) {
    // Non-negative numbers get a leading blank, so "error: " + " 5" shows two blanks. A negative
    // number shows its "-" instead: -3 gives "error: -3".
    return numero >= 0 ? QLatin1Char(' ') + QString::number(numero) : QString::number(numero);
}

void avisar_error_escritura(int numero, const QString& nombre) {
    // Shown as a critical message with an OK button under the title "Atención". The error number
    // and the file name are joined into the text.
    plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                        QStringLiteral("Se ha producido un error de escritura: ") +
                            numero_en_mensaje(numero) + QStringLiteral(", en el fichero: ") + nombre,
                        QStringLiteral("Atención"));
}

void avisar_error_lectura(int numero, const QString& nombre) {
    // Same style as the write message. The file name is followed by the warning that the data may
    // not be valid.
    plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                        QStringLiteral("Se ha producido un error: ") + numero_en_mensaje(numero) +
                            QStringLiteral(", al leer el fichero: ") + nombre +
                            QStringLiteral(", es posible que los datos no sean válidos"),
                        QStringLiteral("Atención"));
}

} // namespace opciones
