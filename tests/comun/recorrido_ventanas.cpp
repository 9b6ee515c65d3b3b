// The window walk: what a text needs, by the style and the font in use, against the room it is given.
#include "recorrido_ventanas.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "colocacion.h"
#include "ventanas_reales.h"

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

// The room a combo box gives its text: a line edit keeps 2 px free on either side of it, the drawn label of
// a box that cannot be edited 1 px.
int ancho_de_texto(const QComboBox& c) {
    if (const QLineEdit* linea = c.lineEdit())
        return linea->contentsRect().marginsRemoved(linea->textMargins()).width() - 2 * 2;
    QStyleOptionComboBox opcion;
    opcion.initFrom(&c);
    opcion.frame = c.hasFrame();
    return c.style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, &c).width() -
           2 * 1;
}

// The entries of a combo box and the text it shows now, each against the room for its text. A box that
// cannot be edited draws an entry's icon beside its text in the same room.
QStringList defectos_de_lista(const QComboBox& c) {
    const int cabe = ancho_de_texto(c);
    QList<std::pair<QString, bool>> textos{
        {c.currentText(), c.currentIndex() >= 0 && !c.itemIcon(c.currentIndex()).isNull()}};
    for (int i = 0; i < c.count(); ++i)
        textos.append({c.itemText(i), !c.itemIcon(i).isNull()});
    QStringList encontrados;
    QStringList vistos;
    for (const auto& [texto, icono] : textos) {
        const int pide = c.fontMetrics().horizontalAdvance(texto) +
                         (icono && !c.isEditable() ? c.iconSize().width() + 4 : 0);
        if (pide > cabe && !vistos.contains(texto))
            encontrados.append(QStringLiteral("%1 «%2»: su campo deja %3 px, el texto pide %4")
                                   .arg(nombre(c), texto)
                                   .arg(cabe)
                                   .arg(pide));
        vistos.append(texto);
    }
    return encontrados;
}

// A window is as wide as ancho_para_titulo asks for its title (or as wide as its screen), and one that has an
// owner lies centred over it (as far as the screen lets it). The walk shows that every window applies the
// width rule, not that the rule is wide enough for a window manager's title font, which it only estimates.
QStringList defectos_de_ventana(const QWidget& ventana) {
    QStringList encontrados;
    if (!ventana.isWindow())
        return encontrados;
    const QString titulo = ventana.windowTitle();
    const int pide =
        qMin(plataforma::ancho_para_titulo(titulo), ventana.screen()->availableGeometry().width());
    if (!titulo.isEmpty() && !ventana.windowFlags().testFlag(Qt::FramelessWindowHint) &&
        ventana.width() < pide)
        encontrados.append(QStringLiteral("título «%1»: la ventana mide %2 px de ancho, el título pide %3")
                               .arg(titulo)
                               .arg(ventana.width())
                               .arg(pide));
    if (const QString lugar = defecto_de_lugar(ventana); !lugar.isEmpty())
        encontrados.append(lugar);
    return encontrados;
}

} // namespace

QString defecto_de_lugar(const QWidget& ventana) {
    const QWidget* dueno = ventana.parentWidget() ? ventana.parentWidget()->window() : nullptr;
    if (!ventana.isWindow() || !dueno)
        return {};
    const QRect marco = prueba::marco_en_pantalla(ventana);
    const QRect sobre = prueba::marco_en_pantalla(*dueno);
    const QRect pantalla = dueno->screen()->availableGeometry();
    QRect centrada(QPoint(), marco.size());
    centrada.moveCenter(sobre.center());
    // Centred on an axis, or moved only as far as keeps it on the screen; one larger than the screen keeps
    // its top left corner on it.
    const bool en_x = qAbs(marco.center().x() - sobre.center().x()) <= 1 ||
                      (centrada.left() < pantalla.left() && marco.left() == pantalla.left()) ||
                      (centrada.right() > pantalla.right() && marco.right() == pantalla.right()) ||
                      (marco.width() > pantalla.width() && marco.left() == pantalla.left());
    const bool en_y = qAbs(marco.center().y() - sobre.center().y()) <= 1 ||
                      (centrada.top() < pantalla.top() && marco.top() == pantalla.top()) ||
                      (centrada.bottom() > pantalla.bottom() && marco.bottom() == pantalla.bottom()) ||
                      (marco.height() > pantalla.height() && marco.top() == pantalla.top());
    const bool entera =
        pantalla.contains(marco) || marco.width() > pantalla.width() || marco.height() > pantalla.height();
    if (en_x && en_y && entera)
        return {};
    const auto lugar = [](const QRect& r) {
        return QStringLiteral("(%1, %2) %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1 en %2: no está centrada sobre %3 en %4, entera en la pantalla")
        .arg(nombre(ventana), lugar(marco), nombre(*dueno), lugar(sobre));
}

QStringList defectos(const QWidget& ventana) {
    QStringList encontrados = defectos_de_ventana(ventana);
    QList<const QWidget*> lista;
    recoger(ventana, ventana, lista);
    for (const QWidget* w : lista)
        if (auto* c = qobject_cast<const QComboBox*>(w))
            encontrados.append(defectos_de_lista(*c));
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

void medir(QWidget& ventana) {
    ventana.show();
    QVERIFY2(asentar(ventana), "la ventana no llegó a mostrarse");
    const QStringList faltas = defectos(ventana);
    QVERIFY2(faltas.isEmpty(), qPrintable(QLatin1Char('\n') + faltas.join(QLatin1Char('\n'))));
}

void filas_de_datos(const QStringList& nombres) {
    QTest::addColumn<int>("fila");
    QTest::addColumn<double>("escala");
    for (int i = 0; i < nombres.size(); ++i) {
        QTest::addRow("%s", qPrintable(nombres[i])) << i << 1.0;
        QTest::addRow("%s, letra grande", qPrintable(nombres[i])) << i << 2.0;
    }
}

namespace {

int fila_de_datos() {
    QFETCH(int, fila);
    return fila;
}

double escala_de_datos() {
    QFETCH(double, escala);
    return escala;
}

} // namespace

fila_en_curso::fila_en_curso(mensajes juzgados)
    : fila_(fila_de_datos()), juzgados_(juzgados), letra_(escala_de_datos()) {}

letra_escalada::letra_escalada(double escala) : anterior_(QApplication::font()) {
    QFont letra = anterior_;
    letra.setPointSizeF(anterior_.pointSizeF() * escala);
    QApplication::setFont(letra);
}

letra_escalada::~letra_escalada() {
    QApplication::setFont(anterior_);
}

} // namespace recorrido
