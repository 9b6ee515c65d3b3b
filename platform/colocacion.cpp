// The first showing of a window: its width for the title, its place over the owner.
#include "colocacion.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace plataforma {

namespace {

void colocar(QWidget& ventana) {
    const QWidget* dueno = ventana.parentWidget() ? ventana.parentWidget()->window() : nullptr;
    const QRect area = (dueno ? dueno->screen() : ventana.screen())->availableGeometry();
    const QString titulo = ventana.windowTitle();
    if (!titulo.isEmpty() && !ventana.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const int ancho = qMin(ancho_para_titulo(titulo), area.width());
        if (ventana.width() < ancho)
            ventana.resize(ancho, ventana.height());
    }
    if (!dueno || !dueno->isVisible())
        return;
    // The window's own frame is not known before it is first shown; the owner's stands for it.
    const QRect sobre = dueno->frameGeometry();
    const QRect interior = dueno->geometry();
    const QMargins bordes(interior.left() - sobre.left(), interior.top() - sobre.top(),
                          sobre.right() - interior.right(), sobre.bottom() - interior.bottom());
    QRect marco(QPoint(), ventana.size().grownBy(bordes));
    marco.moveCenter(sobre.center());
    // Whole on the screen where it fits; otherwise its top left corner, with the title bar, stays on it.
    if (marco.right() > area.right())
        marco.moveRight(area.right());
    if (marco.bottom() > area.bottom())
        marco.moveBottom(area.bottom());
    if (marco.left() < area.left())
        marco.moveLeft(area.left());
    if (marco.top() < area.top())
        marco.moveTop(area.top());
    ventana.move(marco.topLeft()); // a window's position is that of its frame
}

// Lives on the window until its first Show, which comes before the window reaches the screen.
class colocador : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto == parent()) {
            objeto->removeEventFilter(this);
            colocar(*static_cast<QWidget*>(objeto));
            deleteLater();
        }
        return false;
    }
};

} // namespace

int ancho_para_titulo(const QString& titulo) {
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    const QFontMetrics fm(negrita);
    return fm.horizontalAdvance(titulo) + 12 * fm.height();
}

void colocar_al_mostrar(QWidget& ventana) {
    ventana.installEventFilter(new colocador(&ventana));
}

} // namespace plataforma
