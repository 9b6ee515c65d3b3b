// The serial settings dialog on its own: what it shows, what a choice and what typing change, "Guardar", and
// its destruction with the focus in a box.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "enlace_ezport.h"
#include "errores.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "frm_cfg_pto_serial.h"
#include "mensajero_grabador.h"
#include "proceso_simulador.h"

using prueba::escribir;
using prueba::leer;
using ventanas_programador::frm_cfg_pto_serial;

namespace {

const QByteArray ajustes_57600_com1 = "\"57600\",\"n\",\"8\",\"1\"\r\n\"COM1\"\r\n";

} // namespace

class test_ventanas_programador : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString carpeta() const { return dir_.path() + QLatin1Char('/'); }

    // The dialog as the programmer window loads it over `enlace`.
    static std::unique_ptr<frm_cfg_pto_serial> dialogo(programador::enlace_ezport& enlace) {
        return std::unique_ptr<frm_cfg_pto_serial>(
            ventanas_programador::ajustes_del_enlace(enlace, programador::configuracion::zentaro()));
    }

    // A link whose settings file lies in the test's folder.
    std::unique_ptr<programador::enlace_ezport> enlace_con(const QByteArray& ajustes) {
        escribir(carpeta() + "SETTINGS.TXT", ajustes);
        auto enlace = std::make_unique<programador::enlace_ezport>();
        enlace->ruta_config = carpeta();
        return enlace;
    }

