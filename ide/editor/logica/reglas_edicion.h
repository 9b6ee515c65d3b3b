// The editing rules of a document window over its text: when an edit is committed, the undo steps of what the
// user types with the colouring they bring, typing over a selection, and the modified state.
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTextCursor>

#include "indice_lineas.h"

class QTextDocument;

namespace editor {

class palabras_reservadas;
struct documento_rtf;

class reglas_edicion : public QObject {
    Q_OBJECT
public:
    // The rules of the text in `documento` (the text control's), coloured with `palabras`; both outlive them.
    reglas_edicion(QTextDocument& documento, const palabras_reservadas& palabras);

    indice_lineas indice;          // the line index, rebuilt when an edit is committed
    bool si_cambio = false;        // an edit was committed since the text was last saved
    bool cambio_pendiente = false; // the text changed since the last commit
    bool primera_vez = false;      // the next change first rebuilds the line index

    // The text as the document holds it, one "\n" between lines.
    QString texto() const;

    // Loads: the text is replaced, coloured (`colorear`), plain, or with a colour cache's formats. A load is
    // no edit: nothing to undo, the index rebuilt, and the text is the one last saved.
    void cargar_texto(const QString& texto, bool colorear);
    void cargar_texto_coloreado(const documento_rtf& documento);
    // The text was saved (or loaded) as it stands now.
    void marcar_guardado();
    // Modified: an edit was committed, or the text differs from the one last loaded or saved.
    bool modificado() const;

    // Colour the whole document where it stands: no character and not the caret moves, and the colours
    // belong to the user's last edit (one undo takes them back with it). actual_todo first rebuilds the index
    // of `palabra`; colorear_todo (F5) colours from the text as it stands, never from a stale index.
    void actual_todo(const QString& palabra);
    void colorear_todo();

    // A change of the user's (cambio_del_usuario), given the key code of the last key pressed, the character
    // code of the last character typed and the caret's line after the change. Enter, or Up or Down after an
    // uncommitted change, commits it: the index is rebuilt, the document is modified and one line is
    // coloured (after Enter the line it ended, else the caret's). True when it committed.
    bool cambio(quint8 ultimo_codigo_tecla, quint8 ultima_tecla, int linea_cursor);

    // The edits that a text control makes into undo steps that nothing can join: typing, Backspace, Delete.
    enum class clase_edicion : unsigned char { ninguna, escritura, borrado_atras, borrado_adelante };
    // Makes one such edit (`editar` has the control take the key and returns the control's cursor after it;
    // `cursor` is the control's cursor before it) an edit block that the colouring of its line can join,
    // joined to the block before while a run of the same edit goes on at the same place. Text typed over a
    // selection is one step with the removal, and plain, not the colour of what it replaced.
    void editar_en_un_paso(QTextCursor cursor, clase_edicion clase,
                           const std::function<QTextCursor()>& editar);

signals:
    // The text changed, and neither a load nor a colouring of these rules changed it.
    void cambio_del_usuario();

private:
    // Marks our own changes (loads, colouring), which are no edits, for as long as the result lives.
    auto cambio_propio();
    // Colours line k (from 0; the first line below it) in place.
    void colorear_linea(int k);

    QTextDocument& documento_;
    const palabras_reservadas& palabras_;
    int propios_ = 0;        // our own changes under way
    int cambios_ = 0;        // changes of the text or its formats so far
    QString texto_guardado_; // the text as last loaded or saved
    struct {
        clase_edicion clase = clase_edicion::ninguna;
        int posicion = -1; // where the caret was left
        int cambios = -1;  // cambios_ right after it: a later change ends the run
    } ultima_edicion_;     // the last edit made in one step
};

} // namespace editor
