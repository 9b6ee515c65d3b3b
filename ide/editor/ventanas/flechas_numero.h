// The up and down arrows beside a number box of the print window.
#pragma once

#include <QWidget>

class QLineEdit;

namespace ventanas_editor {

// A click counts on from the number in the box and writes the result, kept within the limits, into the box.
class flechas_numero : public QWidget {
    Q_OBJECT

public:
    flechas_numero(QLineEdit& caja, QWidget* padre);
    void poner_valor(int valor);
    void poner_limites(int minimo, int maximo);
    void subir();
    void bajar();
    int valor() const { return valor_; }
    int minimo() const { return minimo_; }
    int maximo() const { return maximo_; }

private:
    // The box's number; the nearest limit for a number outside the limits, the lower one for other text.
    int valor_de_la_caja() const;

    QLineEdit& caja_;
    int valor_ = 1;
    int minimo_ = 1;
    int maximo_ = 1;
};

} // namespace ventanas_editor
