// Brelvan's install run.
#include "ejecucion_instalacion.h"

#include "accesos.h"
#include "errores.h"
#include "ficheros.h"
#include "mensajes.h"
#include "registro.h"
#include "rutas.h"
#include "rutinas_internas.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace instalacion {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;
using plataforma::respuesta_mensaje;

namespace {
// Index 7 of the step list, shown at the end unless marcar_omitido was called in this run.
const QString linea_completa = QStringLiteral("Instalación Completa");
const QString linea_interrumpida = QStringLiteral("Instalación Interrumpida");
// Something was skipped (a file not copied, an entry not made) and the run went on.
const QString linea_incompleta = QStringLiteral("Instalación Incompleta");

const QStringList lineas_iniciales{QStringLiteral("Calculando espacio"),
                                   QStringLiteral("Creando Carpetas"),
                                   QStringLiteral("Copiando IDE"),
                                   QStringLiteral("Copiando Cygwin"),
                                   QStringLiteral("Registrando componentes"),
                                   QStringLiteral("Creando Accesos Directos"),
                                   QStringLiteral("Actualizando Registro de Inicio"),
                                   linea_completa};
} // namespace

ejecucion_instalacion::ejecucion_instalacion(const QString& carpeta_origen,
                                             const QString& carpeta_instalacion, QObject* padre)
    : ejecucion_base(tipo_programa::instalador, carpeta_origen, carpeta_instalacion, lineas_iniciales,
                     padre) {}

void ejecucion_instalacion::interrumpir() {
    marcar(7, linea_interrumpida);
    finalizar_ejecucion();
}

// The steps run strictly in order. The folders of system.inf are made before any copy, and the
// copies before the shortcuts, which skip a program not found on disk. Any `fin` returns without
// finalizar_ejecucion, since the program is ending.
void ejecucion_instalacion::ejecutar_pasos() {
    inicializar_pasos();
    marcar(0);
    calcular_porcentajes();
    if (terminar_)
        return;
    marcar(1);
    resultado_recorrido r = recorrer_carpetas(lista_sistema, true);
    if (r == resultado_recorrido::fin)
        return;
    // Both fallo and cancelado of the first folder list interrupt before any file is copied.
    if (r != resultado_recorrido::hecho) {
        fijar_linea(7, linea_interrumpida, false);
        finalizar_ejecucion();
        return;
    }
    for (const auto& paso :
         {std::pair{-1, lista_sistema_var}, std::pair{2, lista_ide}, std::pair{3, lista_cygwin}}) {
        if (paso.first >= 0)
            marcar(paso.first);
        r = paso.second == lista_sistema_var ? recorrer_carpetas(paso.second, true)
                                             : recorrer_lista(paso.second);
        if (r == resultado_recorrido::fin)
            return;
        if (r != resultado_recorrido::hecho)
            return interrumpir();
    }
    marcar(4);
    registrar_componentes();
    marcar(5);
    // crear_accesos_directos returns only hecho, fallo or fin, so this step is never cancelled.
    r = crear_accesos_directos();
    if (r == resultado_recorrido::fin)
        return;
    if (r == resultado_recorrido::fallo)
        return interrumpir();
    marcar(6);
    if (!registrar_montajes_cygwin()) {
        mensaje_error(QStringLiteral("No se ha podido actualizar el registro de inicio en el archivo: ") +
                      plataforma::fichero_registro() + QStringLiteral(". La instalación se ha interrumpido"));
        return interrumpir();
    }
    marcar(7, omitido_ ? linea_incompleta : linea_completa);
    finalizar_ejecucion();
}

