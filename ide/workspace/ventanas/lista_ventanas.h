// The loaded windows of the IDE in load order, the main window first, and the document area they live in.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

namespace ventanas_editor {
class procesador;
}

namespace ventanas_ide {

// An absolute local path (no network path): a window with such a title shows that file.
bool es_ruta_de_fichero(const QString& ruta);

class lista_ventanas : public QObject {
    Q_OBJECT

public:
    // `principal` is the first window of the list; the document area is made here as its child.
    explicit lista_ventanas(QWidget& principal);

    QMdiArea* area() const;

    // Document windows and dialogs join when they load and leave when they unload.
    void registrar(QWidget* ventana);
    void quitar(QWidget* ventana);
    QList<QWidget*> cargadas() const;
    int numero() const;
    QList<ventanas_editor::procesador*> documentos() const;
    // The document window that is current in the area; null when none is.
    ventanas_editor::procesador* documento_activo() const;

    // The index of the window titled `que_ventana`, -1 when none; another spelling of the same file path
    // (case, doubled separators, a link) names the same window. busca_vent_act keeps what it found in
    // indice_encontrado, as the lookup of a project-tree node does.
    int indice(const QString& que_ventana) const;
    qint16 busca_vent_act(const QString& que_ventana);
    qint16 indice_encontrado() const;
    void fijar_indice_encontrado(qint16 indice);
    // The document window of a path, found as busca_vent_act finds it (without changing indice_encontrado).
    ventanas_editor::procesador* documento_de(const QString& ruta) const;

    // Unloads one window (a document window through its frame); true when it is gone.
    bool cerrar(QWidget* ventana);
    // Closes the documents, last loaded first (only the modified ones when asked), each with its own close
    // prompt; false when one stays open.
    bool cerrar_documentos(bool solo_modificados);
    void cerrar_todas_ventanas();
    void pasar_window();
    void enfocar(QWidget* ventana);
    // Moves a document window, shrunk when it must be, inside the visible part of the area.
    void colocar_a_la_vista(QWidget* ventana);
    // The main window is going: the document area, then every other window, while the main window's
    // members still exist for the windows that leave the list.
    void descargar_todas();

    // Arrangement of the document windows. The cascade leaves minimised windows as icons, restores maximised
    // ones, and takes the others in load order with the active one last and in front, all of one size.
    void mosaico(bool horizontal);
    void cascada();
    void organizar_iconos();
    // The open document windows as entries at the end of `menu`, in place of the last ones listed; none
    // when `con_entradas` is false.
    void listar_en(QMenu* menu, bool con_entradas);

private:
    friend class acceso_pruebas_mdiform;

    QWidget& principal_;
    QMdiArea* area_ = nullptr;
    QList<QPointer<QWidget>> ventanas_;
    qint16 indice_encontrado_ = -1; // result of the last window or node lookup
    // The window last reached by "Ventana siguiente"; the countdown of cerrar_todas_ventanas.
    int posicion_ventana = 0;
    QList<QAction*> entradas_listadas_; // entries under "Ventanas activas..."
};

} // namespace ventanas_ide
