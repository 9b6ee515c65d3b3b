// The main window's menus: captions, access keys and shortcuts of every entry, in the order they show.
#include "menus_principal.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ventanas_ide {

using entrada_menu = menus_principal::entrada;

// Gathers the editing, document-saving, printing and window entries into one list, rebuilt on each
// call; its order does not follow the menus.
QList<entrada_menu> menus_principal::entradas_texto() {
    return {entrada_menu::menu_cortar,        entrada_menu::menu_copiar,   entrada_menu::menu_pegar,
            entrada_menu::menu_eliminar,      entrada_menu::menu_buscar,   entrada_menu::menu_reemplazar,
            entrada_menu::menu_seleccionar_t, entrada_menu::menu_busc_sig, entrada_menu::menu_guardar_arc,
            entrada_menu::menu_guardar_arc_c, entrada_menu::menu_imprimir, entrada_menu::menu_imprimir_t_s,
            entrada_menu::menu_opciones_e,    entrada_menu::pasar_window,  entrada_menu::menu_mos_horiz,
            entrada_menu::menu_mos_verti,     entrada_menu::menu_cascada,  entrada_menu::menu_arreglo,
            entrada_menu::menu_cerrar_all,    entrada_menu::menu_ventanas};
}

// The project entries include the popup's add and remove entries, alongside the menu bar's save,
// add, chip-burning, compile and options entries.
QList<entrada_menu> menus_principal::entradas_proyecto() {
    return {entrada_menu::menu_cerrar_proy, entrada_menu::menu_guard_proy, entrada_menu::menu_guard_proy_c,
            entrada_menu::menu_añadir,      entrada_menu::menu_grabar_c,   entrada_menu::menu_compilar_,
            entrada_menu::menu_opciones_p,  entrada_menu::menu_anadir,     entrada_menu::menu_eliminare};
}

