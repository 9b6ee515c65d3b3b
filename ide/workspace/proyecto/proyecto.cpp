// The project model: the ".nvp" project file and its member list, and the build settings and lists in force.
#include "proyecto.h"

#include "rutas.h"
#include "rutinas_internas.h"

using plataforma::carpeta_de;
using plataforma::nombre_de;

std::optional<QStringList> leer_fichero_proyecto(const QString& ruta, plataforma::formato_texto* formato) {
    bool existe = false;
    // existe separates a missing file from an empty one. An existing empty file gives an empty
    // list, not nullopt.
    const QStringList lineas =
        rutinas::leer_lineas_fichero(carpeta_de(ruta), nombre_de(ruta), &existe, formato);
    if (!existe)
        return std::nullopt;
    QStringList nombres;
    for (const QString& linea : lineas) {
        // Only blankness is judged on the trimmed line. Duplicates are compared whole, so "a.c"
        // and "a.c " are both kept.
        if (!linea.trimmed().isEmpty() && !nombres.contains(linea))
            nombres.append(linea);
    }
    return nombres;
}

bool guardar_fichero_proyecto(const QString& ruta, const QStringList& nombres,
                              plataforma::formato_texto* formato) {
    return rutinas::escribir_lineas_fichero(carpeta_de(ruta), nombre_de(ruta), nombres, formato);
}

proyecto_actual::proyecto_actual(const QString& ruta_programa)
    : ruta_programa_(plataforma::con_separador(ruta_programa)), ruta_proyecto_(ruta_programa_) {
    cargar_settings(ruta_programa_);
}

bool proyecto_actual::abrir(const QString& esta_ruta, const std::function<void()>& antes_de_cambiar) {
    if (esta_ruta.isEmpty())
        return false;
    plataforma::formato_texto formato;
    // The file is read before the callback and before any state changes, so a missing file returns
    // false with the old project intact.
    const std::optional<QStringList> miembros = leer_fichero_proyecto(esta_ruta, &formato);
    if (!miembros)
        return false;
    if (antes_de_cambiar)
        antes_de_cambiar();

    // ruta_proyecto_ must be set before cargar_settings and cargar_lista, because cargar_lista
    // reads from ruta_proyecto_.
    fichero_proyecto_ = esta_ruta;
    formato_proyecto_ = formato;
    ruta_proyecto_ = carpeta_de(esta_ruta);
    cargar_settings(ruta_proyecto_);
    for (tipo_lista tipo : {tipo_lista::librerias, tipo_lista::includes, tipo_lista::lib_propias})
        cargar_lista(tipo);

    // The old members go first. Then each name gets the path folder + name, so nombres_ and
    // direcciones_ stay parallel index by index.
    quitar_miembros();
    for (const QString& nombre : *miembros) {
        nombres_.append(nombre);
        direcciones_.append(ruta_proyecto_ + nombre);
    }
    return true;
}

void proyecto_actual::cerrar() {
    fichero_proyecto_.clear();
    formato_proyecto_ = plataforma::formato_texto();
    ruta_proyecto_ = ruta_programa_;
    quitar_miembros();
    cargar_settings(ruta_programa_);
}

void proyecto_actual::seguir_fichero(const QString& ruta_fichero) {
    // abierto() is false while fichero_proyecto_ is empty, so after cerrar the folder follows
    // files again.
    if (!abierto())
        ruta_proyecto_ = carpeta_de(ruta_fichero);
}

QString proyecto_actual::titulo_ventana(const QString& fichero_proyecto) {
    return QStringLiteral("Norvessa EDI - ") + fichero_proyecto.toUpper();
}

QString proyecto_actual::leeme() const {
    return plataforma::buscar_fichero(ruta_proyecto_, QStringLiteral("LEEME.TXT"));
}

bool proyecto_actual::existe_en_arbol(const QString& nombre) const {
    return nombres_.contains(nombre);
}

bool proyecto_actual::anadir_fichero_proyecto(const QString& ruta) {
    const QString nombre = nombre_de(ruta);
    // Membership is by file name alone. A second file named "a.c" from another folder is refused
    // even though its path differs.
    if (nombre.isEmpty() || existe_en_arbol(nombre))
        return false;
    nombres_.append(nombre);
    direcciones_.append(ruta);
    return true;
}

int proyecto_actual::buscar_direccion(const QString& ruta) const {
    return direcciones_.indexOf(ruta);
}

bool proyecto_actual::sustituir_miembro(int indice, const QString& ruta_nueva) {
    if (indice < 0 || indice >= direcciones_.size())
        return false;
    // Removing and appending in both lists keeps them aligned. For members A, B, C, replacing
    // index 0 with D gives B, C, D.
    nombres_.removeAt(indice);
    direcciones_.removeAt(indice);
    nombres_.append(nombre_de(ruta_nueva));
    direcciones_.append(ruta_nueva);
    return true;
}

