// The main window's insides as the window tests reach them: the one class the window and its parts let in.
// It hands the tests the window's parts, which they use through their own public calls, and reads directly
// the controls and the little state the parts keep to themselves.
#pragma once

#include <QString>
#include <functional>

#include "mdiform_ini.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace ventanas_ide {

class acceso_pruebas_mdiform {
    MDIform_ini& w_;

public:
    explicit acceso_pruebas_mdiform(MDIform_ini& w) : w_(w) {}

    // ---- The window's parts ----
    proyecto_actual& proyecto() const { return w_.proyecto; }
    lista_ventanas& ventanas() const { return w_.ventanas_; }
    panel_proyecto& panel() const { return w_.panel_; }
    marco_principal& marco() const { return w_.marco_; }
    documentos_principal& documentos() const { return w_.documentos_; }
    edicion_documentos& edicion() const { return w_.edicion_; }

    // ---- Controls ----
    QAction* accion(marco_principal::entrada e) const { return w_.marco_.accion(e); }
    QToolButton* barra(int i) const { return w_.marco_.barra[size_t(i)]; }
    QFrame* barra_herramientas() const { return w_.marco_.barra_herramientas; }
    QFrame* barra_info() const { return w_.marco_.barra_info; }
    QLabel* n_linea() const { return w_.marco_.n_linea; }
    QLabel* mesaje() const { return w_.marco_.mesaje; }
    QMenu* menu_ventana() const { return w_.marco_.menus_.ventana(); }
    QTimer* time_wait_5() const { return w_.marco_.time_wait_5; }
    QTimer* ver_vivo() const { return w_.marco_.ver_vivo; }
    QFrame* work_space() const { return w_.panel_.work_space; }
    QTreeWidget* arbol() const { return w_.panel_.arbol; }
    QFrame* delimitador() const { return w_.panel_.delimitador; }
    QAction* proyectos(int i) const { return w_.panel_.proyectos[size_t(i)]; }
    QAction* ficheros(int i) const { return w_.panel_.ficheros[size_t(i)]; }

    // ---- State the parts keep to themselves ----
    int posicion_ventana() const { return w_.ventanas_.posicion_ventana; }
    quint8& contador_ficheros_nuevos() const { return w_.documentos_.contador_ficheros_nuevos; }
    QString& texto_base() const { return w_.marco_.texto_base; }
    quint8& cuenta_puntos() const { return w_.marco_.cuenta_puntos; }
    QTimer* temporizador_de_espera() const { return w_.marco_.esperas.temporizador; }
    bool espera_disparada() const { return w_.marco_.esperas.disparado; }
    // The dialogs of the project commands; tests put their own answers here.
    std::function<QString(bool, const QString&)>& dialogo_proyecto() const { return w_.dialogo_proyecto; }

    // ---- Calls the tests make as the window makes them ----
    void activar_opciones() const { w_.activar_opciones(); }
    void des_activar_opciones() const { w_.des_activar_opciones(); }
    void limpiar_proyecto() const { w_.limpiar_proyecto(); }
    void ver_vivo_Timer() const { w_.marco_.ver_vivo_Timer(); }
};

// Found through the window's namespace: acceso(*w).
inline acceso_pruebas_mdiform acceso(MDIform_ini& w) {
    return acceso_pruebas_mdiform(w);
}

} // namespace ventanas_ide
