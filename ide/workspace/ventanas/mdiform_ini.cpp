// The main window: its load, the wiring of its parts, the project commands, the build and the dialogs.
#include "mdiform_ini.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include "colocacion.h"
#include "conductor_construccion.h"
#include "frm_about.h"
#include "frm_ayuda.h"
#include "frm_carpetas.h"
#include "frm_options_compiler.h"
#include "frm_templates.h"
#include "mensajes.h"
#include "rutas.h"
#include "textos_admitidos.h"
#include "twips.h"
#include "ventana_listada.h"
#include "ventana_unica.h"

namespace ventanas_ide {

using entrada_menu = marco_principal::entrada;

namespace {

MDIform_ini* instancia_actual = nullptr;

// The window: the designed size, in twips.
constexpr int ancho_ventana_tw = 11880;
constexpr int alto_ventana_tw = 8190;

const QString filtro_proyecto = QStringLiteral("Proyecto (*.nvp)");

plataforma::ventana_unica<frm_templates> plantillas_unica;
plataforma::ventana_unica<frm_carpetas> carpetas_unica;
plataforma::ventana_unica<frm_options_compiler> opciones_unica;
plataforma::ventana_unica<frm_ayuda> ayuda_unica;

// A dialog joins the window list while it is loaded, so closing or changing the project unloads it too.
void listar_ventana(MDIform_ini& principal, ventana_listada* ventana) {
    principal.registrar_ventana(ventana);
    QObject::connect(ventana, &ventana_listada::descargada, &principal, &MDIform_ini::quitar_ventana);
}

} // namespace

MDIform_ini* MDIform_ini::instancia() {
    return instancia_actual;
}

MDIform_ini::MDIform_ini(QWidget* parent)
    : QMainWindow(parent), proyecto(plataforma::carpeta_programa()), ventanas_(*this),
      panel_(*this, proyecto), marco_(*this, ventanas_, panel_),
      documentos_(*this, *this, proyecto, ventanas_, panel_, marco_),
      edicion_(*this, *this, ventanas_, documentos_, marco_) {
    instancia_actual = this;
    setWindowTitle(QStringLiteral("Norvessa IDE"));
    plataforma::colocar_al_mostrar(*this);
    conectar_comandos();
    resize(plataforma::twips_a_pixeles(ancho_ventana_tw), plataforma::twips_a_pixeles(alto_ventana_tw));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    // Load.
    iniciar_entorno();
    panel_.cargar_recientes();
}

MDIform_ini::~MDIform_ini() {
    ventanas_.descargar_todas();
    if (instancia_actual == this)
        instancia_actual = nullptr;
}

void MDIform_ini::conectar_comandos() {
    using metodo_orden = void (MDIform_ini::*)();
    const std::pair<entrada_menu, metodo_orden> ordenes[] = {
        {entrada_menu::menu_guardar_arc, &MDIform_ini::menu_guardar_arc_Click},
        {entrada_menu::menu_pegar, &MDIform_ini::menu_pegar_Click},
        {entrada_menu::menu_nuev_proy, &MDIform_ini::menu_nuev_proy_Click},
        {entrada_menu::menu_abrir_proy, &MDIform_ini::menu_abrir_proy_Click},
        {entrada_menu::menu_cerrar_proy, &MDIform_ini::menu_cerrar_proy_Click},
        {entrada_menu::menu_guard_proy, &MDIform_ini::menu_guard_proy_Click},
        {entrada_menu::menu_guard_proy_c, &MDIform_ini::menu_guard_proy_c_Click},
        {entrada_menu::menu_eliminare, &MDIform_ini::menu_eliminare_Click},
        {entrada_menu::menu_compilar_, &MDIform_ini::menu_compilar__Click},
        {entrada_menu::menu_grabador, &MDIform_ini::menu_grabador_Click},
        {entrada_menu::menu_grabar_c, &MDIform_ini::menu_grabar_c_Click},
        {entrada_menu::menu_opciones_p, &MDIform_ini::menu_opciones_p_Click},
        {entrada_menu::menu_contenido, &MDIform_ini::menu_contenido_Click},
        {entrada_menu::menu_acercade, &MDIform_ini::menu_acercade_Click},
    };
    for (const auto& [entrada, orden] : ordenes)
        connect(marco_.accion(entrada), &QAction::triggered, this, orden);
    connect(marco_.accion(entrada_menu::menu_salir), &QAction::triggered, this, [this] { salir(); });
    marco_.fijar_orden_barra(2, [this] { menu_guardar_arc_Click(); });
    marco_.fijar_orden_barra(5, [this] { menu_pegar_Click(); });
    marco_.fijar_orden_barra(7, [this] { menu_compilar__Click(); });
    marco_.fijar_orden_barra(8, [this] { lanzar_grabador(); });
    marco_.fijar_orden_barra(9, [this] { salir(); });

    connect(&panel_, &panel_proyecto::pulsado, this, [this] { marco_.mostrar_mensaje(QString()); });
    connect(&panel_, &panel_proyecto::menu_pedido, this,
            [this] { marco_.mostrar_menu_emergente(QCursor::pos()); });
    connect(&panel_, &panel_proyecto::proyecto_elegido, this, &MDIform_ini::abre_este_proy);
    connect(&documentos_, &documentos_principal::anadir_al_proyecto, this, [this](const QString& ruta) {
        panel_.anadir_fichero_proyecto(ruta);
        menu_guard_proy_Click(); // the project file is rewritten at once
    });
}

void MDIform_ini::iniciar_entorno() {
    proyecto.cerrar();
    // The text commands follow the document windows and untitled numbers are never reused, so a closed
    // project whose close left a document open changes neither; at start-up both are off and 0 already.
    des_activar_opciones();
    QDir::setCurrent(plataforma::carpeta_programa());
    documentos_.fijar_fuente_editor(QStringLiteral("Courier"), QStringLiteral("10"));
}

void MDIform_ini::activar_opciones() {
    if (!proyecto.abierto())
        return;
    marco_.fijar_comandos_proyecto(true);
    cargar_vistas();
}

void MDIform_ini::des_activar_opciones() {
    if (proyecto.abierto())
        return;
    marco_.fijar_comandos_proyecto(false);
}

// ---- Documents: the window's own names for the documents part's work ----

void MDIform_ini::menu_guardar_arc_Click() {
    documentos_.guardar_activo();
}

void MDIform_ini::menu_guardar_arc_nuevo(bool& si_guardo) {
    documentos_.guardar_activo_como(si_guardo);
}

void MDIform_ini::menu_pegar_Click() {
    if (ventanas_.numero() > 1)
        accion_pegar();
}

void MDIform_ini::accion_pegar() {
    edicion_.accion_pegar();
}

// ---- Projects ----

QString MDIform_ini::elegir_fichero_proyecto(bool guardar, const QString& inicial) {
    MDIform_ini* padre = instancia();
    return guardar ? QFileDialog::getSaveFileName(padre, QString(), inicial, filtro_proyecto)
                   : QFileDialog::getOpenFileName(padre, QString(), inicial, filtro_proyecto);
}

void MDIform_ini::abre_este_proy(const QString& esta_ruta) {
    // The old project's documents close only once the file has been read, so a project that cannot be read
    // changes nothing.
    if (!proyecto.abrir(esta_ruta, [this] { limpiar_proyecto(); }))
        return;
    panel_.anadir_proyecto_reciente(esta_ruta);
    setWindowTitle(proyecto_actual::titulo_ventana(esta_ruta));
    panel_.mostrar_miembros();
    activar_opciones();
    if (!proyecto.leeme().isEmpty())
        abre_este_fichero(proyecto.ruta_proyecto() + QStringLiteral("LEEME.TXT"), 1);
}

void MDIform_ini::limpiar_proyecto() {
    ventanas_.cerrar_todas_ventanas();
    panel_.quitar_miembros();
}

void MDIform_ini::guardar_vistas() {
    vistas_proyecto vistas = marco_.paneles_actuales();
    const QList<QWidget*> lista = ventanas_.cargadas();
    for (int i = 1; i < lista.size(); ++i)
        vistas.ventanas.append(lista[i]->windowTitle());
    proyecto.guardar_vistas(vistas);
}

void MDIform_ini::cargar_vistas() {
    // A panel line missing from the file leaves its panel as it is.
    vistas_proyecto vistas = marco_.paneles_actuales();
    if (!proyecto.cargar_vistas(vistas))
        return;
    vistas.barra_herramientas ? marco_.mostrar_barra_herramientas() : marco_.ocultar_barra_herramientas();
    vistas.barra_info ? marco_.mostrar_barra_info() : marco_.ocultar_barra_info();
    vistas.work_space ? marco_.mostrar_espacio_trabajo() : marco_.ocultar_espacio_trabajo();
    // Windows come back under the paths they had, so a path already open finds its window.
    for (const QString& ventana : std::as_const(vistas.ventanas))
        abre_este_fichero(ventana, 1);
}

void MDIform_ini::menu_nuev_proy_Click() {
    plantillas_unica.mostrar([this] {
        auto* plantillas = new frm_templates(proyecto.ruta_programa(), this);
        listar_ventana(*this, plantillas);
        connect(plantillas, &frm_templates::elegida, this, &MDIform_ini::crear_en_carpeta);
        return plantillas;
    });
}

void MDIform_ini::crear_en_carpeta(const eleccion_plantilla& eleccion) {
    frm_carpetas* carpetas = carpetas_unica.mostrar([this] {
        auto* nueva = new frm_carpetas(proyecto.ruta_programa(), this);
        listar_ventana(*this, nueva);
        connect(nueva, &frm_carpetas::creado, this,
                [this](const proyecto_creado& creado) { abre_este_proy(creado.fichero); });
        return nueva;
    });
    carpetas->fijar_plantilla(eleccion.plantilla);
}

void MDIform_ini::menu_abrir_proy_Click() {
    const QString elegido = dialogo_proyecto(false, QString()).trimmed();
    if (elegido.isEmpty() || !rutinas::nombre_admitido(elegido))
        return;
    documentos_.fijar_ruta_fichero(elegido);
    abre_este_proy(elegido);
}

void MDIform_ini::menu_cerrar_proy_Click() {
    guardar_vistas(); // into the project folder, while its windows are still open
    limpiar_proyecto();
    iniciar_entorno();
}

void MDIform_ini::ofrecer_guardar_ausentes(const QString& carpeta) {
    for (const QString& ruta : proyecto.miembros_ausentes(carpeta)) {
        const qint16 w = busca_vent_act(ruta);
        if (w == -1)
            continue;
        ventanas_.enfocar(ventanas_.cargadas().at(w));
        bool si_guardo = false;
        menu_guardar_arc_nuevo(si_guardo);
    }
}

void MDIform_ini::menu_guard_proy_Click() {
    if (!proyecto.abierto()) {
        menu_guard_proy_c_Click();
        return;
    }
    ofrecer_guardar_ausentes(proyecto.ruta_proyecto());
    if (proyecto.guardar())
        guardar_vistas();
}

void MDIform_ini::menu_guard_proy_c_Click() {
    const QString elegido = dialogo_proyecto(true, proyecto.fichero_proyecto()).trimmed();
    if (plataforma::nombre_de(elegido).isEmpty()) // cancelled, or a folder without a file name
        return;
    if (!rutinas::nombre_admitido(elegido))
        return;
    documentos_.fijar_ruta_fichero(elegido);
    // A document saved under a new name here takes the last path chosen; the project goes where asked.
    ofrecer_guardar_ausentes(plataforma::carpeta_de(elegido));
    // The project moves to the new path only once its file is written there.
    if (!proyecto.guardar_como(elegido))
        return;
    setWindowTitle(proyecto_actual::titulo_ventana(elegido));
    guardar_vistas();
}

void MDIform_ini::menu_eliminare_Click() {
    QString nombre;
    QString ruta;
    if (!panel_.miembro_seleccionado(nombre, ruta))
        return;
    // The first loaded window whose caption is exactly the member's path closes, with its own close prompt.
    const QList<QWidget*> lista = ventanas_.cargadas();
    for (int i = 1; i < lista.size(); ++i) {
        if (lista[i]->windowTitle() == ruta) {
            ventanas_.cerrar(lista[i]);
            break;
        }
    }
    // The close prompt let other handlers run: the member is looked up again before it goes.
    panel_.eliminar_miembro(nombre, ruta);
}

// ---- Build and programmer ----

void MDIform_ini::menu_compilar__Click() {
    if (marco_.construccion_en_curso())
        return;
    marco_.fijar_construccion_en_curso(true);
    const QString carpeta_anterior = QDir::currentPath();

    using construccion::conductor_construccion;
    conductor_construccion obra(proyecto);
    // A document that could not be saved stops the build: it would compile the text on disk, not this one.
    obra.al_empezar = [this] { return documentos_.guardar_activo(); };
    obra.pausa = [this] { return marco_.esperar_time_wait_5(); };
    connect(&obra, &conductor_construccion::estado, &marco_, &marco_principal::mostrar_mensaje);
    connect(&obra, &conductor_construccion::progreso, &marco_, &marco_principal::puntos_de_progreso);
    connect(&obra, &conductor_construccion::log_errores, &documentos_,
            &documentos_principal::mostrar_log_errores);
    connect(&obra, &conductor_construccion::log_sin_mensajes, &documentos_,
            &documentos_principal::vaciar_log_errores);
    connect(&obra, &conductor_construccion::aviso_sonoro, this, [] { QApplication::beep(); });
    obra.ejecutar();

    marco_.fijar_construccion_en_curso(false);
    QDir::setCurrent(proyecto.ruta_proyecto().isEmpty() ? carpeta_anterior : proyecto.ruta_proyecto());
}

void MDIform_ini::lanzar_grabador() {
    const QString programa = proyecto.ruta_programa() + QStringLiteral("Zentaro");
    if (!QProcess::startDetached(programa, {}, proyecto.ruta_programa()))
        plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                            QStringLiteral("No se ha podido iniciar el grabador de chips: ") + programa,
                            QStringLiteral("Atención"));
}

