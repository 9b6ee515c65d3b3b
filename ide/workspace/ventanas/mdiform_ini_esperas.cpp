// The main window's two timing services for the build: the two-second pause and the progress dots.
#include <QLabel>
#include <QTimer>

#include "esperas.h"
#include "mdiform_ini.h"

namespace ventanas_ide {

bool MDIform_ini::esperar_time_wait_5() {
    esperas.disparado = false;
    esperas.temporizador->start();
    const plataforma::FinEspera fin = plataforma::esperar_hasta([this] { return esperas.disparado; }, -1);
    esperas.temporizador->stop();
    return fin == plataforma::FinEspera::hecho;
}

void MDIform_ini::time_wait_5_Timer() {
    esperas.disparado = true;
    plataforma::despertar();
}

void MDIform_ini::ver_vivo_Timer() {
    ++cuenta_puntos;
    if (cuenta_puntos != 5) {
        mesaje->setText(mesaje->text() + QLatin1Char('.'));
    } else {
        mesaje->setText(texto_base);
        cuenta_puntos = 0;
    }
}

} // namespace ventanas_ide
