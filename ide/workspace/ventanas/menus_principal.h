// The main window's menu bar and its three popups, every entry under the name the window gives it.
#pragma once

#include <QList>
#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace ventanas_ide {

class menus_principal {
public:
    // The entries of the menu bar and of the three popups. The meta-object compiler, which reads this header
    // through the frame's, cannot read the "ñ" of menu_añadir, so it does not see them.
#ifndef Q_MOC_RUN
    enum class entrada {
        menu_nuev_proy,
        menu_abrir_proy,
        menu_cerrar_proy,
        menu_guard_proy,
        menu_guard_proy_c,
        menu_nuevo_arc,
        menu_abrir_arc,
        menu_añadir,
        menu_guardar_arc,
        menu_guardar_arc_c,
        menu_imprimir,
        menu_imprimir_t_s,
        menu_conf_imp,
        menu_salir,
        menu_cortar,
        menu_copiar,
        menu_pegar,
        menu_eliminar,
        menu_buscar,
        menu_reemplazar,
        menu_busc_sig,
        menu_seleccionar_t,
        menu_opciones_e,
        menu_espacio_dt,
        menu_barra,
        menu_info,
        menu_grabador,
        menu_grabar_c,
        menu_compilar_,
        menu_opciones_p,
        pasar_window,
        menu_mos_horiz,
        menu_mos_verti,
        menu_cascada,
        menu_arreglo,
        menu_cerrar_all,
        menu_ventanas,
        menu_contenido,
        menu_acercade,
        menu_abrelo,
        menu_anadir,
        menu_eliminare,
        menu_ocultar_esp,
        menu_ocultar_barradeherra,
        menu_ocultar_barrainfo,
        numero_de_entradas
    };
#endif

    // The commands that follow the documents (the text set) and the open project (the project set).
    static QList<entrada> entradas_texto();
    static QList<entrada> entradas_proyecto();

    // Makes the menu bar of `ventana`, with the two recent menus in its File menu, and the three popups.
    menus_principal(QMainWindow& ventana, QMenu* proyectos_recientes, QMenu* ficheros_recientes);

    QAction* accion(entrada e) const;
    QMenu* edicion() const;            // "&Edicion", also the popup of the document windows
    QMenu* ventana() const;            // "Ve&ntana", which lists the open windows at its end
    QMenu* emergente() const;          // "Opciones", the popup of the project tree
    QMenu* barra_herramientas() const; // the popup of the toolbar
    QMenu* barra_info() const;         // the popup of the information bar

private:
    std::array<QAction*, size_t(entrada::numero_de_entradas)> entradas_{};
    QMenu* menu_edicion = nullptr;
    QMenu* menu_ventana = nullptr;
    QMenu* menu_emergente = nullptr;
    QMenu* menu_barradeherra = nullptr;
    QMenu* menu_barrainfo = nullptr;
};

} // namespace ventanas_ide
