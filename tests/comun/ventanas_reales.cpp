// Real message boxes and file dialogs met on a road, and the program's event loop around it.
#include "ventanas_reales.h"

#include "servidor_x.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace prueba {

namespace {

QString sin_atajo(QString texto) {
    return texto.remove(QLatin1Char('&'));
}

QString describir(const QWidget* ventana) {
    if (const auto* caja = qobject_cast<const QMessageBox*>(ventana))
        return QStringLiteral("caja «%1»: «%2»").arg(caja->windowTitle(), caja->text());
    return QStringLiteral("%1 «%2»").arg(QString::fromLatin1(ventana->metaObject()->className()),
                                         ventana->windowTitle());
}

// Counts the close requests a window gets.
class vigia_cierre : public QObject {
public:
    explicit vigia_cierre(QWidget* ventana) { ventana->installEventFilter(this); }
    int cierres = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Close)
            ++cierres;
        return false;
    }
};

} // namespace

guion_ventanas::guion_ventanas() {
    qApp->installEventFilter(this);
}

guion_ventanas::~guion_ventanas() {
    qApp->removeEventFilter(this);
}

guion_ventanas& guion_ventanas::caja(const QString& texto, const QString& rotulo) {
    pasos_.append(
        {QStringLiteral("caja «%1», «%2»").arg(texto, rotulo), [texto, rotulo](QWidget* v, QString& fallo) {
             auto* c = qobject_cast<QMessageBox*>(v);
             if (!c || c->text() != texto) {
                 fallo = QStringLiteral("se esperaba la caja «%1» y se vio %2").arg(texto, describir(v));
                 return false;
             }
             QAbstractButton* b = boton(c, rotulo);
             if (!b || !pulsar(b)) {
                 fallo = QStringLiteral("la caja «%1» no tiene el botón «%2»").arg(texto, rotulo);
                 return false;
             }
             if (c->isVisible()) {
                 fallo = QStringLiteral("la caja «%1» siguió abierta tras «%2»").arg(texto, rotulo);
                 return false;
             }
             return true;
         }});
    return *this;
}

guion_ventanas& guion_ventanas::dialogo_fichero(const QString& ruta) {
    pasos_.append(
        {QStringLiteral("diálogo de ficheros, «%1»").arg(ruta), [ruta](QWidget* v, QString& fallo) {
             auto* d = qobject_cast<QFileDialog*>(v);
             auto* nombre = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
             if (!nombre) {
                 fallo = QStringLiteral("se esperaba un diálogo de ficheros y se vio %1").arg(describir(v));
                 return false;
             }
             // Typed through the window, as the keyboard does. A list of completions that opened under the
             // field takes the keys while it is open: the user closes it with Escape before Enter (an Enter
             // it took would pick an entry, and a dialog closed while it is open leaves Qt without an active
             // window).
             nombre->setFocus();
             teclear(d, ruta);
             if (const QCompleter* c = nombre->completer(); c && c->popup() && c->popup()->isVisible())
                 teclear(d, QString(), {Qt::Key_Escape});
             teclear(d, QString(), {Qt::Key_Return});
             if (d->isVisible()) {
                 fallo = QStringLiteral("el diálogo de ficheros no aceptó «%1» (en su campo: «%2»)")
                             .arg(ruta, nombre->text());
                 return false;
             }
             return true;
         }});
    return *this;
}

bool guion_ventanas::cumplido(int ms) {
    return QTest::qWaitFor([this] { return pasos_.isEmpty(); }, ms) && fallos_.isEmpty();
}

QString guion_ventanas::informe() const {
    QStringList r = fallos_;
    for (const paso& p : pasos_)
        r << QStringLiteral("no se llegó a: %1").arg(p.descripcion);
    return r.join(QLatin1Char('\n'));
}

bool guion_ventanas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objeto);
        // The step is done from the window's own event loop, once the show has run its course.
        if (w->isWindow() && w->isModal())
            QTimer::singleShot(0, this, [this, v = QPointer<QWidget>(w)] { atender(v); });
    }
    return false;
}

