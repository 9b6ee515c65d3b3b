// The device operations and the open command of the main window: the one place where the window meets the
// operations of the programmer (erase, program, protect, reset, read-back, verification, file loading).
#include "frm_principal.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "dialogo_abrir.h"
#include "rango_lectura.h"

namespace ventanas_programador {

// Connects the session's start and end times to the two time fields, its range request to showing
// the range frame, the opening's shown path to the first status panel, and changes to the recent
// files to the recent-files menu. A second call would connect each signal again, and each slot
// would then run twice per emission.
void frm_principal::conectar_operaciones() {
    programador::grabador& g = grabador;
    connect(&g.sesion, &programador::sesion_dispositivo::hora_inicio, time_ini, &QLineEdit::setText);
    connect(&g.sesion, &programador::sesion_dispositivo::hora_fin, time_fin, &QLineEdit::setText);
    connect(&g.sesion, &programador::sesion_dispositivo::pedir_rango, fra_rango, &QWidget::show);
    connect(&g.apertura, &programador::apertura_programa::ruta_mostrada, paneles[0], &QLabel::setText);
    connect(&g.apertura, &programador::apertura_programa::recientes_cambiados, this,
            &frm_principal::actualizar_recientes);
}

void frm_principal::men_abrir_Click() {
    // The opening asks for the file name through this callback and passes the current name. When
    // dialogo_abrir_fichero is set, its answer is used in place of the standard dialog. The
    // standard dialog starts at the current name and filters with the open dialog's filter.
    grabador.apertura.abrir_programa([this](const QString& nombre_actual) {
        if (dialogo_abrir_fichero)
            return dialogo_abrir_fichero(nombre_actual);
        return QFileDialog::getOpenFileName(this, QString(), nombre_actual,
                                            programador::dialogo_abrir::filtro);
    });
}

void frm_principal::guarda_afuera(const QString& archivo_run) {
    grabador.apertura.guarda_afuera(archivo_run);
}

void frm_principal::programar_distancia() {
    // A window that was asked to leave uses the port no more.
    if (!terminando_)
        men_prog_t_Click();
}

void frm_principal::preguntar_salir() {
    men_salir_Click();
}

void frm_principal::men_dir_Click(int k) {
    grabador.apertura.abrir_reciente(k);
}

void frm_principal::men_reset_Click() {
    grabador.flash.reset();
}

void frm_principal::men_borrar_t_Click() {
    grabador.flash.borrar();
}

void frm_principal::men_verific_t_Click() {
    grabador.lectura.verificar_borrado();
}

void frm_principal::men_prog_t_Click() {
    grabador.flash.programar();
}

void frm_principal::men_verifi_t_Click() {
    grabador.lectura.verificar_programa();
}

void frm_principal::mn_verifi_t_f_Click() {
    grabador.lectura.verificacion_rapida();
}

void frm_principal::men_leer_ft_Click() {
    grabador.lectura.leer_de_la_flash();
}

void frm_principal::men_proteger_f_Click() {
    grabador.flash.proteger();
}

void frm_principal::btn_leer_Click() {
    // While the link reports it is busy, the click returns before the fields are read or
    // rewritten.
    if (enlace.ocupado_en_silencio())
        return;
    // When the parsed range hands back a rewritten text for either bound, that field takes the
    // text before the read starts, so the field shows the text the range was built from.
    const programador::rango_lectura rango =
        programador::rango_lectura::desde_textos(txt_desde->text(), txt_hasta->text());
    if (rango.texto_desde)
        txt_desde->setText(*rango.texto_desde);
    if (rango.texto_hasta)
        txt_hasta->setText(*rango.texto_hasta);
    // The range frame closes only when leer_rango accepts the range; on a refusal it stays open
    // with the fields as rewritten above.
    if (grabador.lectura.leer_rango(rango))
        fra_rango->hide();
}

} // namespace ventanas_programador
