// The main window's frame: layout, toolbar, information bar, menus, command sets, panels, pause and dots.
#include "marco_principal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "esperas.h"
#include "lista_ventanas.h"
#include "panel_proyecto.h"
#include "twips.h"

namespace ventanas_ide {

using plataforma::twips_a_pixeles;
using entrada_menu = marco_principal::entrada;

namespace {

// The window's parts: the designed size, in twips.
constexpr int alto_barra_herramientas_tw = 645;
constexpr int alto_barra_info_tw = 375;
constexpr int lado_boton_tw = 500;

// Background of an enabled button of the two command sets (#C0C0C0).
const QColor color_boton_activo(0xC0, 0xC0, 0xC0);

struct boton_barra {
    const char* tooltip;
    QStyle::StandardPixmap icono;
    const char* tema;  // freedesktop icon name, when the theme has one
    const char* letra; // shown when neither icon is available
};

// Indexed by button position 0 to 9: positions 2 to 6 follow the text command set, 7 and 8 the
// project set, and 0, 1 and 9 neither. SP_CustomBase marks an entry with no style icon to fall
// back on.
const boton_barra botones_barra[10] = {
    {"Crear un ficheronuevo", QStyle::SP_FileIcon, "document-new", "N"},
    {"Abrir un fichero existente", QStyle::SP_DialogOpenButton, "document-open", "A"},
    {"Guardar fichero activo", QStyle::SP_DialogSaveButton, "document-save", "G"},
    {"Cortar", QStyle::SP_CustomBase, "edit-cut", "X"},
    {"Copiar", QStyle::SP_CustomBase, "edit-copy", "C"},
    {"Pegar", QStyle::SP_CustomBase, "edit-paste", "V"},
    {"Buscar texto", QStyle::SP_FileDialogContentsView, "edit-find", "B"},
    {"Compilar/ensamblar", QStyle::SP_CustomBase, "system-run", "F5"},
    {"Grabar en Chip", QStyle::SP_DriveHDIcon, "media-flash", "F6"},
    {"Salir", QStyle::SP_DialogCloseButton, "application-exit", "S"},
};

// Save, cut, copy, paste and find: the text command set.
bool boton_de_texto(int indice) {
    return indice >= 2 && indice <= 6;
}
// Compile and chip programming: the project command set.
bool boton_de_proyecto(int indice) {
    return indice == 7 || indice == 8;
}

} // namespace

marco_principal::marco_principal(QMainWindow& ventana, lista_ventanas& ventanas, panel_proyecto& panel)
    : ventanas_(ventanas), work_space(panel.espacio_trabajo()),
      menus_(ventana, panel.menu_proyectos_recientes(), panel.menu_ficheros_recientes()) {
    // Drives esperar_time_wait_5: each tick sets esperas.disparado and wakes the wait in progress.
    time_wait_5 = new QTimer(this);
    time_wait_5->setInterval(plataforma::periodo(2000));
    time_wait_5->setTimerType(Qt::PreciseTimer); // the pause must not end before its tick
    connect(time_wait_5, &QTimer::timeout, this, &marco_principal::time_wait_5_Timer);
    esperas.temporizador = time_wait_5;
    // Drives the progress dots; ver_vivo_Timer appends one dot per tick.
    ver_vivo = new QTimer(this);
    ver_vivo->setInterval(plataforma::periodo(1000));
    connect(ver_vivo, &QTimer::timeout, this, &marco_principal::ver_vivo_Timer);

    auto* centro = new QWidget(&ventana);
    auto* vertical = new QVBoxLayout(centro);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    // Both bars must exist before the vertical layout adds them below; until then
    // barra_herramientas and barra_info are null.
    crear_barra_herramientas(ventana);
    crear_barra_info(ventana);
    auto* medio = new QHBoxLayout;
    medio->setContentsMargins(0, 0, 0, 0);
    medio->setSpacing(0);
    medio->addWidget(work_space);
    // The project panel keeps its own width and the document area takes all the space left over.
    medio->addWidget(ventanas.area(), 1);
    vertical->addWidget(barra_herramientas);
    vertical->addLayout(medio, 1);
    vertical->addWidget(barra_info);
    ventana.setCentralWidget(centro);
    // The entries and buttons exist by now, so the state can be applied. With both sets off at
    // start, only buttons 0, 1 and 9 come up enabled.
    conectar_entradas();
    aplicar_estado_comandos();
}

QFrame* marco_principal::crear_panel(QMainWindow& ventana, const QString& nombre) {
    auto* panel = new QFrame(&ventana);
    panel->setObjectName(nombre);
    // Both bars come through here, so one filter serves the right-click popups of both.
    panel->installEventFilter(this); // its popup opens from eventFilter
    return panel;
}

void marco_principal::crear_barra_herramientas(QMainWindow& ventana) {
    barra_herramientas = crear_panel(ventana, QStringLiteral("barra_herramientas"));
    // The drawn heights and sides are minimums: a larger font makes the bars and buttons grow with it.
    barra_herramientas->setMinimumHeight(twips_a_pixeles(alto_barra_herramientas_tw));
    barra_herramientas->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* fila = new QHBoxLayout(barra_herramientas);
    fila->setContentsMargins(4, 2, 4, 2);
    fila->setSpacing(2);
    auto separador = [&] {
        auto* linea = new QFrame(barra_herramientas);
        linea->setFrameShape(QFrame::VLine);
        linea->setFrameShadow(QFrame::Sunken);
        fila->addWidget(linea);
    };
    for (int i = 0; i < 10; ++i) {
        // Three separator lines: after the file buttons, after the edit buttons and before the exit.
        if (i == 3 || i == 7 || i == 9)
            separador();
        auto* boton = new QToolButton(barra_herramientas);
        boton->setObjectName(QStringLiteral("barra_%1").arg(i));
        boton->setMinimumSize(twips_a_pixeles(lado_boton_tw), twips_a_pixeles(lado_boton_tw));
        boton->setToolTip(QString::fromUtf8(botones_barra[i].tooltip));
        // Icon lookup order: the desktop theme, then the style's standard icon (skipped for
        // SP_CustomBase), then the entry's letters as text.
        QIcon icono = QIcon::fromTheme(QString::fromLatin1(botones_barra[i].tema));
        if (icono.isNull() && botones_barra[i].icono != QStyle::SP_CustomBase)
            icono = ventana.style()->standardIcon(botones_barra[i].icono);
        if (icono.isNull()) {
            boton->setText(QString::fromLatin1(botones_barra[i].letra));
            boton->setToolButtonStyle(Qt::ToolButtonTextOnly); // sized by its letters
        } else {
            boton->setIcon(icono);
        }
        boton->setAutoFillBackground(true);
        // Out of the keyboard tab order, and a click leaves the focus where it was: in the active document,
        // so that typing goes on there after a save or a copy.
        boton->setFocusPolicy(Qt::NoFocus);
        // i is captured by value, so each button passes its own position.
        connect(boton, &QToolButton::clicked, this, [this, i] { barra_Click(i); });
        fila->addWidget(boton, 0, Qt::AlignVCenter); // aligned: one button does not cap the row's height
        barra[i] = boton;
    }
    // The stretch keeps the buttons packed to the left instead of spread over the row.
    fila->addStretch(1);
}

void marco_principal::crear_barra_info(QMainWindow& ventana) {
    barra_info = crear_panel(ventana, QStringLiteral("barra_info"));
    barra_info->setMinimumHeight(twips_a_pixeles(alto_barra_info_tw));
    barra_info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    barra_info->setFrameShape(QFrame::StyledPanel);
    auto* fila = new QHBoxLayout(barra_info);
    fila->setContentsMargins(6, 0, 6, 0);
    // The line label keeps at least 140 pixels; the message label takes the rest of the row.
    n_linea = new QLabel(QStringLiteral("Número Línea:"), barra_info);
    n_linea->setObjectName(QStringLiteral("n_linea"));
    n_linea->setMinimumWidth(140);
    mesaje = new QLabel(barra_info);
    mesaje->setObjectName(QStringLiteral("mesaje"));
    fila->addWidget(n_linea);
    fila->addWidget(mesaje, 1);
}

void marco_principal::conectar_entradas() {
    // The frame's own commands: windows and panels.
    connect(accion(entrada_menu::pasar_window), &QAction::triggered, &ventanas_,
            &lista_ventanas::pasar_window);
    connect(accion(entrada_menu::menu_mos_horiz), &QAction::triggered, this,
            [this] { ventanas_.mosaico(true); });
    connect(accion(entrada_menu::menu_mos_verti), &QAction::triggered, this,
            [this] { ventanas_.mosaico(false); });
    connect(accion(entrada_menu::menu_cascada), &QAction::triggered, &ventanas_, &lista_ventanas::cascada);
    connect(accion(entrada_menu::menu_arreglo), &QAction::triggered, &ventanas_,
            &lista_ventanas::organizar_iconos);
    connect(accion(entrada_menu::menu_cerrar_all), &QAction::triggered, &ventanas_,
            &lista_ventanas::cerrar_todas_ventanas);
    // The list is rebuilt each time the menu opens, so it shows the windows loaded at that moment.
    connect(menus_.ventana(), &QMenu::aboutToShow, this, [this] {
        ventanas_.listar_en(menus_.ventana(), accion(entrada_menu::menu_ventanas)->isEnabled());
    });
    // The triggered flag is the entry's new check state; poner_panel sets the same state again, so
    // mark and panel stay matched.
    connect(accion(entrada_menu::menu_espacio_dt), &QAction::triggered, this,
            [this](bool marcado) { marcado ? mostrar_espacio_trabajo() : ocultar_espacio_trabajo(); });
    connect(accion(entrada_menu::menu_barra), &QAction::triggered, this,
            [this](bool marcado) { marcado ? mostrar_barra_herramientas() : ocultar_barra_herramientas(); });
    connect(accion(entrada_menu::menu_info), &QAction::triggered, this,
            [this](bool marcado) { marcado ? mostrar_barra_info() : ocultar_barra_info(); });
    // The separate hide entries also clear the View entry's check mark, through poner_panel.
    connect(accion(entrada_menu::menu_ocultar_esp), &QAction::triggered, this,
            &marco_principal::ocultar_espacio_trabajo);
    connect(accion(entrada_menu::menu_ocultar_barradeherra), &QAction::triggered, this,
            &marco_principal::ocultar_barra_herramientas);
    connect(accion(entrada_menu::menu_ocultar_barrainfo), &QAction::triggered, this,
            &marco_principal::ocultar_barra_info);
}

QAction* marco_principal::accion(entrada e) const {
    return menus_.accion(e);
}

// ---- Toolbar and command sets ----

void marco_principal::fijar_orden_barra(int indice, std::function<void()> orden) {
    // indice is a button position, 0 to 9. An empty function leaves the button with no command,
    // and barra_Click then only toggles its state.
    ordenes_barra_[size_t(indice)] = std::move(orden);
}

// Example, button 7: the status text is cleared, bit 7 is set and the button goes off; the compile
// runs; then bit 7 is cleared and the button comes back on only if the project set is still on and
// no build is running.
void marco_principal::barra_Click(int indice) {
    mesaje->clear();
    botones_en_uso_.set(size_t(indice));
    aplicar_estado_comandos();
    if (ordenes_barra_[size_t(indice)])
        ordenes_barra_[size_t(indice)]();
    // Once the program has been told to end, the button stays off and the state is not applied
    // again.
    if (indice == 9 && terminado_) // "Salir" ended the program
        return;
    // The button comes back as its command set now stands (a build may have closed the project meanwhile).
    botones_en_uso_.reset(size_t(indice));
    aplicar_estado_comandos();
}

void marco_principal::fijar_comandos_texto(bool activos) {
    comandos_texto_activos_ = activos;
    aplicar_estado_comandos();
}

void marco_principal::fijar_comandos_proyecto(bool activos) {
    comandos_proyecto_activos_ = activos;
    aplicar_estado_comandos();
}

void marco_principal::fijar_construccion_en_curso(bool en_curso) {
    construccion_en_curso_ = en_curso;
    aplicar_estado_comandos();
}

bool marco_principal::construccion_en_curso() const {
    return construccion_en_curso_;
}

void marco_principal::aplicar_estado_comandos() {
    // The face colour comes from the style's standard palette, not the button's own, because
    // earlier calls have already overwritten the button palette with the active grey.
    const QColor cara_boton = barra_herramientas->style()->standardPalette().color(QPalette::Button);
    for (int i = 0; i < 10; ++i) {
        // Buttons 0, 1 and 9 belong to no set; only a running command turns them off.
        bool de_su_conjunto = true;
        if (boton_de_texto(i))
            de_su_conjunto = comandos_texto_activos_;
        else if (boton_de_proyecto(i))
            de_su_conjunto = comandos_proyecto_activos_ && !(i == 7 && construccion_en_curso_);
        // Example: text set on and button 3 running gives false until its command returns.
        barra[size_t(i)]->setEnabled(de_su_conjunto && !botones_en_uso_[size_t(i)]);
        if (boton_de_texto(i) || boton_de_proyecto(i)) {
            // The colour follows the set alone, so the compile button keeps the active grey while
            // it is disabled during a build.
            const bool encendido = boton_de_texto(i) ? comandos_texto_activos_ : comandos_proyecto_activos_;
            QPalette paleta = barra[size_t(i)]->palette();
            paleta.setColor(QPalette::Button, encendido ? color_boton_activo : cara_boton);
            // Both roles are set, so the face gets the colour whether the style paints it with the
            // Button role or the Window role.
            paleta.setColor(QPalette::Window, encendido ? color_boton_activo : cara_boton);
            barra[size_t(i)]->setPalette(paleta);
        }
    }
    for (entrada_menu e : menus_principal::entradas_texto())
        accion(e)->setEnabled(comandos_texto_activos_);
    for (entrada_menu e : menus_principal::entradas_proyecto())
        accion(e)->setEnabled(comandos_proyecto_activos_);
    // This runs after the two loops, so the compile entry ends with this state whatever value the
    // loops gave it.
    accion(entrada_menu::menu_compilar_)->setEnabled(comandos_proyecto_activos_ && !construccion_en_curso_);
}

// ---- Information bar, popups and panels ----

void marco_principal::mostrar_n_linea(const QString& texto) {
    n_linea->setText(texto);
}

void marco_principal::mostrar_mensaje(const QString& texto) {
    mesaje->setText(texto);
}

QString marco_principal::mensaje() const {
    return mesaje->text();
}

void marco_principal::mostrar_menu_edicion(const QPoint& donde) {
    menus_.edicion()->popup(donde);
}

void marco_principal::mostrar_menu_emergente(const QPoint& donde) {
    menus_.emergente()->popup(donde);
}

bool marco_principal::eventFilter(QObject* objeto, QEvent* evento) {
    // The right button: released over the toolbar, pressed over the information bar.
    const auto tipo = evento->type();
    if ((objeto == barra_herramientas && tipo == QEvent::MouseButtonRelease) ||
        (objeto == barra_info && tipo == QEvent::MouseButtonPress)) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        // Both event types accepted above are mouse-button events, so the cast matches the event.
        if (raton->button() == Qt::RightButton)
            (objeto == barra_herramientas ? menus_.barra_herramientas() : menus_.barra_info())
                ->popup(raton->globalPosition().toPoint());
    }
    // The event always goes on to the panel; the filter only adds the popup.
    return QObject::eventFilter(objeto, evento);
}

