// The programmer's main window: start-up handshake against the simulated adapter, menus, toolbar, the windows
// it opens, a whole session of work from its commands, and exit. The window's test friend.
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "acerca.h"
#include "banco_simulador.h"
#include "cargador_imagen.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "frm_about.h"
#include "frm_principal.h"
#include "mensajero_grabador.h"
#include "mensajes_ventanas.h"
#include "proceso_simulador.h"
#include "ritmo_prueba.h"
#include "trama.h"
#include "unidad_c_prueba.h"
#include "ventanas_reales.h"

using plataforma::respuesta_mensaje;
using prueba::escribir;
using ventanas_programador::frm_principal;

namespace {

// Tests the programmer's main window against a simulated adapter that runs as a separate process
// and listens on a link inside a temporary folder. Each test writes SETTINGS.TXT, and sometimes
// MENU.TXT, into that folder and builds a window on it. A recording messenger stands in for
// message boxes: it collects the texts shown and answers questions from a queue of replies. Frames
// are counted through the link's trama_enviada signal. Timers queued before a blocking call such
// as Form_Load, a click handler or a wait are what act on the window while that call is still
// running. `pregunta` is the question start-up asks when the adapter does not answer.
const QString pregunta =
    QStringLiteral("No hay respuesta del Dispositivo, verifique la conexión con el puerto.\r\n"
                   "Desea intentar conectarse?, si pulsa No, se saldrá del sistema");

} // namespace

class test_frm_principal : public QObject {
    Q_OBJECT
private:
    const prueba::ritmo_prueba ritmo{0.2};
    // One temporary folder serves every test of this object; QTemporaryDir removes it, with the
    // files left in it, when the test object is destroyed.
    QTemporaryDir dir_;
    // Ends in a slash because file names are appended to it directly, and arranque compares the
    // current directory plus a slash against it.
    QString carpeta() const { return dir_.path() + QLatin1Char('/'); }
    // The simulator is started on this path, and escribir_ajustes names it as the port, so the
    // window opens the simulator's link.
    QString enlace() const { return dir_.filePath(QStringLiteral("ezport")); }
    // Writes two CRLF-ended lines: the quoted line settings 57600, n, 8, 1, then the quoted port
    // path.
    void escribir_ajustes() {
        escribir(carpeta() + "SETTINGS.TXT",
                 "\"57600\",\"n\",\"8\",\"1\"\r\n\"" + enlace().toUtf8() + "\"\r\n");
    }

private slots:
    // QtTest runs this after every test function and every data row. Resetting the waits keeps a
    // test that ended the program from ending the next one's waits. Removing both files gives
    // tests that write neither a folder without them.
    void cleanup() {
        plataforma::reiniciar_esperas_para_pruebas();
        QFile::remove(carpeta() + "SETTINGS.TXT");
        QFile::remove(carpeta() + "MENU.TXT");
    }

