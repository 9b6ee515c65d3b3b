// The programmer's main window: controls, menus, toolbar, load, handshake and exit.
#include "frm_principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "colocacion.h"
#include "esperas.h"
#include "mensajes.h"
#include "twips.h"

namespace ventanas_programador {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;
using plataforma::respuesta_mensaje;

// `config`, `enlace`, `imagenes` and `recientes` are references into `grabador`, declared after
// it, so they bind only once it is built. The order of the calls below matters: controls first,
// then menus, then toolbar, then connections.
frm_principal::frm_principal(const QString& ruta_config, const programador::configuracion& config,
                             QWidget* parent)
    : QMainWindow(parent), ruta_config(ruta_config), grabador(config, this) {
    setWindowTitle(config.titulo_ventana);
    plataforma::colocar_al_mostrar(*this);
    // Zentaro ends by its own rules only (Salir, No to the no-reply question, the last of its windows
    // closed): Qt's rule would end it with this window, though a hex view may stay open, or with any window
    // it took for the last one.
    if (config.cerrar_termina_programa)
        QGuiApplication::setQuitOnLastWindowClosed(false);
    // Set before the menus are built, because crear_menus ends by filling the recent-file entries
    // from `recientes`.
    recientes.ruta_config = ruta_config;
    crear_controles();
    crear_menus();
    crear_barra();
    // `Progress` exists only after crear_controles, so this connection must follow it.
    connect(&enlace, &programador::enlace_ezport::progreso, Progress, &QProgressBar::setValue);
    // The link can ask for the program to end. That goes through terminar_programa like Salir
    // does, so the end runs only once.
    connect(&enlace, &programador::enlace_ezport::salida_pedida, this, &frm_principal::terminar_programa);
    conectar_operaciones();
}

void frm_principal::crear_controles() {
    auto* central = new QWidget(this);
    auto* rejilla = new QGridLayout(central);
    time_ini = new QLineEdit(central);
    time_fin = new QLineEdit(central);
    time_ini->setObjectName(QStringLiteral("time_ini"));
    time_fin->setObjectName(QStringLiteral("time_fin"));
    Progress = new QProgressBar(central);
    Progress->setRange(0, 24);
    Progress->setValue(0);
    Progress->setTextVisible(false);
    rejilla->addWidget(time_ini, 0, 0);
    rejilla->addWidget(time_fin, 0, 1);
    rejilla->addWidget(Progress, 1, 0, 1, 2);

    fra_rango = new QGroupBox(QStringLiteral("Rango de lectura"), central);
    auto* rango = new QGridLayout(fra_rango);
    txt_desde = new QLineEdit(fra_rango);
    txt_hasta = new QLineEdit(fra_rango);
    btn_leer = new QPushButton(fra_rango);
    btn_leer->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    btn_leer->setToolTip(QStringLiteral("Leer"));
    btn_salir = new QPushButton(QStringLiteral("Salir"), fra_rango);
    btn_salir->setToolTip(QStringLiteral("Leer"));
    rango->addWidget(new QLabel(QStringLiteral("Dirección desde:"), fra_rango), 0, 0);
    rango->addWidget(txt_desde, 0, 1);
    rango->addWidget(new QLabel(QStringLiteral("Dirección hasta:"), fra_rango), 1, 0);
    rango->addWidget(txt_hasta, 1, 1);
    rango->addWidget(btn_leer, 2, 0);
    rango->addWidget(btn_salir, 2, 1);
    // Hidden until "Leer de la flash (Rango)" shows it; its own Salir button hides it again
    // without touching the window.
    fra_rango->hide();
    connect(btn_leer, &QPushButton::clicked, this, &frm_principal::btn_leer_Click);
    connect(btn_salir, &QPushButton::clicked, this, &frm_principal::btn_salir_Click);
    rejilla->addWidget(fra_rango, 2, 0, 1, 2);
    rejilla->setRowStretch(3, 1);
    setCentralWidget(central);

    // All three panels have stretch 1, so they share the status bar's width equally.
    for (QLabel*& panel : paneles) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel, 1);
    }
    // Room for the whole menu bar and a readable path in the status bar.
    resize(
        sizeHint().expandedTo(QSize(plataforma::twips_a_pixeles(8400), plataforma::twips_a_pixeles(3600))));
}

