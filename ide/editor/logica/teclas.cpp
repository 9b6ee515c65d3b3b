// Qt keys to the document window's key codes.
#include "teclas.h"

namespace editor {

quint8 codigo_de(int tecla) {
    switch (tecla) {
    case Qt::Key_PageUp:
        return tecla_re_pag;
    case Qt::Key_PageDown:
        return tecla_av_pag;
    case Qt::Key_Up:
        return tecla_arriba;
    case Qt::Key_Down:
        return tecla_abajo;
    case Qt::Key_F5:
        return tecla_f5;
    case Qt::Key_Left:
        return tecla_izquierda;
    case Qt::Key_Right:
        return tecla_derecha;
    case Qt::Key_Home:
        return tecla_inicio;
    case Qt::Key_End:
        return tecla_fin;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return tecla_intro;
    default:
        // Letters and digits have the same code in both numberings.
        if ((tecla >= Qt::Key_0 && tecla <= Qt::Key_9) || (tecla >= Qt::Key_A && tecla <= Qt::Key_Z))
            return quint8(tecla);
        return tecla_ninguna;
    }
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
