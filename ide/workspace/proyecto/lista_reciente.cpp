// The recent-projects and recent-files lists and their files in the program folder.
#include "lista_reciente.h"

#include "mensajes.h"
#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;

// The separator added here lets carpeta_ + nombre_ form the file's full path, which anadir
// compares against what buscar_fichero finds on disk.
lista_reciente::lista_reciente(const QString& carpeta, const QString& nombre_fichero)
    : carpeta_(plataforma::con_separador(carpeta)), nombre_(nombre_fichero) {}

void lista_reciente::cargar() {
    entradas_.clear();
    for (const QString& linea : rutinas::leer_lineas_fichero(carpeta_, nombre_)) {
        for (const QString& campo : plataforma::campos_lista(linea)) {
            const QString ruta = campo.trimmed();
            // The cap counts across all lines. With twelve non-blank fields, only the first ten
            // become entries and the rest are read and dropped.
            if (!ruta.isEmpty() && entradas_.size() < maximo)
                entradas_.append(ruta);
        }
    }
}

bool lista_reciente::reescribir() const {
    QStringList lineas;
    // Each entry is written as its own single-field record, so cargar reads each line back as one
    // entry.
    for (const QString& e : entradas_)
        lineas.append(plataforma::registro_entrecomillado({e}));
    return rutinas::escribir_lineas_fichero(carpeta_, nombre_, lineas);
}

bool lista_reciente::anadir(const QString& ruta) {
    if (ruta.isEmpty() || entradas_.contains(ruta))
        return false;
    // The copy is taken before the oldest entry is removed, so a failed write can restore the list
    // exactly.
    const QStringList anteriores = entradas_;
    // A full list must be rewritten rather than appended to, because the dropped first entry also
    // has to leave the file.
    const bool lleno = entradas_.size() >= maximo;
    if (lleno)
        entradas_.removeFirst();
    entradas_.append(ruta);
    // Appending is only safe to the file of this exact name; otherwise the whole list is written, so that the
    // entries read from a file of another spelling are not lost.
    const bool guardada = lleno || plataforma::buscar_fichero(carpeta_, nombre_) != carpeta_ + nombre_
                              ? reescribir()
                              : anadir_al_fichero(ruta);
    // After a failed write, entradas_ goes back to the copy, so the menu still matches what the
    // file holds.
    if (!guardada) {
        entradas_ = anteriores;
        return false;
    }
    return true;
}

bool lista_reciente::anadir_al_fichero(const QString& ruta) const {
    rutinas::fichero_texto f;
    if (!rutinas::abrir_fichero(carpeta_, nombre_, f, rutinas::modo_anadir))
        return false;
    f.escribir_linea(plataforma::registro_entrecomillado({ruta}));
    return f.cerrar();
}

QString lista_reciente::texto_menu(const QString& ruta) {
    QString texto = ruta;
    // Example: "C:/a&b.nvp" becomes "C:/a&&b.nvp", which the menu shows as "C:/a&b.nvp".
    return texto.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool confirmar_proyecto_reciente(const QString& ruta, const QString& fichero_proyecto) {
    if (ruta.isEmpty() || !plataforma::existe_fichero(ruta)) {
        plataforma::mensaje(
            estilo_mensaje::critico, botones_mensaje::ok,
            QStringLiteral("El Proyecto que intenta abrir no existe o la ruta especificada ya no "
                           "es válida"),
            QStringLiteral("Atención"));
        return false;
    }
    // The comparison is an exact string match, so only the identical path string triggers the
    // question.
    if (ruta != fichero_proyecto)
        return true;
    return plataforma::mensaje(
               estilo_mensaje::informacion, botones_mensaje::si_no,
               QStringLiteral("Está intentando reabrir el proyecto que esta acualmente activo, "
                              "desea continuar S/N?"),
               QStringLiteral("Atención")) == plataforma::respuesta_mensaje::si;
}
