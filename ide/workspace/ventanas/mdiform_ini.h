// The IDE's main window: the document frame with its menus, toolbar, project panel and information bar.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <functional>
#include <memory>

#include "lista_reciente.h"
#include "principal_documentos.h"
#include "proyecto.h"

class QAction;
class QFont;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ventanas_ide {

// The document window, as the main window's code names it.
using ventanas_editor::procesador;

class MDIform_ini : public QMainWindow, public ventanas_editor::principal_documentos {
    Q_OBJECT

    // The open project, or the program folder and its settings while none is open. The names below are
    // views into it (bound when the window is built, so it comes first); every change goes through its calls.
    Proyecto proyecto;

public:
    explicit MDIform_ini(QWidget* parent = nullptr);
    ~MDIform_ini() override;

    // The one main window of the program, reached by every other window; null before it is created.
    static MDIform_ini* instancia();

    // ---- What the document windows ask (principal_documentos) ----
    void desac_com_tex() override;
    void ac_com_tex() override;
    void abre_este_fichero(const QString& fichero, qint16 que_linea) override;
    qint16 busca_vent_act(const QString& que_ventana) override;
    void menu_pegar_Click() override;
    procesador* ventana_busqueda() const override;
    void fijar_ventana_busqueda(procesador* documento) override;
    void fijar_texto_buscado(const QString& texto) override;
    bool modo_reemplazo() const override;
    void registrar_ventana(QWidget* ventana) override;
    void quitar_ventana(QWidget* ventana) override;
    QList<QWidget*> ventanas_cargadas() const override;
    QList<procesador*> documentos() const override;
    // Text commands do nothing when no document window is current.
    procesador* documento_activo() const override;
    // Unloads one window (a document window through its frame); true when it is gone.
    bool cerrar_ventana(QWidget* ventana) override;
    bool guardar_documento(procesador& w) override;
    // al_cerrar: the save of a never-saved window on closing (no recolouring, joins the tree unasked).
    void guardar_como_documento(procesador& w, bool& si_guardo, bool al_cerrar) override;
    QMdiArea* area_de_documentos() const override;
    void mostrar_n_linea(const QString& texto) override;
    void mostrar_mensaje(const QString& texto) override;
    void mostrar_menu_edicion(const QPoint& donde) override;
    QString carpeta_programa() const override;
    QString carpeta_proyecto() const override;
    QString fichero_log_errores() const override;
    QString fuente_documentos() const override;
    QString tamano_fuente_documentos() const override;
    void fijar_tamano_fuente_documentos(const QString& tamano) override;

    // ---- What the other windows of the program use ----
    void abre_este_proy(const QString& esta_ruta);
    const QString& ruta_programa = proyecto.ruta_programa(); // program folder, with separator

    // ---- Menu and toolbar commands ----
    void menu_guardar_arc_Click();
    void menu_guardar_arc_nuevo(bool& si_guardo);
    void menu_guardar_arc_como(bool& si_guardo);
    void barra_Click(int indice);
    void cerrar_todas_ventanas();
    void ocultar_espacio_trabajo();
    void ocultar_barra_herramientas();
    void ocultar_barra_info();
    void mostrar_espacio_trabajo();
    void mostrar_barra_herramientas();
    void mostrar_barra_info();
    // Applies a font chosen in the editor font dialog to the active document and to later documents.
    void aplicar_fuente_editor(const QFont& fuente);
    // "&Salir" and toolbar button 9: false when a document's close was cancelled and the program goes on.
    bool salir();
    void menu_cortar_Click();
    void menu_copiar_Click();
    void menu_eliminar_Click();
    void menu_seleccionar_t_Click();
    void menu_buscar_Click();
    void menu_reemplazar_Click();
    void menu_busc_sig_Click();
    void menu_opciones_e_Click();
    void menu_conf_imp_Click();
    void menu_mos_horiz_Click();
    void menu_mos_verti_Click();
    void menu_cascada_Click();
    void menu_arreglo_Click();
    void pasar_window_Click();
    void proyectos_Click(int indice);
    void menu_nuev_proy_Click();
    void menu_abrir_proy_Click();
    void menu_cerrar_proy_Click();
    void menu_guard_proy_Click();
    void menu_guard_proy_c_Click();
    void menu_añadir_Click();
    void menu_anadir_Click();
    void menu_eliminare_Click();
    void arbol_Click();
    void menu_nuevo_arc_Click();
    void menu_abrir_arc_Click();
    void menu_abrelo_Click();
    void menu_guardar_arc_c_Click();
    void ficheros_Click(int indice);
    void menu_imprimir_Click();
    void menu_imprimir_t_s_Click();
    void menu_compilar__Click();
    void menu_grabador_Click();
    void menu_grabar_c_Click();
    void menu_opciones_p_Click();
    void menu_contenido_Click();
    void menu_acercade_Click();

private:
    // Tests reach the window's insides through this one class (tests/workspace_ventanas).
    friend class acceso_pruebas_mdiform;