// Builds the menu bar from left to right. The two recent-file menus passed in are hung inside
// Archivo, and the constructor fills none of their entries.
menus_principal::menus_principal(QMainWindow& ventana, QMenu* proyectos_recientes,
                                 QMenu* ficheros_recientes) {
    // Each entry's action is stored in the slot for its enum value, so accion() can find it later;
    // an empty key sequence leaves the entry without a shortcut.
    auto poner = [this](QMenu* menu, entrada_menu e, const char* texto, const QKeySequence& atajo = {}) {
        // The captions are decoded as UTF-8 so that accented captions such as "Añadir" show
        // correctly.
        QAction* accion = menu->addAction(QString::fromUtf8(texto));
        accion->setShortcut(atajo);
        entradas_[size_t(e)] = accion;
    };
    QMenuBar* barra_menus = ventana.menuBar();

    QMenu* archivo = barra_menus->addMenu(QStringLiteral("&Archivo"));
    poner(archivo, entrada_menu::menu_nuev_proy, "&Nuevo proyecto...", QKeySequence(Qt::CTRL | Qt::Key_N));
    poner(archivo, entrada_menu::menu_abrir_proy, "&Abrir proyecto...", QKeySequence(Qt::CTRL | Qt::Key_O));
    poner(archivo, entrada_menu::menu_cerrar_proy, "&Cerrar proyecto");
    archivo->addSeparator();
    poner(archivo, entrada_menu::menu_guard_proy, "Gua&rdar proyecto");
    poner(archivo, entrada_menu::menu_guard_proy_c, "Guar&dar proyecto como...");
    archivo->addSeparator();
    poner(archivo, entrada_menu::menu_nuevo_arc, "Nue&vo fichero");
    poner(archivo, entrada_menu::menu_abrir_arc, "Abrir &fichero");
    poner(archivo, entrada_menu::menu_añadir, "Añadir fichero &al proyecto");
    archivo->addSeparator();
    poner(archivo, entrada_menu::menu_guardar_arc, "G&uardar fichero");
    // Ctrl+S is bound to this save-as entry, not to "Guardar fichero".
    poner(archivo, entrada_menu::menu_guardar_arc_c, "&Guardar fichero &como...",
          QKeySequence(Qt::CTRL | Qt::Key_S));
    archivo->addSeparator();
    poner(archivo, entrada_menu::menu_imprimir, "&Imprimir...", QKeySequence(Qt::CTRL | Qt::Key_P));
    poner(archivo, entrada_menu::menu_imprimir_t_s, "Imprimir &texto seleccionado...");
    poner(archivo, entrada_menu::menu_conf_imp, "C&onfigurar Impresora...");
    archivo->addSeparator();
    // The recent lists sit between printing and exit.
    archivo->addMenu(proyectos_recientes);
    archivo->addMenu(ficheros_recientes);
    archivo->addSeparator();
    poner(archivo, entrada_menu::menu_salir, "&Salir");

    menu_edicion = barra_menus->addMenu(QStringLiteral("&Edicion"));
    // The key names in these three captions are only text: no shortcut is set on these actions.
    poner(menu_edicion, entrada_menu::menu_cortar, "C&ortar      Ctrl+X");
    poner(menu_edicion, entrada_menu::menu_copiar, "&Copiar      Ctrl+C");
    poner(menu_edicion, entrada_menu::menu_pegar, "&Pegar       Ctrl+V");
    // Delete is bound as a shortcut to this menu entry.
    poner(menu_edicion, entrada_menu::menu_eliminar, "Eli&minar", QKeySequence(Qt::Key_Delete));
    menu_edicion->addSeparator();
    poner(menu_edicion, entrada_menu::menu_buscar, "&Buscar...", QKeySequence(Qt::CTRL | Qt::Key_F));
    poner(menu_edicion, entrada_menu::menu_reemplazar, "Reempla&zar...", QKeySequence(Qt::CTRL | Qt::Key_H));
    poner(menu_edicion, entrada_menu::menu_busc_sig, "Buscar siguient&e", QKeySequence(Qt::Key_F3));
    menu_edicion->addSeparator();
    poner(menu_edicion, entrada_menu::menu_seleccionar_t, "&Seleccionar todo",
          QKeySequence(Qt::CTRL | Qt::Key_A));
    menu_edicion->addSeparator();
    poner(menu_edicion, entrada_menu::menu_opciones_e, "Opciones del &editor (Fuentes)...");

    QMenu* ver = barra_menus->addMenu(QStringLiteral("&Ver"));
    poner(ver, entrada_menu::menu_espacio_dt, "Espacio de trabajo");
    poner(ver, entrada_menu::menu_barra, "Barra de herramientas");
    poner(ver, entrada_menu::menu_info, "Barra de información");
    // The three view toggles start checked, as their panels start out shown.
    for (entrada_menu e :
         {entrada_menu::menu_espacio_dt, entrada_menu::menu_barra, entrada_menu::menu_info}) {
        accion(e)->setCheckable(true);
        accion(e)->setChecked(true);
    }
    poner(ver, entrada_menu::menu_grabador, "Grabador de Chips");

    QMenu* proyecto = barra_menus->addMenu(QStringLiteral("&Proyecto"));
    // F6 burns the chip and F5 compiles.
    poner(proyecto, entrada_menu::menu_grabar_c, "Grabar el chip", QKeySequence(Qt::Key_F6));
    poner(proyecto, entrada_menu::menu_compilar_, "Compilar", QKeySequence(Qt::Key_F5));
    poner(proyecto, entrada_menu::menu_opciones_p, "&Opciones del Entorno...");

    menu_ventana = barra_menus->addMenu(QStringLiteral("Ve&ntana"));
    // F2 moves to the next window.
    poner(menu_ventana, entrada_menu::pasar_window, "Ventana siguiente", QKeySequence(Qt::Key_F2));
    menu_ventana->addSeparator();
    poner(menu_ventana, entrada_menu::menu_mos_horiz, "Mosaico &horizontal");
    poner(menu_ventana, entrada_menu::menu_mos_verti, "Mosaico &vertical");
    poner(menu_ventana, entrada_menu::menu_cascada, "&Cascada");
    poner(menu_ventana, entrada_menu::menu_arreglo, "&Organizar iconos");
    menu_ventana->addSeparator();
    poner(menu_ventana, entrada_menu::menu_cerrar_all, "Cerrar todas");
    menu_ventana->addSeparator();
    poner(menu_ventana, entrada_menu::menu_ventanas, "Ventanas activas...");

    QMenu* ayuda = barra_menus->addMenu(QStringLiteral("Ay&uda"));
    poner(ayuda, entrada_menu::menu_contenido, "&Contenido...");
    ayuda->addSeparator();
    poner(ayuda, entrada_menu::menu_acercade, "&Acerca de...");

    // The three popups are menus of their own, never on the menu bar.
    menu_emergente = new QMenu(QStringLiteral("Opciones"), &ventana);
    // These popup entries are separate actions from the similar entries under Archivo.
    poner(menu_emergente, entrada_menu::menu_abrelo, "Abrir fichero");
    poner(menu_emergente, entrada_menu::menu_anadir, "Añadir fichero al proyecto");
    poner(menu_emergente, entrada_menu::menu_eliminare, "Remover fichero");
    menu_emergente->addSeparator();
    poner(menu_emergente, entrada_menu::menu_ocultar_esp, "Ocultar espacio de trabajo");
    menu_barradeherra = new QMenu(QStringLiteral("Barra de herramientas"), &ventana);
    poner(menu_barradeherra, entrada_menu::menu_ocultar_barradeherra, "Ocultar barra de herramientas");
    menu_barrainfo = new QMenu(QStringLiteral("Barra de informacion"), &ventana);
    poner(menu_barrainfo, entrada_menu::menu_ocultar_barrainfo, "Ocultar barra de información");
}

// Returns the action stored for e by the constructor.
QAction* menus_principal::accion(entrada e) const {
    return entradas_[size_t(e)];
}

// The Edit and Window menus belong to the menu bar, which created them with addMenu.
QMenu* menus_principal::edicion() const {
    return menu_edicion;
}

QMenu* menus_principal::ventana() const {
    return menu_ventana;
}

// The popup menus belong to the main window, set as their parent when they were created.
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
