// The main window's insides as the window tests reach them: the one class the window lets in.
#pragma once

#include <utility>

#include "mdiform_ini.h"

namespace ventanas_ide {

class acceso_pruebas_mdiform {
    MDIform_ini& w_;

public:
    explicit acceso_pruebas_mdiform(MDIform_ini& w) : w_(w) {}

    // Members, as references into the window.
    decltype(MDIform_ini::arbol)& arbol = w_.arbol;
    decltype(MDIform_ini::area_documentos)& area_documentos = w_.area_documentos;
    decltype(MDIform_ini::arrastrando)& arrastrando = w_.arrastrando;
    decltype(MDIform_ini::barra)& barra = w_.barra;
    decltype(MDIform_ini::barra_herramientas)& barra_herramientas = w_.barra_herramientas;
    decltype(MDIform_ini::barra_info)& barra_info = w_.barra_info;
    decltype(MDIform_ini::construccion_en_curso)& construccion_en_curso = w_.construccion_en_curso;
    decltype(MDIform_ini::contador_ficheros_nuevos)& contador_ficheros_nuevos = w_.contador_ficheros_nuevos;
    decltype(MDIform_ini::cuenta_puntos)& cuenta_puntos = w_.cuenta_puntos;
    decltype(MDIform_ini::delimitador)& delimitador = w_.delimitador;
    decltype(MDIform_ini::dialogo_ficheros)& dialogo_ficheros = w_.dialogo_ficheros;
    decltype(MDIform_ini::dialogo_proyecto)& dialogo_proyecto = w_.dialogo_proyecto;
    decltype(MDIform_ini::direcciones)& direcciones = w_.direcciones;
    decltype(MDIform_ini::esperas)& esperas = w_.esperas;
    decltype(MDIform_ini::fichero_proyecto)& fichero_proyecto = w_.fichero_proyecto;
    decltype(MDIform_ini::ficheros)& ficheros = w_.ficheros;
    decltype(MDIform_ini::fuente_editor)& fuente_editor = w_.fuente_editor;
    decltype(MDIform_ini::indice_encontrado)& indice_encontrado = w_.indice_encontrado;
    decltype(MDIform_ini::menu_abrir_proy)& menu_abrir_proy = w_.menu_abrir_proy;
    decltype(MDIform_ini::menu_barra)& menu_barra = w_.menu_barra;
    decltype(MDIform_ini::menu_cerrar_all)& menu_cerrar_all = w_.menu_cerrar_all;
    decltype(MDIform_ini::menu_cerrar_proy)& menu_cerrar_proy = w_.menu_cerrar_proy;
    decltype(MDIform_ini::menu_compilar_)& menu_compilar_ = w_.menu_compilar_;
    decltype(MDIform_ini::menu_cortar)& menu_cortar = w_.menu_cortar;
    decltype(MDIform_ini::menu_eliminare)& menu_eliminare = w_.menu_eliminare;
    decltype(MDIform_ini::menu_espacio_dt)& menu_espacio_dt = w_.menu_espacio_dt;
    decltype(MDIform_ini::menu_guard_proy)& menu_guard_proy = w_.menu_guard_proy;
    decltype(MDIform_ini::menu_guard_proy_c)& menu_guard_proy_c = w_.menu_guard_proy_c;
    decltype(MDIform_ini::menu_guardar_arc)& menu_guardar_arc = w_.menu_guardar_arc;
    decltype(MDIform_ini::menu_info)& menu_info = w_.menu_info;
    decltype(MDIform_ini::menu_imprimir)& menu_imprimir = w_.menu_imprimir;
    decltype(MDIform_ini::menu_imprimir_t_s)& menu_imprimir_t_s = w_.menu_imprimir_t_s;
    decltype(MDIform_ini::menu_conf_imp)& menu_conf_imp = w_.menu_conf_imp;
    decltype(MDIform_ini::menu_nuev_proy)& menu_nuev_proy = w_.menu_nuev_proy;
    decltype(MDIform_ini::menu_ocultar_barradeherra)& menu_ocultar_barradeherra =
        w_.menu_ocultar_barradeherra;
    decltype(MDIform_ini::menu_ocultar_esp)& menu_ocultar_esp = w_.menu_ocultar_esp;
    decltype(MDIform_ini::menu_opciones_e)& menu_opciones_e = w_.menu_opciones_e;
    decltype(MDIform_ini::menu_reemplazar)& menu_reemplazar = w_.menu_reemplazar;
    decltype(MDIform_ini::menu_salir)& menu_salir = w_.menu_salir;
    decltype(MDIform_ini::menu_ventana)& menu_ventana = w_.menu_ventana;
    decltype(MDIform_ini::menu_ventanas)& menu_ventanas = w_.menu_ventanas;
    decltype(MDIform_ini::mesaje)& mesaje = w_.mesaje;
    decltype(MDIform_ini::modo_reemplazo_)& modo_reemplazo = w_.modo_reemplazo_;
    decltype(MDIform_ini::n_linea)& n_linea = w_.n_linea;
    decltype(MDIform_ini::pasar_window)& pasar_window = w_.pasar_window;
    decltype(MDIform_ini::posicion_ventana)& posicion_ventana = w_.posicion_ventana;
    decltype(MDIform_ini::proyecto)& proyecto = w_.proyecto;
    decltype(MDIform_ini::proyectos)& proyectos = w_.proyectos;
    decltype(MDIform_ini::ruta_fichero)& ruta_fichero = w_.ruta_fichero;
    decltype(MDIform_ini::ruta_proyecto)& ruta_proyecto = w_.ruta_proyecto;
    decltype(MDIform_ini::tamano_fuente_editor)& tamano_fuente_editor = w_.tamano_fuente_editor;
    decltype(MDIform_ini::texto_base)& texto_base = w_.texto_base;
    decltype(MDIform_ini::texto_buscado_)& texto_buscado = w_.texto_buscado_;
    decltype(MDIform_ini::time_wait_5)& time_wait_5 = w_.time_wait_5;
    decltype(MDIform_ini::ventana_busqueda_)& ventana_busqueda = w_.ventana_busqueda_;
    decltype(MDIform_ini::ver_vivo)& ver_vivo = w_.ver_vivo;
    decltype(MDIform_ini::work_space)& work_space = w_.work_space;