void guion_ventanas::atender(const QPointer<QWidget>& ventana) {
    if (!ventana || !ventana->isVisible())
        return;
    // Under a window manager a window is on screen once it is mapped and exposed, some time after its show.
    if (!en_pantalla(ventana) || !ventana) {
        fallos_ << QStringLiteral("%1 no llegó a verse").arg(ventana ? describir(ventana) : QString());
        if (ventana)
            cerrar(ventana);
        return;
    }
    if (pasos_.isEmpty()) {
        fallos_ << QStringLiteral("ventana no esperada: %1").arg(describir(ventana));
        cerrar(ventana);
        return;
    }
    const paso p = pasos_.takeFirst();
    QString fallo;
    if (!p.hacer(ventana, fallo)) {
        fallos_ << fallo;
        if (ventana)
            cerrar(ventana);
    }
}

void guion_ventanas::cerrar(QWidget* ventana) {
    if (auto* caja = qobject_cast<QMessageBox*>(ventana)) {
        // A box with no escape button ignores Escape: its first button then.
        QAbstractButton* b = caja->escapeButton();
        if (!b && !caja->buttons().isEmpty())
            b = caja->buttons().constFirst();
        if (b)
            b->click();
        return;
    }
    if (auto* dialogo = qobject_cast<QDialog*>(ventana))
        dialogo->reject();
    else
        ventana->close();
}

// The window may go while it is waited for (a splash that closes itself): the waits hold it weakly.
bool en_pantalla(QWidget* ventana) {
    const QPointer<QWidget> v(ventana);
    const auto expuesta = [&v] { return v && v->windowHandle() && v->windowHandle()->isExposed(); };
    return QTest::qWaitFor([&] { return !v || expuesta(); }, plazo_ventanas_ms) && expuesta();
}

bool activa(QWidget* ventana) {
    const QPointer<QWidget> v(ventana);
    return QTest::qWaitFor([&v] { return !v || v->isActiveWindow(); }, plazo_ventanas_ms) && v &&
           v->isActiveWindow();
}

QAbstractButton* boton(const QWidget* ventana, const QString& texto) {
    const QList<QAbstractButton*> botones = ventana->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : botones) {
        // A button that shows only a picture is read by its tooltip.
        if (sin_atajo(b->text()) == texto || (b->text().isEmpty() && b->toolTip() == texto))
            return b;
    }
    for (QAbstractButton* b : botones) {
        if (b->objectName() == texto)
            return b;
    }
    return nullptr;
}

QRect marco_en_pantalla(const QWidget& ventana) {
    return ventana.windowHandle() ? ventana.windowHandle()->frameGeometry() : ventana.frameGeometry();
}

bool pulsar(QWidget* objetivo) {
    if (!objetivo || !objetivo->isVisible() || !objetivo->isEnabled())
        return false;
    QTest::mouseClick(objetivo, Qt::LeftButton);
    return true;
}

bool pedir_cierre(QWidget* ventana) {
    const QPointer<QWidget> v(ventana);
    if (!v || !v->windowHandle())
        return false;
    vigia_cierre vigia(v);
    if (const servidor_x* x = servidor_x_en_uso()) {
        if (!x->pedir_cierre(quint32(v->winId())))
            return false;
    } else {
        v->windowHandle()->close();
    }
    return QTest::qWaitFor([&] { return !v || vigia.cierres > 0; }, plazo_ventanas_ms);
}

bool volver_a(QWidget* ventana) {
    if (!servidor_x_en_uso() && !ventana->isActiveWindow())
        ventana->activateWindow();
    return activa(ventana);
}

void teclear(QWidget* ventana, const QString& texto, const QList<Qt::Key>& teclas) {
    QWindow* w = ventana->window()->windowHandle();
    for (const QChar c : texto)
        QTest::keyClick(w, c.toLatin1());
    for (const Qt::Key t : teclas)
        QTest::keyClick(w, t);
}

void bucle_programa::correr(const std::function<void()>& camino) {
    QTimer::singleShot(0, qApp, [&camino] {
        camino();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
}

bool bucle_programa::sigue() {
    // What is pending runs first, as when the program's loop gets control back: an end that Qt posted (its
    // rule of the last window closed) ends the program there. A new event loop would drop such an end
    // unseen, so none is entered before.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Once the application's loop has been told to end, every event loop started returns at once with -1.
    constexpr int sigue_corriendo = 0x5167;
    QEventLoop prueba;
    QTimer::singleShot(0, &prueba, [&prueba] { prueba.exit(sigue_corriendo); });
    return prueba.exec() == sigue_corriendo;
}

} // namespace prueba
