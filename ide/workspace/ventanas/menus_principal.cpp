// The main window's menus: captions, access keys and shortcuts of every entry, in the order they show.
#include "menus_principal.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ventanas_ide {

using E = menus_principal::entrada;

QList<E> menus_principal::entradas_texto() {
    return {E::menu_cortar,      E::menu_copiar,        E::menu_pegar,         E::menu_eliminar,
            E::menu_buscar,      E::menu_reemplazar,    E::menu_seleccionar_t, E::menu_busc_sig,
            E::menu_guardar_arc, E::menu_guardar_arc_c, E::menu_imprimir,      E::menu_imprimir_t_s,
            E::menu_opciones_e,  E::pasar_window,       E::menu_mos_horiz,     E::menu_mos_verti,
            E::menu_cascada,     E::menu_arreglo,       E::menu_cerrar_all,    E::menu_ventanas};
}

QList<E> menus_principal::entradas_proyecto() {
    return {E::menu_cerrar_proy, E::menu_guard_proy, E::menu_guard_proy_c, E::menu_añadir,   E::menu_grabar_c,
            E::menu_compilar_,   E::menu_opciones_p, E::menu_anadir,       E::menu_eliminare};
}

menus_principal::menus_principal(QMainWindow& ventana, QMenu* proyectos_recientes,
                                 QMenu* ficheros_recientes) {
    auto poner = [this](QMenu* menu, E e, const char* texto, const QKeySequence& atajo = {}) {
        QAction* accion = menu->addAction(QString::fromUtf8(texto));
        accion->setShortcut(atajo);
        entradas_[size_t(e)] = accion;
    };
    QMenuBar* barra_menus = ventana.menuBar();

    QMenu* archivo = barra_menus->addMenu(QStringLiteral("&Archivo"));
    poner(archivo, E::menu_nuev_proy, "&Nuevo proyecto...", QKeySequence(Qt::CTRL | Qt::Key_N));
    poner(archivo, E::menu_abrir_proy, "&Abrir proyecto...", QKeySequence(Qt::CTRL | Qt::Key_O));
    poner(archivo, E::menu_cerrar_proy, "&Cerrar proyecto");
    archivo->addSeparator();
    poner(archivo, E::menu_guard_proy, "Gua&rdar proyecto");
    poner(archivo, E::menu_guard_proy_c, "Guar&dar proyecto como...");
    archivo->addSeparator();
    poner(archivo, E::menu_nuevo_arc, "Nue&vo fichero");
    poner(archivo, E::menu_abrir_arc, "Abrir &fichero");
    poner(archivo, E::menu_añadir, "Añadir fichero &al proyecto");
    archivo->addSeparator();
    poner(archivo, E::menu_guardar_arc, "G&uardar fichero");
    poner(archivo, E::menu_guardar_arc_c, "&Guardar fichero &como...", QKeySequence(Qt::CTRL | Qt::Key_S));
    archivo->addSeparator();
    poner(archivo, E::menu_imprimir, "&Imprimir...", QKeySequence(Qt::CTRL | Qt::Key_P));
    poner(archivo, E::menu_imprimir_t_s, "Imprimir &texto seleccionado...");
    poner(archivo, E::menu_conf_imp, "C&onfigurar Impresora...");
    archivo->addSeparator();
    archivo->addMenu(proyectos_recientes);
    archivo->addMenu(ficheros_recientes);
    archivo->addSeparator();
    poner(archivo, E::menu_salir, "&Salir");

    menu_edicion = barra_menus->addMenu(QStringLiteral("&Edicion"));
    poner(menu_edicion, E::menu_cortar, "C&ortar      Ctrl+X");
    poner(menu_edicion, E::menu_copiar, "&Copiar      Ctrl+C");
    poner(menu_edicion, E::menu_pegar, "&Pegar       Ctrl+V");
    poner(menu_edicion, E::menu_eliminar, "Eli&minar", QKeySequence(Qt::Key_Delete));
    menu_edicion->addSeparator();
    poner(menu_edicion, E::menu_buscar, "&Buscar...", QKeySequence(Qt::CTRL | Qt::Key_F));
    poner(menu_edicion, E::menu_reemplazar, "Reempla&zar...", QKeySequence(Qt::CTRL | Qt::Key_H));
    poner(menu_edicion, E::menu_busc_sig, "Buscar siguient&e", QKeySequence(Qt::Key_F3));
    menu_edicion->addSeparator();
    poner(menu_edicion, E::menu_seleccionar_t, "&Seleccionar todo", QKeySequence(Qt::CTRL | Qt::Key_A));
    menu_edicion->addSeparator();
    poner(menu_edicion, E::menu_opciones_e, "Opciones del &editor (Fuentes)...");

    QMenu* ver = barra_menus->addMenu(QStringLiteral("&Ver"));
    poner(ver, E::menu_espacio_dt, "Espacio de trabajo");
    poner(ver, E::menu_barra, "Barra de herramientas");
    poner(ver, E::menu_info, "Barra de información");
    for (E e : {E::menu_espacio_dt, E::menu_barra, E::menu_info}) {
        accion(e)->setCheckable(true);
        accion(e)->setChecked(true);
    }
    poner(ver, E::menu_grabador, "Grabador de Chips");

    QMenu* proyecto = barra_menus->addMenu(QStringLiteral("&Proyecto"));
    poner(proyecto, E::menu_grabar_c, "Grabar el chip", QKeySequence(Qt::Key_F6));
    poner(proyecto, E::menu_compilar_, "Compilar", QKeySequence(Qt::Key_F5));
    poner(proyecto, E::menu_opciones_p, "&Opciones del Entorno...");

    menu_ventana = barra_menus->addMenu(QStringLiteral("Ve&ntana"));
    poner(menu_ventana, E::pasar_window, "Ventana siguiente", QKeySequence(Qt::Key_F2));
    menu_ventana->addSeparator();
    poner(menu_ventana, E::menu_mos_horiz, "Mosaico &horizontal");
    poner(menu_ventana, E::menu_mos_verti, "Mosaico &vertical");
    poner(menu_ventana, E::menu_cascada, "&Cascada");
    poner(menu_ventana, E::menu_arreglo, "&Organizar iconos");
    menu_ventana->addSeparator();
    poner(menu_ventana, E::menu_cerrar_all, "Cerrar todas");
    menu_ventana->addSeparator();
    poner(menu_ventana, E::menu_ventanas, "Ventanas activas...");

    QMenu* ayuda = barra_menus->addMenu(QStringLiteral("Ay&uda"));
    poner(ayuda, E::menu_contenido, "&Contenido...");
    ayuda->addSeparator();
    poner(ayuda, E::menu_acercade, "&Acerca de...");

    // The three popups are menus of their own, never on the menu bar.
    menu_emergente = new QMenu(QStringLiteral("Opciones"), &ventana);
    poner(menu_emergente, E::menu_abrelo, "Abrir fichero");
    poner(menu_emergente, E::menu_anadir, "Añadir fichero al proyecto");
    poner(menu_emergente, E::menu_eliminare, "Remover fichero");
    menu_emergente->addSeparator();
    poner(menu_emergente, E::menu_ocultar_esp, "Ocultar espacio de trabajo");
    menu_barradeherra = new QMenu(QStringLiteral("Barra de herramientas"), &ventana);
    poner(menu_barradeherra, E::menu_ocultar_barradeherra, "Ocultar barra de herramientas");
    menu_barrainfo = new QMenu(QStringLiteral("Barra de informacion"), &ventana);
    poner(menu_barrainfo, E::menu_ocultar_barrainfo, "Ocultar barra de información");
}

QAction* menus_principal::accion(entrada e) const {
    return entradas_[size_t(e)];
}

QMenu* menus_principal::edicion() const {
    return menu_edicion;
}

QMenu* menus_principal::ventana() const {
    return menu_ventana;
}

QMenu* menus_principal::emergente() const {
    return menu_emergente;
}

QMenu* menus_principal::barra_herramientas() const {
    return menu_barradeherra;
}

QMenu* menus_principal::barra_info() const {
    return menu_barrainfo;
}

} // namespace ventanas_ide
