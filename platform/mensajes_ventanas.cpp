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
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (botones) {
    case botones_mensaje::ok:
        break;
    case botones_mensaje::ok_cancelar:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case botones_mensaje::si_no:
        b = QMessageBox::Yes | QMessageBox::No;
        break;
    case botones_mensaje::si_no_cancelar:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case botones_mensaje::reintentar_cancelar:
        b = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    }
    QMessageBox caja(icono, titulo, texto, b, QApplication::activeWindow());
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
    switch (caja.exec()) {
    case QMessageBox::Yes:
        return respuesta_mensaje::si;
    case QMessageBox::No:
        return respuesta_mensaje::no;
    case QMessageBox::Cancel:
        return respuesta_mensaje::cancelar;
    case QMessageBox::Retry:
        return respuesta_mensaje::reintentar;
    default:
        return botones == botones_mensaje::ok
                   ? respuesta_mensaje::ok
                   : (botones == botones_mensaje::si_no ? respuesta_mensaje::no
                                                        : respuesta_mensaje::cancelar);
    }
}

} // namespace plataforma
