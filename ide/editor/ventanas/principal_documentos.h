// What the document windows ask of the main window that holds them; the main window implements it.
#pragma once

#include <QList>
#include <QString>

#include "busqueda.h"

class QMdiArea;
class QPoint;
class QWidget;

namespace ventanas_editor {

class procesador;

class principal_documentos {
public:
    virtual ~principal_documentos() = default;

    // The frame the document windows live in.
    virtual QMdiArea* area_de_documentos() const = 0;
    // The loaded windows of the program, in load order; the document windows join and leave the list.
    virtual void registrar_ventana(QWidget* ventana) = 0;
    virtual void quitar_ventana(QWidget* ventana) = 0;
    virtual QList<QWidget*> ventanas_cargadas() const = 0;
    virtual QList<procesador*> documentos() const = 0;
    // The document window that is current in the frame; null when none is.
    virtual procesador* documento_activo() const = 0;
    // The index in ventanas_cargadas() of the window with this title or file, -1 when none.
    virtual qint16 busca_vent_act(const QString& que_ventana) = 0;
    virtual bool cerrar_ventana(QWidget* ventana) = 0;
    // The text commands follow the first document window in and the last one out.
    virtual void ac_com_tex() = 0;
    virtual void desac_com_tex() = 0;

    // Information bar and menus.
    virtual void mostrar_n_linea(const QString& texto) = 0;
    virtual void mostrar_mensaje(const QString& texto) = 0;
    virtual void mostrar_menu_edicion(const QPoint& donde) = 0;
    virtual void menu_pegar_Click() = 0;

    // The one holder of the find commands' state, which outlives the find window: the document they search
    // (null once that window is closed), where the next search starts, the text "Buscar siguiente" repeats
    // and the layout the find window opens in.
    virtual editor::estado_busqueda& busqueda() = 0;

    // Opens a file (or brings its window forward) with the caret at the start of line `que_linea` (1 =
    // first).
    virtual void abre_este_fichero(const QString& fichero, qint16 que_linea) = 0;
    // Saves a document window (asking a name when it has none); true when saved.
    virtual bool guardar_documento(procesador& w) = 0;
    // al_cerrar: the save of a never-saved window on closing.
    virtual void guardar_como_documento(procesador& w, bool& si_guardo, bool al_cerrar) = 0;

    // Where the kit's data, the project and its compiler log are.
    virtual QString carpeta_programa() const = 0;
    virtual QString carpeta_proyecto() const = 0;
    virtual QString fichero_log_errores() const = 0;
    // The editor font for new document windows; a window that finds the size unusable sets the one it took.
    virtual QString fuente_documentos() const = 0;
    virtual QString tamano_fuente_documentos() const = 0;
    virtual void fijar_tamano_fuente_documentos(const QString& tamano) = 0;

protected:
    principal_documentos() = default;
    principal_documentos(const principal_documentos&) = default;
    principal_documentos& operator=(const principal_documentos&) = default;
};

} // namespace ventanas_editor
