// "Opciones del puerto serial": the speed and the port of the link to the adapter, chosen from lists or
// typed, tested and stored. The dialog keeps nothing and reaches no port or file: it shows the settings it
// is given and reports what the user does, and the link's owner puts it in force.
#pragma once

#include <QWidget>

#include "caja_eleccion.h"
#include "configuracion.h"

class QPushButton;
class test_ventanas_programador;
namespace programador {
class enlace_ezport;
}

namespace ventanas_programador {

class frm_cfg_pto_serial : public QWidget {
    Q_OBJECT
    friend class ::test_ventanas_programador;

public:
    // Shows `velocidad` and `puerto` whether or not the lists hold them. The lists are the configuration's,
    // and the port list also offers the serial devices present.
    frm_cfg_pto_serial(const QString& velocidad, const QString& puerto,
                       const programador::configuracion& config, QWidget* parent = nullptr);
    // Destroying the shown dialog moves the focus out of a box, and a box whose typed text names one of its
    // entries then reports that entry as chosen: no handler of the dialog may run by then.
    ~frm_cfg_pto_serial() override;

signals:
    // An entry taken from a list; a typed text is no choice.
    void velocidad_elegida(const QString& velocidad);
    void puerto_elegido(const QString& puerto);
    // Guardar, with what the boxes show, typed or chosen.
    void guardar(const QString& velocidad, const QString& puerto);

private:
    void cmb_s_velocity_Click();
    void cmb_s_puerto_Click();
    void btn_guardar_Click();

    caja_eleccion* cmb_s_velocity = nullptr;
    caja_eleccion* cmb_s_puerto = nullptr;
    QPushButton* btn_guardar = nullptr;
    QPushButton* btn_salir = nullptr;
};

// The dialog over the settings of `enlace`, as the programmer window loads it: the settings are read again
// from "SETTINGS.TXT" and shown; a choice from a list is in force at once and stays when the dialog is left;
// Guardar tests the port and stores the settings through the link.
frm_cfg_pto_serial* ajustes_del_enlace(programador::enlace_ezport& enlace,
                                       const programador::configuracion& config, QWidget* parent = nullptr);

} // namespace ventanas_programador
