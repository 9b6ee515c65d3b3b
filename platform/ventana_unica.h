// A window of which at most one is loaded: created on first use, brought forward when asked for again,
// unloaded by its Salir.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace plataforma {

template <class W> class ventana_unica {
public:
    // The loaded window, or a new one from `crear` when none is loaded; either way shown, raised and
    // activated. The window is deleted when it closes, and then this helper forgets it.
    W* mostrar(std::function<W*()> crear) {
        if (!ventana_) {
            ventana_ = crear();
            if (!ventana_)
                return nullptr;
            ventana_->setAttribute(Qt::WA_DeleteOnClose);
        }
        ventana_->show();
        ventana_->raise();
        ventana_->activateWindow();
        return ventana_;
    }

    // Null when the window is not loaded.
    W* ventana() const { return ventana_; }

    // Unloads the window as its Salir does. A window that refuses to close stays loaded.
    void cerrar() {
        if (ventana_ && ventana_->close())
            ventana_ = nullptr; // deleted at the next turn of the event loop; already unloaded
    }

private:
    QPointer<W> ventana_;
};

} // namespace plataforma