void frm_principal::crear_menus() {
    // Adds an entry and connects it only when a handler is given. A null handler leaves an entry
    // that does nothing, as with "Seleccionar procesador" and "&Contenido".
    const auto entrada = [this](QMenu* menu, const QString& texto, void (frm_principal::*manejador)()) {
        QAction* a = menu->addAction(texto);
        if (manejador)
            connect(a, &QAction::triggered, this, manejador);
        return a;
    };
    men_archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    men_abrir = entrada(men_archivo, QStringLiteral("&Abrir"), &frm_principal::men_abrir_Click);
    separa_1 = men_archivo->addSeparator();
    // Ten recent-file slots: entry k (1 to 10) is stored at index k-1 and captures its own k. The
    // text starts empty and is filled by actualizar_recientes.
    for (int k = 1; k <= 10; ++k) {
        QAction* a = men_archivo->addAction(QString());
        connect(a, &QAction::triggered, this, [this, k] { men_dir_Click(k); });
        men_dir[k - 1] = a;
    }
    separa_2 = men_archivo->addSeparator();
    men_salir = entrada(men_archivo, QStringLiteral("&Salir"), &frm_principal::men_salir_Click);

    men_ver = menuBar()->addMenu(QStringLiteral("&Ver"));
    men_ver_B_E = entrada(men_ver, QStringLiteral("Buffer de Entrada"), &frm_principal::men_ver_B_E_Click);
    men_ver_B_S = entrada(men_ver, QStringLiteral("Buffer de Salida"), &frm_principal::men_ver_B_S_Click);

    men_dispositivo = menuBar()->addMenu(QStringLiteral("&Dispositivo"));
    men_seleccion = entrada(men_dispositivo, QStringLiteral("Seleccionar procesador"), nullptr);
    men_seleccion->setEnabled(config.seleccion_habilitada);
    men_reset = entrada(men_dispositivo, QStringLiteral("Reset procesador"), &frm_principal::men_reset_Click);

    men_memoria_f = menuBar()->addMenu(QStringLiteral("&Memoria Flash"));
    men_borrar_t = entrada(men_memoria_f, QStringLiteral("Borrar"), &frm_principal::men_borrar_t_Click);
    men_verific_t =
        entrada(men_memoria_f, QStringLiteral("Verificar Borrado"), &frm_principal::men_verific_t_Click);
    separa_3 = men_memoria_f->addSeparator();
    men_prog_t = entrada(men_memoria_f, QStringLiteral("Programar"), &frm_principal::men_prog_t_Click);
    men_verifi_t =
        entrada(men_memoria_f, QStringLiteral("Verificar programa"), &frm_principal::men_verifi_t_Click);
    // "Verificar programa" is both shown and enabled only when the configuration says so.
    men_verifi_t->setVisible(config.verificar_por_lectura_visible);
    men_verifi_t->setEnabled(config.verificar_por_lectura_visible);
    mn_verifi_t_f =
        entrada(men_memoria_f, config.texto_verificacion_rapida, &frm_principal::mn_verifi_t_f_Click);

    men_upload = menuBar()->addMenu(QStringLiteral("Upload"));
    men_leer_ft = entrada(men_upload, QStringLiteral("Leer de la flash"), &frm_principal::men_leer_ft_Click);
    men_leer_fr =
        entrada(men_upload, QStringLiteral("Leer de la flash (Rango)"), &frm_principal::men_leer_fr_Click);

    men_opciones = menuBar()->addMenu(QStringLiteral("Opciones"));
    men_pto_s = entrada(men_opciones, QStringLiteral("Puerto Serial"), &frm_principal::men_pto_s_Click);
    men_proteger_f =
        entrada(men_opciones, QStringLiteral("Proteger la flash"), &frm_principal::men_proteger_f_Click);
    men_proteger_f->setVisible(false);

    men_ayuda = menuBar()->addMenu(QStringLiteral("Ay&uda"));
    men_contenido = entrada(men_ayuda, QStringLiteral("&Contenido"), nullptr);
    men_acerca = entrada(men_ayuda, QStringLiteral("&Acerca de..."), &frm_principal::men_acerca_Click);
    men_ayuda->menuAction()->setVisible(false);

    // Needs `separa_1`, `separa_2` and every `men_dir` slot, which exist only from here on.
    actualizar_recientes();
}

