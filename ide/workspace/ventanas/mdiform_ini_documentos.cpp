// The main window's document routines: finding, opening, saving, pasting, searching and printing documents.
#include <QPlainTextEdit>

#include "mdiform_ini.h"
#include "procesador.h"

qint16 MDIform_ini::busca_vent_act(const QString& que_ventana) {
    // Captions are compared exactly; a path's short form is the path itself here.
    indice_encontrado = -1;
    const QList<QWidget*> lista = ventanas_cargadas();
    if (lista.size() <= 1)
        return indice_encontrado;
    for (int i = 0; i < lista.size(); ++i) {
        if (lista[i]->windowTitle() == que_ventana) {
            indice_encontrado = static_cast<qint16>(i);
            break;
        }
    }
    return indice_encontrado;
}

void MDIform_ini::abre_este_fichero(const QString& fichero, qint16 que_linea) {
    Q_UNUSED(fichero);
    Q_UNUSED(que_linea);
}

void MDIform_ini::abrir_fichero_dialogo(bool anadir) {
    Q_UNUSED(anadir);
}

void MDIform_ini::menu_nuevo_arc_Click() {}

void MDIform_ini::menu_abrir_arc_Click() {
    abrir_fichero_dialogo(false);
}

void MDIform_ini::menu_abrelo_Click() {
    abrir_fichero_dialogo(false);
}

void MDIform_ini::ficheros_Click(int indice) {
    Q_UNUSED(indice);
}

void MDIform_ini::menu_guardar_arc_Click() {}

void MDIform_ini::menu_guardar_arc_nuevo(bool& si_guardo) {
    si_guardo = false;
}

void MDIform_ini::menu_guardar_arc_como(bool& si_guardo) {
    si_guardo = false;
}

void MDIform_ini::menu_guardar_arc_c_Click() {
    bool si_guardo = false;
    menu_guardar_arc_nuevo(si_guardo);
}

void MDIform_ini::menu_pegar_Click() {
    if (documento_activo())
        accion_pegar();
}

void MDIform_ini::accion_pegar() {
    if (procesador* d = documento_activo())
        d->RTB->paste();
}

void MDIform_ini::mostrar_buscar_txt(const QString& seleccion) {
    Q_UNUSED(seleccion);
}

void MDIform_ini::buscar_siguiente(const QString& texto) {
    Q_UNUSED(texto);
}

void MDIform_ini::menu_imprimir_Click() {}

void MDIform_ini::menu_imprimir_t_s_Click() {}
