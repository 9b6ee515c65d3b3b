// Injected failures for tests.
#include "fallos.h"

#include <QFileInfo>
#include <QList>

namespace plataforma {

namespace {
struct Fallo {
    Operacion operacion;
    QString nombre;
    int numero_error;
};
QList<Fallo>& fallos() {
    static QList<Fallo> lista;
    return lista;
}
} // namespace

void inyectar_fallo_para_pruebas(Operacion operacion, const QString& nombre, int numero_error) {
    fallos().append({operacion, nombre, numero_error});
}

void quitar_fallos_para_pruebas() {
    fallos().clear();
}

int fallo_inyectado(Operacion operacion, const QString& ruta) {
    if (fallos().isEmpty())
        return 0;
    QString sin_barra = ruta;
    while (sin_barra.size() > 1 && sin_barra.endsWith(QLatin1Char('/')))
        sin_barra.chop(1);
    const QString nombre = QFileInfo(sin_barra).fileName();
    for (const Fallo& f : fallos()) {
        if (f.operacion == operacion &&
            (f.nombre == QLatin1String("*") || f.nombre.compare(nombre, Qt::CaseInsensitive) == 0))
            return f.numero_error;
    }
    return 0;
}

} // namespace plataforma