private slots:
    void cleanup() { plataforma::quitar_fallos_para_pruebas(); }

    // Text typed into a box chooses nothing, however the typing ends: the focus leaving for "Salir" or for
    // another window, Enter, or Escape, which leaves the dialog. A box whose text names one of its entries
    // must not take that for a choice, and a typed text does not join the list. Only a choice from the list
    // changes a setting.
    void lo_tecleado_no_elige_data() {
        QTest::addColumn<bool>("velocidad"); // the speed box, else the port box
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("fin"); // "salir", "escape", "intro", "ventana", "flecha" (a choice after
                                          // typing)
        QTest::newRow("velocidad de la lista y Salir") << true << "9600"
                                                       << "salir";
        QTest::newRow("velocidad de la lista e Intro") << true << "9600"
                                                       << "intro";
        QTest::newRow("velocidad fuera de la lista e Intro") << true << "38400"
                                                             << "intro";
        QTest::newRow("puerto de la lista y Salir") << false << "COM3"
                                                    << "salir";
        QTest::newRow("puerto de la lista y otra ventana") << false << "COM3"
                                                           << "ventana";
        QTest::newRow("puerto fuera de la lista e Intro") << false << "COM7"
                                                          << "intro";
        QTest::newRow("velocidad tecleada y luego elegida") << true << "9600"
                                                            << "flecha";
        QTest::newRow("puerto de la lista y Escape") << false << "COM3"
                                                     << "escape";
    }
    void lo_tecleado_no_elige() {
        QFETCH(bool, velocidad);
        QFETCH(QString, tecleado);
        QFETCH(QString, fin);
        plataforma::mensajero_grabador mensajes;
        const auto enlace = enlace_con(ajustes_57600_com1);
        QWidget otra;
        const auto d = dialogo(*enlace);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QComboBox* caja = velocidad ? d->cmb_s_velocity : d->cmb_s_puerto;
        const QStringList lista = [caja] {
            QStringList l;
            for (int i = 0; i < caja->count(); ++i)
                l << caja->itemText(i);
            return l;
        }();
        caja->setFocus();
        QVERIFY(caja->hasFocus());
        caja->lineEdit()->selectAll();
        QTest::keyClicks(caja, tecleado);
        QCOMPARE(caja->currentText(), tecleado);
        if (fin == "salir") {
            QTest::mouseClick(d->btn_salir, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        } else if (fin == "escape") {
            QTest::keyClick(caja, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        } else if (fin == "intro") {
            QTest::keyClick(caja, Qt::Key_Return);
        } else if (fin == "ventana") {
            otra.show();
            otra.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&otra));
            QVERIFY(!caja->hasFocus());
        } else {
            QTest::keyClick(caja, Qt::Key_Down);
        }
        // Only the arrow key chose, an entry of the speed list.
        const bool eligio = fin == "flecha";
        QCOMPARE(enlace->ajustes.velocidad_serie, eligio ? caja->currentText() : QStringLiteral("57600"));
        QCOMPARE(enlace->ajustes.nombre_puerto, QStringLiteral("COM1"));
        QVERIFY(!eligio || lista.contains(caja->currentText()));
        QStringList despues;
        for (int i = 0; i < caja->count(); ++i)
            despues << caja->itemText(i);
        QCOMPARE(despues, lista);
        QVERIFY(mensajes.mostrados.isEmpty());
    }

    // A speed chosen from the list is in force at once and stays when the dialog is left with "Salir" or
    // with Escape; nothing is stored.
    void la_eleccion_queda_al_salir_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Salir") << false;
        QTest::newRow("Escape") << true;
    }
    void la_eleccion_queda_al_salir() {
        QFETCH(bool, escape);
        plataforma::mensajero_grabador mensajes;
        const auto enlace = enlace_con(ajustes_57600_com1);
        const auto d = dialogo(*enlace);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        d->cmb_s_velocity->setFocus();
        QTest::keyClick(d->cmb_s_velocity, Qt::Key_Down);
        const QString elegida = d->cmb_s_velocity->currentText();
        QVERIFY(elegida != QStringLiteral("57600"));
        QCOMPARE(enlace->ajustes.velocidad_serie, elegida);
        if (escape)
            QTest::keyClick(d->cmb_s_velocity, Qt::Key_Escape);
        else
            QTest::mouseClick(d->btn_salir, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(enlace->ajustes.velocidad_serie, elegida);
        QCOMPARE(leer(carpeta() + "SETTINGS.TXT"), ajustes_57600_com1);
        QVERIFY(mensajes.mostrados.isEmpty());
    }

    // Destroying the shown dialog (its owner unloaded) with the focus in a box whose typed text names an
    // entry other than the chosen one runs no handler of the half-destroyed dialog: the choice stays.
    void destruir_con_el_foco_en_una_caja() {
        plataforma::mensajero_grabador mensajes;
        const auto enlace = enlace_con(ajustes_57600_com1);
        auto* dueno = new QWidget;
        auto* d =
            ventanas_programador::ajustes_del_enlace(*enlace, programador::configuracion::zentaro(), dueno);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->cmb_s_velocity->setCurrentIndex(d->cmb_s_velocity->findText("115200"));
        emit d->cmb_s_velocity->activated(d->cmb_s_velocity->currentIndex());
        QCOMPARE(enlace->ajustes.velocidad_serie, QStringLiteral("115200"));
        d->cmb_s_velocity->setFocus();
        d->cmb_s_velocity->setEditText(QStringLiteral("57600"));
        QVERIFY(d->cmb_s_velocity->hasFocus());
        delete dueno;
        QCOMPARE(enlace->ajustes.velocidad_serie, QStringLiteral("115200"));
        QVERIFY(mensajes.mostrados.isEmpty());
    }

    // "Guardar" tests and stores what the boxes show; a port it cannot open stores nothing.
    void guardar_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("guardado");
        QTest::newRow("puerto escrito") << "escrito" << QStringList{} << true;
        QTest::newRow("puerto en uso")
            << "en_uso" << QStringList{"El puerto ya está siendo utilizado por otra aplicación"} << false;
        QTest::newRow("sin permiso")
            << "sin_permiso"
            << QStringList{"No tiene permiso para abrir el puerto %1, su usuario debe "
                           "pertenecer al grupo dialout"}
            << false;
        QTest::newRow("puerto que no es")
            << "COM"
            << QStringList{"Debe escribir un puerto válido, o seleccionar uno de "
                           "la lista"}
            << false;
    }
    void guardar() {
        QFETCH(QString, caso);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, guardado);
        const QString ruta_enlace = carpeta() + "ezport";
        proceso_simulador sim;
        QVERIFY(sim.iniciar(ruta_enlace));
        plataforma::mensajero_grabador grabador;
        const auto enlace = enlace_con(ajustes_57600_com1);
        const auto d = dialogo(*enlace);
        QCOMPARE(d->windowTitle(), QStringLiteral("Opciones del puerto serial"));
        QCOMPARE(d->cmb_s_velocity->currentText(), QStringLiteral("57600"));
        QCOMPARE(d->cmb_s_puerto->currentText(), QStringLiteral("COM1"));

        // A speed chosen from the list, a port typed.
        d->cmb_s_velocity->setCurrentIndex(d->cmb_s_velocity->findText("115200"));
        emit d->cmb_s_velocity->activated(d->cmb_s_velocity->currentIndex());
        QCOMPARE(enlace->ajustes.velocidad_serie, QStringLiteral("115200"));
        const QString puerto = caso == "COM" ? QStringLiteral("COM") : ruta_enlace;
        d->cmb_s_puerto->setEditText(puerto);
        QCOMPARE(enlace->ajustes.nombre_puerto, QStringLiteral("COM1")); // typing changes nothing yet
        if (caso == "en_uso") {
            // The link holds the simulator's port, which opens on every machine: "COM1" is a real device that
            // may be missing or refused.
            enlace->ajustes.nombre_puerto = ruta_enlace;
            QVERIFY(enlace->abrir_puerto());
        }
        if (caso == "sin_permiso")
            plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::abrir_puerto, "ezport",
                                                    plataforma::error_acceso);
        d->btn_guardar->click();
        QStringList esperados;
        for (const QString& m : mensajes)
            esperados << (m.contains("%1") ? m.arg(puerto) : m);
        QCOMPARE(grabador.textos(), esperados);
        const QByteArray guardada = "\"115200\",\"n\",\"8\",\"1\"\r\n\"" + puerto.toUtf8() + "\"\r\n";
        QCOMPARE(leer(carpeta() + "SETTINGS.TXT"), guardado ? guardada : ajustes_57600_com1);
        QCOMPARE(enlace->puerto_abierto(), caso == "en_uso"); // the test leaves an operation's port alone
        enlace->cerrar_puerto();
    }

    // "SETTINGS.TXT" holds the port in quotes on a line of its own: a port whose name holds a double quote or
    // a line break is refused before it is tried, even when it opens, and nothing changes.
    void puerto_con_comillas_o_salto_data() {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("comillas") << "ez\"port";
        QTest::newRow("salto de línea") << "ez\nport";
    }
    void puerto_con_comillas_o_salto() {
        QFETCH(QString, nombre);
        const QString puerto = carpeta() + nombre;
        proceso_simulador sim;
        QVERIFY(sim.iniciar(puerto));
        plataforma::mensajero_grabador grabador;
        const auto enlace = enlace_con(ajustes_57600_com1);
        const auto d = dialogo(*enlace);
        d->cmb_s_puerto->setEditText(puerto);
        d->btn_guardar->click();
        QCOMPARE(grabador.textos(),
                 QStringList{"El nombre no puede contener comillas ni saltos de línea: " + puerto});
        QCOMPARE(grabador.mostrados[0].estilo, plataforma::estilo_mensaje::exclamacion);
        QCOMPARE(grabador.mostrados[0].botones, plataforma::botones_mensaje::ok);
        QCOMPARE(grabador.mostrados[0].titulo, plataforma::titulo_programa());
        QCOMPARE(leer(carpeta() + "SETTINGS.TXT"), ajustes_57600_com1);
        QCOMPARE(enlace->ajustes.nombre_puerto, QStringLiteral("COM1"));
        QVERIFY(!enlace->puerto_abierto());
    }

    // A port path longer than the box is shown from its start, where the device's name begins.
    void puerto_largo_desde_su_comienzo() {
        const QString largo =
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A900ABCD-if00-port0");
        plataforma::mensajero_grabador mensajes;
        const auto enlace = enlace_con("\"57600\",\"n\",\"8\",\"1\"\r\n\"" + largo.toUtf8() + "\"\r\n");
        const auto d = dialogo(*enlace);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QLineEdit* linea = d->cmb_s_puerto->lineEdit();
        QCOMPARE(linea->text(), largo);
        QVERIFY(linea->fontMetrics().horizontalAdvance(largo) > linea->width());
        linea->repaint(); // where the text scrolls to is settled when it is drawn
        QCOMPARE(linea->cursorPositionAt(QPoint(linea->contentsRect().left() + 4, linea->height() / 2)), 0);
        QVERIFY(mensajes.mostrados.isEmpty());
    }
};

QTEST_MAIN(test_ventanas_programador)
#include "test_ventanas_programador.moc"
