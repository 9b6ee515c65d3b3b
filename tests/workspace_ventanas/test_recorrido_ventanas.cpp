// Every window of the IDE opened on the offscreen platform, in the usual font and in a large one: no label,
// button or check box may cut its text, leave its parent or lie under a sibling; every window is wide enough
// for its title, every combo box for its entries, and a window opened from the main window lies over it. A
// window added to the IDE joins the table below with one row.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "acceso_pruebas_mdiform.h"
#include "acerca.h"
#include "frm_about.h"
#include "frm_ayuda.h"
#include "frm_buscar_txt.h"
#include "frm_carpetas.h"
#include "frm_carpetas_archivos.h"
#include "frm_imprime_es.h"
#include "frm_lista_rutas.h"
#include "frm_options_compiler.h"
#include "frm_presenta.h"
#include "frm_templates.h"
#include "mdiform_ini.h"
#include "mensajero_grabador.h"
#include "nuevo_proyecto.h"
#include "procesador.h"
#include "recorrido_ventanas.h"

using ventanas_editor::procesador;
using ventanas_ide::MDIform_ini;

namespace {

using fila_tabla = recorrido::fila_tabla<MDIform_ini>;

procesador* documento(MDIform_ini& w) {
    auto* d = new procesador(w);
    d->setWindowTitle(QStringLiteral("/tmp/a.c"));
    d->RTB->setPlainText(QStringLiteral("int main(void) { return 0; }"));
    d->mostrar();
    return d;
}

QWidget* buscar(MDIform_ini& w, bool reemplazo) {
    w.busqueda().modo_reemplazo = reemplazo;
    w.busqueda().ventana_busqueda = documento(w);
    return ventanas_editor::frm_buscar_txt::mostrar(w, QString());
}

const QString carpeta_kit = QStringLiteral(NORVESSA_PROGRAM_DIR "/");

// The loaded window of this kind; null when none is loaded.
template <class W> W* cargada(MDIform_ini& w) {
    for (QWidget* v : w.ventanas_cargadas())
        if (auto* d = qobject_cast<W*>(v))
            return d;
    return nullptr;
}

// The template chooser of "&Nuevo proyecto...".
QWidget* plantillas(MDIform_ini& w) {
    acceso(w).accion(ventanas_ide::marco_principal::entrada::menu_nuev_proy)->trigger();
    return cargada<ventanas_ide::frm_templates>(w);
}

// The build options dialog of a new project made from the blank template.
ventanas_ide::frm_options_compiler* opciones(MDIform_ini& w) {
    static QTemporaryDir base;
    static int numero = 0;
    const QString nombre = QStringLiteral("P%1").arg(++numero);
    w.abre_este_proy(crear_proyecto_nuevo(carpeta_kit, base.path() + QLatin1Char('/'), nombre, nombre));
    acceso(w).accion(ventanas_ide::marco_principal::entrada::menu_opciones_p)->trigger();
    return cargada<ventanas_ide::frm_options_compiler>(w);
}

QWidget* lista(MDIform_ini& w, tipo_lista tipo) {
    ventanas_ide::frm_options_compiler* o = opciones(w);
    return o ? o->mostrar_lista(tipo) : nullptr;
}

const fila_tabla ventanas[] = {
    {"frm_presenta", [](MDIform_ini&) -> QWidget* { return new ventanas_ide::frm_presenta; }},
    {"MDIform_ini", [](MDIform_ini& w) -> QWidget* { return &w; }},
    {"procesador", [](MDIform_ini& w) -> QWidget* { return documento(w); }},
    {"frm_buscar_txt, búsqueda", [](MDIform_ini& w) { return buscar(w, false); }},
    {"frm_buscar_txt, reemplazo", [](MDIform_ini& w) { return buscar(w, true); }},
    {"frm_templates", [](MDIform_ini& w) -> QWidget* { return plantillas(w); }},
    {"frm_carpetas",
     [](MDIform_ini& w) -> QWidget* { return new ventanas_ide::frm_carpetas(w.carpeta_programa(), &w); }},
    {"frm_options_compiler", [](MDIform_ini& w) -> QWidget* { return opciones(w); }},
    {"frm_rutas_includes", [](MDIform_ini& w) { return lista(w, tipo_lista::includes); }},
    {"frm_rutas_librerias", [](MDIform_ini& w) { return lista(w, tipo_lista::librerias); }},
    {"frm_lib_propia", [](MDIform_ini& w) { return lista(w, tipo_lista::lib_propias); }},
    {"frm_carpetas_archivos",
     [](MDIform_ini& w) -> QWidget* {
         return new ventanas_ide::frm_carpetas_archivos(QStringLiteral("*.h"), &w);
     }},
    {"frm_ayuda", [](MDIform_ini& w) -> QWidget* { return new ventanas_ide::frm_ayuda(carpeta_kit, &w); }},
    {"frmAbout, IDE",
     [](MDIform_ini& w) -> QWidget* {
         return new ventanas_comunes::frmAbout(acerca::configuracion_ide(), &w);
     }},
    {"frmAbout, Zentaro",
     [](MDIform_ini& w) -> QWidget* {
         return new ventanas_comunes::frmAbout(acerca::configuracion_programador(QStringLiteral("Zentaro")),
                                               &w);
     }},
    {"frm_imprime_es",
     [](MDIform_ini& w) -> QWidget* {
         return new ventanas_editor::frm_imprime_es(ventanas_editor::frm_imprime_es::uso::archivo, &w,
                                                    QStringLiteral("/tmp/a.c"),
                                                    {QStringLiteral("int main(void) { return 0; }")});
     }},
};

} // namespace

