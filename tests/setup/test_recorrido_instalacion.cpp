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
using instalacion::tipo_programa;

namespace {

// A medium with empty lists: the disk page has its figures and a run completes.
struct entorno_instalacion {
    entorno_instalacion() {
        for (const char* l : {"config.inf", "config_IDE.inf", "config_Cyg.inf"})
            raiz.escribir_lista(l, {"cabecera"});
        raiz.escribir_lista("system.inf", {"C:\\cygwin"});
        raiz.escribir_lista("system_var.inf", {});
    }
    raiz_prueba raiz;
    std::unique_ptr<QWidget> pagina; // the page a chooser opens from
};
using fila_tabla = recorrido::fila_tabla<entorno_instalacion>;

// The run window after a complete run, its longest texts shown.
QWidget* tras_ejecucion(entorno_instalacion& e, tipo_programa p) {
    const QString carpeta = QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\");
    std::unique_ptr<instalacion::ejecucion_base> ejecucion;
    if (p == tipo_programa::instalador)
        ejecucion = std::make_unique<instalacion::ejecucion_instalacion>(e.raiz.medio(), carpeta);
    else
        ejecucion = std::make_unique<instalacion::ejecucion_desinstalacion>(e.raiz.medio(), carpeta);
    auto* v = new instalador(std::move(ejecucion));
    v->ejecucion().validar_ruta_instalacion();
    v->ejecucion().ejecutar();
    return v;
}

// The folder chooser as "&Cambiar Carpeta..." opens it, over the install-folder page.
QWidget* selector(entorno_instalacion& e, tipo_programa p) {
    e.pagina = std::make_unique<directorio>(p);
    e.pagina->show();
    return new mostrar_carpetas(p, e.pagina.get());
}

const fila_tabla ventanas[] = {
    {"principal", [](entorno_instalacion&) -> QWidget* { return new principal; }},
    {"directorio, instalador",
     [](entorno_instalacion&) -> QWidget* { return new directorio(tipo_programa::instalador); }},
    {"directorio, desinstalador",
     [](entorno_instalacion&) -> QWidget* { return new directorio(tipo_programa::desinstalador); }},
    {"espaciodisco", [](entorno_instalacion& e) -> QWidget* { return new espaciodisco(e.raiz.medio()); }},
    {"menu, instalador",
     [](entorno_instalacion&) -> QWidget* { return new menu(tipo_programa::instalador); }},
    {"menu, desinstalador",
     [](entorno_instalacion&) -> QWidget* { return new menu(tipo_programa::desinstalador); }},
    {"instalador", [](entorno_instalacion& e) { return tras_ejecucion(e, tipo_programa::instalador); }},
    {"instalador, desinstalación",
     [](entorno_instalacion& e) { return tras_ejecucion(e, tipo_programa::desinstalador); }},
    {"mostrar_carpetas, instalador",
     [](entorno_instalacion& e) { return selector(e, tipo_programa::instalador); }},
    {"mostrar_carpetas, desinstalador",
     [](entorno_instalacion& e) { return selector(e, tipo_programa::desinstalador); }},
};

} // namespace

class test_recorrido_instalacion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { instalacion::ejecucion_base::fijar_factor_pausa_para_pruebas(0); }

    void textos_enteros_data() { recorrido::filas_de_datos(ventanas); }

    void textos_enteros() {
        recorrido::fila_en_curso fila;
        entorno_instalacion entorno;
        fila.medir_ventana(ventanas, entorno);
    }
};

QTEST_MAIN(test_recorrido_instalacion)
#include "test_recorrido_instalacion.moc"
