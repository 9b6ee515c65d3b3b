// The key codes the document window's key handlers work with, and which key presses type text.
#pragma once

#include <QString>
#include <QtGlobal>

namespace editor {

// Key codes of the handlers' numbering (letters and digits are their own upper-case character code).
enum codigo_tecla : quint8 {
    tecla_ninguna = 0,
    tecla_intro = 13,
    tecla_re_pag = 33,
    tecla_av_pag = 34,
    tecla_fin = 35,
    tecla_inicio = 36,
    tecla_izquierda = 37,
    tecla_arriba = 38,
    tecla_derecha = 39,
    tecla_abajo = 40,
    tecla_v = 86,
    tecla_f5 = 116,
};

// Character code of Enter, as the key press handler records the last character typed.
constexpr quint8 caracter_intro = 13;

// Up and Down: after an uncommitted change they commit it, before the caret moves.
constexpr bool confirma_cambio(quint8 codigo) {
    return codigo == tecla_arriba || codigo == tecla_abajo;
}

// Page Up, Page Down, Up and Down: once released, the line label shows the caret's new line.
constexpr bool cambia_de_linea(quint8 codigo) {
    return confirma_cambio(codigo) || codigo == tecla_re_pag || codigo == tecla_av_pag;
}

// The code of a Qt key (Qt::Key); tecla_ninguna for keys the handlers do not know.
quint8 codigo_de(int tecla);

// Whether a key press with this text and these modifiers types text into the editor, as the editor itself
// takes it: not a shortcut, not a move.
bool escribe_texto(const QString& texto, Qt::KeyboardModifiers modificadores);

} // namespace editor
