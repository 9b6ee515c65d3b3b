// Every message box of the kit goes through here: QMessageBox in the programs, a recorder in tests
// (tests/comun).
#pragma once

#include <QString>

namespace plataforma {

enum class Estilo { ninguno, critico, exclamacion, informacion, pregunta };
enum class Botones { ok, ok_cancelar, si_no, si_no_cancelar, reintentar_cancelar };
enum class Respuesta { ok, cancelar, si, no, reintentar };

class Mensajero {
public:
    virtual ~Mensajero() = default;
    virtual Respuesta mostrar(Estilo estilo, Botones botones, const QString& titulo,
                              const QString& texto) = 0;
};

// Shows a message through the installed Mensajero. An empty title shows the running program's title.
Respuesta mensaje(Estilo estilo, Botones botones, const QString& texto, const QString& titulo = QString());

// The answer of a box's first button: what a message answers when no box is installed.
Respuesta primer_boton(Botones botones);

// Installs the message boxes in use (not owned). Without one, messages go to standard error and answer
// the first button.
void instalar_mensajero(Mensajero* mensajero);
Mensajero* mensajero_instalado();

// The running program's title, used when a message has no title of its own.
void fijar_titulo_programa(const QString& titulo);
QString titulo_programa();

} // namespace plataforma
