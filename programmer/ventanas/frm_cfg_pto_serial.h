// "Opciones del puerto serial": the speed and the port of the link to the adapter, chosen from lists or
// typed, tested and stored. The dialog keeps nothing of its own: it works on the settings of the link.
#pragma once

#include <QWidget>

#include "caja_eleccion.h"
#include "configuracion.h"
#include "enlace_ezport.h"

class QPushButton;

namespace ventanas_programador {

class frm_cfg_pto_serial : public QWidget {
    Q_OBJECT
public:
    // Loads the dialog: the settings are read again from "SETTINGS.TXT" and shown. The lists are the
    // configuration's, and the port list also offers the serial devices present.
    frm_cfg_pto_serial(programador::enlace_ezport& enlace, const programador::configuracion& config,
                       QWidget* parent = nullptr);
    // Destroying the shown dialog moves the focus out of a box, and a box whose typed text names one of its
    // entries then reports that entry as chosen: no handler of the dialog may run by then.
    ~frm_cfg_pto_serial() override;

    caja_eleccion* cmb_s_velocity = nullptr;
    caja_eleccion* cmb_s_puerto = nullptr;
    QPushButton* btn_guardar = nullptr;
    QPushButton* btn_salir = nullptr;

    void cmb_s_velocity_Click();
    void cmb_s_puerto_Click();
    void btn_guardar_Click();

private:
    programador::enlace_ezport& enlace_;
};

} // namespace ventanas_programador
