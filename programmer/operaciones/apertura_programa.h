// The open command and the recent entries of the programmer: choosing an image file, loading it by its type
// into the output image, and keeping the recent list and the status bar's path in step.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "dialogo_abrir.h"
#include "lista_reciente.h"
#include "sesion_dispositivo.h"

namespace programador {

class apertura_programa : public QObject {
    Q_OBJECT
public:
    apertura_programa(sesion_dispositivo& sesion, rutinas::lista_reciente& recientes,
                      QObject* parent = nullptr);

    QString ruta_fichero; // the path of the image file chosen last
    dialogo_abrir dialogo;

    // Shows the file dialog starting at the dialog's file name; the path chosen, or empty on a cancel.
    using elegir_fichero = std::function<QString(const QString& nombre_actual)>;

    // "&Abrir" and toolbar button 1.
    void abrir_programa(const elegir_fichero& elegir);
    // The file chosen, or handed over by the IDE: a path that is not blank goes into the recent list, the
    // serial settings are written and the file is loaded by its type; a blank one forgets the load.
    void guarda_afuera(const QString& archivo_run);
    // Recent entry k (1 to 10): reloads its file, without a question.
    void abrir_reciente(int k);
    // Loads ruta_fichero by its type and shows the loader's message.
    void cargar_por_extension();

signals:
    // The text of the status bar's path panel (empty: the panel is emptied).
    void ruta_mostrada(const QString& texto);
    // The recent list changed: the menu entries are refreshed.
    void recientes_cambiados();

private:
    void agregar_reciente();

    sesion_dispositivo& sesion_;
    rutinas::lista_reciente& recientes_;
};

} // namespace programador
