// The page sequence of the setup programs.
#include "asistente_ventanas.h"

#include "asistente.h"
#include "colocacion.h"
#include "ejecucion_desinstalacion.h"
#include "ejecucion_instalacion.h"
#include "instalador.h"
#include "mensajes_ventanas.h"
#include "mostrar_carpetas.h"
#include "paginas.h"

namespace ventanas_instalacion {

using instalacion::tipo_programa;

// The default selector opens the folder chooser for this kind of program, over the current page.
// It returns an empty text when no folder was chosen, and mostrar_directorio takes that to mean
// the folder is kept.
asistente::asistente(tipo_programa programa, const QString& carpeta_origen, QObject* padre)
    : QObject(padre), programa_(programa), carpeta_origen_(carpeta_origen),
      selector_([programa](QWidget* pagina) {
          const mostrar_carpetas::eleccion_carpeta r = mostrar_carpetas::elegir(programa, pagina);
          return r.elegida ? r.carpeta : QString();
      }) {}

// actual_ is a QPointer, so it is null once its page has closed and deleted itself. Only a page
// that is still open is deleted here.
asistente::~asistente() {
    delete actual_;
}

void asistente::empezar() {
    if (programa_ == tipo_programa::instalador)
        mostrar_principal();
    else
        mostrar_directorio();
}

// The flag makes terminar_programa fire at most once. The end can come from the exit question,
// from invalid data on the space page, or from the run window.
void asistente::fin() {
    if (terminado_)
        return;
    terminado_ = true;
    emit terminar_programa();
}

// The new page is shown before the old one is closed. Every page has WA_DeleteOnClose, so closing
// the old page also deletes it.
void asistente::mostrar(QWidget* nueva) {
    QWidget* anterior = actual_;
    actual_ = nueva;
    nueva->setAttribute(Qt::WA_DeleteOnClose);
    // Each page opens where the one before it was, the first in the middle of the screen.
    plataforma::colocar_en_lugar_de(*nueva, anterior);
    plataforma::fijar_ventana_principal(nueva);
    nueva->show();
    if (anterior) {
        anterior->close();
    }
}

void asistente::salir() {
    if (instalacion::preguntar_salir(programa_))
        fin();
}

void asistente::mostrar_principal() {
    auto* p = new principal;
    connect(p, &principal::continuar, this, &asistente::mostrar_directorio);
    connect(p, &principal::salir, this, &asistente::salir);
    mostrar(p);
}

void asistente::mostrar_directorio() {
    // Each visit builds a new page. carpeta_instalacion_ is read from the page when it opens and
    // again after each folder the selector returns.
    auto* p = new directorio(programa_);
    carpeta_instalacion_ = p->carpeta_instalacion();
    connect(p, &directorio::cambiar_carpeta, this, [this, p] {
        const QString elegida = selector_(p);
        if (!elegida.isEmpty()) {
            p->fijar_carpeta(elegida);
            carpeta_instalacion_ = p->carpeta_instalacion();
        }
    });
    // From the folder page, the installer goes on to the disk-space page and the uninstaller
    // straight to the menu. The menu's "volver" below mirrors this order.
    connect(p, &directorio::continuar, this,
            programa_ == tipo_programa::instalador ? &asistente::mostrar_espacio : &asistente::mostrar_menu);
    connect(p, &directorio::salir, this, &asistente::salir);
    mostrar(p);
}

void asistente::mostrar_espacio() {
    auto* p = new espaciodisco(carpeta_origen_);
    // When the space page finds invalid data, it is deleted without being shown and the program
    // ends. The page that was open stays in actual_.
    if (p->datos_invalidos()) {
        delete p;
        fin();
        return;
    }
    connect(p, &espaciodisco::volver, this, &asistente::mostrar_directorio);
    connect(p, &espaciodisco::continuar, this, &asistente::mostrar_menu);
    connect(p, &espaciodisco::salir, this, &asistente::salir);
    mostrar(p);
}

void asistente::mostrar_menu() {
    auto* p = new menu(programa_);
    connect(p, &menu::comenzar, this, &asistente::mostrar_instalador);
    connect(p, &menu::volver, this,
            programa_ == tipo_programa::instalador ? &asistente::mostrar_espacio
                                                   : &asistente::mostrar_directorio);
    connect(p, &menu::salir, this, &asistente::salir);
    mostrar(p);
}

void asistente::mostrar_instalador() {
    // The engine is chosen by the kind of program and moved into the run window, which owns it
    // from then on.
    std::unique_ptr<instalacion::ejecucion_base> e;
    if (programa_ == tipo_programa::instalador)
        e = std::make_unique<instalacion::ejecucion_instalacion>(carpeta_origen_, carpeta_instalacion_);
    else
        e = std::make_unique<instalacion::ejecucion_desinstalacion>(carpeta_origen_, carpeta_instalacion_);
    auto* v = new instalador(std::move(e));
    connect(v, &instalador::terminar_programa, this, &asistente::fin);
    mostrar(v);
    // Opening the window checks the install folder and makes it, before "Instalar" is pressed.
    v->ejecucion().validar_ruta_instalacion();
}

} // namespace ventanas_instalacion
