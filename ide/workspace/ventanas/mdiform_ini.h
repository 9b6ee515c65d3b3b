// The IDE's main window: the document frame with its menus, toolbar, project panel and information bar.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

#include "documentos_principal.h"
#include "edicion_documentos.h"
#include "lista_ventanas.h"
#include "marco_principal.h"
#include "panel_proyecto.h"
#include "principal_documentos.h"
#include "proyecto.h"

namespace ventanas_ide {

// The document window, as the main window's code names it.
using ventanas_editor::procesador;
struct eleccion_plantilla;

// The window owns its parts and wires them together: the window list with the document area, the project
// panel, the frame (menus, toolbar, information bar), the documents and the edit commands. It keeps the
// project commands, the build and the dialogs of the workspace, and answers the document windows.
class MDIform_ini : public QMainWindow, public ventanas_editor::principal_documentos {
    Q_OBJECT

public:
    explicit MDIform_ini(QWidget* parent = nullptr);
    ~MDIform_ini() override;

    // The one main window of the program, reached by every other window; null before it is created.
    static MDIform_ini* instancia();

    // Opens a project file; a file that cannot be read changes nothing.
    void abre_este_proy(const QString& esta_ruta);

    // ---- What the document windows and the find window ask (principal_documentos) ----
    void desac_com_tex() override { marco_.fijar_comandos_texto(false); }
    void ac_com_tex() override { marco_.fijar_comandos_texto(true); }
    void abre_este_fichero(const QString& fichero, qint16 que_linea) override {
        documentos_.abre_este_fichero(fichero, que_linea);
    }
    qint16 busca_vent_act(const QString& que_ventana) override {
        return ventanas_.busca_vent_act(que_ventana);
    }
    editor::estado_busqueda& busqueda() override { return edicion_.busqueda(); }
    void registrar_ventana(QWidget* ventana) override { ventanas_.registrar(ventana); }
    void quitar_ventana(QWidget* ventana) override { ventanas_.quitar(ventana); }
    QList<QWidget*> ventanas_cargadas() const override { return ventanas_.cargadas(); }
    QList<procesador*> documentos() const override { return ventanas_.documentos(); }
    // Text commands do nothing when no document window is current.
    procesador* documento_activo() const override { return ventanas_.documento_activo(); }
    // Unloads one window (a document window through its frame); true when it is gone.
    bool cerrar_ventana(QWidget* ventana) override { return ventanas_.cerrar(ventana); }
    bool guardar_documento(procesador& w) override { return documentos_.guardar_documento(w); }
    void guardar_como_documento(procesador& w, bool& si_guardo, bool al_cerrar) override {
        documentos_.guardar_como_documento(w, si_guardo, al_cerrar);
    }
    QMdiArea* area_de_documentos() const override { return ventanas_.area(); }
    void mostrar_n_linea(const QString& texto) override { marco_.mostrar_n_linea(texto); }
    void mostrar_mensaje(const QString& texto) override { marco_.mostrar_mensaje(texto); }
    void mostrar_menu_edicion(const QPoint& donde) override { marco_.mostrar_menu_edicion(donde); }
    QString carpeta_programa() const override { return proyecto.ruta_programa(); }
    QString carpeta_proyecto() const override { return proyecto.ruta_proyecto(); }
    QString fichero_log_errores() const override { return proyecto.ajustes().fichero_errores; }
    QString fuente_documentos() const override { return documentos_.fuente_editor(); }
    QString tamano_fuente_documentos() const override { return documentos_.tamano_fuente_editor(); }
    void fijar_tamano_fuente_documentos(const QString& tamano) override {
        documentos_.fijar_fuente_editor(documentos_.fuente_editor(), tamano);
    }

private slots:
    // ---- Commands of the window itself ----
    void menu_guardar_arc_Click();
    // Ctrl+V in a document window comes here too, through principal_documentos.
    void menu_pegar_Click() override;
    void menu_nuev_proy_Click();
    void menu_abrir_proy_Click();
    void menu_cerrar_proy_Click();
    void menu_guard_proy_Click();
    void menu_guard_proy_c_Click();
    void menu_eliminare_Click();
    void menu_compilar__Click();
    void menu_grabador_Click();
    void menu_grabar_c_Click();
    void menu_opciones_p_Click();
    void menu_contenido_Click();
    void menu_acercade_Click();
    // "&Salir" and toolbar button 9: false when a document's close was cancelled and the program goes on.
    bool salir();
    // The template chooser handed back a template: the folder dialog for it.
    void crear_en_carpeta(const eleccion_plantilla& eleccion);

private:
    // Tests reach the window's insides through this one class (tests/workspace_ventanas).
    friend class acceso_pruebas_mdiform;

    void conectar_comandos();
    void iniciar_entorno();
    void activar_opciones();
    void des_activar_opciones();
    void menu_guardar_arc_nuevo(bool& si_guardo);
    void accion_pegar();

    // ---- Projects ----
    void limpiar_proyecto();
    void guardar_vistas();
    void cargar_vistas();
    // Before the project file is written in `carpeta`: the open documents of members missing from that
    // folder are offered a save under a new name, which moves such a member to the end.
    void ofrecer_guardar_ausentes(const QString& carpeta);
    // The Open (guardar false) and Save dialogs of the project commands: the chosen path, empty when
    // cancelled. Tests put their own answers here.
    std::function<QString(bool guardar, const QString& inicial)> dialogo_proyecto = elegir_fichero_proyecto;
    static QString elegir_fichero_proyecto(bool guardar, const QString& inicial);

    // ---- Build and programmer ----
    void lanzar_grabador();
    void grabar_chip_interno();

    void closeEvent(QCloseEvent* evento) override;

    // The open project, or the program folder and its settings while none is open; the parts below work on
    // it, so it comes first.
    proyecto_actual proyecto;
    lista_ventanas ventanas_;
    panel_proyecto panel_;
    marco_principal marco_;
    documentos_principal documentos_;
    edicion_documentos edicion_;
};

} // namespace ventanas_ide
