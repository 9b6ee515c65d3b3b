// The editing rules of a document window: commits with line colouring, undo steps, the modified state.
#include "reglas_edicion.h"

#include <QScopeGuard>
#include <QTextDocument>

#include "coloreado.h"
#include "documento_rtf.h"
#include "teclas.h"

namespace editor {

reglas_edicion::reglas_edicion(QTextDocument& documento, const palabras_reservadas& palabras)
    : documento_(documento), palabras_(palabras) {
    // A document reports its changes once it is laid out: a text control's is, a bare one gets Qt's layout.
    documento_.documentLayout();
    connect(&documento_, &QTextDocument::contentsChange, this, [this] {
        ++cambios_;
        if (propios_ == 0)
            emit cambio_del_usuario();
    });
}

auto reglas_edicion::cambio_propio() {
    ++propios_;
    return qScopeGuard([this] { --propios_; });
}

QString reglas_edicion::texto() const {
    // The raw text: toPlainText() would turn non-breaking spaces into blanks and change the file on saving.
    QString t = documento_.toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

void reglas_edicion::cargar_texto(const QString& texto, bool colorear) {
    {
        const auto propio = cambio_propio();
        if (colorear) {
            cargar_coloreado(documento_, texto, palabras_);
        } else {
            documento_.setPlainText(texto);
            documento_.setModified(false);
        }
    }
    indice.actual_todo(texto);
    marcar_guardado();
}

void reglas_edicion::cargar_texto_coloreado(const documento_rtf& documento) {
    {
        const auto propio = cambio_propio();
        documento.poner_en(documento_);
    }
    indice.actual_todo(documento.texto);
    marcar_guardado();
}

void reglas_edicion::marcar_guardado() {
    texto_guardado_ = texto();
    cambio_pendiente = false;
}

bool reglas_edicion::modificado() const {
    return si_cambio || texto() != texto_guardado_;
}

void reglas_edicion::actual_todo(const QString& palabra) {
    indice.actual_todo(palabra);
    colorear_todo();
}

void reglas_edicion::colorear_todo() {
    const auto propio = cambio_propio();
    colorear_documento(documento_, palabras_);
}

void reglas_edicion::colorear_linea(int k) {
    const auto propio = cambio_propio();
    editor::colorear_linea(documento_, qMax(0, k), palabras_);
}

bool reglas_edicion::cambio(quint8 ultimo_codigo_tecla, quint8 ultima_tecla, int linea_cursor) {
    if (primera_vez) {
        indice.actual_cambios(texto());
        primera_vez = false;
    }
    cambio_pendiente = true;
    if (!confirma_cambio(ultimo_codigo_tecla) && ultima_tecla != caracter_intro)
        return false;
    indice.actual_cambios(texto());
    si_cambio = true;
    cambio_pendiente = false;
    colorear_linea(ultima_tecla == caracter_intro ? linea_cursor - 1 : linea_cursor);
    return true;
}

void reglas_edicion::editar_en_un_paso(QTextCursor paso, clase_edicion clase,
                                       const std::function<QTextCursor()>& editar) {
    // A text control makes a typed character, Backspace or Delete an undo step that nothing can join, and a
    // run of them one step. Each is put in an edit block of its own, joined to the one before while the run
    // goes on at the same place, so that the colouring of its line joins the run's step.
    const bool seleccion = paso.hasSelection();
    const int inicio = paso.selectionStart();
    const bool sigue = !seleccion && clase == ultima_edicion_.clase && cambios_ == ultima_edicion_.cambios &&
                       paso.position() == ultima_edicion_.posicion;
    if (sigue)
        paso.joinPreviousEditBlock();
    else
        paso.beginEditBlock();
    const QTextCursor tras = editar();
    if (seleccion && clase == clase_edicion::escritura) {
        // Text typed over a selection, in the same step, is plain like any typed text: not the colour of what
        // it replaced.
        QTextCursor escrito(&documento_);
        escrito.setPosition(inicio);
        escrito.setPosition(qMax(inicio, tras.position()), QTextCursor::KeepAnchor);
        escrito.setCharFormat(formato_de(estilo_color::plano));
    }
    paso.endEditBlock();
    ultima_edicion_ = {clase, tras.position(), cambios_};
}

} // namespace editor
