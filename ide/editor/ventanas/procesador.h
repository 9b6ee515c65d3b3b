// The document window: one open file in the main window's frame, with its text control RTB and line index.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "ficheros_documento.h"
#include "indice_lineas.h"
#include "palabras_reservadas.h"
#include "principal_documentos.h"
#include "reglas_edicion.h"

class QKeyEvent;
class QMdiSubWindow;
class QPlainTextEdit;
class QTextDocument;
class test_documentos;

namespace editor {
struct documento_rtf;
}

namespace ventanas_editor {

// Character code of the last character typed in any document window (13: Enter).
extern quint8 ultima_tecla;

class procesador : public QWidget {
    Q_OBJECT
    friend class ::test_documentos;

    // Declared first, in this order: the editing rules work on RTB's document with these keywords, and the
    // public variables refer into the rules.
    principal_documentos& principal_;
    editor::palabras_reservadas l_p_reservadas; // keywords of the document's file type

public:
    // Loads the window into the main window's frame (hidden until mostrar()). The first document window
    // turns the text commands on.
    explicit procesador(principal_documentos& principal);
    ~procesador() override;

    QPlainTextEdit* const RTB; // the document text

private:
    editor::reglas_edicion edicion_; // the editing rules of RTB's text

public:
    editor::indice_lineas& indice = edicion_.indice; // the line index

    // ---- Public variables ----
    bool& si_cambio = edicion_.si_cambio; // the document is modified (set when an edit is committed)
    qint32 mi_posi = 0;                   // caret position kept while the window is inactive
    QStringList* ver_linas = &indice.list_ver_linas;        // refers to list_ver_linas
    QVector<int>* posicion_ini = &indice.list_posicion_ini; // refers to list_posicion_ini
    bool& primera_vez = edicion_.primera_vez;               // the next change first rebuilds the line index

    // ---- Public operations ----
    // Colours a block of text over the start of aux_rtb.
    void analizar_milinea_aux(const QString& lafrase);
    // Rebuilds the line index of `palabra` and colours every line in RTB.
    void actual_todo(const QString& palabra) { edicion_.actual_todo(palabra); }
    // Rebuilds the line index of `palabra`, without colouring; an empty text changes nothing.
    void actual_cambios(const QString& palabra) { indice.actual_cambios(palabra); }
    // Loads the keywords of the file type of `nombre_arch`.
    void definir_tipo(const QString& nombre_arch);
    // The line (from 0) of `palabra` that holds `posicion`.
    qint32 dame_n_linea(const QString& palabra, qint32 posicion) const;

    // ---- Controls (RTB above) ----
    QTextDocument* var_rtb = nullptr; // scratch document in the editor font, never seen
    QTextDocument* aux_rtb = nullptr; // off-screen coloured copy of a pasted block
    QStringList& list_ver_linas = indice.list_ver_linas;

    // ---- Work of the main window's document routines ----
    void mostrar();
    // The document text as the control holds it, one "\n" between lines.
    QString texto() const { return edicion_.texto(); }
    // Puts a file's text into RTB as a load (not an edit): coloured when `colorear`, else plain.
    void cargar_texto(const QString& texto, bool colorear) { edicion_.cargar_texto(texto, colorear); }
    // Puts the colour cache's characters and formats into RTB as a load.
    void cargar_texto_coloreado(const editor::documento_rtf& documento) {
        edicion_.cargar_texto_coloreado(documento);
    }
    // How the document was read (encoding, line ends), so that a save writes it back the same way.
    editor::formato_documento formato;
    // The document was saved (or loaded) with this text: the close prompt asks when the text differs.
    void marcar_guardado() { edicion_.marcar_guardado(); }
    // Modified: an edit was committed, or the text differs from the one last loaded or saved.
    bool modificado() const { return edicion_.modificado(); }
    // Pastes a text at the caret in place of the selection, coloured through aux_rtb.
    void pegar_coloreado(const QString& texto);
    // Puts the caret at `posicion` (clamped to the text) and shows it.
    void poner_cursor(int posicion);
    // Closes the window without its save prompts (a load that failed).
    void descargar_sin_preguntar();
    // The frame the window sits in within the main window's document area.
    QMdiSubWindow* marco() const;

private:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    void RTB_Change();
    void RTB_KeyDown(quint8 codigo);
    void RTB_KeyUp(quint8 codigo);
    void RTB_MouseDown();
    void RTB_MouseUp(Qt::MouseButton boton, const QPoint& donde);
    // Double click: the error-log and include navigation.
    void RTB_DblClick();
    void Form_Activate();
    void Form_Deactivate();
    // The closing prompts; false when the close is cancelled.
    bool Form_QueryUnload();
    // The caret's line (from 1) in the main window's line label.
    void poner_n_linea();

    using clase_edicion = editor::reglas_edicion::clase_edicion;
    static clase_edicion clase_de(const QKeyEvent& tecla);
    // RTB takes the key (or input method) event as one undo step of the editing rules.
    void editar_en_un_paso(QEvent* evento, clase_edicion clase);

    QVector<int>& list_posicion_ini = indice.list_posicion_ini;
    bool cargada_ = true;
    bool activa_ = false;
    bool sin_preguntar_ = false;
    quint8 ultimo_codigo_tecla = 0; // key code of the last key pressed in RTB
    QString nombre_fichero_ventana; // upper-cased file name of the caption
    bool tras_doble_click_ = false; // the next button release in RTB ends a double click
    bool reenviando_ = false;       // editar_en_un_paso is handing RTB its event
};

} // namespace ventanas_editor
