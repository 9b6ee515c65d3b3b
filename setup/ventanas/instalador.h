// The run window of both setup programs: the step list, the 50-segment bar, the paths, the buttons; it
// shows the engine's state and forwards the buttons to it.
#pragma once

#include "ejecucion.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

class test_ventanas_instalacion;

namespace ventanas_instalacion {

// The bar: a border and 50 blue segments that overlap their neighbours a little, drawn to the widget's size.
class barra_segmentos : public QWidget {
    Q_OBJECT
public:
    explicit barra_segmentos(QWidget* padre = nullptr);
    void fijar(int segmentos, bool borde);
    int segmentos() const { return segmentos_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int segmentos_ = 0;
    bool borde_ = false;
};

class instalador : public QWidget {
    Q_OBJECT
    friend class ::test_ventanas_instalacion;

public:
    // Takes the engine of the program's run (its texts and steps).
    explicit instalador(std::unique_ptr<instalacion::ejecucion_base> ejecucion, QWidget* padre = nullptr);
    ~instalador() override;

    instalacion::ejecucion_base& ejecucion() { return *ejecucion_; }

signals:
    void terminar_programa();

protected:
    void closeEvent(QCloseEvent* evento) override; // closing the window is "Salir"

private:
    void mostrar_estado();
    std::unique_ptr<instalacion::ejecucion_base> ejecucion_;

    QList<QLabel*> txt_redactar;
    QLabel* flecha;
    QLabel* lbl_path_found;
    QLabel* lbl_path_destiny;
    barra_segmentos* indicador;
    QPushButton* btn_instalar;
    QPushButton* btn_cancelar;
    QPushButton* btn_salir;
    QLabel* lbl_terminada;
    QLabel* papelera_vacia = nullptr;
    QLabel* papelera_llena = nullptr;
};

} // namespace ventanas_instalacion
