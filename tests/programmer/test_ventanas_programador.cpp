// The windows the programmer opens from its menus: the two hex views and the serial settings dialog.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "acerca.h"
#include "errores.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "frm_about.h"
#include "frm_principal.h"
#include "mensajero_grabador.h"
#include "proceso_simulador.h"

using prueba::escribir;
using prueba::leer;
using ventanas_programador::frm_principal;

class test_ventanas_programador : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString carpeta() const { return dir_.path() + QLatin1Char('/'); }

private slots:
    void cleanup() { plataforma::quitar_fallos_para_pruebas(); }

    // A view shows the image as it was when it opened; asked for again it comes forward unchanged, and
    // opened afresh it shows the image as it is now.
    void vista_de_salida() {
        plataforma::MensajeroGrabador mensajes;
        frm_principal v(carpeta());
        v.imagenes.buffer_salida[0] = char(0x41);
        v.imagenes.fin_buffer_salida = 0x1F;
        v.men_ver_B_S_Click();
        auto* vista = v.vista_salida.ventana();
        QVERIFY(vista);
        QCOMPARE(vista->windowTitle(), QStringLiteral("Buffer de Salida"));
        QCOMPARE(vista->lst_buf_salida->model()->rowCount(), 2);
        const QString antes = vista->lst_buf_salida->model()->index(0, 0).data().toString();
        QVERIFY(antes.startsWith(QStringLiteral("000000  41 FF")));

        v.imagenes.llenar_buffer_salida();
        v.imagenes.fin_buffer_salida = 0xFFF;
        v.men_ver_B_S_Click();
        QCOMPARE(v.vista_salida.ventana(), vista);
        QCOMPARE(vista->lst_buf_salida->model()->rowCount(), 2);
        QCOMPARE(vista->lst_buf_salida->model()->index(0, 0).data().toString(), antes);

        vista->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!v.vista_salida.ventana());
        v.men_ver_B_S_Click();
        QCOMPARE(v.vista_salida.ventana()->lst_buf_salida->model()->rowCount(), 0x100);

        v.imagenes.fin_buffer_entrada = 0;
        v.men_ver_B_E_Click();
        QCOMPARE(v.vista_entrada.ventana()->windowTitle(), QStringLiteral("Buffer de Entrada"));
        QCOMPARE(v.vista_entrada.ventana()->lst_buf_salida->model()->rowCount(), 0);
        QVERIFY(mensajes.mostrados.isEmpty());
    }

    // Zentaro's about box stays open beside the window; the IDE's window shows the IDE's box and waits.
    void acerca_de() {
        plataforma::MensajeroGrabador mensajes;
        frm_principal zentaro(carpeta());
        zentaro.men_acerca_Click();
        auto* propia = zentaro.findChild<ventanas_comunes::frmAbout*>();
        QVERIFY(propia && propia->isVisible() && !propia->isModal());
        zentaro.men_acerca_Click();
        QCOMPARE(zentaro.findChildren<ventanas_comunes::frmAbout*>().size(), 1);

        frm_principal ide(carpeta(), programador::configuracion::ventana_ide());
        QString titulo;
        bool modal = false;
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

    // Destroying the shown dialog (its owner unloaded) with the focus in a box whose typed text names an
    // entry other than the chosen one runs no handler of the half-destroyed dialog: the choice stays.
    void destruir_con_el_foco_en_una_caja() {
        escribir(carpeta() + "SETTINGS.TXT", "\"57600\",\"n\",\"8\",\"1\"\r\n\"COM1\"\r\n");
        plataforma::MensajeroGrabador mensajes;
        frm_principal v(carpeta());
        v.enlace.ruta_config = carpeta();
        v.men_pto_s_Click();
        const QPointer<ventanas_programador::frm_cfg_pto_serial> d = v.ajustes_puerto.ventana();
        QVERIFY(d && QTest::qWaitForWindowActive(d));
        d->cmb_s_velocity->setCurrentIndex(d->cmb_s_velocity->findText("115200"));
        emit d->cmb_s_velocity->activated(d->cmb_s_velocity->currentIndex());
        QCOMPARE(v.enlace.ajustes.velocidad_serie, QStringLiteral("115200"));
        d->cmb_s_velocity->setFocus();
        d->cmb_s_velocity->setEditText(QStringLiteral("57600"));
        QVERIFY(d->cmb_s_velocity->hasFocus());
        delete d;
        QCOMPARE(v.enlace.ajustes.velocidad_serie, QStringLiteral("115200"));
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
        const QString enlace = carpeta() + "ezport";
        proceso_simulador sim;
        QVERIFY(sim.iniciar(enlace));
        const QByteArray original = "\"57600\",\"n\",\"8\",\"1\"\r\n\"COM1\"\r\n";
        escribir(carpeta() + "SETTINGS.TXT", original);
        plataforma::MensajeroGrabador grabador;
        frm_principal v(carpeta());
        v.enlace.ruta_config = carpeta();
        v.men_pto_s_Click();
        auto* d = v.ajustes_puerto.ventana();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Opciones del puerto serial"));
        QCOMPARE(d->cmb_s_velocity->currentText(), QStringLiteral("57600"));
        QCOMPARE(d->cmb_s_puerto->currentText(), QStringLiteral("COM1"));

        // A speed chosen from the list, a port typed.
        d->cmb_s_velocity->setCurrentIndex(d->cmb_s_velocity->findText("115200"));
        emit d->cmb_s_velocity->activated(d->cmb_s_velocity->currentIndex());
        QCOMPARE(v.enlace.ajustes.velocidad_serie, QStringLiteral("115200"));
        const QString puerto = caso == "COM" ? QStringLiteral("COM") : enlace;
        d->cmb_s_puerto->setEditText(puerto);
        QCOMPARE(v.enlace.ajustes.nombre_puerto, QStringLiteral("COM1")); // typing changes nothing yet
        if (caso == "en_uso")
            QVERIFY(v.enlace.abrir_puerto());
        if (caso == "sin_permiso")
            plataforma::inyectar_fallo_para_pruebas(plataforma::Operacion::abrir_puerto, "ezport",
                                                    plataforma::error_acceso);
        d->btn_guardar->click();
        QStringList esperados;
        for (const QString& m : mensajes)
            esperados << (m.contains("%1") ? m.arg(puerto) : m);
        QCOMPARE(grabador.textos(), esperados);
        const QByteArray guardada = "\"115200\",\"n\",\"8\",\"1\"\r\n\"" + puerto.toUtf8() + "\"\r\n";
        QCOMPARE(leer(carpeta() + "SETTINGS.TXT"), guardado ? guardada : original);
        QCOMPARE(v.enlace.puerto_abierto(), caso == "en_uso"); // the test leaves an operation's port alone
        v.enlace.cerrar_puerto();
    }

    // A port path longer than the box is shown from its start, where the device's name begins.
    void puerto_largo_desde_su_comienzo() {
        const QString largo =
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A900ABCD-if00-port0");
        escribir(carpeta() + "SETTINGS.TXT", "\"57600\",\"n\",\"8\",\"1\"\r\n\"" + largo.toUtf8() + "\"\r\n");
        plataforma::MensajeroGrabador mensajes;
        frm_principal v(carpeta());
        v.enlace.ruta_config = carpeta();
        v.show();
        v.men_pto_s_Click();
        auto* d = v.ajustes_puerto.ventana();
        QVERIFY(d && QTest::qWaitForWindowExposed(d));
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