void frm_principal::crear_barra() {
    Toolbar = addToolBar(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    struct boton {
        QStyle::StandardPixmap dibujo;
        const char* consejo;
    };
    // Index i of this table, of `botones` and of `acciones_barra` is toolbar button i+1. All three
    // must stay in the same order.
    const boton tabla[numero_botones] = {
        {QStyle::SP_DialogOpenButton, "Abrir"},
        {QStyle::SP_TrashIcon, "Borrar Flash"},
        {QStyle::SP_ArrowDown, "Programar dispositivo"},
        {QStyle::SP_DialogApplyButton, "Chequear lo Programado"},
        {QStyle::SP_BrowserReload, "Reset procesador"},
        {QStyle::SP_BrowserStop, "Detener la ejecución de grabado o chequeado"},
    };
    for (int i = 0; i < numero_botones; ++i) {
        QAction* a = Toolbar->addAction(style()->standardIcon(tabla[i].dibujo), QString());
        a->setToolTip(QString::fromUtf8(tabla[i].consejo));
        connect(a, &QAction::triggered, this, [this, i] { Toolbar_ButtonClick(i); });
        botones[i] = a;
    }
    // Button 4 (index 3) runs the fast verification or the verification by reading. The choice is
    // made once, here, through a member-function pointer.
    const auto verificar = config.boton4_verificacion_rapida ? &frm_principal::mn_verifi_t_f_Click
                                                             : &frm_principal::men_verifi_t_Click;
    // The stop button (index 5) runs no menu handler; it only asks the link to stop.
    acciones_barra = {[this] { men_abrir_Click(); },  [this] { men_borrar_t_Click(); },
                      [this] { men_prog_t_Click(); }, [this, verificar] { (this->*verificar)(); },
                      [this] { men_reset_Click(); },  [this] { enlace.pedir_detener(); }};
}

// A set is used because other buttons stay usable while an action runs, and each press re-enters
// this method. For example: Programar adds 2, giving {2}; stop pressed during it adds 5, giving
// {2,5}; stop's return removes 5, leaving button 2 still disabled until Programar returns.
void frm_principal::Toolbar_ButtonClick(int indice) {
    // Only the pressed button is disabled while its action runs: the stop button and the others stay usable.
    botones_en_curso_.insert(indice);
    actualizar_barra();
    acciones_barra[indice]();
    botones_en_curso_.remove(indice);
    actualizar_barra();
}

void frm_principal::actualizar_barra() {
    for (int i = 0; i < numero_botones; ++i)
        botones[i]->setEnabled(!botones_en_curso_.contains(i));
}

// A slot whose title is empty is hidden.
void frm_principal::actualizar_recientes() {
    for (int k = 1; k <= 10; ++k) {
        const QString titulo = recientes.titulo_entrada(k);
        men_dir[k - 1]->setText(titulo);
        men_dir[k - 1]->setVisible(!titulo.isEmpty());
    }
    separa_1->setVisible(recientes.separadores_visibles);
    separa_2->setVisible(recientes.separadores_visibles);
}

// Makes the configuration folder the current directory before loading, so relative file names
// resolve there. Returns false when `terminando_` was set during the load or the handshake.
bool frm_principal::Form_Load() {
    QDir::setCurrent(ruta_config);
    grabador.cargar(ruta_config);
    actualizar_recientes();
    // The handshake is made here only when it is not made at each activation; otherwise
    // changeEvent makes it.
    if (!config.saludo_al_activar)
        grabador.saludo();
    return !terminando_;
}

void frm_principal::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    // The handshake at each activation; an activation during one (its own question box) starts none.
    if (evento->type() != QEvent::ActivationChange || !config.saludo_al_activar || !isActiveWindow() ||
        saludando_ || terminando_)
        return;
    // `saludando_` is raised for the length of the handshake. An activation caused by the
    // handshake's own message box therefore returns early instead of starting a second handshake.
    saludando_ = true;
    grabador.saludo();
    saludando_ = false;
}

