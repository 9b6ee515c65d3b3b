// The open project as the main window holds it: its file, folder, members, build settings and lists.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ajustes_construccion.h"
#include "vistas.h"

// The window keeps the tree `arbol` in step with nombres() (one root node per member, in order) and does the
// window work around these calls: closing documents, save prompts, the recent list, the panels.
class Proyecto {
public:
    // No project open: the project folder is the program folder and its "SETTINGS.NVS" is in force.
    explicit Proyecto(const QString& ruta_programa);

    bool abierto() const { return !fichero_proyecto_.isEmpty(); }
    const QString& ruta_programa() const { return ruta_programa_; }
    const QString& fichero_proyecto() const { return fichero_proyecto_; }
    const QString& ruta_proyecto() const { return ruta_proyecto_; }
    const QStringList& nombres() const { return nombres_; }         // node texts of the tree
    const QStringList& direcciones() const { return direcciones_; } // full path of each member

    // Opens the project file `esta_ruta` (the window then adds it to the recent projects, sets the caption,
    // enables the project commands, restores the layout and opens the readme). A missing or unreadable file
    // (or an empty path) changes nothing and gives false. Otherwise the folder's settings and path lists are
    // loaded, and every non-blank line of the file not already listed becomes a member (an empty file is a
    // project with no members). `antes_de_cambiar` runs once the file has been read and before anything
    // changes: the window closes the old project's documents there.
    bool abrir(const QString& esta_ruta, const std::function<void()>& antes_de_cambiar = {});

    // Back to no project: program folder, its settings. The three path lists keep what they held.
    void cerrar();

    // While no project is open the project folder follows the folder of the file last opened from a
    // dialog; with a project open nothing changes.
    void seguir_fichero(const QString& ruta_fichero);

    // The main window's caption for an open project.
    static QString titulo_ventana(const QString& fichero_proyecto);

    // The project's readme "LEEME.TXT" as it is spelt on disk; empty when there is none.
    QString leeme() const;

    bool existe_en_arbol(const QString& nombre) const;
    // Adds the file at `ruta` (kept as given) unless a member already has its file name; true when added.
    bool anadir_fichero_proyecto(const QString& ruta);
    // Index of the member whose path is exactly `ruta`; -1 for none.
    int buscar_direccion(const QString& ruta) const;
    // A member saved under a new name leaves its place and becomes the last member. False, with nothing
    // changed, for an index out of range.
    bool sustituir_miembro(int indice, const QString& ruta_nueva);
    // Removes the member with this name and path, looked up again since a close prompt may have moved it;
    // the project file keeps it until the next save. Its former index, or -1 when there is none.
    int eliminar_miembro(const QString& nombre, const QString& ruta);
    // Every member goes; the project stays open.
    void quitar_miembros();

    // Members whose file is not present in `carpeta` by their name: the window offers to save their
    // documents under a new name before the project file is written.
    QStringList miembros_ausentes(const QString& carpeta) const;

    // Writes the project file with the current members. False when no project is open or the write failed.
    bool guardar();
    // Writes the members to `ruta_nueva` and only then moves the project there (file and folder). The
    // settings and lists in memory are kept and nothing else is copied. False, with nothing changed, when
    // the path is blank or the file could not be written.
    bool guardar_como(const QString& ruta_nueva);

    // Every file that belongs to the open project, by path: the project file, the settings, path-list and
    // layout files, the members, the sources of the link order and the linker script. The build must never
    // delete one of them as an old output. Empty when no project is open.
    QStringList ficheros() const;

    // "VISTAS.NVV" of the project folder.
    bool guardar_vistas(const Vistas& vistas) const;
    bool cargar_vistas(Vistas& vistas) const;

    AjustesConstruccion ajustes;
    ListasConstruccion listas;

private:
    // The settings and link order of `carpeta`'s "SETTINGS.NVS" come into force.
    void cargar_settings(const QString& carpeta);
    bool escribir_miembros(const QString& ruta) const;

    QString ruta_programa_;
    QString fichero_proyecto_;
    QString ruta_proyecto_;
    QStringList nombres_;
    QStringList direcciones_;
};
