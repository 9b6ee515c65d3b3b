// The main window's project panel: the project tree in step with the project's members, its splitter, and
// the recent projects and recent files with their two menus.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "recientes_ide.h"

class proyecto_actual;
class QAction;
class QFrame;
class QMenu;
class QTreeWidget;
class QWidget;

namespace ventanas_ide {

class panel_proyecto : public QObject {
    Q_OBJECT

public:
    // The panel and the two recent menus are made here, children of `principal`; the recent lists load with
    // cargar_recientes.
    panel_proyecto(QWidget& principal, proyecto_actual& proyecto);

    // The panel `work_space`, for the frame's layout and its View entry.
    QWidget* espacio_trabajo() const;
    // The tree `arbol`, which the chip hand-off disables while it programs.
    QWidget* vista_arbol() const;
    // "Proyectos recientes" and "Ficheros recientes", for the frame's File menu.
    QMenu* menu_proyectos_recientes() const;
    QMenu* menu_ficheros_recientes() const;

    // The member calls of the project, each followed by the same change in the tree.
    void mostrar_miembros(); // the tree anew from the members
    void anadir_fichero_proyecto(const QString& ruta);
    void sustituir_miembro(int indice, const QString& ruta_nueva);
    void eliminar_miembro(const QString& nombre, const QString& ruta);
    void quitar_miembros();
    // The selected node: its name and its member's path. False when no node is selected.
    bool miembro_seleccionado(QString& nombre, QString& ruta) const;

    // The two recent lists read again from the program folder, and their menus anew.
    void cargar_recientes();
    void anadir_proyecto_reciente(const QString& ruta);
    void anadir_fichero_reciente(const QString& ruta);
    // The path of recent-file entry i (1 to 10); empty when unused.
    QString fichero_reciente(int i) const;

signals:
    // A click on the tree.
    void pulsado();
    // The right button released over the tree: the popup "Opciones".
    void menu_pedido();
    // A member double-clicked in the tree, or an existing recent file chosen: it opens or comes forward.
    void fichero_elegido(const QString& ruta);
    // A recent project chosen (and confirmed when it is the open one).
    void proyecto_elegido(const QString& ruta);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void arbol_DblClick();
    void proyectos_Click(int indice);
    void ficheros_Click(int indice);

private:
    friend class acceso_pruebas_mdiform;

    // The list's entries in its menu, each captioned as the list says; the others keep their state.
    static void mostrar_lista(const rutinas::lista_reciente& lista, const std::array<QAction*, 11>& menu);
    void colocar_work_space();
    // The splitter, driven with twips as the mouse handlers receive them.
    void delimitador_MouseDown(double x);
    void delimitador_MouseMove(double x);
    void delimitador_MouseUp();

    proyecto_actual& proyecto_;
    QFrame* work_space = nullptr;
    QTreeWidget* arbol = nullptr;
    QFrame* delimitador = nullptr;
    bool arrastrando = false;
    double x_anterior = 0; // twips

    QMenu* menu_proyectos_r = nullptr;
    QMenu* menu_fiecheros_r = nullptr;
    std::array<QAction*, 11> proyectos{}; // entries 1 to 10
    std::array<QAction*, 11> ficheros{};  // entries 1 to 10
    rutinas::lista_reciente proyectos_recientes{forma_proyectos_recientes()};
    rutinas::lista_reciente ficheros_recientes{forma_ficheros_recientes()};
};

} // namespace ventanas_ide
