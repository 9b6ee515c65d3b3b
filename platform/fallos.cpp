// Injected failures for tests.
#include "fallos.h"

#include <QFileInfo>
#include <QList>

namespace plataforma {

namespace {
// One staged failure. They are kept in the order they were injected.
struct fallo_preparado {
    operacion_sistema operacion;
    QString nombre;
    int numero_error;
};
QList<fallo_preparado>& fallos() {
    static QList<fallo_preparado> lista;
    return lista;
}
} // namespace

// Duplicates are kept. The lookup returns the first match, so a later injection for the same
// operation and name does not replace an earlier one.
void inyectar_fallo_para_pruebas(operacion_sistema operacion, const QString& nombre, int numero_error) {
    fallos().append({operacion, nombre, numero_error});
}

void quitar_fallos_para_pruebas() {
    fallos().clear();
}

int fallo_inyectado(operacion_sistema operacion, const QString& ruta) {
    if (fallos().isEmpty())
        return 0;
    QString sin_barra = ruta;
    // Trailing slashes are dropped, keeping a lone "/", so "/tmp/datos/" matches the name "datos".
    // For "/" the name is empty, which only "*" matches.
    while (sin_barra.size() > 1 && sin_barra.endsWith(QLatin1Char('/')))
        sin_barra.chop(1);
    const QString nombre = QFileInfo(sin_barra).fileName();
    for (const fallo_preparado& f : fallos()) {
        if (f.operacion == operacion &&
            (f.nombre == QLatin1String("*") || f.nombre.compare(nombre, Qt::CaseInsensitive) == 0))
            return f.numero_error;
    }
    return 0;
}

} // namespace plataforma
