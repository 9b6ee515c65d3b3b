// Names and texts refused where they enter, before any file holds them.
#include "textos_admitidos.h"

#include "mensajes.h"

namespace rutinas {

namespace {

// The characters at which the kit's readers end a line.
bool tiene_salto_de_linea(const QString& texto) {
    return texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'));
}

void rechazar(const QString& texto) {
    plataforma::mensaje(plataforma::estilo_mensaje::exclamacion, plataforma::botones_mensaje::ok, texto);
}

} // namespace

bool nombre_admitido(const QString& nombre) {
    if (!nombre.contains(QLatin1Char('"')) && !tiene_salto_de_linea(nombre))
        return true;
    rechazar(QStringLiteral("El nombre no puede contener comillas ni saltos de línea: ") + nombre);
    return false;
}

bool texto_admitido(const QString& texto) {
    if (!tiene_salto_de_linea(texto))
        return true;
    rechazar(QStringLiteral("El texto no puede contener saltos de línea"));
    return false;
}

} // namespace rutinas