    // Calls, passed on as they are.
    template <class... A> decltype(auto) activar_opciones(A&&... a) {
        return w_.activar_opciones(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) anadir_fichero_proyecto(A&&... a) {
        return w_.anadir_fichero_proyecto(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) anadir_fichero_reciente(A&&... a) {
        return w_.anadir_fichero_reciente(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) anadir_proyecto_reciente(A&&... a) {
        return w_.anadir_proyecto_reciente(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) arbol_DblClick(A&&... a) {
        return w_.arbol_DblClick(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) cargar_en_editor_aviso(A&&... a) {
        return w_.cargar_en_editor_aviso(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) cargar_ficheros_recientes(A&&... a) {
        return w_.cargar_ficheros_recientes(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) cargar_proyectos_recientes(A&&... a) {
        return w_.cargar_proyectos_recientes(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) delimitador_MouseDown(A&&... a) {
        return w_.delimitador_MouseDown(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) delimitador_MouseMove(A&&... a) {
        return w_.delimitador_MouseMove(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) delimitador_MouseUp(A&&... a) {
        return w_.delimitador_MouseUp(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) des_activar_opciones(A&&... a) {
        return w_.des_activar_opciones(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) documento_de(A&&... a) {
        return w_.documento_de(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) enfocar_ventana(A&&... a) {
        return w_.enfocar_ventana(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) esperar_time_wait_5(A&&... a) {
        return w_.esperar_time_wait_5(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) existe_en_arbol(A&&... a) {
        return w_.existe_en_arbol(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) fichero_reciente(A&&... a) {
        return w_.fichero_reciente(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) fijar_construccion_en_curso(A&&... a) {
        return w_.fijar_construccion_en_curso(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) limpiar_proyecto(A&&... a) {
        return w_.limpiar_proyecto(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) menus_proyecto(A&&... a) {
        return w_.menus_proyecto(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) menus_texto(A&&... a) {
        return w_.menus_texto(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) mostrar_miembros(A&&... a) {
        return w_.mostrar_miembros(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) numero_ventanas_cargadas(A&&... a) {
        return w_.numero_ventanas_cargadas(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) ver_vivo_Timer(A&&... a) {
        return w_.ver_vivo_Timer(std::forward<A>(a)...);
    }
};

// Found through the window's namespace: acceso(*w).
inline acceso_pruebas_mdiform acceso(MDIform_ini& w) {
    return acceso_pruebas_mdiform(w);
}

} // namespace ventanas_ide
