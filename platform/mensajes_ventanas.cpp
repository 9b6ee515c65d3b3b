// QMessageBox behind the kit's message interface.
#include "mensajes_ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace plataforma {

Respuesta MensajeroVentanas::mostrar(Estilo estilo, Botones botones, const QString& titulo,
                                     const QString& texto) {
    QMessageBox::Icon icono = QMessageBox::Information;
    switch (estilo) {
    case Estilo::critico:
        icono = QMessageBox::Critical;
        break;
    case Estilo::exclamacion:
        icono = QMessageBox::Warning;
        break;
    case Estilo::pregunta:
        icono = QMessageBox::Question;
        break;
    case Estilo::informacion:
        break;
    case Estilo::ninguno:
        icono = QMessageBox::NoIcon;
        break;
    }
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (botones) {
    case Botones::ok:
        break;
    case Botones::ok_cancelar:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Botones::si_no:
        b = QMessageBox::Yes | QMessageBox::No;
        break;
    case Botones::si_no_cancelar:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Botones::reintentar_cancelar:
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
        return Respuesta::si;
    case QMessageBox::No:
        return Respuesta::no;
    case QMessageBox::Cancel:
        return Respuesta::cancelar;
    case QMessageBox::Retry:
        return Respuesta::reintentar;
    default:
        return botones == Botones::ok ? Respuesta::ok
                                      : (botones == Botones::si_no ? Respuesta::no : Respuesta::cancelar);
    }
}

} // namespace plataforma
