// The device operations and the open command of the main window: the one place where the window meets the
// operations of the programmer (erase, program, protect, reset, read-back, verification, file loading).
#include "frm_principal.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "apertura_programa.h"
#include "dialogo_abrir.h"
#include "lectura_flash.h"
#include "operaciones_flash.h"
#include "rango_lectura.h"
#include "sesion_dispositivo.h"

struct frm_principal::operaciones_ventana {
    explicit operaciones_ventana(frm_principal& ventana)
        : sesion(ventana.enlace, ventana.imagenes), flash(sesion), lectura(sesion, flash),
          apertura(sesion, ventana.recientes) {}

    programador::sesion_dispositivo sesion;
    programador::operaciones_flash flash;
    programador::lectura_flash lectura;
    programador::apertura_programa apertura;
};

void frm_principal::crear_operaciones() {
    operaciones_.reset(new operaciones_ventana(*this));
    operaciones_ventana& o = *operaciones_;
    connect(&o.sesion, &programador::sesion_dispositivo::hora_inicio, time_ini, &QLineEdit::setText);
    connect(&o.sesion, &programador::sesion_dispositivo::hora_fin, time_fin, &QLineEdit::setText);
    connect(&o.sesion, &programador::sesion_dispositivo::pedir_rango, fra_rango, &QWidget::show);
    connect(&o.apertura, &programador::apertura_programa::ruta_mostrada, paneles[0], &QLabel::setText);
    connect(&o.apertura, &programador::apertura_programa::recientes_cambiados, this,
            &frm_principal::actualizar_recientes);
}

void frm_principal::borrar_operaciones::operator()(operaciones_ventana* o) const {
    delete o;
}

void frm_principal::men_abrir_Click() {
    operaciones_->apertura.abrir_programa([this](const QString& nombre_actual) {
        return QFileDialog::getOpenFileName(this, QString(), nombre_actual,
                                            programador::dialogo_abrir::filtro);
    });
}

void frm_principal::men_dir_Click(int k) {
    operaciones_->apertura.abrir_reciente(k);
}

void frm_principal::men_reset_Click() {
    operaciones_->flash.reset();
}

void frm_principal::men_borrar_t_Click() {
    operaciones_->flash.borrar();
}

void frm_principal::men_verific_t_Click() {
    operaciones_->lectura.verificar_borrado();
}

void frm_principal::men_prog_t_Click() {
    operaciones_->flash.programar();
}

void frm_principal::men_verifi_t_Click() {
    operaciones_->lectura.verificar_programa();
}

void frm_principal::mn_verifi_t_f_Click() {
    operaciones_->lectura.verificacion_rapida();
}

void frm_principal::men_leer_ft_Click() {
    operaciones_->lectura.leer_de_la_flash();
}

void frm_principal::men_proteger_f_Click() {
    operaciones_->flash.proteger();
}

void frm_principal::btn_leer_Click() {
    const programador::rango_lectura rango =
        programador::rango_lectura::desde_textos(txt_desde->text(), txt_hasta->text());
    if (rango.texto_desde)
        txt_desde->setText(*rango.texto_desde);
    if (rango.texto_hasta)
        txt_hasta->setText(*rango.texto_hasta);
    if (operaciones_->lectura.leer_rango(rango))
        fra_rango->hide();
}
