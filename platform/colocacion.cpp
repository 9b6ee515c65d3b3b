// The first showing of a window: its width for the title, its place over the owner or where it was asked.
#include "colocacion.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <optional>

namespace plataforma {

namespace {

// The frame the window manager puts around a window of the program: known only once a window is on screen.
QMargins bordes_de(const QWidget& ventana) {
    const QRect sobre = ventana.frameGeometry();
    const QRect interior = ventana.geometry();
    return {interior.left() - sobre.left(), interior.top() - sobre.top(), sobre.right() - interior.right(),
            sobre.bottom() - interior.bottom()};
}

// The frame of another window of the program on screen stands for the one `ventana` will have.
QMargins bordes_estimados(const QWidget& ventana, const QWidget* dueno) {
    if (dueno)
        return bordes_de(*dueno);
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    for (const QWidget* w : ventanas)
        if (w != &ventana && w->isVisible() && !w->windowFlags().testFlag(Qt::FramelessWindowHint) &&
            w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return bordes_de(*w);
    return {};
}

// `centro`: where the window is centred when it has no owner to be centred over.
void colocar(QWidget& ventana, std::optional<QPoint> centro) {
    const QWidget* dueno = ventana.parentWidget() ? ventana.parentWidget()->window() : nullptr;
    if (dueno && !dueno->isVisible())
        dueno = nullptr;
    const QScreen* pantalla = ventana.screen();
    if (dueno)
        pantalla = dueno->screen();
    else if (centro && QGuiApplication::screenAt(*centro))
        pantalla = QGuiApplication::screenAt(*centro);
    const QRect area = pantalla->availableGeometry();
    const QString titulo = ventana.windowTitle();
    if (!titulo.isEmpty() && !ventana.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const int ancho = qMin(ancho_para_titulo(titulo), area.width());
        if (ventana.width() < ancho)
            ventana.resize(ancho, ventana.height());
    }
    if (dueno)
        centro = dueno->frameGeometry().center();
    if (!centro)
        return;
    const QMargins bordes = bordes_estimados(ventana, dueno);
    QRect marco(QPoint(), ventana.size().grownBy(bordes));
    marco.moveCenter(*centro);
    // Whole on the screen where it fits; otherwise its top left corner, with the title bar, stays on it.
    if (marco.right() > area.right())
        marco.moveRight(area.right());
    if (marco.bottom() > area.bottom())
        marco.moveBottom(area.bottom());
    if (marco.left() < area.left())
        marco.moveLeft(area.left());
    if (marco.top() < area.top())
        marco.moveTop(area.top());
    // Placed by the window inside the frame: before the frame exists, X11 takes a window's position for that
    // of the window itself, and a window manager may take a position at the screen's corner for none.
    ventana.setGeometry(marco.marginsRemoved(bordes));
}

// Lives on the window until its first Show, which comes before the window reaches the screen.
class colocador : public QObject {
public:
    using QObject::QObject;
    std::optional<QPoint> centro;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && objeto == parent()) {
            objeto->removeEventFilter(this);
            colocar(*static_cast<QWidget*>(objeto), centro);
            deleteLater();
        }
        return false;
    }
};

colocador* colocador_de(QWidget& ventana) {
    for (QObject* hijo : ventana.children())
        if (auto* c = dynamic_cast<colocador*>(hijo))
            return c;
    auto* c = new colocador(&ventana);
    ventana.installEventFilter(c);
    return c;
}

} // namespace

int ancho_para_titulo(const QString& titulo) {
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    const QFontMetrics fm(negrita);
    return fm.horizontalAdvance(titulo) + 12 * fm.height();
}

void colocar_al_mostrar(QWidget& ventana) {
    colocador_de(ventana);
}

void colocar_en_lugar_de(QWidget& ventana, const QWidget* anterior) {
    colocador_de(ventana)->centro = anterior && anterior->isVisible()
                                        ? anterior->frameGeometry().center()
                                        : ventana.screen()->availableGeometry().center();
}

} // namespace plataforma
