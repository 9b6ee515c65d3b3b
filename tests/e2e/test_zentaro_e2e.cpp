// Zentaro's window over the simulated adapter: a recent file loaded, programmed from the toolbar, checked,
// read back through the range frame, and a run stopped with the stop button.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include "banco_simulador.h"
#include "cargador_imagen.h"
#include "ficheros_prueba.h"
#include "frm_principal.h"
#include "mensajero_grabador.h"
#include "proceso_simulador.h"
#include "ritmo_prueba.h"
#include "unidad_c_prueba.h"

using prueba::escribir;
using ventanas_programador::frm_principal;

// One long scenario that drives frm_principal through its handler methods against a real simulator
// process, each step depending on the state the one before it left.
class test_zentaro_e2e : public QObject {
    Q_OBJECT

    const prueba::RitmoPrueba ritmo{0.2};

private slots:
    void grabar_desde_la_ventana() {
        QTemporaryDir dir;
        const QString carpeta = dir.path() + QLatin1Char('/');
        const prueba::UnidadCPrueba unidad_c(carpeta + "C");
        proceso_simulador simulador;
        // The simulator's path, carpeta + "ezport", is also written as the port line of
        // SETTINGS.TXT below, so the window talks to this process; its flash lives in flash.bin in
        // the same temporary folder.
        QVERIFY(simulador.iniciar(carpeta + "ezport", {"--flash", carpeta + "flash.bin"}));
        const QString s19 = imagen_srec_cat(dir.path(), datos_prueba(0x2000));
        // First line: four quoted, comma-separated values (57600, n, 8, 1); second line: the
        // quoted port path; CRLF line endings. MENU.TXT then lists the S19 as the only recent
        // file.
        escribir(carpeta + "SETTINGS.TXT",
                 "\"57600\",\"n\",\"8\",\"1\"\r\n\"" + (carpeta + "ezport").toUtf8() + "\"\r\n");
        escribir(carpeta + "MENU.TXT", "\"" + s19.toUtf8() + "\"\r\n");

        plataforma::MensajeroGrabador mensajes;
        frm_principal v(carpeta);
        // The load must succeed without any message and must make the first recent-file entry
        // visible.
        QVERIFY(v.Form_Load());
        QVERIFY(mensajes.textos().isEmpty());
        QVERIFY(v.men_dir[0]->isVisible());

        v.men_dir_Click(1);
        QCOMPARE(mensajes.textos(), QStringList{"Ha terminado de cargar el archivo"});
        QCOMPARE(v.paneles[0]->text(), programador::cargador_imagen::texto_ruta(s19));
        // 0x2000 bytes of test data loaded from 0 end at index 0x1FFF, so fin_buffer_salida is the
        // index of the last loaded byte.
        QCOMPARE(v.imagenes.fin_buffer_salida, 0x1FFFL);

        // Nothing programmed yet: "Leer de la flash" asks for a range.
        v.men_leer_ft_Click();
        QVERIFY(v.fra_rango->isVisibleTo(&v));
        v.btn_salir_Click();

        // Only the pressed button is disabled while its action runs.
        QList<bool> habilitados;
        // Records the toolbar state only on the first frame sent, that is, while the program
        // action is running; the connection is removed right after, so later runs add nothing.
        const auto conexion = QObject::connect(&v.enlace, &programador::enlace_ezport::trama_enviada, [&] {
            if (habilitados.isEmpty())
                for (QAction* b : v.botones)
                    habilitados.append(b->isEnabled());
        });
        mensajes.limpiar();
        v.Toolbar_ButtonClick(2);
        QObject::disconnect(conexion);
        QCOMPARE(mensajes.textos(), QStringList{"¡Ha terminado de grabar!"});
        QCOMPARE(habilitados, (QList<bool>{true, true, false, true, true, true}));
        QVERIFY(v.botones[2]->isEnabled());
        QVERIFY(!v.time_ini->text().isEmpty());
        QVERIFY(!v.time_fin->text().isEmpty());
        QCOMPARE(v.Progress->value(), 0);

        mensajes.limpiar();
        v.Toolbar_ButtonClick(3);
        QCOMPARE(mensajes.textos(), QStringList{"El programa de la Flash ha sido verificado, está correcto"});

        v.men_leer_fr_Click();
        // The range is read as hex: 0x105 is the last byte read, and 0x106 bytes from address 0
        // must match what was loaded. The start field is rewritten as six zeros.
        v.txt_desde->setText("5");
        v.txt_hasta->setText("105");
        mensajes.limpiar();
        v.btn_leer_Click();
        QCOMPARE(mensajes.textos(), QStringList{"¡Ha terminado de Leer!"});
        QCOMPARE(v.txt_desde->text(), QString("000000"));
        QVERIFY(!v.fra_rango->isVisibleTo(&v));
        QCOMPARE(v.imagenes.fin_buffer_entrada, 0x105L);
        QCOMPARE(v.imagenes.buffer_entrada.left(0x106), v.imagenes.buffer_salida.left(0x106));

        // The stop button pressed while the words go out.
        QObject::connect(&v.enlace, &programador::enlace_ezport::progreso, [&v](int valor) {
            // The stop button (index 5) is pressed from inside the progress signal once the value
            // reaches 3. The run must then report the user stop and leave the port closed.
            if (valor == 3)
                v.Toolbar_ButtonClick(5);
        });
        mensajes.limpiar();
        v.men_prog_t_Click();
        QCOMPARE(mensajes.textos(), QStringList{"El proceso de grabación ha sido detenido por el usuario"});
        QVERIFY(!v.enlace.puerto_abierto());
    }
};

QTEST_MAIN(test_zentaro_e2e)
#include "test_zentaro_e2e.moc"
