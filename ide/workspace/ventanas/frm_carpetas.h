// The folder dialog "Cree una carpeta para el nuevo proyecto": where and under what names a new project is
// made.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class MDIform_ini;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frm_carpetas : public QWidget {
    Q_OBJECT

public:
    // Shows the one folder dialog, modeless, for `plantilla`: an example template's project file, or empty
    // for the blank project.
    static frm_carpetas* mostrar(MDIform_ini& principal, const QString& plantilla);
    // The loaded dialog; null when it is not loaded.
    static frm_carpetas* instancia();

    // Change of Drive: the folder list moves to the chosen drive, or the drive goes back when it cannot be
    // read.
    void Drive_Change();
    // Crear: asks the folder and project names, makes the project inside the folder shown and opens it.
    void btn_crea_carapeta_Click();
    void btn_salir_Click();

    // The folder Dir_folder shows (with separator), and moving it there.
    QString carpeta() const { return carpeta_; }
    void fijar_carpeta(const QString& carpeta);

    QComboBox* Drive = nullptr;
    QListWidget* Dir_folder = nullptr; // the open folder's ancestors, then its subfolders
    QPushButton* btn_crea_carapeta = nullptr;
    QPushButton* btn_salir = nullptr;
    int unidad_recordada = 0; // the last drive Dir_folder showed, as Drive's index
    QString plantilla;

    // The input box: the typed text, empty when cancelled. Tests put their own answers here.
    std::function<QString(const QString& pregunta, const QString& titulo)> caja_texto;

    static constexpr int rol_ruta = Qt::UserRole;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    explicit frm_carpetas(MDIform_ini& principal);
    void mostrar_lista();

    MDIform_ini& principal_;
    QLabel* etiqueta_carpeta_ = nullptr;
    QString carpeta_;
};
