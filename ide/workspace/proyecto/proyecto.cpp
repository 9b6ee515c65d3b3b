// The project model: opening, saving and editing the member list of a ".nvp" project file.
#include "proyecto.h"

#include "rutas.h"
#include "rutinas_internas.h"

using plataforma::carpeta_de;
using plataforma::nombre_de;

Proyecto::Proyecto(const QString& ruta_programa)
    : ruta_programa_(plataforma::con_separador(ruta_programa)), ruta_proyecto_(ruta_programa_) {
    cargar_settings(ruta_programa_);
}

bool Proyecto::abrir(const QString& esta_ruta, const std::function<void()>& antes_de_cambiar) {
    if (esta_ruta.isEmpty())
        return false;
    const QString carpeta = carpeta_de(esta_ruta);
    rutinas::FicheroTexto f;
    if (!rutinas::abrir_fichero(carpeta, nombre_de(esta_ruta), f, rutinas::modo_lectura))
        return false;
    const QStringList lineas = f.lineas();
    f.cerrar();
    if (antes_de_cambiar)
        antes_de_cambiar();

    fichero_proyecto_ = esta_ruta;
    ruta_proyecto_ = carpeta;
    cargar_settings(ruta_proyecto_);
    cargar_librerias(ruta_proyecto_, listas.libs_to_compile);
    cargar_includes(ruta_proyecto_, listas.incl_to_compile);
    cargar_lib_propias(ruta_proyecto_, listas.libp_to_compile);

    quitar_miembros();
    // Names are the tree's keys: a blank line or a repeated name cannot be a node, so it is passed over.
    for (const QString& linea : lineas) {
        if (linea.trimmed().isEmpty() || nombres_.contains(linea))
            continue;
        nombres_.append(linea);
        direcciones_.append(ruta_proyecto_ + linea);
    }
    return true;
}

void Proyecto::cerrar() {
    fichero_proyecto_.clear();
    ruta_proyecto_ = ruta_programa_;
    quitar_miembros();
    cargar_settings(ruta_programa_);
}

void Proyecto::seguir_fichero(const QString& ruta_fichero) {
    if (!abierto())
        ruta_proyecto_ = carpeta_de(ruta_fichero);
}

QString Proyecto::titulo_ventana(const QString& fichero_proyecto) {
    return QStringLiteral("Norvessa EDI - ") + fichero_proyecto.toUpper();
}

QString Proyecto::leeme() const {
    return plataforma::buscar_fichero(ruta_proyecto_, QStringLiteral("LEEME.TXT"));
}

bool Proyecto::existe_en_arbol(const QString& nombre) const {
    return nombres_.contains(nombre);
}

bool Proyecto::anadir_fichero_proyecto(const QString& ruta) {
    const QString nombre = nombre_de(ruta);
    if (nombre.isEmpty() || existe_en_arbol(nombre))
        return false;
    nombres_.append(nombre);
    direcciones_.append(ruta);
    return true;
}

int Proyecto::buscar_direccion(const QString& ruta) const {
    return direcciones_.indexOf(ruta);
}

bool Proyecto::sustituir_miembro(int indice, const QString& ruta_nueva) {
    if (indice < 0 || indice >= direcciones_.size())
        return false;
    nombres_.removeAt(indice);
    direcciones_.removeAt(indice);
    nombres_.append(nombre_de(ruta_nueva));
    direcciones_.append(ruta_nueva);
    return true;
}

int Proyecto::eliminar_miembro(const QString& nombre, const QString& ruta) {
    for (int i = 0; i < nombres_.size(); ++i) {
        if (nombres_[i] == nombre && direcciones_[i] == ruta) {
            nombres_.removeAt(i);
            direcciones_.removeAt(i);
            return i;
        }
    }
    return -1;
}

void Proyecto::quitar_miembros() {
    nombres_.clear();
    direcciones_.clear();
}

QStringList Proyecto::miembros_ausentes(const QString& carpeta) const {
    QStringList ausentes;
    for (int i = 0; i < nombres_.size(); ++i) {
        if (plataforma::buscar_fichero(carpeta, nombres_[i]).isEmpty())
            ausentes.append(direcciones_[i]);
    }
    return ausentes;
}

void Proyecto::cargar_settings(const QString& carpeta) {
    const LecturaSettings leido = leer_settings_proy(carpeta);
    ajustes = leido.ajustes;
    listas.files_to_compile = leido.files_to_compile;
}

bool Proyecto::escribir_miembros(const QString& ruta) const {
    return rutinas::escribir_lineas_fichero(carpeta_de(ruta), nombre_de(ruta), nombres_);
}

bool Proyecto::guardar() {
    return abierto() && escribir_miembros(ruta_proyecto_ + nombre_de(fichero_proyecto_));
}

bool Proyecto::guardar_como(const QString& ruta_nueva) {
    const QString ruta = ruta_nueva.trimmed();
    if (ruta.isEmpty() || nombre_de(ruta).isEmpty() || !escribir_miembros(ruta))
        return false;
    fichero_proyecto_ = ruta;
    ruta_proyecto_ = carpeta_de(ruta);
    return true;
}

QStringList Proyecto::ficheros() const {
    if (!abierto())
        return {};
    QStringList rutas{fichero_proyecto_};
    for (const QString& nombre :
         {fichero_settings, fichero_includes, fichero_librerias, fichero_lib_propias, fichero_vistas})
        rutas.append(ruta_proyecto_ + nombre);
    rutas += direcciones_;
    rutas += listas.files_to_compile;
    rutas.append(ruta_proyecto_ + ajustes.script_enlazador);
    return rutas;
}

bool Proyecto::guardar_vistas(const Vistas& vistas) const {
    return guardar_fichero_vistas(ruta_proyecto_, vistas);
}

bool Proyecto::cargar_vistas(Vistas& vistas) const {
    return leer_fichero_vistas(ruta_proyecto_, vistas);
}