void frm_principal::men_salir_Click() {
    // With this configuration, Salir ends the program without asking.
    if (config.cerrar_termina_programa) {
        terminar_programa();
        return;
    }
    const respuesta_mensaje r =
        plataforma::mensaje(estilo_mensaje::informacion, botones_mensaje::si_no,
                            QStringLiteral("Desea Salir del Grabador?"), QStringLiteral("Confirme Salir"));
    if (r == respuesta_mensaje::si)
        terminar_programa();
}

void frm_principal::men_leer_fr_Click() {
    fra_rango->show();
}

void frm_principal::btn_salir_Click() {
    fra_rango->hide();
}

// Runs only once. For example, close() below re-enters closeEvent, which calls this again, and
// that second call returns here at once.
void frm_principal::terminar_programa() {
    if (terminando_)
        return;
    terminando_ = true;
    // This window's waits end first, and only they: inside the IDE a build or another window goes on.
    grabador.terminar();
    // With cerrar_termina_programa the whole program ends; otherwise only this window closes.
    if (config.cerrar_termina_programa)
        acabar_programa();
    else
        close();
}

// The waits are released before any window closes and before the event loop is told to quit.
void frm_principal::acabar_programa() {
    plataforma::terminar_esperas();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void frm_principal::closeEvent(QCloseEvent* evento) {
    // Closing the window ends its operation at once, also while it waits for the adapter.
    evento->accept();
    if (!config.cerrar_termina_programa || terminando_) {
        terminar_programa();
        return;
    }
    // Zentaro's close box: a hex view or the serial settings left open stay usable, and the program ends
    // with the last of them.
    terminando_ = true;
    grabador.terminar();
    // Installed on the application object, so this filter sees the events of every object in the
    // program, including a Hide of any window.
    qApp->installEventFilter(this);
    terminar_si_no_quedan_ventanas();
}

bool frm_principal::eventFilter(QObject* objeto, QEvent* evento) {
    // Installed on the application once this window is closed: any window hidden may have been the last.
    if (evento->type() == QEvent::Hide)
        terminar_si_no_quedan_ventanas();
    // Passes every event on, so the filter only watches and never swallows anything.
    return QMainWindow::eventFilter(objeto, evento);
}

// `comprobacion_pendiente_` merges several Hide events from the same turn of the event loop into
// one scheduled check.
void frm_principal::terminar_si_no_quedan_ventanas() {
    // Looked at once the event loop turns, when the window that is closing has gone.
    if (comprobacion_pendiente_)
        return;
    comprobacion_pendiente_ = true;
    // A zero-delay timer runs on the next turn of the event loop, when the window that triggered
    // the check is no longer visible. topLevelWidgets also lists hidden windows, which is why each
    // one's visibility is tested.
    QTimer::singleShot(0, this, [this] {
        comprobacion_pendiente_ = false;
        const QWidgetList ventanas = QApplication::topLevelWidgets();
        if (std::any_of(ventanas.cbegin(), ventanas.cend(), [](const QWidget* w) { return w->isVisible(); }))
            return;
        // Removed before acabar_programa, whose closeAllWindows would raise more Hide events and
        // schedule more checks.
        qApp->removeEventFilter(this);
        acabar_programa();
    });
}

} // namespace ventanas_programador
