// The modal folder chooser of the install-folder page, on the kit's folder browser.
#pragma once

#include "ejecucion.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

class test_ventanas_instalacion;
namespace plataforma {
class navegador_carpetas;
}

namespace ventanas_instalacion {

class mostrar_carpetas : public QDialog {
    Q_OBJECT
    friend class ::test_ventanas_instalacion;

public:
    struct eleccion_carpeta {
        bool elegida = false; // false: left with "Salir", the folder stays as it was
        QString carpeta;
    };

    explicit mostrar_carpetas(instalacion::tipo_programa programa, QWidget* padre = nullptr);
    eleccion_carpeta resultado() const { return resultado_; }

    // Shows the chooser modally over `padre` and hands back the choice.
    static eleccion_carpeta elegir(instalacion::tipo_programa programa, QWidget* padre);

private:
    void crear_carpeta();
    eleccion_carpeta resultado_;

    plataforma::navegador_carpetas* carpetas;
    QLineEdit* ruta_seleccion;
    QPushButton* btn_aceptar;
    QPushButton* btn_salir;
    QPushButton* btn_crea_carp = nullptr; // the installer's only
};

} // namespace ventanas_instalacion
