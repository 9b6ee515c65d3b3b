// The recent lists of the IDE and of the programmer windows, and their files in the program folder.
#include "lista_reciente.h"

#include <QFile>

#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"
#include "textos_admitidos.h"

namespace rutinas {

lista_reciente::lista_reciente(const forma_lista_reciente& forma, const QString& carpeta)
    : forma_(forma), carpeta_(plataforma::con_separador(carpeta)) {}

void lista_reciente::cargar() {
    entradas_.clear();
    for (const QString& linea : leer_lineas_fichero(carpeta_, forma_.nombre_fichero)) {
        const QStringList campos = plataforma::campos_lista(linea.trimmed());
        for (const QString& campo : forma_.todos_los_campos ? campos : campos.mid(0, 1)) {
            const QString ruta = forma_.todos_los_campos ? campo.trimmed() : campo;
            if (!ruta.isEmpty() && entradas_.size() < maximo)
                entradas_.append(ruta);
        }
    }
}

bool lista_reciente::anadir(const QString& ruta) {
    // The dialogs refuse such a name with a message; one that comes another way (a project member) is only
    // kept out of the list, whose file would cut it.
    if (ruta.isEmpty() || entradas_.contains(ruta) || !nombre_guardable(ruta))
        return false;
    // Memory first, as the menu shows it; put back when the file cannot follow, so that the two never differ.
    const QStringList anteriores = entradas_;
    const bool lleno = entradas_.size() >= maximo;
    if (lleno)
        entradas_.removeFirst();
    entradas_.append(ruta);
    if (!guardar(ruta, lleno)) {
        entradas_ = anteriores;
        return false;
    }
    return true;
}

bool lista_reciente::guardar(const QString& nueva, bool lleno) const {
    if (lleno)
        return reescribir();
    const QString existente = plataforma::buscar_fichero(carpeta_, forma_.nombre_fichero);
    if (existente.isEmpty() && !forma_.crear_fichero)
        return true;
    // Appending is only safe to the file of this exact name; a file of another spelling is written anew with
    // the whole list, so that the entries read from it are kept.
    if (forma_.anadir_al_final && existente == carpeta_ + forma_.nombre_fichero)
        return anadir_al_fichero(nueva);
    return reescribir();
}

bool lista_reciente::reescribir() const {
    QStringList lineas;
    for (const QString& e : entradas_)
        lineas.append(plataforma::registro_entrecomillado({e}));
    return escribir_lineas_fichero(carpeta_, forma_.nombre_fichero, lineas);
}

bool lista_reciente::anadir_al_fichero(const QString& ruta) const {
    // What the file holds decides how the line goes on: after a line end (a last line without one would take
    // the new entry in, and both would read back as one path), in the file's own encoding.
    QByteArray antes;
    QFile leido(carpeta_ + forma_.nombre_fichero);
    if (leido.open(QIODevice::ReadOnly))
        antes = leido.readAll();
    plataforma::formato_texto formato;
    const QString texto = plataforma::decodificar(antes, &formato);
    const bool sin_fin = !antes.isEmpty() && !antes.endsWith('\n') && !antes.endsWith('\r');
    const QString linea = (sin_fin ? QStringLiteral("\r\n") : QString()) +
                          plataforma::registro_entrecomillado({ruta}) + QStringLiteral("\r\n");
    // An entry the file's encoding would not bring back as written: the whole list is written anew, in UTF-8.
    if (plataforma::formato_sin_perdida(texto + linea, formato).utf8 != formato.utf8)
        return reescribir();
    fichero_texto f;
    if (!abrir_fichero(carpeta_, forma_.nombre_fichero, f, modo_anadir))
        return false;
    formato.bom = false; // the file has its mark already
    f.fijar_codificacion(formato);
    f.escribir(linea);
    return f.cerrar();
}

QString lista_reciente::titulo_entrada(int k) const {
    const QString ruta = entrada(k);
    if (ruta.isEmpty())
        return QString();
    const QString mostrada = forma_.abreviar_desde > 0
                                 ? plataforma::abreviar_ruta(ruta, forma_.abreviar_desde, forma_.cola)
                                 : ruta;
    return QLatin1Char('&') + QLatin1String(forma_.blanco_tras_marca ? " " : "") + QString::number(k) +
           QLatin1Char(' ') + texto_menu(mostrada);
}

QString lista_reciente::texto_menu(const QString& ruta) {
    QString texto = ruta;
    return texto.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace rutinas