void marco_principal::poner_panel(QWidget* panel, entrada marca, bool visible) {
    // setChecked does not emit triggered, so this does not re-enter the handlers connected in
    // conectar_entradas.
    panel->setVisible(visible);
    accion(marca)->setChecked(visible);
}

void marco_principal::ocultar_espacio_trabajo() {
    poner_panel(work_space, entrada_menu::menu_espacio_dt, false);
}

void marco_principal::ocultar_barra_herramientas() {
    poner_panel(barra_herramientas, entrada_menu::menu_barra, false);
}

void marco_principal::ocultar_barra_info() {
    poner_panel(barra_info, entrada_menu::menu_info, false);
}

void marco_principal::mostrar_espacio_trabajo() {
    poner_panel(work_space, entrada_menu::menu_espacio_dt, true);
}

void marco_principal::mostrar_barra_herramientas() {
    poner_panel(barra_herramientas, entrada_menu::menu_barra, true);
}

void marco_principal::mostrar_barra_info() {
    poner_panel(barra_info, entrada_menu::menu_info, true);
}

vistas_proyecto marco_principal::paneles_actuales() const {
    vistas_proyecto vistas;
    // isHidden reads each panel's own hidden flag, so the answer holds even before the main window
    // is shown.
    vistas.barra_herramientas = !barra_herramientas->isHidden();
    vistas.barra_info = !barra_info->isHidden();
    vistas.work_space = !work_space->isHidden();
    return vistas;
}

