// Window tests with the real message boxes and dialogs: act on one as a user would once it is on screen,
// and watch whether the program was asked to end.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace prueba {

// The shown window of type T, if any.
template <class T> T* ventana_mostrada() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// Runs `accion` on the next window of type T (a QMessageBox, a QFileDialog) as soon as it is on screen,
// from inside its own event loop. Looks again at every turn of the loop until then.
template <class T> void cuando_se_muestre(std::function<void(T&)> accion) {
    auto* vigia = new QTimer(qApp);
    QObject::connect(vigia, &QTimer::timeout, vigia, [vigia, accion = std::move(accion)] {
        T* v = ventana_mostrada<T>();
        if (!v || !QTest::qWaitForWindowExposed(v))
            return;
        vigia->stop();
        vigia->deleteLater();
        accion(*v);
    });
    vigia->start(0);
}

// Runs `paso` inside the program's event loop, as in the running program: Qt's rule that ends a program with
// its last window acts only there. The loop ends once what `paso` left queued has been delivered.
inline void en_el_bucle_del_programa(const std::function<void()>& paso) {
    QTimer::singleShot(0, qApp, [paso] {
        paso();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    QCoreApplication::exec();
    QCoreApplication::sendPostedEvents();
}

// Records every request to end the program (Qt's, when it takes a closed window for the last one, or the
// program's own) and holds it back, so that the test goes on and sees the windows as they were.
class vigia_fin_programa : public QObject {
public:
    vigia_fin_programa() { qApp->installEventFilter(this); }
    ~vigia_fin_programa() override { qApp->removeEventFilter(this); }
    int pedidos = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != qApp || evento->type() != QEvent::Quit)
            return false;
        ++pedidos;
        return true;
    }
};

} // namespace prueba