// The source is looked up on the medium, its listed spelling matched on disk. A missing source or
// an existing destination asks first. An empty answer (Cancelar, or the program ending) returns
// false and stops the list. Skipped records advance the bar without pacing.
bool ejecucion_instalacion::tratar_registro(const registro_actual& r) {
    const QString fuente = plataforma::buscar_fichero(r.origen, r.nombre_fichero);
    if (fuente.isEmpty()) {
        if (!preguntar_por_registro(botones_mensaje::ok_cancelar,
                                    QStringLiteral("Falta el archivo: ") + r.nombre_fichero +
                                        QStringLiteral(" y no se copiará. Presione ACEPTAR para continuar o "
                                                       "CANCELAR para abortar la instalación")))
            return false;
        marcar_omitido();
        avanzar_indicador();
        return true;
    }
    // buscar_entrada gives the destination entry as spelled on disk, so "Sí" replaces that entry
    // rather than writing one spelled as the list has it.
    QString destino = buscar_entrada(r.destino, r.nombre_fichero);
    if (!destino.isEmpty()) {
        const std::optional<respuesta_mensaje> resp = preguntar_por_registro(
            botones_mensaje::si_no_cancelar,
            QStringLiteral("El archivo: ") + r.nombre_fichero +
                QStringLiteral(" ya existe. Presione SI para reemplazarlo Presione NO para conservarlo, "
                               "Presione CANCELAR para salir de la instalación"));
        if (!resp)
            return false;
        // Only "No" keeps the file; any other answer falls through to the copy.
        if (*resp == respuesta_mensaje::no) {
            avanzar_indicador();
            return true;
        }
    } else {
        destino = r.destino + r.nombre_fichero;
    }
    copiar_fichero_con_progreso(r, fuente, destino);
    // The copy reports nothing back: an error answered to end the program sets terminar_, which
    // stops the list here.
    return !terminar_;
}

void ejecucion_instalacion::copiar_fichero_con_progreso(const registro_actual& r, const QString& origen,
                                                        const QString& destino) {
    mostrar_rutas(r.origen + r.nombre_fichero, r.destino + r.nombre_fichero);
    // The folder is made before the copy, and a failure of either goes through the same question.
    // Going on marks the run Incompleta and advances the bar without pacing.
    int e = crear_carpeta_destino(r.destino);
    if (e == 0)
        e = copiar_fichero(origen, destino);
    if (e != 0) {
        if (seguir_tras_error(e, r.nombre_fichero)) {
            marcar_omitido();
            avanzar_indicador();
        }
        return;
    }
    pausa_y_avance();
}

// Example: root /home/u/Brelvan/ and folder /home/u/Brelvan/bin/x/ give the levels bin and x, made
// one by one below the root's real path. separar_niveles keeps at most 20 levels; empty roots are
// skipped, and a folder under no root returns plataforma::error_ruta.
int ejecucion_instalacion::crear_carpeta_destino(const QString& carpeta) const {
    if (QFileInfo(carpeta).isDir())
        return 0;
    // The record was checked to lie inside a root: the levels missing below that root are made, and only
    // those.
    const QString real = ruta_real(carpeta);
    for (const QString& raiz : raices_)
        if (!raiz.isEmpty() && dentro_de(carpeta, {raiz}, true))
            return crear_niveles(niveles_de(real, ruta_real(raiz)));
    return plataforma::error_ruta;
}

void ejecucion_instalacion::registrar_componentes() {
    // Nothing is registered on this platform; the list is still read, so that an unreadable list is reported.
    rutinas::fichero_texto f;
    if (!rutinas::abrir_fichero(base(), lista_componentes, f, rutinas::modo_lectura))
        return;
    f.cerrar();
}

// The entry's path is checked against carpeta_destino after nombre_acceso. One that would leave
// it, for example through a link already there, is skipped and the run ends Incompleta. A write
// error stops the run with its number in the message.
ejecucion_base::resultado_recorrido ejecucion_instalacion::crear_acceso(const QString& carpeta_destino,
                                                                        const QString& nombre,
                                                                        const QString& carpeta,
                                                                        const QString& ejecutable) {
    const QString ruta = carpeta_destino + nombre_acceso(nombre);
    if (!dentro_de(ruta, {carpeta_destino})) {
        marcar_omitido();
        return resultado_recorrido::hecho;
    }
    if (const int e = escribir_acceso(ruta, carpeta, ejecutable)) {
        mensaje_error(QStringLiteral("Ocurrió el siguiente error:  ") + QString::number(e) +
                      QStringLiteral(" y el acceso directo : ") + nombre_acceso(nombre) +
                      QStringLiteral(" no se ha podido crear. La instalación se ha interrumpido"));
        return resultado_recorrido::fallo;
    }
    return resultado_recorrido::hecho;
}