    void activar_opciones();
    void des_activar_opciones();
    qint64 tamano(const QString& especificaciondearchivo);
    void accion_pegar();

    // ---- Start-up and shared state ----
    void iniciar_entorno();

    const QString& ruta_proyecto = proyecto.ruta_proyecto();       // project folder
    const QString& fichero_proyecto = proyecto.fichero_proyecto(); // open project file; empty: no project
    const QStringList& direcciones = proyecto.direcciones();       // full path of each member, in tree order
    quint8 contador_ficheros_nuevos = 0;
    QString fuente_editor;        // editor font name
    QString tamano_fuente_editor; // editor font size, as text

    // ---- Loaded windows of the program, in load order (index 0: this window) ----
    // Document windows and dialogs register themselves when they load and leave when they unload.
    int numero_ventanas_cargadas() const;
    void enfocar_ventana(QWidget* ventana);
    // Moves a document window, shrunk when it must be, inside the visible part of the document area.
    void colocar_a_la_vista(QWidget* ventana);

    // ---- Commands of the main window ----
    void limpiar_proyecto();
    void copiar_fuente_aux();

    int posicion_ventana =
        0; // window last reached by "Ventana siguiente"; countdown of cerrar_todas_ventanas

    // ---- Waits and timers ----
    // The build's two-second pause; false when the program is ending and the caller must stop.
    bool esperar_time_wait_5();
    void time_wait_5_Timer();
    void ver_vivo_Timer();

    struct EsperaTemporizador {
        QTimer* temporizador = nullptr;
        bool disparado = false;
    };
    EsperaTemporizador esperas;
    QTimer* time_wait_5 = nullptr;
    QTimer* ver_vivo = nullptr;
    QString texto_base;       // status text the progress dots return to
    quint8 cuenta_puntos = 0; // ticks of ver_vivo since the last return to texto_base

    // ---- Projects and recent lists (mdiform_ini_proyecto.cpp) ----
    void guardar_vistas();
    Vistas paneles_actuales() const; // which of the three panels show
    void cargar_vistas();
    void cargar_proyectos_recientes();
    void cargar_ficheros_recientes();
    void arbol_DblClick();
    void arbol_MouseUp(int boton);
    bool existe_en_arbol(const QString& nombre) const;
    // The member calls of `proyecto`, each followed by the same change in `arbol`.
    void anadir_fichero_proyecto(const QString& ruta);
    void sustituir_miembro(int indice, const QString& ruta_nueva);
    void mostrar_miembros(); // `arbol` anew from the members
    void activar_o_abrir_fichero(const QString& ruta);
    void anadir_proyecto_reciente(const QString& ruta);
    void anadir_fichero_reciente(const QString& ruta);
    void poner_menu_proyecto(quint8 i, const QString& ruta);
    void poner_menu_fichero(quint8 i, const QString& ruta);
    QString fichero_reciente(int i) const; // the path of recent-file entry i (1 to 10); empty when unused
    ListaReciente proyectos_recientes{QString(), ListaReciente::fichero_proyectos};
    ListaReciente ficheros_recientes{QString(), ListaReciente::fichero_ficheros};
    // The Open (guardar false) and Save dialogs of the project commands: the chosen path, empty when
    // cancelled. Tests put their own answers here.
    std::function<QString(bool guardar, const QString& inicial)> dialogo_proyecto = elegir_fichero_proyecto;
    static QString elegir_fichero_proyecto(bool guardar, const QString& inicial);
    // Before the project file is written in `carpeta`: the open documents of members missing from that
    // folder are offered a save under a new name, which moves such a member to the end.
    void ofrecer_guardar_ausentes(const QString& carpeta);

