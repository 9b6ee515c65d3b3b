// Window tests as the user sees them: Qt's real message boxes and file dialogs, answered by clicking their
// buttons and typing into their fields, inside the program's own event loop, where the program's end (and
// Qt's rule of the last window) acts as it does for the user. With servidor_x.h they run offscreen and under
// X with a window manager alike.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "mensajes_ventanas.h"

namespace prueba {

// How long a road waits at most for a window to be on screen or active, or for a step to be done. The waits
// end as soon as their condition holds; the bound is for a loaded machine, where a window manager on one of
// several X servers may take seconds.
constexpr int plazo_ventanas_ms = 30000;

// Waits until `ventana` is on screen (mapped and exposed), or active. False also when it went meanwhile.
bool en_pantalla(QWidget* ventana);
bool activa(QWidget* ventana);

// For its life, the program's message boxes are Qt's real ones under the program's title, as its main() sets
// them.
class cajas_del_programa {
public:
    explicit cajas_del_programa(const QString& titulo_programa) {
        plataforma::instalar_mensajero(&mensajero_);
        plataforma::fijar_titulo_programa(titulo_programa);
    }
    ~cajas_del_programa() { plataforma::instalar_mensajero(nullptr); }
    cajas_del_programa(const cajas_del_programa&) = delete;
    cajas_del_programa& operator=(const cajas_del_programa&) = delete;

private:
    plataforma::mensajero_ventanas mensajero_;
};

// The modal windows a road expects, in order, and what the user does in each. For its life every modal
// window the program shows is taken, once it is on screen, as the next step. A box whose text is not the
// expected one, a missing button, or a window that no step expects is noted and closed as Escape would close
// it, so that the road goes on and fails instead of hanging.
class guion_ventanas : public QObject {
    Q_OBJECT
public:
    guion_ventanas();
    ~guion_ventanas() override;

    // A message box showing exactly `texto`; the user clicks the button captioned `boton` ("Aceptar").
    guion_ventanas& caja(const QString& texto, const QString& boton);
    // A window of type T (a QMessageBox, a QFileDialog); `accion` does the user's part in it.
    template <class T> guion_ventanas& ventana(const QString& descripcion, std::function<void(T&)> accion) {
        pasos_.append({descripcion, [descripcion, accion = std::move(accion)](QWidget* v, QString& fallo) {
                           T* t = qobject_cast<T*>(v);
                           if (!t) {
                               fallo =
                                   QStringLiteral("se esperaba %1 y se vio otra ventana").arg(descripcion);
                               return false;
                           }
                           accion(*t);
                           return true;
                       }});
        return *this;
    }
    // A file dialog; the user types `ruta` into its file name field and presses Enter.
    guion_ventanas& dialogo_fichero(const QString& ruta);

    // Waits up to `ms` until every step is done. True when all were and nothing unexpected showed.
    bool cumplido(int ms = plazo_ventanas_ms);
    // The steps left and what went wrong, one per line (for QVERIFY2).
    QString informe() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct paso {
        QString descripcion;
        // Does the user's part in the window; false (with `fallo` set) when the window was not the one.
        std::function<bool(QWidget* ventana, QString& fallo)> hacer;
    };
    void atender(const QPointer<QWidget>& ventana);
    static void cerrar(QWidget* ventana);

    QList<paso> pasos_;
    QStringList fallos_;
};

// A button of `ventana` by its caption as the user reads it (without the "&" of its shortcut; the tooltip of
// a button that shows only a picture), or by its object name; null when there is none.
QAbstractButton* boton(const QWidget* ventana, const QString& texto);

// The window's frame as the window system knows it now (a widget keeps the frame it knew, and may not hear of
// one the window manager puts on it later).
QRect marco_en_pantalla(const QWidget& ventana);

// Clicks `objetivo` with the mouse at its centre. False when it is missing, hidden or disabled: a user could
// not click it.
bool pulsar(QWidget* objetivo);

// Asks to close `ventana` as the window manager's close button does (under X, through the window manager;
// offscreen, through the window system's close of the window) and waits until the window got the request.
// False when it never came. Whether the window closed is the window's own answer.
bool pedir_cierre(QWidget* ventana);

// Waits until `ventana` is the active window, as the window manager makes the window a dialog returns to.
// Offscreen no window manager does that, and the window is activated here in its place. False when it never
// became active.
bool volver_a(QWidget* ventana);

// Types `texto` and then each of `teclas` as key presses on `ventana`, which hands them to the widget that
// has the keyboard focus, as the keyboard does.
void teclear(QWidget* ventana, const QString& texto, const QList<Qt::Key>& teclas = {});

// The program's event loop (QApplication::exec, as its main() runs it) around a road, where the program's own
// end and Qt's rule of the last window closed end it as they would for the user.
class bucle_programa {
public:
    // Runs `camino` inside the loop, then leaves the loop.
    void correr(const std::function<void()>& camino);
    // False once the program's loop was told to end (by the program, or by Qt for it).
    static bool sigue();
};

} // namespace prueba