// Each record is checked and its program located on disk before any entry is written. The desktop
// question is asked once, on the first "D" record that passed those checks, and its answer holds
// for every later one; respuesta starts as No.
ejecucion_base::resultado_recorrido ejecucion_instalacion::crear_accesos_directos() {
    bool abierta = false;
    const QList<acceso_directo> accesos = leer_accesos(&abierta);
    bool preguntado = false;
    respuesta_mensaje respuesta = respuesta_mensaje::no;
    const QString instalacion = carpeta_instalacion_nativa();
    for (const acceso_directo& a : accesos) {
        if (!bombear())
            return resultado_recorrido::fin;
        const bool programas = a.tipo == QLatin1String("P");
        if (!programas && a.tipo != QLatin1String("D"))
            continue;
        // A record whose name, group, folder or program would leave its folder is skipped like an unknown
        // one.
        const QString nombre = programas ? a.nombre : a.grupo;
        const QString sub = a.subcarpeta.trimmed();
        // Only a menu entry uses `subcarpeta`: its program lies in that subfolder of the install
        // folder.
        const QString carpeta = programas && !sub.isEmpty()
                                    ? plataforma::con_separador(instalacion + separadores_nativos(sub))
                                    : instalacion;
        if (!plataforma::es_nombre_simple(nombre) || (programas && !plataforma::es_nombre_simple(a.grupo)) ||
            (programas && !es_relativa_segura(sub)) || a.ejecutable.isEmpty() ||
            !es_relativa_segura(a.ejecutable) ||
            !dentro_de(carpeta + separadores_nativos(a.ejecutable), {instalacion}))
            continue;
        // No entry for a program that is not in the install folder (its copy skipped, or never listed): it
        // would start nothing. One that is there is started as it lies on the disk, whatever the list's
        // spelling of it.
        const QString carpeta_real = plataforma::con_separador(plataforma::resolver_ruta(carpeta));
        const QString programa = plataforma::resolver_ruta(carpeta_real + separadores_nativos(a.ejecutable));
        if (!programa.startsWith(carpeta_real) || !QFileInfo(programa).isFile()) {
            marcar_omitido();
            continue;
        }
        // The program relative to its folder as spelled on disk: carpeta_real /opt/b/bin/ and
        // programa /opt/b/bin/ide give ide.
        const QString ejecutable = programa.mid(carpeta_real.size());
        resultado_recorrido r = resultado_recorrido::hecho;
        if (programas) {
            const QString menu = carpeta_menu();
            QDir().mkpath(menu);
            // A group folder that cannot be made ends the program after the levels message, rather
            // than interrupting the run.
            if (const int e = crear_carpeta(a.grupo, menu)) {
                mensaje_niveles(e, a.grupo);
                fin_del_programa();
                return resultado_recorrido::fin;
            }
            // The group as found on disk must still lie in the menu folder; one leading out
            // through a link is skipped and the run ends Incompleta.
            const QString grupo = plataforma::con_separador(buscar_entrada(menu, a.grupo));
            if (!dentro_de(grupo, {menu}, true)) {
                marcar_omitido();
                continue;
            }
            r = crear_acceso(grupo, a.nombre, carpeta_real, ejecutable);
        } else {
            if (!preguntado) {
                respuesta =
                    plataforma::mensaje(estilo_mensaje::informacion, botones_mensaje::si_no,
                                        QStringLiteral("Desea crear accesos directos en su escritorio?"),
                                        QStringLiteral("Acceso Directo?"));
                preguntado = true;
                // terminar_ can be set while the question is open, so it is checked before any
                // entry is written.
                if (terminar_)
                    return resultado_recorrido::fin;
            }
            // Any answer but Sí skips this and every later desktop record.
            if (respuesta != respuesta_mensaje::si)
                continue;
            const QString escritorio = carpeta_escritorio();
            QDir().mkpath(escritorio);
            r = crear_acceso(escritorio, a.grupo, carpeta_real, ejecutable);
        }
        if (r != resultado_recorrido::hecho)
            return r;
    }
    return resultado_recorrido::hecho;
}

} // namespace instalacion
