// QMessageBox behind the kit's message interface, owned by a window of the program and centred over it.
#include "mensajes_ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "colocacion.h"

namespace plataforma {

namespace {

QPointer<QWidget> ventana_principal;
// The program's windows that were active, the last one first.
QList<QPointer<QWidget>> activas;

void anotar_activa(const QWindow* ventana) {
    if (!ventana)
        return;
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    const auto w = std::find_if(ventanas.cbegin(), ventanas.cend(),
                                [ventana](const QWidget* v) { return v->windowHandle() == ventana; });
    if (w == ventanas.cend())
        return;
    activas.removeIf([w](const QPointer<QWidget>& p) { return !p || p == *w; });
    activas.prepend(*w);
}

// A message box that, once it has taken its size, opens centred over its owner as the kit's windows do: Qt
// centres it by a guess of the window manager's frame.
class caja_mensaje : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // From here on the box answers only through its buttons: Escape and the window manager's close request
    // do nothing (QMessageBox would answer them with its escape button, which it picks by itself when none
    // is set). Only the program's end closes it without a click.
    void solo_con_botones() {
        solo_botones_ = true;
        // The end asks every window to close, and a window that refuses would keep the program running.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    void showEvent(QShowEvent* evento) override {
        QMessageBox::showEvent(evento);
        if (!evento->spontaneous())
            colocar_ahora(*this);
    }

    void keyPressEvent(QKeyEvent* evento) override {
        if (solo_botones_ && evento->matches(QKeySequence::Cancel)) {
            evento->accept();
            return;
        }
        QMessageBox::keyPressEvent(evento);
    }

    // A button closes the box through done(), whose close Qt keeps from this handler.
    void closeEvent(QCloseEvent* evento) override {
        if (solo_botones_ && !fin_del_programa_) {
            evento->ignore();
            return;
        }
        QMessageBox::closeEvent(evento);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == QCoreApplication::instance() && evento->type() == QEvent::Quit)
            fin_del_programa_ = true;
        return QMessageBox::eventFilter(objeto, evento);
    }

private:
    bool solo_botones_ = false;
    bool fin_del_programa_ = false;
};

} // namespace

mensajero_ventanas::mensajero_ventanas() {
    activas.clear();
    anotar_activa(QGuiApplication::focusWindow());
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &vigia_, &anotar_activa);
}

void fijar_ventana_principal(QWidget* ventana) {
    ventana_principal = ventana;
}

QWidget* dueno_de_mensajes() {
    if (QWidget* activa = QApplication::activeWindow())
        return activa;
    for (const QPointer<QWidget>& w : std::as_const(activas))
        if (w && w->isVisible())
            return w;
    if (ventana_principal && ventana_principal->isVisible())
        return ventana_principal;
    return nullptr;
}

respuesta_mensaje mensajero_ventanas::mostrar(estilo_mensaje estilo, botones_mensaje botones,
                                              const QString& titulo, const QString& texto) {
    QMessageBox::Icon icono = QMessageBox::Information;
    switch (estilo) {
    case estilo_mensaje::critico:
        icono = QMessageBox::Critical;
        break;
    case estilo_mensaje::exclamacion:
        icono = QMessageBox::Warning;
        break;
    case estilo_mensaje::pregunta:
        icono = QMessageBox::Question;
        break;
    case estilo_mensaje::informacion:
        break;
    case estilo_mensaje::ninguno:
        icono = QMessageBox::NoIcon;
        break;
    }
    // Each set of buttons and its way out: what Escape and the close box answer, and what the box returns
    // when it goes without a click (its owner closed, the program ending). A Sí/No question is answered
    // only by its buttons, as a stray Escape must not throw the user's work away; its way out is kept for
    // a box that goes unanswered.
    struct juego {
        QMessageBox::StandardButtons botones;
        QMessageBox::StandardButton salida;
    };
    juego j{QMessageBox::Ok, QMessageBox::Ok};
    switch (botones) {
    case botones_mensaje::ok:
        break;
    case botones_mensaje::ok_cancelar:
        j = {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
        break;
    case botones_mensaje::si_no:
        j = {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        break;
    case botones_mensaje::si_no_cancelar:
        j = {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
        break;
    case botones_mensaje::reintentar_cancelar:
        j = {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
        break;
    }
    // A box with no owner would count for Qt as a window of its own, whose closing could end the program
    // (Zentaro's main window leaves its end to itself). The owner may go while the box waits, a program
    // that ends, and the box with it.
    QWidget* dueno = dueno_de_mensajes();
    auto* nueva = new caja_mensaje(icono, titulo, texto, j.botones, dueno);
    const QPointer<QMessageBox> caja = nueva;
    caja->setEscapeButton(j.salida);
    if (botones == botones_mensaje::si_no) {
        nueva->solo_con_botones();
        // "Sí" holds the focus, so Enter answers it.
        caja->setDefaultButton(QMessageBox::Yes);
    }
    // As wide as its title needs: the box sizes itself to its text and buttons, so its row of buttons asks
    // for the room.
    if (auto* fila = caja->findChild<QDialogButtonBox*>()) {
        const QMargins m = caja->layout() ? caja->layout()->contentsMargins() : QMargins();
        const int pantalla = (dueno ? dueno->screen() : caja->screen())->availableGeometry().width();
        fila->setMinimumWidth(qMin(ancho_para_titulo(titulo), pantalla) - m.left() - m.right());
    }
    const std::pair<QMessageBox::StandardButton, const char*> nombres[] = {
        {QMessageBox::Yes, "&Sí"},
        {QMessageBox::No, "&No"},
        {QMessageBox::Cancel, "Cancelar"},
        {QMessageBox::Retry, "&Reintentar"},
        {QMessageBox::Ok, "Aceptar"}};
    for (const auto& [boton, nombre] : nombres) {
        if (QAbstractButton* b = caja->button(boton))
            b->setText(QString::fromUtf8(nombre));
    }
    caja->exec();
    QMessageBox::StandardButton pulsado = j.salida;
    if (caja) {
        if (caja->clickedButton())
            pulsado = caja->standardButton(caja->clickedButton());
        delete caja;
    }
    switch (pulsado) {
    case QMessageBox::Ok:
        return respuesta_mensaje::ok;
    case QMessageBox::Yes:
        return respuesta_mensaje::si;
    case QMessageBox::No:
        return respuesta_mensaje::no;
    case QMessageBox::Retry:
        return respuesta_mensaje::reintentar;
    default:
        return respuesta_mensaje::cancelar;
    }
}

} // namespace plataforma