// ---- The build's pause and dots ----

bool marco_principal::esperar_time_wait_5() {
    // Cleared before the start, so a tick left over from an earlier pause cannot end this one.
    esperas.disparado = false;
    esperas.temporizador->start();
    // Returns once a tick sets disparado, or earlier when the waits are ended; only the first case
    // gives hecho.
    const plataforma::fin_espera fin = plataforma::esperar_hasta([this] { return esperas.disparado; }, -1);
    // Stopped either way, so no later tick sets disparado outside a wait.
    esperas.temporizador->stop();
    return fin == plataforma::fin_espera::hecho;
}

void marco_principal::time_wait_5_Timer() {
    esperas.disparado = true;
    // Wakes esperar_hasta so that it checks disparado again.
    plataforma::despertar();
}

void marco_principal::puntos_de_progreso(bool en_marcha) {
    if (en_marcha) {
        // The text as it stands when the dots start is the one they return to every fifth tick.
        texto_base = mesaje->text();
        ver_vivo->start();
    } else {
        ver_vivo->stop();
    }
}

void marco_principal::ver_vivo_Timer() {
    // Ticks 1 to 4 each append a dot; tick 5 restores texto_base and resets the count. Example:
    // with texto_base "Compilando", the label runs to "Compilando...." and then back to
    // "Compilando".
    ++cuenta_puntos;
    if (cuenta_puntos != 5) {
        mesaje->setText(mesaje->text() + QLatin1Char('.'));
    } else {
        mesaje->setText(texto_base);
        cuenta_puntos = 0;
    }
}

ventanas_programador::principal_grabacion marco_principal::datos_grabacion() const {
    ventanas_programador::principal_grabacion datos;
    // The pointers to this label and this timer are handed on, so the programmer window updates
    // the same status text and dots.
    datos.mesaje = mesaje;
    datos.ver_vivo = ver_vivo;
    return datos;
}

void marco_principal::terminar_programa() {
    // Set first, so barra_Click and closeEvent see the end; terminar_esperas then makes a pending
    // pause return false before the event loop is told to quit.
    terminado_ = true;
    plataforma::terminar_esperas();
    QCoreApplication::quit();
}

bool marco_principal::terminado() const {
    return terminado_;
}

} // namespace ventanas_ide
