// The about box of the IDE and of Zentaro: one window, configured with each program's texts.
#pragma once

#include <QDialog>
#include <functional>

#include "acerca.h"

class QLabel;
class QPushButton;

namespace ventanas_comunes {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(const acerca::configuracion_acerca& configuracion, QWidget* padre = nullptr);

    // Starts the system information tool the registry names, or says that there is none.
    void StartSysInfo();

    // How a program is started (without waiting) and how the web link is opened; tests put their own here.
    std::function<bool(const QString& programa)> iniciar_programa;
    std::function<bool(const QString& direccion)> abrir_web;

private:
    QLabel* picIcon = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* web = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

} // namespace ventanas_comunes
