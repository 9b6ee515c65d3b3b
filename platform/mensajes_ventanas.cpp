// QMessageBox behind the kit's message interface, owned by a window of the program and centred over it.
#include "mensajes_ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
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
    // Each set of buttons, and what Escape and the close box answer: the way out the box offers.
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
    const QPointer<QMessageBox> caja = new QMessageBox(icono, titulo, texto, j.botones, dueno);
    caja->setEscapeButton(j.salida);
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
