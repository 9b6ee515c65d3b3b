// The wizard pages of Brelvan and Uninstall: welcome, install folder, disk space and start, each configured
// for the program that shows it. A page reports its buttons through signals; the wizard goes on from there.
#pragma once

#include "ejecucion.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

class test_ventanas_instalacion;

namespace ventanas_instalacion {

using instalacion::tipo_programa;

// Welcome page of the installer.
class principal : public QWidget {
    Q_OBJECT
    friend class ::test_ventanas_instalacion;

public:
    explicit principal(QWidget* padre = nullptr);

signals:
    void continuar();
    void salir(); // "Salir de la instalación", before its question

private:
    QPushButton* btn_continua;
    QPushButton* btn_salir;
};

// Install-folder page: the default folder, or the one chosen with "&Cambiar Carpeta...".
class directorio : public QWidget {
    Q_OBJECT
    friend class ::test_ventanas_instalacion;

public:
    explicit directorio(tipo_programa programa, QWidget* padre = nullptr);
    QString carpeta_instalacion() const { return carpeta_instalacion_; }
    void fijar_carpeta(const QString& carpeta); // after the chooser closed

signals:
    void cambiar_carpeta();
    void continuar();
    void salir();

private:
    QString carpeta_instalacion_;
    QLabel* lbl_ruta;
    QPushButton* btn_cmabiar_sir;
    QPushButton* btn_continua;
    QPushButton* btn_salir;
};

// Disk-space page of the installer: free space of drive C: and what config.inf requires.
class espaciodisco : public QWidget {
    Q_OBJECT
    friend class ::test_ventanas_instalacion;

public:
    explicit espaciodisco(const QString& carpeta_origen, QWidget* padre = nullptr);
    bool datos_invalidos() const { return datos_invalidos_; } // config.inf said so; the installer ends

signals:
    void volver(); // "Atrás"
    void continuar();
    void salir();

private:
    bool datos_invalidos_ = false;
    QLabel* espaciolibre;
    QLabel* espaciorequerido;
    QLabel* total_archivos;
    QPushButton* atras;
    QPushButton* btn_continua;
    QPushButton* btn_salir;
};

// Start page: the picture button opens the run window.
class menu : public QWidget {
    Q_OBJECT
    friend class ::test_ventanas_instalacion;

public:
    explicit menu(tipo_programa programa, QWidget* padre = nullptr);

signals:
    void comenzar(); // the picture button
    void volver();
    void salir();

private:
    QToolButton* btn_instalatodo;
    QPushButton* atras;
    QPushButton* btn_salir;
};

} // namespace ventanas_instalacion
