// Every window of Brelvan and Uninstall on the offscreen platform, in the usual font and in a large one: no
// label or button may cut its text, leave its parent or lie under a sibling; every window is wide enough for
// its title, and the folder chooser lies over the page it opens from.
#include "ejecucion_desinstalacion.h"
#include "ejecucion_instalacion.h"
#include "esperas.h"
#include "instalador.h"
#include "mostrar_carpetas.h"
#include "paginas.h"
#include "raiz_prueba.h"
#include "recorrido_ventanas.h"

#include <QApplication>
#include <memory>

using namespace ventanas_instalacion;
using instalacion::Programa;

namespace {

// A medium with empty lists: the disk page has its figures and a run completes.
struct Entorno {
    Entorno() {
        for (const char* l : {"config.inf", "config_IDE.inf", "config_Cyg.inf"})
            raiz.escribir_lista(l, {"cabecera"});
        raiz.escribir_lista("system.inf", {"C:\\cygwin"});
        raiz.escribir_lista("system_var.inf", {});
    }
    RaizPrueba raiz;
    std::unique_ptr<QWidget> pagina; // the page a chooser opens from
};
using Fila = recorrido::Fila<Entorno>;

// The run window after a complete run, its longest texts shown.
QWidget* tras_ejecucion(Entorno& e, Programa p) {
    const QString carpeta = QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\");
    std::unique_ptr<instalacion::Ejecucion> ejecucion;
    if (p == Programa::instalador)
        ejecucion = std::make_unique<instalacion::EjecucionInstalacion>(e.raiz.medio(), carpeta);
    else
        ejecucion = std::make_unique<instalacion::EjecucionDesinstalacion>(e.raiz.medio(), carpeta);
    auto* v = new instalador(std::move(ejecucion));
    v->ejecucion().validar_ruta_instalacion();
    v->ejecucion().ejecutar();
    return v;
}

// The folder chooser as "&Cambiar Carpeta..." opens it, over the install-folder page.
QWidget* selector(Entorno& e, Programa p) {
    e.pagina = std::make_unique<directorio>(p);
    e.pagina->show();
    return new mostrar_carpetas(p, e.pagina.get());
}

const Fila ventanas[] = {
    {"principal", [](Entorno&) -> QWidget* { return new principal; }},
    {"directorio, instalador", [](Entorno&) -> QWidget* { return new directorio(Programa::instalador); }},
    {"directorio, desinstalador",
     [](Entorno&) -> QWidget* { return new directorio(Programa::desinstalador); }},
    {"espaciodisco", [](Entorno& e) -> QWidget* { return new espaciodisco(e.raiz.medio()); }},
    {"menu, instalador", [](Entorno&) -> QWidget* { return new menu(Programa::instalador); }},
    {"menu, desinstalador", [](Entorno&) -> QWidget* { return new menu(Programa::desinstalador); }},
    {"instalador", [](Entorno& e) { return tras_ejecucion(e, Programa::instalador); }},
    {"instalador, desinstalación", [](Entorno& e) { return tras_ejecucion(e, Programa::desinstalador); }},
    {"mostrar_carpetas, instalador", [](Entorno& e) { return selector(e, Programa::instalador); }},
    {"mostrar_carpetas, desinstalador", [](Entorno& e) { return selector(e, Programa::desinstalador); }},
};

} // namespace

class TestRecorridoInstalacion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { instalacion::Ejecucion::fijar_factor_pausa_para_pruebas(0); }

    void textos_enteros_data() { recorrido::filas_de_datos(ventanas); }

    void textos_enteros() {
        recorrido::FilaEnCurso fila;
        Entorno entorno;
        fila.medir_ventana(ventanas, entorno);
    }
};

QTEST_MAIN(TestRecorridoInstalacion)
#include "test_recorrido_instalacion.moc"
