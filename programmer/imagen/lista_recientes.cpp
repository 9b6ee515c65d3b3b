// The programmer's recent image files: up to ten paths, shown as numbered menu entries, kept in "MENU.TXT".
#include "lista_recientes.h"

#include "abreviar_ruta.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"

namespace programador {

void lista_recientes::poner_reciente(int k, const QString& ruta) {
    if (k >= 1 && k < int(recientes.size()))
        recientes[k] = ruta;
}

void lista_recientes::cargar_menu_txt() {
    const QStringList lineas = rutinas::leer_lineas_fichero(ruta_config, nombre_fichero);
    int k = 0;
    for (const QString& linea : lineas) {
        if (k == maximo)
            break;
        const QString ruta = plataforma::campos_lista(linea.trimmed()).value(0);
        if (!ruta.isEmpty())
            poner_reciente(++k, ruta);
    }
    separadores_visibles = k > 0;
}

bool lista_recientes::agregar_reciente(const QString& ruta) {
    int k = 1;
    while (k <= maximo && !recientes[k].isEmpty() && recientes[k] != ruta)
        ++k;
    if (k <= maximo && recientes[k] == ruta)
        return false;
    const bool lleno = k > maximo;
    if (lleno) {
        for (int i = 1; i < maximo; ++i)
            recientes[i] = recientes[i + 1];
        k = maximo;
    }
    poner_reciente(k, ruta);
    separadores_visibles = true;
    // The file always holds the list as it stands in memory, so a rewrite serves for the first free entry
    // too, and a failed write loses nothing of the old file.
    if (crear_fichero || lleno || !plataforma::buscar_fichero(ruta_config, nombre_fichero).isEmpty())
        rutinas::escribir_lineas_fichero(ruta_config, nombre_fichero, lineas_menu_txt());
    return true;
}

int lista_recientes::cantidad() const {
    int n = 0;
    while (n < maximo && !recientes[n + 1].isEmpty())
        ++n;
    return n;
}

QString lista_recientes::titulo_entrada(int k) const {
    if (k < 1 || k > maximo || recientes[k].isEmpty())
        return QString();
    QString corta = abreviar_ruta(recientes[k], 24, 24);
    // A menu caption takes "&" as the mark of its access key.
    corta.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(k) + QLatin1Char(' ') + corta;
}

QStringList lista_recientes::lineas_menu_txt() const {
    QStringList lineas;
    for (int k = 1; k <= cantidad(); ++k)
        lineas << QLatin1Char('"') + recientes[k] + QLatin1Char('"');
    return lineas;
}

} // namespace programador
