// The page sequence of Brelvan and Uninstall: one page open at a time, each shown afresh, then the run
// window. Configured by the program.
#pragma once

#include "ejecucion.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace ventanas_instalacion {

class instalador;

class asistente : public QObject {
    Q_OBJECT
public:
    // Chooses a folder for "&Cambiar Carpeta..." (the folder chooser); empty keeps the folder as it was.
    using elegir_carpeta = std::function<QString(QWidget* pagina)>;

    asistente(instalacion::tipo_programa programa, const QString& carpeta_origen, QObject* padre = nullptr);
    ~asistente() override;

    void empezar(); // the first page: welcome (installer) or install folder (uninstaller)
    QWidget* pagina() const { return actual_; } // the page or window open now
    void fijar_selector_para_pruebas(elegir_carpeta selector) { selector_ = std::move(selector); }

signals:
    void terminar_programa();

private:
    void mostrar(QWidget* nueva);
    void mostrar_principal();
    void mostrar_directorio();
    void mostrar_espacio();
    void mostrar_menu();
    void mostrar_instalador();
    // "Salir de la instalación" on any page: its question, and the end of the program on Yes.
    void salir();
    void fin();

    instalacion::tipo_programa programa_;
    QString carpeta_origen_;
    QString carpeta_instalacion_;
    QPointer<QWidget> actual_;
    elegir_carpeta selector_;
    bool terminado_ = false;
};

} // namespace ventanas_instalacion
