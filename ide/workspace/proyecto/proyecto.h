// The open project as the main window holds it: its file, folder, members, build settings and lists.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ajustes_construccion.h"
#include "vistas.h"

// The one reader of a project file (".nvp"): the member names in file order, each line whole. A name is a
// key of the tree, so blank lines and repeated names are passed over. Nothing when the file is missing or
// cannot be opened (the open-file routine tells the latter). `formato` receives the encoding it was read in.
std::optional<QStringList> leer_fichero_proyecto(const QString& ruta,
                                                 plataforma::formato_texto* formato = nullptr);

// The one writer of a project file: one member name per line. False when it failed (the open-file routine
// told it), with the previous file kept. `formato`, the encoding the project was read in, is kept when every
// name fits it, else the file is UTF-8 (rutinas::escribir_lineas_fichero); without it, UTF-8.
bool guardar_fichero_proyecto(const QString& ruta, const QStringList& nombres,
                              plataforma::formato_texto* formato = nullptr);

// The window keeps the tree `arbol` in step with nombres() (one root node per member, in order) and does the
// window work around these calls: closing documents, save prompts, the recent list, the panels.
class proyecto_actual {
public:
    // No project open: the project folder is the program folder and its "SETTINGS.NVS" is in force.
    explicit proyecto_actual(const QString& ruta_programa);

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
    bool guardar_vistas(const vistas_proyecto& vistas) const;
    bool cargar_vistas(vistas_proyecto& vistas) const;

    // The build settings and the four build lists in force. They change with opening and closing and
    // through the calls below.
    const ajustes_construccion& ajustes() const { return ajustes_; }
    const listas_construccion& listas() const { return listas_; }

    // The options dialog's choices that take effect at once: these settings are in force until the settings
    // file is read again. The lists stay.
    void aplicar_ajustes(const ajustes_construccion& ajustes);

    // Guardar of the options dialog: writes the project folder's "SETTINGS.NVS" with these settings and link
    // order, then puts the file in force as it reads back. Failures as for guardar_settings_proy; false, with
    // nothing written, when no project is open.
    bool guardar_settings(const ajustes_construccion& ajustes, const QStringList& files_to_compile,
                          int* numero_error = nullptr);

    // Guardar of a path-list dialog: writes the list's file in the project folder with these entries, then
    // the build list of its kind follows the file. Failures as for guardar_lista_rutas; false, with nothing
    // written, when no project is open.
    bool guardar_lista(tipo_lista tipo, const QStringList& entradas, int* numero_error = nullptr);

private:
    // The settings and link order of `carpeta`'s "SETTINGS.NVS" come into force.
    void cargar_settings(const QString& carpeta);
    // The build list of one kind anew from its file in the project folder (cargar_includes,
    // cargar_librerias and cargar_lib_propias in one).
    void cargar_lista(tipo_lista tipo);

    QString ruta_programa_;
    QString fichero_proyecto_;
    QString ruta_proyecto_;
    QStringList nombres_;
    QStringList direcciones_;
    ajustes_construccion ajustes_;
    listas_construccion listas_;
    // The encodings the project file, "SETTINGS.NVS" and the three path lists were read in: their writes
    // keep them.
    plataforma::formato_texto formato_proyecto_;
    plataforma::formato_texto formato_settings_;
    plataforma::formato_texto formatos_listas_[3];
};
