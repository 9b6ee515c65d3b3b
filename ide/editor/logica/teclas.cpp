// Qt keys to the document window's key codes.
#include "teclas.h"

#include <utility>

namespace editor {

namespace {

// The keys with a code of their own in the handlers' numbering.
constexpr std::pair<int, codigo_tecla> codigos_propios[] = {
    {Qt::Key_PageUp, tecla_re_pag}, {Qt::Key_PageDown, tecla_av_pag}, {Qt::Key_Up, tecla_arriba},
    {Qt::Key_Down, tecla_abajo},    {Qt::Key_F5, tecla_f5},           {Qt::Key_Left, tecla_izquierda},
    {Qt::Key_Right, tecla_derecha}, {Qt::Key_Home, tecla_inicio},     {Qt::Key_End, tecla_fin},
    {Qt::Key_Return, tecla_intro},  {Qt::Key_Enter, tecla_intro},
};

} // namespace

quint8 codigo_de(int tecla) {
    for (const auto& [qt, codigo] : codigos_propios)
        if (tecla == qt)
            return codigo;
    // Letters and digits have the same code in both numberings.
    if ((tecla >= Qt::Key_0 && tecla <= Qt::Key_9) || (tecla >= Qt::Key_A && tecla <= Qt::Key_Z))
        return quint8(tecla);
    return tecla_ninguna;
}

bool escribe_texto(const QString& texto, Qt::KeyboardModifiers modificadores) {
    if (texto.isEmpty())
        return false;
    const Qt::KeyboardModifiers teclas = modificadores & ~Qt::KeypadModifier;
    if (teclas == Qt::ControlModifier || teclas == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar c = texto.front();
    return c.isPrint() || c == QLatin1Char('\t') || c.isHighSurrogate() ||
           c.category() == QChar::Other_Format;
}

} // namespace editor
