// The programmer's main window: menus, toolbar, progress bar, time fields, the range frame and the
// handshake with the adapter, over one programmer core. Zentaro's window and the IDE's programmer window
// are this class with two configurations.
#pragma once

#include <QMainWindow>
#include <QSet>
#include <array>
#include <functional>

#include "frm_buffer.h"
#include "frm_cfg_pto_serial.h"
#include "grabador.h"
#include "ventana_unica.h"

class test_frm_principal;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace ventanas_programador {

class frm_principal : public QMainWindow {
    Q_OBJECT
    friend class ::test_frm_principal;

public:
    // `ruta_config`: the folder of "SETTINGS.TXT" and "MENU.TXT", ending in a separator.
    explicit frm_principal(const QString& ruta_config,
                           const programador::configuracion& config = programador::configuracion::zentaro(),
                           QWidget* parent = nullptr);

    // The window's load: configuration folder, recent files, output image, serial settings and, unless the
    // handshake is made at each activation, the first handshake. False when the user chose to leave
    // meanwhile.
    bool Form_Load();

    // What another window of the program may ask of this one (the IDE hands its build over through them):
    // the file to load, "Programar" on it, and "&Salir".
    void guarda_afuera(const QString& archivo_run);
    void programar_distancia();
    void preguntar_salir();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const QString ruta_config;
    programador::grabador grabador;
    const programador::configuracion& config = grabador.config;
    programador::enlace_ezport& enlace = grabador.enlace; // the serial control, the no-reply timer, the state
    programador::imagenes_flash& imagenes = grabador.imagenes;
    programador::lista_recientes& recientes = grabador.recientes;

    // Toolbar buttons 1 to 6 (index 0 to 5) and what each one runs.
    static constexpr int numero_botones = 6;
    std::array<QAction*, numero_botones> botones{};
    std::array<std::function<void()>, numero_botones> acciones_barra;
    void Toolbar_ButtonClick(int indice);

    // Controls.
    QToolBar* Toolbar = nullptr;
    std::array<QLabel*, 3> paneles{}; // the status bar's panels
    QProgressBar* Progress = nullptr;
    QLineEdit* time_ini = nullptr;
    QLineEdit* time_fin = nullptr;
    QGroupBox* fra_rango = nullptr;
    QLineEdit* txt_desde = nullptr;
    QLineEdit* txt_hasta = nullptr;
    QPushButton* btn_leer = nullptr;
    QPushButton* btn_salir = nullptr;

    // Menus and their entries.
    QMenu* men_archivo = nullptr;
    QMenu* men_ver = nullptr;
    QMenu* men_dispositivo = nullptr;
    QMenu* men_memoria_f = nullptr;
    QMenu* men_upload = nullptr;
    QMenu* men_opciones = nullptr;
    QMenu* men_ayuda = nullptr;
    QAction* men_abrir = nullptr;
    QAction* separa_1 = nullptr;
    std::array<QAction*, 10> men_dir{};
    QAction* separa_2 = nullptr;
    QAction* men_salir = nullptr;
    QAction* men_ver_B_E = nullptr;
    QAction* men_ver_B_S = nullptr;
    QAction* men_seleccion = nullptr;
    QAction* men_reset = nullptr;
    QAction* men_borrar_t = nullptr;
    QAction* men_verific_t = nullptr;
    QAction* separa_3 = nullptr;
    QAction* men_prog_t = nullptr;
    QAction* men_verifi_t = nullptr;
    QAction* mn_verifi_t_f = nullptr;
    QAction* men_leer_ft = nullptr;
    QAction* men_leer_fr = nullptr;
    QAction* men_pto_s = nullptr;
    QAction* men_proteger_f = nullptr;
    QAction* men_contenido = nullptr;
    QAction* men_acerca = nullptr;

    // The windows shown from the menus, one of each at most.
    plataforma::ventana_unica<frm_buffer_in> vista_entrada;
    plataforma::ventana_unica<frm_buffer_out> vista_salida;
    plataforma::ventana_unica<frm_cfg_pto_serial> ajustes_puerto;

    // The recent entries and their separators shown as `recientes` holds them.
    void actualizar_recientes();
    // Ends this window's waits at once and closes it; with Zentaro's configuration the program ends too.
    void terminar_programa();

    // The file dialog of "&Abrir": the path chosen, empty on a cancel. Tests put their own answers here.
    std::function<QString(const QString& nombre_actual)> dialogo_abrir_fichero;

    // Device operations and the open command (frm_principal_operaciones.cpp).
    void men_abrir_Click();
    void men_dir_Click(int k);
    void men_reset_Click();
    void men_borrar_t_Click();
    void men_verific_t_Click();
    void men_prog_t_Click();
    void men_verifi_t_Click();
    void mn_verifi_t_f_Click();
    void men_leer_ft_Click();
    void men_proteger_f_Click();
    void btn_leer_Click();
    // The other windows (frm_principal_ventanas.cpp).
    void men_ver_B_E_Click();
    void men_ver_B_S_Click();
    void men_pto_s_Click();
    void men_acerca_Click();

    void men_salir_Click();
    void men_leer_fr_Click();
    void btn_salir_Click();

    // Zentaro's end: every wait returns, every window closes.
    static void acabar_programa();
    // Once Zentaro's window is closed, the program ends with the last of its other windows.
    void terminar_si_no_quedan_ventanas();
    void crear_menus();
    void crear_barra();
    void crear_controles();
    void actualizar_barra();
    void conectar_operaciones();

    QSet<int> botones_en_curso_;
    bool terminando_ = false;
    bool saludando_ = false;
    bool comprobacion_pendiente_ = false;
};

} // namespace ventanas_programador
