// The programmer's windows opened on the offscreen platform, in the usual font and in a large one: no
// label, button or field may cut its text, leave its parent or lie under a sibling. Each configuration of
// the window has its rows; a window added to the programmer joins the table with one row.
#include <QApplication>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "frm_principal.h"
#include "mensajes.h"
#include "recorrido_ventanas.h"

using ventanas_programador::frm_principal;

namespace {

// A configuration folder of the walk's own, with "SETTINGS.TXT" as the kit ships it (empty: the settings
// dialog shows the default values in its boxes), whatever the folder the test runs in.
struct entorno {
    QTemporaryDir dir;
    QString carpeta = dir.path() + QLatin1Char('/');
    programador::grabador grabador;

    entorno() {
        QFile ajustes(carpeta + QStringLiteral("SETTINGS.TXT"));
        QVERIFY(ajustes.open(QIODevice::WriteOnly));
        grabador.enlace.ruta_config = carpeta;
    }
};
using Fila = recorrido::Fila<entorno>;

frm_principal* principal(const entorno& e, const programador::configuracion& config, bool con_rango) {
    auto* v = new frm_principal(e.carpeta, config);
    if (con_rango)
        v->fra_rango->show();
    return v;
}

const Fila ventanas[] = {
    {"frm_principal, Zentaro",
     [](entorno& e) -> QWidget* { return principal(e, programador::configuracion::zentaro(), false); }},
    {"frm_principal, Zentaro con el rango",
     [](entorno& e) -> QWidget* { return principal(e, programador::configuracion::zentaro(), true); }},
    {"frm_principal, IDE con el rango",
     [](entorno& e) -> QWidget* { return principal(e, programador::configuracion::ventana_ide(), true); }},
    {"frm_buffer_out, imagen entera",
     [](entorno& e) -> QWidget* {
         e.grabador.imagenes.fin_buffer_salida = programador::tamano_flash - 1;
         return new ventanas_programador::frm_buffer_out(e.grabador.imagenes);
     }},
    {"frm_buffer_in, vacía",
     [](entorno& e) -> QWidget* { return new ventanas_programador::frm_buffer_in(e.grabador.imagenes); }},
    {"frm_cfg_pto_serial",
     [](entorno& e) -> QWidget* {
         return new ventanas_programador::frm_cfg_pto_serial(e.grabador.enlace, e.grabador.config);
     }},
};

} // namespace

class test_recorrido_programador : public QObject {
    Q_OBJECT

    QFont letra_normal;

private slots:
    void initTestCase() { letra_normal = QApplication::font(); }
    void cleanup() { QApplication::setFont(letra_normal); }

    void textos_enteros_data() { recorrido::filas_de_datos(ventanas); }

    void textos_enteros() {
        QFETCH(int, fila);
        QFETCH(double, escala);
        recorrido::escalar_letra(letra_normal, escala);

        // The IDE's window greets the adapter when it becomes active; with no settings that is refused
        // with its message, which the walk does not judge.
        plataforma::MensajeroGrabador mensajes;
        entorno e;
        std::unique_ptr<QWidget> ventana(ventanas[fila].abrir(e));
        ventana->show();
        QVERIFY2(recorrido::asentar(*ventana), "la ventana no llegó a mostrarse");
        const QStringList defectos = recorrido::defectos(*ventana);
        QVERIFY2(defectos.isEmpty(), qPrintable(QLatin1Char('\n') + defectos.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(test_recorrido_programador)
#include "test_recorrido_programador.moc"
