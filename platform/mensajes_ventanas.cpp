// QMessageBox behind the kit's message interface.
#include "mensajes_ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace plataforma {

respuesta_mensaje mensajero_ventanas::mostrar(estilo_mensaje estilo, botones_mensaje botones,
                                              const QString& titulo, const QString& texto) {
    QMessageBox::Icon icono = QMessageBox::Information;
    switch (estilo) {
    case estilo_mensaje::critico:
        icono = QMessageBox::Critical;
        break;
    case estilo_mensaje::exclamacion:
        icono = QMessageBox::Warning;
        break;
    case estilo_mensaje::pregunta:
        icono = QMessageBox::Question;
        break;
    case estilo_mensaje::informacion:
        break;
    case estilo_mensaje::ninguno:
        icono = QMessageBox::NoIcon;
        break;
    }
    // Each set of buttons, and what Escape and the close box answer: the way out the box offers.
    struct juego {
        QMessageBox::StandardButtons botones;
        QMessageBox::StandardButton salida;
    };
    juego j{QMessageBox::Ok, QMessageBox::Ok};
    switch (botones) {
    case botones_mensaje::ok:
        break;
    case botones_mensaje::ok_cancelar:
        j = {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
        break;
    case botones_mensaje::si_no:
        j = {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        break;
    case botones_mensaje::si_no_cancelar:
        j = {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
        break;
    case botones_mensaje::reintentar_cancelar:
        j = {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
        break;
    }
    QMessageBox caja(icono, titulo, texto, j.botones, QApplication::activeWindow());
    caja.setEscapeButton(j.salida);
    const std::pair<QMessageBox::StandardButton, const char*> nombres[] = {
        {QMessageBox::Yes, "&Sí"},
        {QMessageBox::No, "&No"},
        {QMessageBox::Cancel, "Cancelar"},
        {QMessageBox::Retry, "&Reintentar"},
        {QMessageBox::Ok, "Aceptar"}};
    for (const auto& [boton, nombre] : nombres) {
        if (QAbstractButton* b = caja.button(boton))
            b->setText(QString::fromUtf8(nombre));
    }
    caja.exec();
    const QMessageBox::StandardButton pulsado =
        caja.clickedButton() ? caja.standardButton(caja.clickedButton()) : j.salida;
    switch (pulsado) {
    case QMessageBox::Ok:
        return respuesta_mensaje::ok;
    case QMessageBox::Yes:
        return respuesta_mensaje::si;
    case QMessageBox::No:
        return respuesta_mensaje::no;
    case QMessageBox::Retry:
        return respuesta_mensaje::reintentar;
    default:
        return respuesta_mensaje::cancelar;
    }
}

} // namespace plataforma
