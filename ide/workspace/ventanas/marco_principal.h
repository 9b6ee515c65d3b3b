// The main window's frame: the menus and popups, the toolbar, the information bar, the layout around the
// project panel and the document area, the enabling of the two command sets, and the build's pause and
// progress dots.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <bitset>
#include <functional>

#include "grabar_chip_interno.h"
#include "menus_principal.h"
#include "vistas.h"

class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QPoint;
class QTimer;
class QToolButton;
class QWidget;

namespace ventanas_ide {

class lista_ventanas;
class panel_proyecto;

class marco_principal : public QObject {
    Q_OBJECT

public:
    using entrada = menus_principal::entrada;

    // Lays out `ventana` around the project panel and the document area of `ventanas`, and makes its menus
    // with the panel's two recent menus.
    marco_principal(QMainWindow& ventana, lista_ventanas& ventanas, panel_proyecto& panel);

    // The parts of the window connect their commands to these.
    QAction* accion(entrada e) const;
    // What toolbar button `indice` runs; barra_Click runs it with the button off meanwhile.
    void fijar_orden_barra(int indice, std::function<void()> orden);
    void barra_Click(int indice);

    // Information bar and popups.
    void mostrar_n_linea(const QString& texto);
    void mostrar_mensaje(const QString& texto);
    QString mensaje() const;
    void mostrar_menu_edicion(const QPoint& donde);
    void mostrar_menu_emergente(const QPoint& donde);

    // The state the commands follow; each change is applied to buttons and menus at once.
    void fijar_comandos_texto(bool activos);
    void fijar_comandos_proyecto(bool activos);
    void fijar_construccion_en_curso(bool en_curso); // the compile command stays off while a build runs
    bool construccion_en_curso() const;
    // The one place that turns the state into enabled commands and button colours; a command that turned
    // its own entry off comes back through it.
    void aplicar_estado_comandos();

    // The three panels and their check marks in the View menu.
    void ocultar_espacio_trabajo();
    void ocultar_barra_herramientas();
    void ocultar_barra_info();
    void mostrar_espacio_trabajo();
    void mostrar_barra_herramientas();
    void mostrar_barra_info();
    vistas_proyecto paneles_actuales() const; // which of the three panels show

    // The build's two-second pause; false when the program is ending and the caller must stop.
    bool esperar_time_wait_5();
    // The progress dots run from the status text as it stands until they are stopped.
    void puntos_de_progreso(bool en_marcha);
    // The status label and the dots' timer, for the hand-off of a build to the programmer window.
    ventanas_programador::principal_grabacion datos_grabacion() const;

    // The program ends: pending waits return and the event loop stops.
    void terminar_programa();
    bool terminado() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void time_wait_5_Timer();
    void ver_vivo_Timer();

private:
    friend class acceso_pruebas_mdiform;

    QFrame* crear_panel(QMainWindow& ventana, const QString& nombre);
    void crear_barra_herramientas(QMainWindow& ventana);
    void crear_barra_info(QMainWindow& ventana);
    void conectar_entradas();
    void poner_panel(QWidget* panel, entrada marca, bool visible);

    lista_ventanas& ventanas_;
    QWidget* work_space = nullptr;
    QFrame* barra_herramientas = nullptr;
    std::array<QToolButton*, 10> barra{};
    std::array<std::function<void()>, 10> ordenes_barra_;
    QFrame* barra_info = nullptr;
    QLabel* n_linea = nullptr;
    QLabel* mesaje = nullptr;

    menus_principal menus_;

    bool comandos_texto_activos_ = false;
    bool comandos_proyecto_activos_ = false;
    bool construccion_en_curso_ = false;
    std::bitset<10> botones_en_uso_; // toolbar buttons whose command is running
    bool terminado_ = false;

    struct espera_temporizador {
        QTimer* temporizador = nullptr;
        bool disparado = false;
    };
    espera_temporizador esperas; // the wait record of time_wait_5
    QTimer* time_wait_5 = nullptr;
    QTimer* ver_vivo = nullptr;
    QString texto_base;       // status text the progress dots return to
    quint8 cuenta_puntos = 0; // ticks of ver_vivo since the last return to texto_base
};

} // namespace ventanas_ide
