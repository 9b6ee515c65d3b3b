// Every message box of the kit goes through here: QMessageBox in the programs, a recorder in tests.
#pragma once

#include <QList>
#include <QString>
#include <optional>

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

// Installs the message boxes in use (not owned). Without one, messages go to standard error and answer
// the first button.
void instalar_mensajero(Mensajero* mensajero);
Mensajero* mensajero_instalado();

// The running program's title, used when a message has no title of its own.
void fijar_titulo_programa(const QString& titulo);
QString titulo_programa();

// For tests: records every message and answers from a script (then the first button of each box).
class MensajeroGrabador : public Mensajero {
public:
    struct Mostrado {
        Estilo estilo;
        Botones botones;
        QString titulo;
        QString texto;
    };
    MensajeroGrabador();           // installs itself
    ~MensajeroGrabador() override; // restores the previous one
    Respuesta mostrar(Estilo estilo, Botones botones, const QString& titulo, const QString& texto) override;

    QList<Mostrado> mostrados;
    QList<Respuesta> respuestas;             // answered in order, front first
    std::optional<Respuesta> respuesta_fija; // once the script is used up (else the first button)
    QStringList textos() const;
    void limpiar() { mostrados.clear(); }

private:
    Mensajero* anterior_;
};

} // namespace plataforma
