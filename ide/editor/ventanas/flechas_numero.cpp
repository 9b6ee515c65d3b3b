// The up and down arrows beside a number box of the print window.
#include "flechas_numero.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ventanas_editor {

flechas_numero::flechas_numero(QLineEdit& caja, QWidget* padre) : QWidget(padre), caja_(caja) {
    auto* arriba = new QToolButton(this);
    arriba->setArrowType(Qt::UpArrow);
    auto* abajo = new QToolButton(this);
    abajo->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {arriba, abajo})
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(arriba);
    columna->addWidget(abajo);
    connect(arriba, &QToolButton::clicked, this, &flechas_numero::subir);
    connect(abajo, &QToolButton::clicked, this, &flechas_numero::bajar);
}

void flechas_numero::poner_valor(int valor) {
    valor_ = std::clamp(valor, minimo_, std::max(minimo_, maximo_));
    caja_.setText(QString::number(valor_));
}

void flechas_numero::poner_limites(int minimo, int maximo) {
    minimo_ = minimo;
    maximo_ = maximo;
}

int flechas_numero::valor_de_la_caja() const {
    const int tope = std::max(minimo_, maximo_);
    const QString texto = caja_.text().trimmed();
    bool numero = false;
    const qlonglong n = texto.toLongLong(&numero);
    if (numero)
        return int(std::clamp<qlonglong>(n, minimo_, tope));
    // Digits too many for a number are still a number, beyond one of the limits.
    static const QRegularExpression digitos(QStringLiteral("^[+-]?[0-9]+$"));
    if (digitos.match(texto).hasMatch())
        return texto.startsWith(QLatin1Char('-')) ? minimo_ : tope;
    return minimo_;
}

void flechas_numero::subir() {
    poner_valor(valor_de_la_caja() + 1);
}

void flechas_numero::bajar() {
    poner_valor(valor_de_la_caja() - 1);
}

} // namespace ventanas_editor
