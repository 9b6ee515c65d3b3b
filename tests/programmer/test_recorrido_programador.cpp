// The programmer's windows opened on the offscreen platform, in the usual font and in a large one: no
// label, button or field may cut its text, leave its parent or lie under a sibling; every window is wide
// enough for its title, every combo box for its entries, and a window opened from the main window lies over
// it. Each configuration of the window has its rows; a window added to the programmer joins the table with
// one row.
#include <QApplication>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "frm_buffer.h"
#include "frm_cfg_pto_serial.h"
#include "frm_principal.h"
#include "recorrido_ventanas.h"

using ventanas_programador::frm_principal;

namespace {

// A folder of its own for "SETTINGS.TXT", and the Zentaro window that the other windows open over, with the
// link and the images they show.
struct entorno {
    QTemporaryDir carpeta;
    programador::enlace_ezport enlace;
    programador::imagenes_flash imagenes;
    std::unique_ptr<frm_principal>
        dueno; // last: it goes first, with the windows over it, which show the rest

    QString ruta() const { return carpeta.path() + QLatin1Char('/'); }
};
using fila_tabla = recorrido::fila_tabla<entorno>;

frm_principal* principal(const entorno& e, const programador::configuracion& config, bool con_rango) {
    auto* v = new frm_principal(e.ruta(), config);
    if (con_rango)
        v->findChild<QGroupBox*>()->show(); // the range frame
    return v;
}

// Zentaro's window, shown, with the settings file `ajustes` in the link's folder; a window opened over it
// lies over it.
frm_principal& dueno(entorno& e, const QByteArray& ajustes = QByteArray()) {
    QFile fichero(e.ruta() + QStringLiteral("SETTINGS.TXT"));
    if (!ajustes.isEmpty() && fichero.open(QIODevice::WriteOnly))
        fichero.write(ajustes);
    fichero.close();
    e.enlace.ruta_config = e.ruta();
    e.dueno.reset(principal(e, programador::configuracion::zentaro(), false));
    e.dueno->move(100, 100); // away from the screen's corner, where a window left unplaced would lie
    e.dueno->show();
    return *e.dueno;
}

QWidget* ajustes_puerto(entorno& e, const QByteArray& ajustes) {
    frm_principal& p = dueno(e, ajustes);
    return ventanas_programador::ajustes_del_enlace(e.enlace, programador::configuracion::zentaro(), &p);
}

const fila_tabla ventanas[] = {
    {"frm_principal, Zentaro",
     [](entorno& e) -> QWidget* { return principal(e, programador::configuracion::zentaro(), false); }},
    {"frm_principal, Zentaro con el rango",
     [](entorno& e) -> QWidget* { return principal(e, programador::configuracion::zentaro(), true); }},
    {"frm_principal, IDE con el rango",
     [](entorno& e) -> QWidget* { return principal(e, programador::configuracion::ventana_ide(), true); }},
    {"frm_buffer_out, imagen entera",
     [](entorno& e) -> QWidget* {
         frm_principal& p = dueno(e);
         e.imagenes.fin_buffer_salida = programador::tamano_flash - 1;
         return new ventanas_programador::frm_buffer_out(e.imagenes, &p);
     }},
    {"frm_buffer_in, vacía",
     [](entorno& e) -> QWidget* { return new ventanas_programador::frm_buffer_in(e.imagenes, &dueno(e)); }},
    {"frm_cfg_pto_serial", [](entorno& e) { return ajustes_puerto(e, QByteArray()); }},
    {"frm_cfg_pto_serial, /dev/ttyUSB0",
     [](entorno& e) { return ajustes_puerto(e, "\"115200\",\"n\",\"8\",\"1\"\r\n\"/dev/ttyUSB0\"\r\n"); }},
};

} // namespace

class test_recorrido_programador : public QObject {
    Q_OBJECT

private slots:
    void textos_enteros_data() { recorrido::filas_de_datos(ventanas); }

    void textos_enteros() {
        // The IDE's window greets the adapter when it becomes active; with no settings that is refused
        // with its message, which the walk does not judge.
        recorrido::fila_en_curso fila(recorrido::fila_en_curso::mensajes::sin_juzgar);
        entorno e;
        QVERIFY(e.carpeta.isValid());
        fila.medir_ventana(ventanas, e);
    }
};

QTEST_MAIN(test_recorrido_programador)
#include "test_recorrido_programador.moc"
