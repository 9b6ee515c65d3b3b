// The folder dialog "Cree una carpeta para el nuevo proyecto": where and under what names a new project is
// made.
#pragma once

#include <QString>
#include <functional>

#include "ventana_listada.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class test_proyectos_ide;
namespace plataforma {
class navegador_carpetas;
}

namespace ventanas_ide {

// The project the folder dialog made, which the main window opens.
struct proyecto_creado {
    QString fichero; // the new project file
};

class frm_carpetas : public ventana_listada {
    Q_OBJECT
    friend class ::test_proyectos_ide;

public:
    // `ruta_programa`: the program folder, with separator, which holds the blank project and the templates.
    frm_carpetas(const QString& ruta_programa, QWidget* padre);

    // The template the project is made from: an example template's project file, or empty for the blank
    // project.
    void fijar_plantilla(const QString& plantilla) { this->plantilla = plantilla; }

signals:
    // Crear made the project; the main window opens it.
    void creado(const proyecto_creado& proyecto);

private:
    // Crear: asks the folder and project names, makes the project inside the folder shown, hands it back
    // and goes.
    void btn_crea_carapeta_Click();
    void btn_salir_Click();

    // The folder Dir_folder shows (with separator), and moving it there.
    QString carpeta() const;
    bool fijar_carpeta(const QString& carpeta);

    const QString ruta_programa_;
    QString plantilla;

    // The input box: the typed text, empty when cancelled. Tests put their own answers here.
    std::function<QString(const QString& pregunta, const QString& titulo)> caja_texto;

    plataforma::navegador_carpetas* navegador = nullptr;
    QComboBox* Drive = nullptr;        // the browser's drive list
    QListWidget* Dir_folder = nullptr; // the browser's folder list
    QLabel* etiqueta_carpeta_ = nullptr;
    QPushButton* btn_crea_carapeta = nullptr;
    QPushButton* btn_salir = nullptr;
};

} // namespace ventanas_ide