class test_recorrido_ventanas : public QObject {
    Q_OBJECT

    // Shows `ventana` and finds in the walk's faults exactly the expected ones, each once.
    static void ver_defectos(QWidget& ventana, const QStringList& esperados) {
        ventana.show();
        QVERIFY(recorrido::asentar(ventana));
        const QStringList defectos = recorrido::defectos(ventana);
        const QString todo = defectos.join(QLatin1Char('\n'));
        QVERIFY2(defectos.size() == esperados.size(), qPrintable(todo));
        for (const QString& esperado : esperados)
            QVERIFY2(defectos.filter(esperado).size() == 1,
                     qPrintable(esperado + QStringLiteral(" en:\n") + todo));
    }

    std::unique_ptr<plataforma::mensajero_grabador> mensajes;

private slots:
    void init() { mensajes = std::make_unique<plataforma::mensajero_grabador>(); }

    void cleanup() {
        for (procesador* d :
             MDIform_ini::instancia() ? MDIform_ini::instancia()->documentos() : QList<procesador*>())
            d->si_cambio = false;
        delete MDIform_ini::instancia();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mensajes.reset();
    }

    // The walk itself: a window placed by coordinates, as the find window was, shows each kind of fault.
    void el_recorrido_ve_cada_defecto() {
        QWidget ventana;
        ventana.resize(300, 120);
        auto* etiqueta = new QLabel(QStringLiteral("Coincidir mayúsculas y minúsculas"), &ventana);
        etiqueta->setGeometry(4, 4, 60, 20);
        auto* casilla = new QCheckBox(QStringLiteral("Sólo palabras completas"), &ventana);
        casilla->setGeometry(4, 30, 280, 24);
        auto* boton = new QPushButton(QStringLiteral("Salir"), &ventana);
        boton->setGeometry(200, 40, 90, 30); // over the check box
        auto* fuera = new QPushButton(QStringLiteral("Buscar siguiente"), &ventana);
        fuera->setGeometry(250, 80, 200, 30); // past the window's right edge
        auto* oculta = new QLabel(QStringLiteral("Reemplazar con"), &ventana);
        oculta->setGeometry(0, 0, 5, 5);
        oculta->hide();
        ver_defectos(ventana,
                     {QStringLiteral("«Coincidir mayúsculas y minúsculas»: mide 60×20 px"),
                      QStringLiteral("se solapan"), QStringLiteral("«Buscar siguiente»: se sale de")});
    }

    // The walk itself: a tool window left where the system puts it, narrower than its title, with a port
    // box that cuts a device path, as the serial settings dialog was.
    void el_recorrido_ve_titulo_lista_y_lugar() {
        QWidget dueno;
        dueno.setGeometry(200, 150, 400, 300);
        dueno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dueno));
        QWidget ventana(&dueno, Qt::Window);
        ventana.setWindowTitle(QStringLiteral("Opciones del puerto serial"));
        ventana.setGeometry(0, 0, 120, 80);
        auto* puerto = new QComboBox(&ventana);
        puerto->setEditable(true);
        puerto->addItems({QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0")});
        puerto->setGeometry(4, 4, 90, puerto->sizeHint().height());
        ver_defectos(ventana, {QStringLiteral("título «Opciones del puerto serial»: la ventana mide 120 px"),
                               QStringLiteral("no está centrada sobre"),
                               QStringLiteral("QComboBox «/dev/ttyUSB0»: su campo deja")});
    }

    // The walk measures a title as the title bar draws it, bold, beside the bar's icon and buttons: a window
    // as wide as the title in the plain font and eight lines, which the window manager cut, is too narrow.
    void el_recorrido_mide_el_titulo_en_negrita() {
        QWidget ventana;
        ventana.setWindowTitle(QStringLiteral("NORVESSA S.A."));
        const QFontMetrics fm(QApplication::font());
        ventana.resize(fm.horizontalAdvance(ventana.windowTitle()) + 8 * fm.height(), 80);
        ver_defectos(ventana, {QStringLiteral("título «NORVESSA S.A.»")});
    }

    void textos_enteros_data() { recorrido::filas_de_datos(ventanas); }

    void textos_enteros() {
        recorrido::fila_en_curso fila;
        auto* principal = new MDIform_ini; // deleted by cleanup(), or by the row that measures it
        principal->show();
        fila.medir_ventana(ventanas, *principal);
    }
};

QTEST_MAIN(test_recorrido_ventanas)
#include "test_recorrido_ventanas.moc"
