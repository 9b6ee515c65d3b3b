// The main window's documents: opening files into document windows, new untitled documents, saving them
// (under a new name too), the compiler's log window and the editor font new documents take.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class proyecto_actual;
class QWidget;

namespace ventanas_editor {
class principal_documentos;
class procesador;
} // namespace ventanas_editor

namespace ventanas_ide {

class lista_ventanas;
class marco_principal;
class panel_proyecto;

class documentos_principal : public QObject {
    Q_OBJECT

public:
    // `principal` is what the document windows made here reach; `ventana` is the parent of the dialogs.
    documentos_principal(ventanas_editor::principal_documentos& principal, QWidget& ventana,
                         proyecto_actual& proyecto, lista_ventanas& ventanas, panel_proyecto& panel,
                         marco_principal& marco);

    // Opens a file (or brings its window forward) with the caret at the start of line `que_linea` (1 =
    // first).
    void abre_este_fichero(const QString& fichero, qint16 que_linea);
    // The Open dialog, then the file chosen: into a document window, or with `anadir` into the project.
    void abrir_fichero_dialogo(bool anadir);
    // Loads a file into a new document window (or the one that shows it) with the loader's notices and
    // lists it among the recent files. 0, or the error number of a failed read.
    qint16 cargar_en_editor_aviso(const QString& ruta);
    // The window of a file comes forward, or the file opens as cargar_en_editor_aviso opens it.
    void activar_o_abrir_fichero(const QString& ruta);

    // Save and Save As of one document window. al_cerrar: the save of a never-saved window on closing (no
    // recolouring, joins the tree unasked).
    bool guardar_documento(ventanas_editor::procesador& w);
    void guardar_como_documento(ventanas_editor::procesador& w, bool& si_guardo, bool al_cerrar);
    // The same on the active document; the plain save only when more than one window is loaded. False when
    // a document was to be saved and was not (a failed write, a Save As cancelled or refused).
    bool guardar_activo();
    void guardar_activo_como(bool& si_guardo);

    // The compiler's log in a document window: shown (the window that already shows it is reloaded), or
    // emptied after a build that left no messages (unless the user edited it).
    void mostrar_log_errores(const QString& ruta_log);
    void vaciar_log_errores(const QString& ruta_log);

    // The editor font, name and size as text, that new documents take.
    const QString& fuente_editor() const { return fuente_editor_; }
    const QString& tamano_fuente_editor() const { return tamano_fuente_editor_; }
    void fijar_fuente_editor(const QString& nombre, const QString& tamano) {
        fuente_editor_ = nombre;
        tamano_fuente_editor_ = tamano;
    }

    // The path chosen in the last Open or Save dialog of the main window.
    const QString& ruta_fichero() const { return ruta_fichero_; }
    void fijar_ruta_fichero(const QString& ruta) { ruta_fichero_ = ruta; }

    // The Open (guardar false) and Save dialogs of the document commands: the chosen path, empty when
    // cancelled. Tests put their own answers here.
    std::function<QString(bool guardar, const QString& propuesto)> dialogo_ficheros;

signals:
    // "Añadir fichero al proyecto" chose a file: it joins the project, which is saved.
    void anadir_al_proyecto(const QString& ruta);

private slots:
    void menu_nuevo_arc_Click();
    void menu_abrir_arc_Click();
    void menu_guardar_arc_c_Click();
    void menu_anadir_Click();

private:
    friend class acceso_pruebas_mdiform;

    qint16 busca_fichero_arbol(const QString& nombre);
    void cargar_en_editor(const QString& ruta);
    QString pedir_ruta_fichero(bool guardar, const QString& propuesto);
    void preparar_documento(ventanas_editor::procesador& w, const QString& ruta);
    // Shows a new document window inside the document area.
    void mostrar_documento(ventanas_editor::procesador& w);
    int cargar_documento(ventanas_editor::procesador& w, const QString& ruta, bool aviso);
    bool escribir_documento(ventanas_editor::procesador& w, const QString& ruta);

    ventanas_editor::principal_documentos& principal_;
    QWidget& ventana_;
    proyecto_actual& proyecto_;
    lista_ventanas& ventanas_;
    panel_proyecto& panel_;
    QString ruta_fichero_;
    QString nombre_fichero_abierto;      // upper-cased name of the file being opened
    quint8 contador_ficheros_nuevos = 0; // number of the last untitled document; never reused
    QString fuente_editor_;
    QString tamano_fuente_editor_;
};

} // namespace ventanas_ide