    // ---- Documents: opening, saving, pasting, finding, printing (mdiform_ini_documentos.cpp) ----
    QString ruta_fichero;                // path last chosen in a file dialog of this window
    QString nombre_fichero_abierto;      // upper-cased name of the file being opened
    qint16 indice_encontrado = -1;       // result of the last window or node lookup
    std::unique_ptr<QPrinter> impresora; // printer chosen in "C&onfigurar Impresora..."
    void abrir_fichero_dialogo(bool anadir);
    qint16 busca_fichero_arbol(const QString& nombre);
    void cargar_en_editor(const QString& ruta);
    qint16 cargar_en_editor_aviso(const QString& ruta);
    // The document window of a path, found as busca_vent_act finds it (without changing indice_encontrado).
    procesador* documento_de(const QString& ruta) const;
    // Save and Save As of one document window (the menu commands act on the active one). True when saved.
    // The Open (guardar false) and Save dialogs of the document commands: the chosen path, empty when
    // cancelled. Tests put their own answers here.
    std::function<QString(bool guardar, const QString& propuesto)> dialogo_ficheros;
    // Steps of the loaders and the saves.
    int indice_ventana(const QString& que_ventana) const;
    QString pedir_ruta_fichero(bool guardar, const QString& propuesto);
    void preparar_documento(procesador& w, const QString& ruta);
    int cargar_documento(procesador& w, const QString& ruta, bool aviso);
    bool escribir_documento(procesador& w, const QString& ruta);
    // Shows the find window on ventana_busqueda; `seleccion` is the document's selected text.
    void mostrar_buscar_txt(const QString& seleccion);
    void buscar_siguiente(const QString& texto);
    // The find commands' state; it outlives the find window.
    QPointer<procesador> ventana_busqueda_; // document window the find commands work on
    QString texto_buscado_;                 // last text searched, repeated by "Buscar siguient&e"
    bool modo_reemplazo_ = false;           // the find window opens in its replace layout

    // ---- Build and programmer (mdiform_ini_construccion.cpp) ----
    bool construccion_en_curso = false; // the compile command stays off while a build runs
    void fijar_construccion_en_curso(bool en_curso);
    // Shows the error log in a document window; the window that already shows it is reloaded.
    void mostrar_log_errores(const QString& ruta_log);
    // A build left no messages: an open, unedited window on its log shows the empty text.
    void vaciar_log_errores(const QString& ruta_log);
    void lanzar_grabador();
    void grabar_chip_interno();

    // ---- Dialogs of the workspace (mdiform_ini_dialogos.cpp) ----

    // ---- Controls ----
    QFrame* barra_herramientas = nullptr;
    std::array<QToolButton*, 10> barra{};
    QFrame* barra_info = nullptr;
    QLabel* n_linea = nullptr;
    QLabel* mesaje = nullptr;
    QFrame* work_space = nullptr;
    QFrame* delimitador = nullptr;
    QTreeWidget* arbol = nullptr;
    QMdiArea* area_documentos = nullptr;

    QMenu* menu_archivo = nullptr;
    QMenu* menu_edicion = nullptr;
    QMenu* menu_ver = nullptr;
    QMenu* menu_proyecto = nullptr;
    QMenu* menu_ventana = nullptr;
    QMenu* menu_ayuda = nullptr;
    QMenu* menu_emergente = nullptr;
    QMenu* menu_barradeherra = nullptr;
    QMenu* menu_barrainfo = nullptr;
    QMenu* menu_proyectos_r = nullptr;
    QMenu* menu_fiecheros_r = nullptr;
    std::array<QAction*, 11> proyectos{}; // entries 1 to 10
    std::array<QAction*, 11> ficheros{};  // entries 1 to 10

