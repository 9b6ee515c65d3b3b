// The window walk: what a text needs, by the style and the font in use, against the room it is given.
#include "recorrido_ventanas.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>

namespace recorrido {

namespace {

// The control's text as a user reads it, or empty for controls that show none.
QString texto_mostrado(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return l->pixmap().isNull() ? l->text() : QString();
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    if (auto* t = qobject_cast<const QToolButton*>(&w)) {
        const bool solo_icono = t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull();
        return solo_icono ? QString() : t->text();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    return QString();
}

// The room the style needs to draw the whole text (and icon) of a control; an empty size for controls the
// walk does not measure. A push button is measured without the style's minimum width for buttons, which is
// room the text does not need.
QSize necesario(const QWidget& w) {
    const QString texto = texto_mostrado(w);
    if (texto.isEmpty())
        return QSize();
    const QFontMetrics fm = w.fontMetrics();
    QSize contenido = fm.size(Qt::TextShowMnemonic, texto);
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return l->wordWrap() ? QSize() : l->minimumSizeHint();
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w) ||
        qobject_cast<const QGroupBox*>(&w))
        return w.minimumSizeHint();
    if (auto* b = qobject_cast<const QPushButton*>(&w)) {
        QStyleOptionButton opcion;
        opcion.initFrom(b);
        if (b->autoDefault())
            opcion.features |= QStyleOptionButton::AutoDefaultButton;
        if (b->isDefault())
            opcion.features |= QStyleOptionButton::DefaultButton;
        if (b->isFlat())
            opcion.features |= QStyleOptionButton::Flat;
        if (!b->icon().isNull()) {
            opcion.icon = b->icon();
            opcion.iconSize = b->iconSize();
            contenido.rwidth() += b->iconSize().width() + 4;
            contenido.setHeight(qMax(contenido.height(), b->iconSize().height()));
        }
        return b->style()->sizeFromContents(QStyle::CT_PushButton, &opcion, contenido, b);
    }
    if (auto* t = qobject_cast<const QToolButton*>(&w)) {
        QStyleOptionToolButton opcion;
        opcion.initFrom(t);
        opcion.toolButtonStyle = Qt::ToolButtonTextOnly;
        return t->style()->sizeFromContents(QStyle::CT_ToolButton, &opcion, contenido, t);
    }
    return QSize();
}

QString nombre(const QWidget& w) {
    const QString n =
        w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    const QString texto = texto_mostrado(w);
    return texto.isEmpty() ? n : n + QStringLiteral(" «") + texto + QStringLiteral("»");
}

// The widgets shown inside `raiz`, not descending into windows of their own.
void recoger(const QWidget& raiz, const QWidget& w, QList<const QWidget*>& lista) {
    for (const QObject* o : w.children()) {
        auto* hijo = qobject_cast<const QWidget*>(o);
        if (!hijo || hijo->isWindow() || !hijo->isVisibleTo(&raiz))
            continue;
        lista.append(hijo);
        recoger(raiz, *hijo, lista);
    }
}

// A scroll area's contents may be larger than what shows of them; that is no cut.
bool dentro_de_desplazamiento(const QWidget& w) {
    const QWidget* padre = w.parentWidget();
    const QWidget* area = padre ? padre->parentWidget() : nullptr;
    auto* desplazable = qobject_cast<const QAbstractScrollArea*>(area);
    return desplazable && desplazable->viewport() == padre;
}

} // namespace

QStringList defectos(const QWidget& ventana) {
    QStringList encontrados;
    QList<const QWidget*> lista;
    recoger(ventana, ventana, lista);
    const QWidget* marco = ventana.window();
    const QRegion forma = marco->mask();

    QList<const QWidget*> medidos;
    for (const QWidget* w : lista) {
        const QSize pide = necesario(*w);
        if (!pide.isValid())
            continue;
        medidos.append(w);
        if (w->width() < pide.width() || w->height() < pide.height())
            encontrados.append(QStringLiteral("%1: mide %2×%3 px, su texto pide %4×%5")
                                   .arg(nombre(*w))
                                   .arg(w->width())
                                   .arg(w->height())
                                   .arg(pide.width())
                                   .arg(pide.height()));
        const QWidget* padre = w->parentWidget();
        if (padre && !dentro_de_desplazamiento(*w) && !padre->rect().contains(w->geometry()))
            encontrados.append(QStringLiteral("%1: se sale de %2").arg(nombre(*w), nombre(*padre)));
        if (!forma.isEmpty()) {
            const QRect en_ventana(w->mapTo(marco, QPoint(0, 0)), w->size());
            if (QRegion(en_ventana).subtracted(forma).isEmpty() == false)
                encontrados.append(QStringLiteral("%1: la forma de la ventana lo recorta").arg(nombre(*w)));
        }
    }
    // A measured control covered by a sibling, or covering one.
    for (const QWidget* w : medidos) {
        for (const QObject* o : w->parent()->children()) {
            auto* otro = qobject_cast<const QWidget*>(o);
            if (!otro || otro == w || otro->isWindow() || !lista.contains(otro))
                continue;
            if (medidos.contains(otro) && otro < w)
                continue; // each pair of measured controls once
            if (w->geometry().intersects(otro->geometry()))
                encontrados.append(QStringLiteral("%1 y %2 se solapan").arg(nombre(*w), nombre(*otro)));
        }
    }
    return encontrados;
}

bool asentar(QWidget& ventana) {
    if (!QTest::qWaitForWindowExposed(ventana.window()))
        return false;
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    return true;
}

void filas_de_datos(const QStringList& nombres) {
    QTest::addColumn<int>("fila");
    QTest::addColumn<double>("escala");
    for (int i = 0; i < nombres.size(); ++i) {
        QTest::addRow("%s", qPrintable(nombres[i])) << i << 1.0;
        QTest::addRow("%s, letra grande", qPrintable(nombres[i])) << i << 2.0;
    }
}

void escalar_letra(const QFont& normal, double escala) {
    QFont letra = normal;
    letra.setPointSizeF(normal.pointSizeF() * escala);
    QApplication::setFont(letra);
}

} // namespace recorrido
