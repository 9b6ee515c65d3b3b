// The IDE's recent lists: how each is kept, and the choice of a recent project.
#include "recientes_ide.h"

#include "mensajes.h"
#include "rutas.h"

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;

namespace {

// Both recent lists share every setting but the file they are kept in, so a change here affects
// the projects list and the files list alike.
rutinas::forma_lista_reciente forma_ide(const QString& nombre_fichero) {
    rutinas::forma_lista_reciente forma;
    forma.nombre_fichero = nombre_fichero;
    forma.todos_los_campos = true;
    forma.anadir_al_final = true;
    forma.blanco_tras_marca = true;
    return forma;
}

} // namespace

rutinas::forma_lista_reciente forma_proyectos_recientes() {
    return forma_ide(QStringLiteral("MENU_IDE_P.TXT"));
}

rutinas::forma_lista_reciente forma_ficheros_recientes() {
    return forma_ide(QStringLiteral("MENU_IDE_F.TXT"));
}

// An empty path is reported as missing without asking the disk about it.
bool confirmar_proyecto_reciente(const QString& ruta, const QString& fichero_proyecto) {
    if (ruta.isEmpty() || !plataforma::existe_fichero(ruta)) {
        plataforma::mensaje(
            estilo_mensaje::critico, botones_mensaje::ok,
            QStringLiteral("El Proyecto que intenta abrir no existe o la ruta especificada ya no "
                           "es válida"),
            QStringLiteral("Atención"));
        return false;
    }
    // A project other than the open one is opened without asking. Only a path equal to the open
    // project's file goes on to the Yes/No question.
    if (ruta != fichero_proyecto)
        return true;
    // Only an explicit Yes confirms; any other answer returns false.
    return plataforma::mensaje(
               estilo_mensaje::informacion, botones_mensaje::si_no,
               QStringLiteral("Está intentando reabrir el proyecto que esta acualmente activo, "
                              "desea continuar S/N?"),
               QStringLiteral("Atención")) == plataforma::respuesta_mensaje::si;
}