    // Each row gives the simulator's arguments and the replies queued for start-up's questions, in
    // order. It also gives the texts expected in order, whether Form_Load lets the window go on,
    // and how many "A" and "D" frames go out. For example, "silencioso, Si y Cancelar" answers the
    // first question Yes, so a second "A" is sent to the silent adapter, and Cancel then keeps the
    // window: 2 "A" frames and 0 "D".
    void arranque_data() {
        QTest::addColumn<bool>("con_ajustes");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QList<respuesta_mensaje>>("respuestas");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("continua"); // the window is then shown
        QTest::addColumn<int>("a");         // "A" frames sent
        QTest::addColumn<int>("d");         // "D" frames sent
        // An adapter that answers: one "A", one "D", no message.
        QTest::newRow("adaptador") << true << QStringList{} << QList<respuesta_mensaje>{} << QStringList{}
                                   << true << 1 << 1;
        // With no settings file no frame is sent at all, only the port message, and the window
        // still opens.
        QTest::newRow("sin SETTINGS.TXT")
            << false << QStringList{} << QList<respuesta_mensaje>{}
            << QStringList{"Debe escribir un puerto válido, o seleccionar uno de la lista"} << true << 0 << 0;
        QTest::newRow("silencioso, Cancelar")
            << true << QStringList{"--silence"} << QList<respuesta_mensaje>{respuesta_mensaje::cancelar}
            << QStringList{pregunta} << true << 1 << 0;
        QTest::newRow("silencioso, Si y Cancelar")
            << true << QStringList{"--silence"}
            << QList<respuesta_mensaje>{respuesta_mensaje::si, respuesta_mensaje::cancelar}
            << QStringList{pregunta, pregunta} << true << 2 << 0;
        // Answering No is the only row where Form_Load returns false.
        QTest::newRow("silencioso, No")
            << true << QStringList{"--silence"} << QList<respuesta_mensaje>{respuesta_mensaje::no}
            << QStringList{pregunta} << false << 1 << 0;
        // The adapter answers the first "A" and then falls silent, so the one "D" gets no reply
        // and the question follows.
        QTest::newRow("silencio tras A") << true << QStringList{"--silence-after", "1"}
                                         << QList<respuesta_mensaje>{respuesta_mensaje::cancelar}
                                         << QStringList{pregunta} << true << 1 << 1;
        // A bad checksum on the first reply shows the checksum message and then the question. Yes
        // sends a second "A", whose good reply lets the single "D" go out.
        QTest::newRow("checksum erroneo")
            << true << QStringList{"--bad-checksum", "1"} << QList<respuesta_mensaje>{respuesta_mensaje::si}
            << QStringList{"Error en la comunicación, el Cheksum ha fallado, verifique la conexión y el "
                           "cableado",
                           pregunta}
            << true << 2 << 1;
        // A reset signal starts the handshake again without asking anything: the second "A"
        // succeeds and one "D" follows.
        QTest::newRow("reset") << true << QStringList{"--reset", "1"} << QList<respuesta_mensaje>{}
                               << QStringList{"Se ha recibido una señal de RESET"} << true << 2 << 1;
        // A line that keeps sending noise never brings a reply: the question still comes, and the window.
        QTest::newRow("ruido continuo, Cancelar") << true << QStringList{"--noise", "--silence"}
                                                  << QList<respuesta_mensaje>{respuesta_mensaje::cancelar}
                                                  << QStringList{pregunta} << true << 1 << 0;
        // Noise, replies split into pieces, 30 ms delays and 9600 baud still give a clean one-"A",
        // one-"D" handshake with no message.
        QTest::newRow("ruido, partida y lenta")
            << true << QStringList{"--garbage", "--split", "--delay", "30", "--baud", "9600"}
            << QList<respuesta_mensaje>{} << QStringList{} << true << 1 << 1;
    }
    void arranque() {
        QFETCH(bool, con_ajustes);
        QFETCH(QStringList, argumentos);
        QFETCH(QList<respuesta_mensaje>, respuestas);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, continua);
        QFETCH(int, a);
        QFETCH(int, d);
        // The simulator lives for the whole test and is started with the row's arguments.
        proceso_simulador sim;
        QVERIFY(sim.iniciar(enlace(), argumentos));
        if (con_ajustes)
            escribir_ajustes();
        // Created before the window; the replies queued here answer start-up's questions in order.
        plataforma::mensajero_grabador grabador;
        grabador.respuestas = respuestas;
        frm_principal ventana(carpeta());
        // Every frame the link sends is kept, so each kind can be counted against the frame
        // componer_trama builds.
        QList<QByteArray> enviadas;
        connect(&ventana.enlace, &programador::enlace_ezport::trama_enviada, this,
                [&](const QByteArray& t) { enviadas << t; });
        // A start-up that would never end is ended here, so that it fails instead of hanging.
        QTimer::singleShot(10000, &ventana, [&ventana] { ventana.grabador.terminar(); });
        // Form_Load returns whether the window goes on to be shown.
        QCOMPARE(ventana.Form_Load(), continua);
        QCOMPARE(grabador.textos(), mensajes);
        QCOMPARE(enviadas.count(programador::componer_trama("A")), a);
        QCOMPARE(enviadas.count(programador::componer_trama("D")), d);
        // Whatever the outcome, start-up leaves the port closed.
        QVERIFY(!ventana.enlace.puerto_abierto());
        // In every row, start-up leaves the current directory at the window's folder.
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), carpeta());
    }

    void recientes_al_arrancar() {
        // Two quoted recent names, one per CRLF-ended line.
        escribir(carpeta() + "MENU.TXT", "\"/datos/uno.s19\"\r\n\"/datos/dos.bin\"\r\n");
        // Moves the current directory away from the window's folder, so the recent list can only
        // come from the folder the window is given.
        QDir::setCurrent(QDir::tempPath());
        plataforma::mensajero_grabador grabador;
        frm_principal ventana(carpeta());
        // Before loading, the separators around the recent entries are hidden.
        QVERIFY(!ventana.separa_1->isVisible());
        ventana.Form_Load();
        QVERIFY(ventana.men_dir[0]->isVisible());
        QVERIFY(ventana.men_dir[0]->text().contains(QStringLiteral("uno.s19")));
        QVERIFY(ventana.men_dir[1]->text().contains(QStringLiteral("dos.bin")));
        // Only two names were written, so the third entry stays hidden.
        QVERIFY(!ventana.men_dir[2]->isVisible());
        QVERIFY(ventana.separa_1->isVisible());
        QVERIFY(ventana.separa_2->isVisible());
    }

    // An image whose name holds a double quote or a line break would be cut where "MENU.TXT" is read back:
    // "&Abrir" refuses it, and neither the image, the recent list nor the dialog's kept name changes.
    void abrir_nombre_con_comillas_o_salto() {
        QTemporaryDir dir;
        // A valid S-record image of 0x40 test bytes, loaded first so that the dialog has a kept
        // name afterwards.
        const QString bueno = imagen_srec_cat(dir.path(), datos_prueba(0x40));
        plataforma::mensajero_grabador mensajes;
        escribir_ajustes();
        proceso_simulador simulador;
        QVERIFY(simulador.iniciar(enlace()));
        frm_principal v(carpeta());
        QVERIFY(v.Form_Load());
        QVERIFY(mensajes.textos().isEmpty());
        // Records the name the dialog is offered as current on each call.
        QStringList pedidos;
        QString respuesta = bueno;
        // Replaces the file dialog so "&Abrir" receives whatever respuesta holds at that moment.
        v.dialogo_abrir_fichero = [&](const QString& actual) {
            pedidos << actual;
            return respuesta;
        };
        // The first load has no kept name, so no "same project" question is asked.
        v.men_abrir->trigger();
        QCOMPARE(mensajes.textos(), QStringList{"Ha terminado de cargar el archivo"});
        // A snapshot of the recent list, compared after each refused name.
        const QByteArray recientes = prueba::leer(carpeta() + "MENU.TXT");
        for (const QString& nombre : {QStringLiteral("a\"b.s19"), QStringLiteral("a\nb.s19")}) {
            respuesta = dir.filePath(nombre);
            // A copy of the good image, so that only the name can cause the refusal.
            QVERIFY(QFile::copy(bueno, respuesta));
            mensajes.limpiar();
            mensajes.respuestas = {respuesta_mensaje::no}; // not the same file again: the dialog
            v.men_abrir->trigger();
            // The first text is the question about reloading; after No, the dialog returns the bad
            // name, which is refused with an exclamation box.
            QCOMPARE(mensajes.textos(),
                     (QStringList{"Desea cargar el mismo proyecto?",
                                  "El nombre no puede contener comillas ni saltos de línea: " + respuesta}));
            QCOMPARE(mensajes.mostrados[1].estilo, plataforma::estilo_mensaje::exclamacion);
            QCOMPARE(mensajes.mostrados[1].botones, plataforma::botones_mensaje::ok);
            QCOMPARE(mensajes.mostrados[1].titulo, plataforma::titulo_programa());
            QCOMPARE(prueba::leer(carpeta() + "MENU.TXT"), recientes);
            // The list still holds one entry, so the second slot stays hidden.
            QVERIFY(!v.men_dir[1]->isVisible());
            QCOMPARE(v.paneles[0]->text(), programador::cargador_imagen::texto_ruta(bueno));
        }
        // The dialog was offered an empty name at first and then the good one both times, because
        // the refusals never replaced it.
        QCOMPARE(pedidos, (QStringList{QString(), bueno, bueno}));
    }

    void menus() {
        frm_principal ventana(carpeta());
        QStringList titulos;
        // Hidden menus are marked " (oculto)" so the comparison also checks visibility.
        for (QAction* a : ventana.menuBar()->actions())
            titulos << a->text() + (a->isVisible() ? "" : " (oculto)");
        QCOMPARE(titulos, (QStringList{"&Archivo", "&Ver", "&Dispositivo", "&Memoria Flash", "Upload",
                                       "Opciones", "Ay&uda (oculto)"}));
        // Each entry: caption, then "-" for hidden or "x" for disabled (Qt disables what is hidden).
        const auto describir = [](QMenu* menu) {
            QStringList r;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() && a->isVisible())
                    r << "|";
                else if (!a->isSeparator() && !a->text().isEmpty())
                    r << a->text() + (!a->isVisible() ? "-" : a->isEnabled() ? "" : "x");
            }
            return r;
        };
        QCOMPARE(describir(ventana.men_archivo), (QStringList{"&Abrir", "&Salir"}));
        QCOMPARE(describir(ventana.men_ver), (QStringList{"Buffer de Entrada", "Buffer de Salida"}));
        QCOMPARE(describir(ventana.men_dispositivo),
                 (QStringList{"Seleccionar procesadorx", "Reset procesador"}));
        QCOMPARE(describir(ventana.men_memoria_f),
                 (QStringList{"Borrar", "Verificar Borrado", "|", "Programar", "Verificar programa-",
                              "Verificar programa"}));
        QCOMPARE(describir(ventana.men_upload),
                 (QStringList{"Leer de la flash", "Leer de la flash (Rango)"}));
        QCOMPARE(describir(ventana.men_opciones), (QStringList{"Puerto Serial", "Proteger la flash-"}));
        QCOMPARE(describir(ventana.men_ayuda), (QStringList{"&Contenido", "&Acerca de..."}));
        // No action has a keyboard shortcut; a failure names the action.
        for (QAction* a : ventana.findChildren<QAction*>())
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Zentaro"));
        QVERIFY(ventana.fra_rango->isHidden());
        QCOMPARE(ventana.Progress->maximum(), 24);
        // The range frame appears from "Leer de la flash (Rango)" and hides again with its own
        // exit button.
        ventana.men_leer_fr->trigger();
        QVERIFY(!ventana.fra_rango->isHidden());
        ventana.btn_salir->click();
        QVERIFY(ventana.fra_rango->isHidden());
    }

    // The IDE's programmer window: the same window, configured for the IDE.
    void ventana_del_ide() {
        // The IDE configuration changes the title, shows and enables the verification entries, and
        // renames the fast verification.
        frm_principal ventana(carpeta(), programador::configuracion::ventana_ide());
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Programador de la Flash por EZPORT"));
        QVERIFY(ventana.men_verifi_t->isVisible());
        QVERIFY(ventana.men_verifi_t->isEnabled());
        QVERIFY(ventana.men_seleccion->isEnabled());
        QCOMPARE(ventana.mn_verifi_t_f->text(), QStringLiteral("Verificar programa (Rápido)"));

        // Toolbar button 4 runs the verification by read-back: it opens the session before it finds that
        // nothing is loaded (the fast one refuses before the port).
        proceso_simulador sim;
        QVERIFY(sim.iniciar(enlace()));
        escribir_ajustes();
        plataforma::mensajero_grabador grabador;
        frm_principal ide(carpeta(), programador::configuracion::ventana_ide());
        // The window's grabador is given the folder through cargar instead of Form_Load, so no
        // start-up handshake is run.
        ide.grabador.cargar(carpeta());
        QList<QByteArray> enviadas;
        connect(&ide.enlace, &programador::enlace_ezport::trama_enviada, this,
                [&](const QByteArray& t) { enviadas << t; });
        // Toolbar indices are zero-based, so 3 is button 4.
        ide.Toolbar_ButtonClick(3);
        QCOMPARE(grabador.textos(),
                 QStringList{"Imposible verificar, no ha cargado ningún programa en el buffer"});
        // Only the opening "A" frame goes out before the refusal.
        QCOMPARE(enviadas, QList<QByteArray>{programador::componer_trama("A")});

        // "&Salir" asks first, and closes only this window.
        grabador.limpiar();
        // The first No keeps the window; the second question, answered Yes, closes it.
        grabador.respuestas = {respuesta_mensaje::no, respuesta_mensaje::si};
        ide.show();
        ide.men_salir->trigger();
        QVERIFY(ide.isVisible());
        ide.men_salir->trigger();
        QCOMPARE(grabador.textos(), (QStringList{"Desea Salir del Grabador?", "Desea Salir del Grabador?"}));
        QVERIFY(!ide.isVisible());
        // Closing the IDE's window leaves the program running.
        QVERIFY(!plataforma::programa_terminando());
    }

    // Closing a programmer window ends its own waits only: a wait of the program around it (a build in the
    // IDE) goes on to its end.
    void cerrar_termina_solo_sus_esperas() {
        proceso_simulador sim;
        QVERIFY(sim.iniciar(enlace(), {"--silence"}));
        escribir_ajustes();
        plataforma::mensajero_grabador grabador;
        frm_principal ide(carpeta(), programador::configuracion::ventana_ide());
        ide.grabador.cargar(carpeta());
        bool saludo_terminado = false;
        bool construccion_lista = false;
        // At 0 ms the greeting starts its wait inside the event loop that esperar_hasta runs
        // below.
        QTimer::singleShot(0, &ide, [&] {
            ide.grabador.saludo(); // waits for a silent adapter until the window closes
            saludo_terminado = true;
        });
        // The close at 100 ms ends the greeting's wait, but not the outer one.
        QTimer::singleShot(100, &ide, [&] { ide.close(); });
        // The outer condition only becomes true at 400 ms, after the window has closed.
        QTimer::singleShot(400, this, [&] { construccion_lista = true; });
        const plataforma::fin_espera fin =
            plataforma::esperar_hasta([&] { return construccion_lista; }, 5000);
        // esperar_hasta reports hecho: the close did not end the wait around it.
        QCOMPARE(int(fin), int(plataforma::fin_espera::hecho));
        QVERIFY(saludo_terminado);
        // An interrupted greeting shows no message.
        QVERIFY(grabador.mostrados.isEmpty());
        QVERIFY(!ide.enlace.puerto_abierto());
        QVERIFY(!plataforma::programa_terminando());
    }

    // Zentaro's close box unloads its window and ends the operation waiting in it; the program goes on while
    // a hex view or the serial settings are open, and ends with the last of them.
    void cerrar_con_otras_ventanas() {
        proceso_simulador sim;
        QVERIFY(sim.iniciar(enlace(), {"--silence"}));
        escribir_ajustes();
        plataforma::mensajero_grabador grabador;
        frm_principal ventana(carpeta());
        ventana.grabador.cargar(carpeta());
        ventana.show();
        // Opens the output-buffer view and the serial settings window beside the main one.
        ventana.men_ver_B_S_Click();
        ventana.men_pto_s_Click();
        // QPointer becomes null if a window is deleted, so these checks can tell a closed window
        // from a destroyed one.
        const QPointer<QWidget> vista = ventana.vista_salida.ventana();
        const QPointer<QWidget> ajustes = ventana.ajustes_puerto.ventana();
        QVERIFY(vista && ajustes);
        bool borrado_terminado = false;
        QTimer::singleShot(0, &ventana, [&] {
            ventana.men_borrar_t_Click(); // waits for the silent adapter
            borrado_terminado = true;
        });
        // Closes the main window 100 ms into the erase's wait on the silent adapter.
        QTimer::singleShot(100, &ventana, [&] { ventana.close(); });
        QVERIFY(plataforma::esperar_hasta([&] { return borrado_terminado; }, 5000) ==
                plataforma::fin_espera::hecho);
        // A short wait gives the close's queued work time to run before the checks.
        QVERIFY(plataforma::esperar_ms(50));
        QVERIFY(!ventana.isVisible());
        QVERIFY(!ventana.enlace.puerto_abierto());
        QVERIFY(grabador.mostrados.isEmpty());
        // Both extra windows outlive the main one.
        QVERIFY(vista && vista->isVisible() && ajustes && ajustes->isVisible());

        vista->close();
        QVERIFY(plataforma::esperar_ms(50));
        // Closing the view alone does not end the program while the settings window is open.
        QVERIFY(ajustes && ajustes->isVisible());
        ajustes->close();
        // After the last window closes, a wait whose condition never holds ends with
        // programa_terminando instead of running its 2000 ms.
        QCOMPARE(int(plataforma::esperar_hasta([] { return false; }, 2000)),
                 int(plataforma::fin_espera::programa_terminando));
    }

    // Zentaro ends by its own rules only, in its own event loop where Qt's rule of the last window would end
    // it with its main window: its close box leaves the program running while a hex view is open, and the
    // last of its windows closed ends it; so does "&Salir".
    void solo_sus_reglas_terminan_zentaro() {
        plataforma::mensajero_grabador grabador;
        frm_principal ventana(carpeta());
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ventana.men_ver_B_S_Click();
        const QPointer<QWidget> vista = ventana.vista_salida.ventana();
        QVERIFY(vista && QTest::qWaitForWindowExposed(vista));
        bool sigue_con_la_vista = false;
        bool sigue_sin_ventanas = true;
        // The lambda runs inside the loop that correr starts; sigue reports whether that loop
        // still goes on.
        prueba::bucle_programa().correr([&] {
            ventana.close();
            sigue_con_la_vista = prueba::bucle_programa::sigue() && vista && vista->isVisible();
            if (!sigue_con_la_vista)
                return;
            vista->close();
            // With the view closed as well, sigue turns false.
            sigue_sin_ventanas = prueba::bucle_programa::sigue();
        });
        QVERIFY(sigue_con_la_vista);
        QVERIFY(!sigue_sin_ventanas);
        QVERIFY(grabador.mostrados.isEmpty());

        frm_principal otra(carpeta());
        otra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otra));
        bool sigue_tras_salir = true;
        prueba::bucle_programa().correr([&] {
            // "&Salir" ends the loop while no other window is open.
            otra.men_salir->trigger();
            sigue_tras_salir = prueba::bucle_programa::sigue();
        });
        QVERIFY(!sigue_tras_salir);
        QVERIFY(!otra.isVisible());
    }

    void barra() {
        frm_principal ventana(carpeta());
        QStringList consejos;
        // The toolbar buttons in order; these tooltips identify each one.
        for (QAction* b : ventana.botones)
            consejos << b->toolTip();
        QCOMPARE(consejos,
                 (QStringList{"Abrir", "Borrar Flash", "Programar dispositivo", "Chequear lo Programado",
                              "Reset procesador", "Detener la ejecución de grabado o chequeado"}));
        // While button 4's action runs only button 4 is disabled; the stop button sets the stop request.
        QList<bool> activos;
        // Replaces button 4's action: it records every button's state mid-run, then presses stop
        // (index 5).
        ventana.acciones_barra[3] = [&] {
            for (QAction* b : ventana.botones)
                activos << b->isEnabled();
            ventana.botones[5]->trigger();
        };
        ventana.botones[3]->trigger();
        // Only the running button is disabled; stop stays pressable.
        QCOMPARE(activos, (QList<bool>{true, true, true, false, true, true}));
        QVERIFY(ventana.enlace.detener_pedido());
        // All buttons are enabled again once the action returns.
        for (QAction* b : ventana.botones)
            QVERIFY(b->isEnabled());
    }

    // A view shows the image as it was when it opened; asked for again it comes forward unchanged, and
    // opened afresh it shows the image as it is now.
    void vista_de_salida() {
        plataforma::mensajero_grabador mensajes;
        frm_principal v(carpeta());
        // One marked byte and an end of 0x1F give 0x20 bytes, which the view lists as 2 rows of 16
        // bytes.
        v.imagenes.buffer_salida[0] = char(0x41);
        v.imagenes.fin_buffer_salida = 0x1F;
        v.men_ver_B_S_Click();
        auto* vista = v.vista_salida.ventana();
        QVERIFY(vista);
        QCOMPARE(vista->windowTitle(), QStringLiteral("Buffer de Salida"));
        QCOMPARE(vista->lst_buf_salida->model()->rowCount(), 2);
        const QString antes = vista->lst_buf_salida->model()->index(0, 0).data().toString();
        QVERIFY(antes.startsWith(QStringLiteral("000000  41 FF")));

        // Changes the image after the view has opened.
        v.imagenes.llenar_buffer_salida();
        v.imagenes.fin_buffer_salida = 0xFFF;
        v.men_ver_B_S_Click();
        // Asking again returns the same window and leaves its contents as they were.
        QCOMPARE(v.vista_salida.ventana(), vista);
        QCOMPARE(vista->lst_buf_salida->model()->rowCount(), 2);
        QCOMPARE(vista->lst_buf_salida->model()->index(0, 0).data().toString(), antes);

        vista->close();
        // Runs the pending deferred deletion, so the closed view is destroyed and its pointer
        // cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!v.vista_salida.ventana());
        v.men_ver_B_S_Click();
        // Reopened with the end at 0xFFF, it lists 0x1000 bytes: 0x100 rows of 16.
        QCOMPARE(v.vista_salida.ventana()->lst_buf_salida->model()->rowCount(), 0x100);

        // An end of 0 gives an empty list in the input view.
        v.imagenes.fin_buffer_entrada = 0;
        v.men_ver_B_E_Click();
        QCOMPARE(v.vista_entrada.ventana()->windowTitle(), QStringLiteral("Buffer de Entrada"));
        QCOMPARE(v.vista_entrada.ventana()->lst_buf_salida->model()->rowCount(), 0);
        QVERIFY(mensajes.mostrados.isEmpty());
    }

    // Zentaro's about box stays open beside the window; the IDE's window shows the IDE's box and waits.
    void acerca_de() {
        plataforma::mensajero_grabador mensajes;
        frm_principal zentaro(carpeta());
        zentaro.men_acerca_Click();
        auto* propia = zentaro.findChild<ventanas_comunes::frmAbout*>();
        QVERIFY(propia && propia->isVisible() && !propia->isModal());
        // A second click brings the existing box forward instead of making another.
        zentaro.men_acerca_Click();
        QCOMPARE(zentaro.findChildren<ventanas_comunes::frmAbout*>().size(), 1);

        frm_principal ide(carpeta(), programador::configuracion::ventana_ide());
        QString titulo;
        bool modal = false;
        // Fires inside the modal box's own event loop; rejecting the box lets men_acerca_Click
        // return.
        QTimer::singleShot(0, &ide, [&] {
            auto* caja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(caja);
            titulo = caja->windowTitle();
            modal = caja->isModal();
            caja->reject();
        });
        ide.men_acerca_Click();
        QVERIFY(modal);
        QCOMPARE(titulo, acerca::configuracion_ide().titulo_ventana);
    }

    // Over the simulated adapter: a recent file loaded, programmed from the toolbar, checked, read back
    // through the range frame, and a run stopped with the stop button.
    void grabar_desde_la_ventana() {
        QTemporaryDir dir;
        const QString raiz = dir.path() + QLatin1Char('/');
        const prueba::unidad_c_prueba unidad_c(raiz + "C");
        proceso_simulador simulador;
        // The simulator keeps its flash in flash.bin, under the same temporary folder as
        // everything else.
        QVERIFY(simulador.iniciar(raiz + "ezport", {"--flash", raiz + "flash.bin"}));
        // 0x2000 bytes, so the loaded image ends at 0x1FFF.
        const QString s19 = imagen_srec_cat(dir.path(), datos_prueba(0x2000));
        escribir(raiz + "SETTINGS.TXT",
                 "\"57600\",\"n\",\"8\",\"1\"\r\n\"" + (raiz + "ezport").toUtf8() + "\"\r\n");
        escribir(raiz + "MENU.TXT", "\"" + s19.toUtf8() + "\"\r\n");

        plataforma::mensajero_grabador mensajes;
        frm_principal v(raiz);
        QVERIFY(v.Form_Load());
        QVERIFY(mensajes.textos().isEmpty());
        QVERIFY(v.men_dir[0]->isVisible());

        // Index 1 loads the only recent entry, which men_dir[0] shows.
        v.men_dir_Click(1);
        QCOMPARE(mensajes.textos(), QStringList{"Ha terminado de cargar el archivo"});
        QCOMPARE(v.paneles[0]->text(), programador::cargador_imagen::texto_ruta(s19));
        QCOMPARE(v.imagenes.fin_buffer_salida, 0x1FFFL);

        // Nothing programmed yet: "Leer de la flash" asks for a range.
        v.men_leer_ft_Click();
        QVERIFY(v.fra_rango->isVisibleTo(&v));
        v.btn_salir_Click();

        // Only the pressed button is disabled while its action runs.
        QList<bool> habilitados;
        // Records the buttons only at the first frame sent, which is while the programming action
        // runs.
        const auto conexion = QObject::connect(&v.enlace, &programador::enlace_ezport::trama_enviada, [&] {
            if (habilitados.isEmpty())
                for (QAction* b : v.botones)
                    habilitados.append(b->isEnabled());
        });
        mensajes.limpiar();
        // Index 2 is "Programar dispositivo".
        v.Toolbar_ButtonClick(2);
        QObject::disconnect(conexion);
        QCOMPARE(mensajes.textos(), QStringList{"¡Ha terminado de grabar!"});
        QCOMPARE(habilitados, (QList<bool>{true, true, false, true, true, true}));
        QVERIFY(v.botones[2]->isEnabled());
        QVERIFY(!v.time_ini->text().isEmpty());
        QVERIFY(!v.time_fin->text().isEmpty());
        // The bar returns to 0 once programming finishes, while both time fields stay filled.
        QCOMPARE(v.Progress->value(), 0);

        mensajes.limpiar();
        // Verification reads back what was just programmed.
        v.Toolbar_ButtonClick(3);
        QCOMPARE(mensajes.textos(), QStringList{"El programa de la Flash ha sido verificado, está correcto"});

        // A start past the flash: refused before the port opens, the fields as typed, the frame still there.
        v.men_leer_fr_Click();
        // 0x40005 lies past 03FFFF, so the start is refused.
        v.txt_desde->setText("40005");
        v.txt_hasta->setText("40105");
        mensajes.limpiar();
        bool enviado = false;
        const auto envio = QObject::connect(&v.enlace, &programador::enlace_ezport::trama_enviada,
                                            [&enviado] { enviado = true; });
        v.btn_leer_Click();
        QObject::disconnect(envio);
        QCOMPARE(mensajes.textos(), QStringList{"La dirección de inicio debe estar entre 000000 y 03FFFF"});
        QVERIFY(!enviado);
        QCOMPARE(v.txt_desde->text(), QString("40005"));
        QCOMPARE(v.txt_hasta->text(), QString("40105"));
        QVERIFY(v.fra_rango->isVisibleTo(&v));

        // The range 5 to 105 is read after the image was programmed.
        v.txt_desde->setText("5");
        v.txt_hasta->setText("105");
        mensajes.limpiar();
        v.btn_leer_Click();
        QCOMPARE(mensajes.textos(), QStringList{"¡Ha terminado de Leer!"});
        // After the read, the start field reads 000000 and the frame is hidden.
        QCOMPARE(v.txt_desde->text(), QString("000000"));
        QVERIFY(!v.fra_rango->isVisibleTo(&v));
        QCOMPARE(v.imagenes.fin_buffer_entrada, 0x105L);
        // The input buffer ends at 0x105, and its first 0x106 bytes match the image that was
        // programmed.
        QCOMPARE(v.imagenes.buffer_entrada.left(0x106), v.imagenes.buffer_salida.left(0x106));

        // The stop button pressed while the words go out.
        QObject::connect(&v.enlace, &programador::enlace_ezport::progreso, [&v](int valor) {
            if (valor == 3)
                v.Toolbar_ButtonClick(5);
        });
        mensajes.limpiar();
        v.men_prog_t_Click();
        QCOMPARE(mensajes.textos(), QStringList{"El proceso de grabación ha sido detenido por el usuario"});
        QVERIFY(!v.enlace.puerto_abierto());
    }

    // Two Zentaros on one adapter: while the first holds the port, the second's "Programar" says in the real
    // message box that another application has it, and its OK button closes the box.
    void puerto_en_manos_de_otro_zentaro() {
        QTemporaryDir dir;
        const QString raiz = dir.path() + QLatin1Char('/');
        proceso_simulador simulador;
        QVERIFY(simulador.iniciar(raiz + "ezport"));
        escribir(raiz + "SETTINGS.TXT",
                 "\"57600\",\"n\",\"8\",\"1\"\r\n\"" + (raiz + "ezport").toUtf8() + "\"\r\n");
        const QString s19 = imagen_srec_cat(dir.path(), datos_prueba(0x100));
        frm_principal primero(raiz);
        frm_principal segundo(raiz);
        {
            plataforma::mensajero_grabador mensajes;
            QVERIFY(primero.Form_Load());
            QVERIFY(segundo.Form_Load());
            QVERIFY(mensajes.mostrados.isEmpty());
        }
        // Loads the image into the second window directly, so "Programar" has something to write.
        QVERIFY(programador::cargador_imagen(segundo.imagenes).cargar_por_extension(s19).imagen_cambiada);
        QVERIFY(primero.enlace.abrir_puerto()); // an operation of the first one holds the port

        // Installs the messenger that shows real message boxes, keeping the previous one so it can
        // be restored afterwards.
        plataforma::mensajero_ventanas cajas;
        plataforma::mensajero_base* const anterior = plataforma::mensajero_instalado();
        plataforma::instalar_mensajero(&cajas);
        QString texto, titulo;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        QTimer vigia;
        // Polls every 10 ms until a modal message box appears, reads it, and clicks its OK button,
        // which ends the blocking call below.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja)
                return;
            vigia.stop();
            texto = caja->text();
            titulo = caja->windowTitle();
            icono = caja->icon();
            QTest::mouseClick(caja->button(QMessageBox::Ok), Qt::LeftButton);
        });
        vigia.start(10);
        // This call blocks in the box's loop until the timer clicks OK.
        segundo.Toolbar_ButtonClick(2);
        plataforma::instalar_mensajero(anterior);
        QCOMPARE(texto, QStringLiteral("El puerto ya ha sido utilizado por otra aplicación"));
        QCOMPARE(titulo, QStringLiteral("Atención"));
        QCOMPARE(icono, QMessageBox::Warning);
        QVERIFY(!segundo.enlace.puerto_abierto());
        QVERIFY(primero.enlace.puerto_abierto());
        primero.enlace.cerrar_puerto();
    }

    void salir_durante_una_espera() {
        // "&Salir" ends the program at once, while start-up waits for a silent adapter: no question.
        proceso_simulador sim;
        QVERIFY(sim.iniciar(enlace(), {"--silence"}));
        escribir_ajustes();
        plataforma::mensajero_grabador grabador;
        frm_principal ventana(carpeta());
        // Triggers "&Salir" 30 ms into start-up's wait on the silent adapter.
        QTimer::singleShot(30, &ventana, [&] { ventana.men_salir->trigger(); });
        // Form_Load reports that the window does not go on.
        QVERIFY(!ventana.Form_Load());
        QVERIFY(grabador.mostrados.isEmpty());
        QVERIFY(!ventana.enlace.puerto_abierto());
    }
};

// Creates the application and runs every private slot as a test, with cleanup after each one.
QTEST_MAIN(test_frm_principal)
#include "test_frm_principal.moc"
