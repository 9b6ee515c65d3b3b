// Every message box of the kit goes through here: QMessageBox in the programs, a recorder in tests
// (tests/comun).
#pragma once

#include <QString>

namespace plataforma {

enum class estilo_mensaje { ninguno, critico, exclamacion, informacion, pregunta };
enum class botones_mensaje { ok, ok_cancelar, si_no, si_no_cancelar, reintentar_cancelar };
enum class respuesta_mensaje { ok, cancelar, si, no, reintentar };

class mensajero_base {
public:
    virtual ~mensajero_base() = default;
    virtual respuesta_mensaje mostrar(estilo_mensaje estilo, botones_mensaje botones, const QString& titulo,
                                      const QString& texto) = 0;
};

// Shows a message through the installed mensajero_base. An empty title shows the running program's title.
respuesta_mensaje mensaje(estilo_mensaje estilo, botones_mensaje botones, const QString& texto,
                          const QString& titulo = QString());

// The answer of a box's first button: what a message answers when no box is installed.
respuesta_mensaje primer_boton(botones_mensaje botones);

// Installs the message boxes in use (not owned). Without one, messages go to standard error and answer
// the first button.
void instalar_mensajero(mensajero_base* mensajero);
mensajero_base* mensajero_instalado();

// The running program's title, used when a message has no title of its own.
void fijar_titulo_programa(const QString& titulo);
QString titulo_programa();

} // namespace plataforma
