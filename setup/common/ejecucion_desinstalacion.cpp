// Uninstall's run.
#include "ejecucion_desinstalacion.h"

#include "accesos.h"
#include "ficheros.h"
#include "rutas.h"

#include <QFileInfo>
#include <utility>

namespace instalacion {

namespace {
// Index 5 of the step list; at the end of a complete run it is shown again, or linea_incompleta
// when marcar_omitido was called in this run.
const QString linea_completa = QStringLiteral("Desinstalación Completa");
// Something it tried to delete is still there, its error answered "Aceptar".
const QString linea_incompleta = QStringLiteral("Desinstalación Incompleta");

const QStringList lineas_iniciales{
    QStringLiteral("Calculando tamaño de ficheros"), QStringLiteral("Eliminando ficheros Cygwin"),
    QStringLiteral("Eliminando Ficheros IDE"),       QStringLiteral("Eliminando Carpetas"),
    QStringLiteral("Eliminando Accesos Directos"),   linea_completa};
} // namespace

ejecucion_desinstalacion::ejecucion_desinstalacion(const QString& carpeta_origen,
                                                   const QString& carpeta_instalacion, QObject* padre)
    : ejecucion_base(tipo_programa::desinstalador, carpeta_origen, carpeta_instalacion, lineas_iniciales,
                     padre) {}

// Compares upper-cased. For the Cygwin list the suffix is tested without its dot, so a name ending
// "xdll" is kept as well as "cygwin1.dll". The other lists keep only ".DLL", ".OCX", ".INF" and
// the exact name "UNINSTALL.EXE", so "uninstall.exe.bak" is deleted.
bool ejecucion_desinstalacion::se_conserva(const QString& nombre, bool lista_cygwin) {
    const QString n = nombre.toUpper();
    if (lista_cygwin)
        return n.endsWith(QLatin1String("DLL")) || n.endsWith(QLatin1String("OCX"));
    return n.endsWith(QLatin1String(".DLL")) || n.endsWith(QLatin1String(".OCX")) ||
           n.endsWith(QLatin1String(".INF")) || n == QLatin1String("UNINSTALL.EXE");
}

// Walks the lists in the reverse order of the install: Cygwin files, IDE files, then the two
// folder lists. Shortcuts go only when every walk finished. A `fin` result returns without
// finalizar_ejecucion, as the program is ending.
void ejecucion_desinstalacion::ejecutar_pasos() {
    inicializar_pasos();
    estado_.papelera_llena = false;
    marcar(0);
    calcular_porcentajes();
    if (terminar_)
        return;
    bool completa = true;
    // -1 marks no line: system_var.inf is walked under the "Eliminando Carpetas" line of
    // system.inf.
    for (const auto& paso : {std::pair{1, lista_cygwin}, std::pair{2, lista_ide}, std::pair{3, lista_sistema},
                             std::pair{-1, lista_sistema_var}}) {
        if (paso.first >= 0)
            marcar(paso.first);
        resultado_recorrido r;
        if (paso.second == lista_sistema) {
            r = recorrer_carpetas(paso.second, false);
            // "Cancelar" while the absolute folders go only ends that step.
            if (r == resultado_recorrido::cancelado)
                r = resultado_recorrido::hecho;
        } else if (paso.second == lista_sistema_var) {
            r = recorrer_carpetas(paso.second, false);
        } else {
            r = recorrer_lista(paso.second);
        }
        if (r == resultado_recorrido::fin)
            return;
        if (r == resultado_recorrido::fallo || r == resultado_recorrido::cancelado) {
            completa = false;
            break;
        }
    }
    if (completa) {
        marcar(4);
        if (!eliminar_accesos_directos())
            return;
        marcar(5, omitido_ ? linea_incompleta : linea_completa);
        estado_.papelera_llena = true;
    } else {
        marcar(7, QStringLiteral("Instalación Interrumpida"));
    }
    finalizar_ejecucion();
}

// An entry absent from the destination still goes through eliminar_con_progreso with an empty
// path, so its share of the bar is paced and advanced. A kept file, or the running uninstaller
// compared by real path, returns true without moving the bar.
bool ejecucion_desinstalacion::tratar_registro(const registro_actual& r) {
    const QString presente = buscar_entrada(r.destino, r.nombre_fichero);
    if (presente.isEmpty())
        return eliminar_con_progreso(r, QString());
    if (se_conserva(r.nombre_fichero, lista_cygwin_) || ruta_real(presente) == ruta_real(programa_propio_))
        return true;
    return eliminar_con_progreso(r, presente);
}

bool ejecucion_desinstalacion::eliminar_con_progreso(const registro_actual& r, const QString& ruta) {
    mostrar_rutas(r.origen + r.nombre_fichero, r.destino + r.nombre_fichero);
    if (!ruta.isEmpty()) {
        // A failed delete the user goes on from advances the bar without pacing; a successful
        // delete or an absent entry is paced by pausa_y_avance.
        if (const int e = eliminar_fichero(ruta)) {
            if (!seguir_pese_a_error(e, r.nombre_fichero, ruta))
                return false;
            avanzar_indicador();
            return true;
        }
    }
    return pausa_y_avance();
}

bool ejecucion_desinstalacion::eliminar_entrada(const QString& carpeta, const QString& nombre) {
    const QString ruta = buscar_entrada(carpeta, nombre);
    // An entry that is missing, or whose real path leaves `carpeta` through a link, counts as done
    // and is left alone.
    if (ruta.isEmpty() || !dentro_de(ruta, {carpeta}))
        return true;
    if (const int e = eliminar_fichero(ruta))
        return seguir_pese_a_error(e, nombre, ruta);
    return true;
}

bool ejecucion_desinstalacion::seguir_pese_a_error(int error, const QString& nombre, const QString& ruta) {
    if (!seguir_tras_error(error, nombre))
        return false;
    // isSymLink also catches a dangling link, which exists() reports as absent.
    if (QFileInfo(ruta).exists() || QFileInfo(ruta).isSymLink())
        marcar_omitido();
    return true;
}

bool ejecucion_desinstalacion::eliminar_accesos_directos() {
    bool abierta = false;
    const QList<acceso_directo> accesos = leer_accesos(&abierta);
    for (const acceso_directo& a : accesos) {
        if (!bombear())
            return false;
        // "P" is an entry in a menu group; "D" is a desktop entry named by the `grupo` field. Any
        // other type is ignored.
        if (a.tipo == QLatin1String("P")) {
            if (!plataforma::es_nombre_simple(a.nombre) || !plataforma::es_nombre_simple(a.grupo))
                continue;
            const QString menu = carpeta_menu();
            const QString grupo = buscar_entrada(menu, a.grupo);
            if (grupo.isEmpty() || !dentro_de(grupo, {menu}, true))
                continue;
            if (!eliminar_entrada(plataforma::con_separador(grupo), nombre_acceso(a.nombre)))
                return false;
            // Its result is ignored; QDir::rmdir removes only an empty folder, so a group still
            // holding other entries stays.
            eliminar_carpeta(a.grupo, menu);
        } else if (a.tipo == QLatin1String("D")) {
            if (!plataforma::es_nombre_simple(a.grupo))
                continue;
            if (!eliminar_entrada(carpeta_escritorio(), nombre_acceso(a.grupo)))
                return false;
        }
    }
    return true;
}

} // namespace instalacion