    QAction* menu_nuev_proy = nullptr;
    QAction* menu_abrir_proy = nullptr;
    QAction* menu_cerrar_proy = nullptr;
    QAction* menu_guard_proy = nullptr;
    QAction* menu_guard_proy_c = nullptr;
    QAction* menu_nuevo_arc = nullptr;
    QAction* menu_abrir_arc = nullptr;
    QAction* menu_añadir = nullptr;
    QAction* menu_guardar_arc = nullptr;
    QAction* menu_guardar_arc_c = nullptr;
    QAction* menu_imprimir = nullptr;
    QAction* menu_imprimir_t_s = nullptr;
    QAction* menu_conf_imp = nullptr;
    QAction* menu_salir = nullptr;
    QAction* menu_cortar = nullptr;
    QAction* menu_copiar = nullptr;
    QAction* menu_pegar = nullptr;
    QAction* menu_eliminar = nullptr;
    QAction* menu_buscar = nullptr;
    QAction* menu_reemplazar = nullptr;
    QAction* menu_busc_sig = nullptr;
    QAction* menu_seleccionar_t = nullptr;
    QAction* menu_opciones_e = nullptr;
    QAction* menu_espacio_dt = nullptr;
    QAction* menu_barra = nullptr;
    QAction* menu_info = nullptr;
    QAction* menu_grabador = nullptr;
    QAction* menu_grabar_c = nullptr;
    QAction* menu_compilar_ = nullptr;
    QAction* menu_opciones_p = nullptr;
    QAction* pasar_window = nullptr;
    QAction* menu_mos_horiz = nullptr;
    QAction* menu_mos_verti = nullptr;
    QAction* menu_cascada = nullptr;
    QAction* menu_arreglo = nullptr;
    QAction* menu_cerrar_all = nullptr;
    QAction* menu_ventanas = nullptr;
    QAction* menu_contenido = nullptr;
    QAction* menu_acercade = nullptr;
    QAction* menu_abrelo = nullptr;
    QAction* menu_anadir = nullptr;
    QAction* menu_eliminare = nullptr;
    QAction* menu_ocultar_esp = nullptr;
    QAction* menu_ocultar_barradeherra = nullptr;
    QAction* menu_ocultar_barrainfo = nullptr;

    // The commands that follow the documents and the open project.
    QList<QAction*> menus_texto() const;
    QList<QAction*> menus_proyecto() const;

    // Splitter of the project panel, driven with twips as the mouse handlers receive them.
    void delimitador_MouseDown(double x);
    void delimitador_MouseMove(double x);
    void delimitador_MouseUp();
    bool arrastrando = false;
    double x_anterior = 0;

    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    void crear_menus();
    QFrame* crear_panel(const QString& nombre);
    void crear_barra_herramientas();
    void crear_barra_info();
    void crear_work_space();
    void colocar_work_space();
    // The one place that turns the state into enabled commands and button colours.
    void aplicar_estado_comandos();
    void listar_ventanas_activas();
    void organizar_iconos();
    void mosaico(bool horizontal);
    void poner_panel(QWidget* panel, QAction* entrada, bool visible); // and its View entry's check mark
    // Closes the modified documents (each with its own close prompt); false when one stays open.
    bool cerrar_documentos(bool solo_modificados);
    void terminar_programa();

    bool comandos_texto_activos_ = false;
    bool comandos_proyecto_activos_ = false;
    std::bitset<10> botones_en_uso_;  // toolbar buttons whose command is running
    bool documento_enfocado_ = false; // a document window got the focus since the last toolbar command began
    QList<QPointer<QWidget>> ventanas_;
    QList<QAction*> lista_ventanas_; // entries under "Ventanas activas..."
    bool terminado_ = false;
};

} // namespace ventanas_ide