void MDIform_ini::menu_grabador_Click() {
    lanzar_grabador();
}

void MDIform_ini::menu_grabar_c_Click() {
    marco_.accion(entrada_menu::menu_grabar_c)->setEnabled(false);
    lanzar_grabador();
    marco_.aplicar_estado_comandos();
}

void MDIform_ini::grabar_chip_interno() {
    ventanas_programador::principal_grabacion datos = marco_.datos_grabacion();
    datos.ruta_programa = proyecto.ruta_programa();
    datos.ruta_proyecto = proyecto.ruta_proyecto();
    datos.fichero_s19 = proyecto.ajustes().fichero_s19;
    datos.arbol = panel_.vista_arbol();
    ventanas_programador::grabar_chip_interno(datos);
}

// ---- Dialogs of the workspace ----

void MDIform_ini::menu_opciones_p_Click() {
    if (!proyecto.abierto())
        return;
    opciones_unica.mostrar([this] {
        auto* o = new frm_options_compiler(proyecto, this);
        o->al_cargar_ventana = [this](ventana_listada* v) { listar_ventana(*this, v); };
        listar_ventana(*this, o);
        return o;
    });
}

void MDIform_ini::menu_contenido_Click() {
    ayuda_unica.mostrar([this] {
        auto* a = new frm_ayuda(proyecto.ruta_programa(), this);
        listar_ventana(*this, a);
        return a;
    });
}

void MDIform_ini::menu_acercade_Click() {
    ventanas_comunes::frmAbout acerca_de(acerca::configuracion_ide(), this);
    acerca_de.exec();
}

// ---- Exit ----

bool MDIform_ini::salir() {
    if (proyecto.abierto())
        guardar_vistas();
    // Every modified document gets its close prompt; one that stays open keeps the program running.
    if (!ventanas_.cerrar_documentos(true))
        return false;
    marco_.terminar_programa();
    return true;
}

void MDIform_ini::closeEvent(QCloseEvent* evento) {
    // The title bar's close runs the documents' close steps only; the layout file is left as it was.
    if (!marco_.terminado() && !ventanas_.cerrar_documentos(false)) {
        evento->ignore();
        return;
    }
    evento->accept();
    marco_.terminar_programa();
}

} // namespace ventanas_ide
