// The main window's layout, its load, the window list and the enabling of the two command sets.
#include "mdiform_ini.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "colocacion.h"
#include "delimitador.h"
#include "esperas.h"
#include "procesador.h"
#include "rutas.h"
#include "twips.h"

namespace ventanas_ide {

using plataforma::twips_a_pixeles;

namespace {

MDIform_ini* instancia_actual = nullptr;

// Sizes of the window as it was drawn, in twips.
constexpr int ancho_ventana_tw = 11880;
constexpr int alto_ventana_tw = 8190;
constexpr int alto_barra_herramientas_tw = 645;
constexpr int alto_barra_info_tw = 375;
constexpr int ancho_work_space_tw = 2895;
constexpr int lado_boton_tw = 500;
constexpr int ancho_delimitador_tw = static_cast<int>(ventanas_ide::ancho_delimitador);

// Background of an enabled button of the two command sets (&H00C0C0C0).
const QColor color_boton_activo(0xC0, 0xC0, 0xC0);

struct BotonBarra {
    const char* tooltip;
    QStyle::StandardPixmap icono;
    const char* tema;  // freedesktop icon name, when the theme has one
    const char* letra; // shown when neither icon is available
};

const BotonBarra botones_barra[10] = {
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

bool boton_de_texto(int indice) {
    return indice >= 2 && indice <= 6;
}
bool boton_de_proyecto(int indice) {
    return indice == 7 || indice == 8;
}

} // namespace

MDIform_ini* MDIform_ini::instancia() {
    return instancia_actual;
}

MDIform_ini::MDIform_ini(QWidget* parent) : QMainWindow(parent), proyecto(plataforma::carpeta_programa()) {
    instancia_actual = this;
    setWindowTitle(QStringLiteral("Norvessa IDE"));
    plataforma::colocar_al_mostrar(*this);
    ventanas_.append(this);

    time_wait_5 = new QTimer(this);
    time_wait_5->setInterval(plataforma::periodo(2000));
    time_wait_5->setTimerType(Qt::PreciseTimer); // the pause must not end before its tick
    connect(time_wait_5, &QTimer::timeout, this, &MDIform_ini::time_wait_5_Timer);
    ver_vivo = new QTimer(this);
    ver_vivo->setInterval(plataforma::periodo(1000));
    connect(ver_vivo, &QTimer::timeout, this, &MDIform_ini::ver_vivo_Timer);

    auto* centro = new QWidget(this);
    auto* vertical = new QVBoxLayout(centro);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    crear_barra_herramientas();
    crear_work_space();
    area_documentos = new QMdiArea(centro);
    area_documentos->setBackground(palette().brush(QPalette::Dark)); // the application-workspace colour
    crear_barra_info();
    auto* medio = new QHBoxLayout;
    medio->setContentsMargins(0, 0, 0, 0);
    medio->setSpacing(0);
    medio->addWidget(work_space);
    medio->addWidget(area_documentos, 1);
    vertical->addWidget(barra_herramientas);
    vertical->addLayout(medio, 1);
    vertical->addWidget(barra_info);
    setCentralWidget(centro);
    crear_menus();

    resize(twips_a_pixeles(ancho_ventana_tw), twips_a_pixeles(alto_ventana_tw));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    // Load.
    iniciar_entorno();
    arrastrando = false;
    cargar_proyectos_recientes();
    cargar_ficheros_recientes();
}

MDIform_ini::~MDIform_ini() {
    // The document windows and the dialogs leave the window list while this window's members still exist.
    delete area_documentos;
    area_documentos = nullptr;
    for (QWidget* ventana : ventanas_cargadas()) {
        if (ventana != this)
            delete ventana;
    }
    if (instancia_actual == this)
        instancia_actual = nullptr;
}

QFrame* MDIform_ini::crear_panel(const QString& nombre) {
    auto* panel = new QFrame(this);
    panel->setObjectName(nombre);
    panel->installEventFilter(this); // its resize and mouse handlers run in eventFilter
    return panel;
}

void MDIform_ini::crear_barra_herramientas() {
    barra_herramientas = crear_panel(QStringLiteral("barra_herramientas"));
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
        QIcon icono = QIcon::fromTheme(QString::fromLatin1(botones_barra[i].tema));
        if (icono.isNull() && botones_barra[i].icono != QStyle::SP_CustomBase)
            icono = style()->standardIcon(botones_barra[i].icono);
        if (icono.isNull()) {
            boton->setText(QString::fromLatin1(botones_barra[i].letra));
            boton->setToolButtonStyle(Qt::ToolButtonTextOnly); // sized by its letters
        } else {
            boton->setIcon(icono);
        }
        boton->setAutoFillBackground(true);
        boton->setFocusPolicy(Qt::ClickFocus); // out of the keyboard tab order
        connect(boton, &QToolButton::clicked, this, [this, i] { barra_Click(i); });
        fila->addWidget(boton, 0, Qt::AlignVCenter); // aligned: one button does not cap the row's height
        barra[i] = boton;
    }
    fila->addStretch(1);
}

void MDIform_ini::crear_barra_info() {
    barra_info = crear_panel(QStringLiteral("barra_info"));
    barra_info->setMinimumHeight(twips_a_pixeles(alto_barra_info_tw));
    barra_info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    barra_info->setFrameShape(QFrame::StyledPanel);
    auto* fila = new QHBoxLayout(barra_info);
    fila->setContentsMargins(6, 0, 6, 0);
    n_linea = new QLabel(QStringLiteral("Número Línea:"), barra_info);
    n_linea->setObjectName(QStringLiteral("n_linea"));
    n_linea->setMinimumWidth(140);
    mesaje = new QLabel(barra_info);
    mesaje->setObjectName(QStringLiteral("mesaje"));
    fila->addWidget(n_linea);
    fila->addWidget(mesaje, 1);
}

void MDIform_ini::crear_work_space() {
    work_space = crear_panel(QStringLiteral("work_space"));
    work_space->setFixedWidth(twips_a_pixeles(ancho_work_space_tw));
    arbol = new QTreeWidget(work_space);
    arbol->setObjectName(QStringLiteral("arbol"));
    arbol->setHeaderHidden(true);
    arbol->resize(twips_a_pixeles(ancho_work_space_tw - ancho_delimitador_tw - 20), arbol->height());
    connect(arbol, &QTreeWidget::itemClicked, this, [this] { arbol_Click(); });
    connect(arbol, &QTreeWidget::itemDoubleClicked, this, [this] { arbol_DblClick(); });
    arbol->viewport()->installEventFilter(this);
    delimitador = new QFrame(work_space);
    delimitador->setObjectName(QStringLiteral("delimitador"));
    delimitador->setFrameShape(QFrame::VLine);
    delimitador->setCursor(Qt::SplitHCursor);
    delimitador->setGeometry(twips_a_pixeles(ancho_work_space_tw - ancho_delimitador_tw), 0,
                             twips_a_pixeles(ancho_delimitador_tw), work_space->height());
    delimitador->installEventFilter(this);
}

void MDIform_ini::colocar_work_space() {
    const int alto = work_space->height();
    arbol->resize(arbol->width(), alto);
    delimitador->setGeometry(delimitador->x(), 0, twips_a_pixeles(ancho_delimitador_tw), alto);
}

void MDIform_ini::crear_menus() {
    auto entrada = [this](QMenu* menu, const char* texto, const QKeySequence& atajo, auto manejador) {
        auto* accion = menu->addAction(QString::fromUtf8(texto));
        if (!atajo.isEmpty())
            accion->setShortcut(atajo);
        connect(accion, &QAction::triggered, this, manejador);
        return accion;
    };
    const QKeySequence sin;

    menu_archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    menu_nuev_proy = entrada(menu_archivo, "&Nuevo proyecto...", QKeySequence(Qt::CTRL | Qt::Key_N),
                             [this] { menu_nuev_proy_Click(); });
    menu_abrir_proy = entrada(menu_archivo, "&Abrir proyecto...", QKeySequence(Qt::CTRL | Qt::Key_O),
                              [this] { menu_abrir_proy_Click(); });
    menu_cerrar_proy = entrada(menu_archivo, "&Cerrar proyecto", sin, [this] { menu_cerrar_proy_Click(); });
    menu_archivo->addSeparator();
    menu_guard_proy = entrada(menu_archivo, "Gua&rdar proyecto", sin, [this] { menu_guard_proy_Click(); });
    menu_guard_proy_c =
        entrada(menu_archivo, "Guar&dar proyecto como...", sin, [this] { menu_guard_proy_c_Click(); });
    menu_archivo->addSeparator();
    menu_nuevo_arc = entrada(menu_archivo, "Nue&vo fichero", sin, [this] { menu_nuevo_arc_Click(); });
    menu_abrir_arc = entrada(menu_archivo, "Abrir &fichero", sin, [this] { menu_abrir_arc_Click(); });
    menu_añadir = entrada(menu_archivo, "Añadir fichero &al proyecto", sin, [this] { menu_añadir_Click(); });
    menu_archivo->addSeparator();
    menu_guardar_arc = entrada(menu_archivo, "G&uardar fichero", sin, [this] { menu_guardar_arc_Click(); });
    menu_guardar_arc_c = entrada(menu_archivo, "&Guardar fichero &como...",
                                 QKeySequence(Qt::CTRL | Qt::Key_S), [this] { menu_guardar_arc_c_Click(); });
    menu_archivo->addSeparator();
    menu_imprimir = entrada(menu_archivo, "&Imprimir...", QKeySequence(Qt::CTRL | Qt::Key_P),
                            [this] { menu_imprimir_Click(); });
    menu_imprimir_t_s =
        entrada(menu_archivo, "Imprimir &texto seleccionado...", sin, [this] { menu_imprimir_t_s_Click(); });
    menu_conf_imp = entrada(menu_archivo, "C&onfigurar Impresora...", sin, [this] { menu_conf_imp_Click(); });
    menu_archivo->addSeparator();
    menu_proyectos_r = menu_archivo->addMenu(QStringLiteral("Proyectos recientes"));
    menu_fiecheros_r = menu_archivo->addMenu(QStringLiteral("Ficheros recientes"));
    for (int i = 1; i <= 10; ++i) {
        // Item 1 shows with an empty caption until the list is filled; the others appear as they are set.
        proyectos[i] = menu_proyectos_r->addAction(QString());
        proyectos[i]->setVisible(i == 1);
        connect(proyectos[i], &QAction::triggered, this, [this, i] { proyectos_Click(i); });
        ficheros[i] = menu_fiecheros_r->addAction(QString());
        ficheros[i]->setVisible(i == 1);
        connect(ficheros[i], &QAction::triggered, this, [this, i] { ficheros_Click(i); });
    }
    menu_archivo->addSeparator();
    menu_salir = entrada(menu_archivo, "&Salir", sin, [this] { salir(); });

    menu_edicion = menuBar()->addMenu(QStringLiteral("&Edicion"));
    menu_cortar = entrada(menu_edicion, "C&ortar      Ctrl+X", sin, [this] { menu_cortar_Click(); });
    menu_copiar = entrada(menu_edicion, "&Copiar      Ctrl+C", sin, [this] { menu_copiar_Click(); });
    menu_pegar = entrada(menu_edicion, "&Pegar       Ctrl+V", sin, [this] { menu_pegar_Click(); });
    menu_eliminar =
        entrada(menu_edicion, "Eli&minar", QKeySequence(Qt::Key_Delete), [this] { menu_eliminar_Click(); });
    menu_edicion->addSeparator();
    menu_buscar = entrada(menu_edicion, "&Buscar...", QKeySequence(Qt::CTRL | Qt::Key_F),
                          [this] { menu_buscar_Click(); });
    menu_reemplazar = entrada(menu_edicion, "Reempla&zar...", QKeySequence(Qt::CTRL | Qt::Key_H),
                              [this] { menu_reemplazar_Click(); });
    menu_busc_sig = entrada(menu_edicion, "Buscar siguient&e", QKeySequence(Qt::Key_F3),
                            [this] { menu_busc_sig_Click(); });
    menu_edicion->addSeparator();
    menu_seleccionar_t = entrada(menu_edicion, "&Seleccionar todo", QKeySequence(Qt::CTRL | Qt::Key_A),
                                 [this] { menu_seleccionar_t_Click(); });
    menu_edicion->addSeparator();
    menu_opciones_e =
        entrada(menu_edicion, "Opciones del &editor (Fuentes)...", sin, [this] { menu_opciones_e_Click(); });

    menu_ver = menuBar()->addMenu(QStringLiteral("&Ver"));
    menu_espacio_dt = entrada(menu_ver, "Espacio de trabajo", sin, [this](bool marcado) {
        marcado ? mostrar_espacio_trabajo() : ocultar_espacio_trabajo();
    });
    menu_barra = entrada(menu_ver, "Barra de herramientas", sin, [this](bool marcado) {
        marcado ? mostrar_barra_herramientas() : ocultar_barra_herramientas();
    });
    menu_info = entrada(menu_ver, "Barra de información", sin,
                        [this](bool marcado) { marcado ? mostrar_barra_info() : ocultar_barra_info(); });
    for (QAction* a : {menu_espacio_dt, menu_barra, menu_info}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    menu_grabador = entrada(menu_ver, "Grabador de Chips", sin, [this] { menu_grabador_Click(); });

    menu_proyecto = menuBar()->addMenu(QStringLiteral("&Proyecto"));
    menu_grabar_c =
        entrada(menu_proyecto, "Grabar el chip", QKeySequence(Qt::Key_F6), [this] { menu_grabar_c_Click(); });
    menu_compilar_ =
        entrada(menu_proyecto, "Compilar", QKeySequence(Qt::Key_F5), [this] { menu_compilar__Click(); });
    menu_opciones_p =
        entrada(menu_proyecto, "&Opciones del Entorno...", sin, [this] { menu_opciones_p_Click(); });

    menu_ventana = menuBar()->addMenu(QStringLiteral("Ve&ntana"));
    pasar_window = entrada(menu_ventana, "Ventana siguiente", QKeySequence(Qt::Key_F2),
                           [this] { pasar_window_Click(); });
    menu_ventana->addSeparator();
    menu_mos_horiz = entrada(menu_ventana, "Mosaico &horizontal", sin, [this] { menu_mos_horiz_Click(); });
    menu_mos_verti = entrada(menu_ventana, "Mosaico &vertical", sin, [this] { menu_mos_verti_Click(); });
    menu_cascada = entrada(menu_ventana, "&Cascada", sin, [this] { menu_cascada_Click(); });
    menu_arreglo = entrada(menu_ventana, "&Organizar iconos", sin, [this] { menu_arreglo_Click(); });
    menu_ventana->addSeparator();
    menu_cerrar_all = entrada(menu_ventana, "Cerrar todas", sin, [this] { cerrar_todas_ventanas(); });
    menu_ventana->addSeparator();
    menu_ventanas = menu_ventana->addAction(QStringLiteral("Ventanas activas..."));
    connect(menu_ventana, &QMenu::aboutToShow, this, &MDIform_ini::listar_ventanas_activas);

    menu_ayuda = menuBar()->addMenu(QStringLiteral("Ay&uda"));
    menu_contenido = entrada(menu_ayuda, "&Contenido...", sin, [this] { menu_contenido_Click(); });
    menu_ayuda->addSeparator();
    menu_acercade = entrada(menu_ayuda, "&Acerca de...", sin, [this] { menu_acercade_Click(); });

    // The three popups are menus of their own, never on the menu bar.
    menu_emergente = new QMenu(QStringLiteral("Opciones"), this);
    menu_abrelo = entrada(menu_emergente, "Abrir fichero", sin, [this] { menu_abrelo_Click(); });
    menu_anadir = entrada(menu_emergente, "Añadir fichero al proyecto", sin, [this] { menu_anadir_Click(); });
    menu_eliminare = entrada(menu_emergente, "Remover fichero", sin, [this] { menu_eliminare_Click(); });
    menu_emergente->addSeparator();
    menu_ocultar_esp =
        entrada(menu_emergente, "Ocultar espacio de trabajo", sin, [this] { ocultar_espacio_trabajo(); });
    menu_barradeherra = new QMenu(QStringLiteral("Barra de herramientas"), this);
    menu_ocultar_barradeherra = entrada(menu_barradeherra, "Ocultar barra de herramientas", sin,
                                        [this] { ocultar_barra_herramientas(); });
    menu_barrainfo = new QMenu(QStringLiteral("Barra de informacion"), this);
    menu_ocultar_barrainfo =
        entrada(menu_barrainfo, "Ocultar barra de información", sin, [this] { ocultar_barra_info(); });
}

QList<QAction*> MDIform_ini::menus_texto() const {
    return {menu_cortar,     menu_copiar,        menu_pegar,      menu_eliminar,    menu_buscar,
            menu_reemplazar, menu_seleccionar_t, menu_busc_sig,   menu_guardar_arc, menu_guardar_arc_c,
            menu_imprimir,   menu_imprimir_t_s,  menu_opciones_e, pasar_window,     menu_mos_horiz,
            menu_mos_verti,  menu_cascada,       menu_arreglo,    menu_cerrar_all,  menu_ventanas};
}

QList<QAction*> MDIform_ini::menus_proyecto() const {
    return {menu_cerrar_proy, menu_guard_proy, menu_guard_proy_c, menu_añadir,   menu_grabar_c,
            menu_compilar_,   menu_opciones_p, menu_anadir,       menu_eliminare};
}

void MDIform_ini::iniciar_entorno() {
    proyecto.cerrar();
    // The text commands follow the document windows and untitled numbers are never reused, so a closed
    // project whose close left a document open changes neither; at start-up both are off and 0 already.
    des_activar_opciones();
    QDir::setCurrent(plataforma::carpeta_programa());
    arbol->setRootIsDecorated(true);
    esperas.temporizador = time_wait_5;
    fuente_editor = QStringLiteral("Courier");
    tamano_fuente_editor = QStringLiteral("10");
}

void MDIform_ini::desac_com_tex() {
    comandos_texto_activos_ = false;
    aplicar_estado_comandos();
}

void MDIform_ini::ac_com_tex() {
    comandos_texto_activos_ = true;
    aplicar_estado_comandos();
}

void MDIform_ini::activar_opciones() {
    if (fichero_proyecto.isEmpty())
        return;
    comandos_proyecto_activos_ = true;
    aplicar_estado_comandos();
    cargar_vistas();
}

void MDIform_ini::des_activar_opciones() {
    if (!fichero_proyecto.isEmpty())
        return;
    comandos_proyecto_activos_ = false;
    aplicar_estado_comandos();
}

void MDIform_ini::aplicar_estado_comandos() {
    const QColor cara_boton = style()->standardPalette().color(QPalette::Button);
    for (int i = 0; i < 10; ++i) {
        bool de_su_conjunto = true;
        if (boton_de_texto(i))
            de_su_conjunto = comandos_texto_activos_;
        else if (boton_de_proyecto(i))
            de_su_conjunto = comandos_proyecto_activos_ && !(i == 7 && construccion_en_curso);
        barra[i]->setEnabled(de_su_conjunto && !botones_en_uso_[i]);
        if (boton_de_texto(i) || boton_de_proyecto(i)) {
            const bool encendido = boton_de_texto(i) ? comandos_texto_activos_ : comandos_proyecto_activos_;
            QPalette paleta = barra[i]->palette();
            paleta.setColor(QPalette::Button, encendido ? color_boton_activo : cara_boton);
            paleta.setColor(QPalette::Window, encendido ? color_boton_activo : cara_boton);
            barra[i]->setPalette(paleta);
        }
    }
    for (QAction* a : menus_texto())
        a->setEnabled(comandos_texto_activos_);
    for (QAction* a : menus_proyecto())
        a->setEnabled(comandos_proyecto_activos_);
    menu_compilar_->setEnabled(comandos_proyecto_activos_ && !construccion_en_curso);
}

void MDIform_ini::registrar_ventana(QWidget* ventana) {
    if (ventana && !ventanas_.contains(ventana))
        ventanas_.append(ventana);
}

void MDIform_ini::quitar_ventana(QWidget* ventana) {
    if (ventana != this)
        ventanas_.removeAll(ventana);
}

QList<QWidget*> MDIform_ini::ventanas_cargadas() const {
    QList<QWidget*> lista;
    for (const QPointer<QWidget>& v : ventanas_)
        if (v)
            lista.append(v);
    return lista;
}

int MDIform_ini::numero_ventanas_cargadas() const {
    return ventanas_cargadas().size();
}

QList<procesador*> MDIform_ini::documentos() const {
    QList<procesador*> lista;
    for (QWidget* v : ventanas_cargadas())
        if (auto* d = qobject_cast<procesador*>(v))
            lista.append(d);
    return lista;
}

// ---- What the document windows ask ----

QMdiArea* MDIform_ini::area_de_documentos() const {
    return area_documentos;
}

void MDIform_ini::mostrar_n_linea(const QString& texto) {
    n_linea->setText(texto);
}

void MDIform_ini::mostrar_mensaje(const QString& texto) {
    mesaje->setText(texto);
}

void MDIform_ini::mostrar_menu_edicion(const QPoint& donde) {
    menu_edicion->popup(donde);
}

QString MDIform_ini::carpeta_programa() const {
    return ruta_programa;
}

QString MDIform_ini::carpeta_proyecto() const {
    return ruta_proyecto;
}

QString MDIform_ini::fichero_log_errores() const {
    return proyecto.ajustes().fichero_errores;
}

QString MDIform_ini::fuente_documentos() const {
    return fuente_editor;
}

QString MDIform_ini::tamano_fuente_documentos() const {
    return tamano_fuente_editor;
}

void MDIform_ini::fijar_tamano_fuente_documentos(const QString& tamano) {
    tamano_fuente_editor = tamano;
}

procesador* MDIform_ini::documento_activo() const {
    if (!area_documentos)
        return nullptr;
    QMdiSubWindow* marco = area_documentos->currentSubWindow();
    auto* d = marco ? qobject_cast<procesador*>(marco->widget()) : nullptr;
    return d && ventanas_.contains(d) ? d : nullptr;
}

bool MDIform_ini::cerrar_ventana(QWidget* ventana) {
    QPointer<QWidget> vigilada(ventana);
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        marco->close();
    else
        ventana->close();
    return !vigilada || !ventanas_cargadas().contains(ventana);
}

void MDIform_ini::enfocar_ventana(QWidget* ventana) {
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) {
        area_documentos->setActiveSubWindow(marco);
        ventana->setFocus();
        documento_enfocado_ = true;
        return;
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void MDIform_ini::colocar_a_la_vista(QWidget* ventana) {
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    if (!marco || marco->isMinimized() || marco->isMaximized())
        return;
    // New windows are placed where they overlap least, which may be below the visible area.
    const QSize area = area_documentos->viewport()->size();
    QRect g = marco->geometry();
    g.setSize(g.size().boundedTo(area));
    g.moveLeft(qBound(0, g.left(), area.width() - g.width()));
    g.moveTop(qBound(0, g.top(), area.height() - g.height()));
    if (g != marco->geometry())
        marco->setGeometry(g);
}

bool MDIform_ini::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (objeto == work_space && tipo == QEvent::Resize) {
        colocar_work_space();
    } else if (objeto == delimitador && (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove ||
                                         tipo == QEvent::MouseButtonRelease)) {
        const double x = plataforma::pixeles_a_twips(static_cast<QMouseEvent*>(evento)->position().x());
        if (tipo == QEvent::MouseButtonPress)
            delimitador_MouseDown(x);
        else if (tipo == QEvent::MouseMove)
            delimitador_MouseMove(x);
        else
            delimitador_MouseUp();
        return true;
    } else if (objeto == barra_herramientas && tipo == QEvent::MouseButtonRelease) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        if (raton->button() == Qt::RightButton)
            menu_barradeherra->popup(raton->globalPosition().toPoint());
    } else if (objeto == barra_info && tipo == QEvent::MouseButtonPress) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        if (raton->button() == Qt::RightButton)
            menu_barrainfo->popup(raton->globalPosition().toPoint());
    } else if (arbol && objeto == arbol->viewport() && tipo == QEvent::MouseButtonRelease) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        arbol_MouseUp(raton->button() == Qt::RightButton ? 2 : raton->button() == Qt::MiddleButton ? 4 : 1);
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void MDIform_ini::closeEvent(QCloseEvent* evento) {
    // The title bar's close runs the documents' close steps only; the layout file is left as it was.
    if (!terminado_ && !cerrar_documentos(false)) {
        evento->ignore();
        return;
    }
    evento->accept();
    terminar_programa();
}

bool MDIform_ini::cerrar_documentos(bool solo_modificados) {
    QList<procesador*> lista = documentos();
    for (auto it = lista.crbegin(); it != lista.crend(); ++it) {
        QPointer<procesador> d(*it);
        if (!d || (solo_modificados && !d->modificado()))
            continue;
        if (!cerrar_ventana(d))
            return false;
    }
    return true;
}

void MDIform_ini::terminar_programa() {
    terminado_ = true;
    plataforma::terminar_esperas();
    QCoreApplication::quit();
}

} // namespace ventanas_ide
