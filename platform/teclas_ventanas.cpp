// Escape as the Salir button of a window; Alt with a letter kept from the text controls.
#include "teclas_ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>

namespace plataforma {

namespace {

// Drops the presses of Alt with a printable character on their way to a control that takes text. The
// menus' and buttons' keys are shortcuts, matched before the press is sent at all, so they never get here.
class filtro_alt : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        if (!tecla->modifiers().testFlag(Qt::AltModifier) || tecla->modifiers().testFlag(Qt::ControlModifier))
            return false;
        const QString texto = tecla->text();
        if (std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isPrint(); }))
            return false;
        // What marks a control that takes typed text (a line or text edit, an editable list box); an open
        // menu, which takes Alt with a letter as the key of one of its entries, has no such mark.
        return static_cast<const QWidget*>(objeto)->testAttribute(Qt::WA_InputMethodEnabled);
    }
};

} // namespace

void salir_con_escape(QAbstractButton* salir) {
    // A shortcut of the window, not a key handler: whichever control has the focus, Escape reaches it.
    auto* atajo = new QShortcut(QKeySequence(Qt::Key_Escape), salir->window());
    QObject::connect(atajo, &QShortcut::activated, salir, &QAbstractButton::click);
}

void alt_no_escribe(QApplication& aplicacion) {
    const QString nombre = QStringLiteral("alt_no_escribe");
    if (aplicacion.findChild<QObject*>(nombre, Qt::FindDirectChildrenOnly))
        return;
    auto* filtro = new filtro_alt(&aplicacion);
    filtro->setObjectName(nombre);
    aplicacion.installEventFilter(filtro);
}

} // namespace plataforma
