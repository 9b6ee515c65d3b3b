// Twips and pixels through the primary screen's logical dots per inch.
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace plataforma {

namespace {

constexpr double twips_por_pulgada = 1440.0;

double puntos_por_pulgada() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const double ppp = pantalla ? pantalla->logicalDotsPerInch() : 0.0;
    return ppp > 0.0 ? ppp : 96.0;
}

} // namespace

int twips_a_pixeles(int twips) {
    return qRound(twips * puntos_por_pulgada() / twips_por_pulgada);
}

double pixeles_a_twips(double pixeles) {
    return pixeles * twips_por_pulgada / puntos_por_pulgada();
}

} // namespace plataforma
