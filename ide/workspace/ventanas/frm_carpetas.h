// The folder dialog "Cree una carpeta para el nuevo proyecto": where and under what names a new project is
// made.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
namespace plataforma {
class NavegadorCarpetas;
}

namespace ventanas_ide {

class MDIform_ini;

class frm_carpetas : public QWidget {
    Q_OBJECT

public:
    // Shows the one folder dialog, modeless, for `plantilla`: an example template's project file, or empty
    // for the blank project.
    static frm_carpetas* mostrar(MDIform_ini& principal, const QString& plantilla);
    // The loaded dialog; null when it is not loaded.
    static frm_carpetas* instancia();

    // Crear: asks the folder and project names, makes the project inside the folder shown and opens it.
    void btn_crea_carapeta_Click();
    void btn_salir_Click();

    // The folder Dir_folder shows (with separator), and moving it there.
    QString carpeta() const;
    bool fijar_carpeta(const QString& carpeta);

    plataforma::NavegadorCarpetas* navegador = nullptr;
    QComboBox* Drive = nullptr;        // the browser's drive list
    QListWidget* Dir_folder = nullptr; // the browser's folder list
    QPushButton* btn_crea_carapeta = nullptr;
    QPushButton* btn_salir = nullptr;
    QString plantilla;

    // The input box: the typed text, empty when cancelled. Tests put their own answers here.
    std::function<QString(const QString& pregunta, const QString& titulo)> caja_texto;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    explicit frm_carpetas(MDIform_ini& principal);

    MDIform_ini& principal_;
    QLabel* etiqueta_carpeta_ = nullptr;
};

} // namespace ventanas_ide