int proyecto_actual::eliminar_miembro(const QString& nombre, const QString& ruta) {
    for (int i = 0; i < nombres_.size(); ++i) {
        // Name and path must both match. This finds the right member even when another member has
        // the same name at another index.
        if (nombres_[i] == nombre && direcciones_[i] == ruta) {
            nombres_.removeAt(i);
            direcciones_.removeAt(i);
            return i;
        }
    }
    return -1;
}

void proyecto_actual::quitar_miembros() {
    nombres_.clear();
    direcciones_.clear();
}

QStringList proyecto_actual::miembros_ausentes(const QString& carpeta) const {
    QStringList ausentes;
    for (int i = 0; i < nombres_.size(); ++i) {
        // The search is by name in carpeta, but the returned entry is the member's full path.
        if (plataforma::buscar_fichero(carpeta, nombres_[i]).isEmpty())
            ausentes.append(direcciones_[i]);
    }
    return ausentes;
}

void proyecto_actual::cargar_settings(const QString& carpeta) {
    const lectura_settings leido = leer_settings_proy(carpeta);
    ajustes_ = leido.ajustes;
    listas_.files_to_compile = leido.files_to_compile;
    formato_settings_ = leido.formato;
}

void proyecto_actual::cargar_lista(tipo_lista tipo) {
    QStringList* const lista[] = {&listas_.incl_to_compile, &listas_.libs_to_compile,
                                  &listas_.libp_to_compile};
    // One index picks both the list and its slot in formatos_listas_, so each kind's encoding
    // stays paired with its list.
    const int i = static_cast<int>(tipo);
    *lista[i] = leer_lista_rutas(ruta_proyecto_, tipo, &formatos_listas_[i]);
}

void proyecto_actual::aplicar_ajustes(const ajustes_construccion& ajustes) {
    ajustes_ = ajustes;
}

bool proyecto_actual::guardar_settings(const ajustes_construccion& ajustes,
                                       const QStringList& files_to_compile, int* numero_error) {
    if (numero_error)
        *numero_error = 0;
    // With no project open, the call returns before writing, so the program folder's settings file
    // is never written here.
    if (!abierto() ||
        !guardar_settings_proy(ruta_proyecto_, ajustes, files_to_compile, numero_error, &formato_settings_))
        return false;
    // Reading back after the write puts in force what the file actually holds, not the values
    // passed in.
    cargar_settings(ruta_proyecto_);
    return true;
}

bool proyecto_actual::guardar_lista(tipo_lista tipo, const QStringList& entradas, int* numero_error) {
    if (numero_error)
        *numero_error = 0;
    if (!abierto() || !guardar_lista_rutas(ruta_proyecto_, tipo, entradas, numero_error,
                                           &formatos_listas_[static_cast<int>(tipo)]))
        return false;
    // Reloading after the write makes the build list follow the file, the same way
    // guardar_settings does for settings.
    cargar_lista(tipo);
    return true;
}

bool proyecto_actual::guardar() {
    // The file is written in ruta_proyecto_ under the project file's own name. abrir and
    // guardar_como both set that folder from the file's path.
    return abierto() && guardar_fichero_proyecto(ruta_proyecto_ + nombre_de(fichero_proyecto_), nombres_,
                                                 &formato_proyecto_);
}

bool proyecto_actual::guardar_como(const QString& ruta_nueva) {
    const QString ruta = ruta_nueva.trimmed();
    // The new file is written in the encoding the project was read in, as a save would write it.
    if (ruta.isEmpty() || nombre_de(ruta).isEmpty() ||
        !guardar_fichero_proyecto(ruta, nombres_, &formato_proyecto_))
        return false;
    // The project moves only after the write succeeds, so a failed write leaves file and folder
    // unchanged.
    fichero_proyecto_ = ruta;
    ruta_proyecto_ = carpeta_de(ruta);
    return true;
}

QStringList proyecto_actual::ficheros() const {
    if (!abierto())
        return {};
    // The project file comes first, then the fixed per-project files in ruta_proyecto_, then the
    // members and the link-order sources as stored.
    QStringList rutas{fichero_proyecto_};
    for (const QString& nombre :
         {fichero_settings, fichero_includes, fichero_librerias, fichero_lib_propias, fichero_vistas})
        rutas.append(ruta_proyecto_ + nombre);
    rutas += direcciones_;
    rutas += listas_.files_to_compile;
    rutas.append(ruta_proyecto_ + ajustes_.script_enlazador);
    return rutas;
}

bool proyecto_actual::guardar_vistas(const vistas_proyecto& vistas) const {
    // The layout file lives in ruta_proyecto_. Without a project, that is the program folder or
    // the folder seguir_fichero last set.
    return guardar_fichero_vistas(ruta_proyecto_, vistas);
}

bool proyecto_actual::cargar_vistas(vistas_proyecto& vistas) const {
    return leer_fichero_vistas(ruta_proyecto_, vistas);
}
