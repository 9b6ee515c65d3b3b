// The programs' message boxes on the real QMessageBox: what each button, Escape and the close box answer,
// and the window each box belongs to.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QtTest>

#include "colocacion.h"
#include "mensajes_ventanas.h"
#include "servidor_x.h"
#include "ventanas_reales.h"

using namespace plataforma;

Q_DECLARE_METATYPE(botones_mensaje)
Q_DECLARE_METATYPE(respuesta_mensaje)

namespace {

QStringList textos_botones(const QMessageBox& caja) {
    QStringList textos;
    for (const QAbstractButton* b : caja.buttons())
        textos.append(b->text());
    textos.sort();
    return textos;
}

} // namespace

class test_mensajes_ventanas : public QObject {
    Q_OBJECT

private slots:
    // Every button answers its own value; Escape and the window manager's close request answer what the
    // box's way out means. A Sí/No question answers only through its buttons: after Escape or the close
    // request it is still shown, and Enter then answers "Sí", the button that holds the focus.
    void cada_boton_su_respuesta_data() {
        QTest::addColumn<botones_mensaje>("botones");
        QTest::addColumn<QString>("gesto"); // a button's text, "Escape" or "cierre"
        QTest::addColumn<bool>("sigue");    // the box is still shown after it, and the user presses Enter
        QTest::addColumn<respuesta_mensaje>("respuesta");
        using b = botones_mensaje;
        using r = respuesta_mensaje;
        const struct {
            const char* nombre;
            b botones;
            const char* gesto;
            bool sigue;
            r respuesta;
        } casos[] = {
            {"ok: Aceptar", b::ok, "Aceptar", false, r::ok},
            {"ok: Escape", b::ok, "Escape", false, r::ok},
            {"ok: cierre", b::ok, "cierre", false, r::ok},
            {"ok_cancelar: Aceptar", b::ok_cancelar, "Aceptar", false, r::ok},
            {"ok_cancelar: Cancelar", b::ok_cancelar, "Cancelar", false, r::cancelar},
            {"ok_cancelar: Escape", b::ok_cancelar, "Escape", false, r::cancelar},
            {"ok_cancelar: cierre", b::ok_cancelar, "cierre", false, r::cancelar},
            {"si_no: Sí", b::si_no, "&Sí", false, r::si},
            {"si_no: No", b::si_no, "&No", false, r::no},
            {"si_no: Escape", b::si_no, "Escape", true, r::si},
            {"si_no: cierre", b::si_no, "cierre", true, r::si},
            {"si_no_cancelar: Sí", b::si_no_cancelar, "&Sí", false, r::si},
            {"si_no_cancelar: No", b::si_no_cancelar, "&No", false, r::no},
            {"si_no_cancelar: Cancelar", b::si_no_cancelar, "Cancelar", false, r::cancelar},
            {"si_no_cancelar: Escape", b::si_no_cancelar, "Escape", false, r::cancelar},
            {"si_no_cancelar: cierre", b::si_no_cancelar, "cierre", false, r::cancelar},
            {"reintentar_cancelar: Reintentar", b::reintentar_cancelar, "&Reintentar", false, r::reintentar},
            {"reintentar_cancelar: Cancelar", b::reintentar_cancelar, "Cancelar", false, r::cancelar},
            {"reintentar_cancelar: Escape", b::reintentar_cancelar, "Escape", false, r::cancelar},
            {"reintentar_cancelar: cierre", b::reintentar_cancelar, "cierre", false, r::cancelar},
        };
        for (const auto& c : casos)
            QTest::newRow(c.nombre) << c.botones << QString::fromUtf8(c.gesto) << c.sigue << c.respuesta;
    }

    void cada_boton_su_respuesta() {
        QFETCH(botones_mensaje, botones);
        QFETCH(QString, gesto);
        QFETCH(bool, sigue);
        QFETCH(respuesta_mensaje, respuesta);
        const QHash<botones_mensaje, QStringList> textos{
            {botones_mensaje::ok, {"Aceptar"}},
            {botones_mensaje::ok_cancelar, {"Aceptar", "Cancelar"}},
            {botones_mensaje::si_no, {"&No", "&Sí"}},
            {botones_mensaje::si_no_cancelar, {"&No", "&Sí", "Cancelar"}},
            {botones_mensaje::reintentar_cancelar, {"&Reintentar", "Cancelar"}},
        };
        QStringList vistos;
        bool pedido = true;
        bool siguio = false;
        prueba::guion_ventanas guion;
        guion.ventana<QMessageBox>(QStringLiteral("la caja"), [&](QMessageBox& caja) {
            vistos = textos_botones(caja);
            if (gesto == QLatin1String("Escape")) {
                prueba::teclear(&caja, QString(), {Qt::Key_Escape});
            } else if (gesto == QLatin1String("cierre")) {
                pedido = prueba::pedir_cierre(&caja);
            } else {
                prueba::pulsar(prueba::boton(&caja, QString(gesto).remove(QLatin1Char('&'))));
            }
            siguio = caja.isVisible();
            if (siguio)
                prueba::teclear(&caja, QString(), {Qt::Key_Return});
        });
        mensajero_ventanas mensajero;
        const respuesta_mensaje r = mensajero.mostrar(estilo_mensaje::critico, botones,
                                                      QStringLiteral("Error!"), QStringLiteral("Texto"));
        QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        QVERIFY2(pedido, "la petición de cierre no llegó a la caja");
        QCOMPARE(vistos, textos.value(botones));
        QCOMPARE(siguio, sigue);
        QCOMPARE(r, respuesta);
    }

    // A Sí/No question that goes unanswered because the program ends (as the IDE ends, and as Zentaro ends,
    // closing its windows first) answers "No", and does not hold the program's end.
    void si_no_sin_respuesta_al_terminar_data() {
        QTest::addColumn<bool>("cerrar_ventanas");
        QTest::newRow("el programa termina") << false;
        QTest::newRow("el programa cierra sus ventanas y termina") << true;
    }

    void si_no_sin_respuesta_al_terminar() {
        QFETCH(bool, cerrar_ventanas);
        QWidget principal;
        fijar_ventana_principal(&principal);
        principal.show();
        QVERIFY(prueba::en_pantalla(&principal));
        mensajero_ventanas mensajero;
        bool fin_negado = false;
        prueba::guion_ventanas guion;
        guion.ventana<QMessageBox>(QStringLiteral("la pregunta"), [&](QMessageBox& caja) {
            if (cerrar_ventanas)
                QApplication::closeAllWindows();
            QCoreApplication::quit();
            // An end that the box refused would leave the road waiting on it: it is answered here then.
            fin_negado = prueba::bucle_programa::sigue();
            if (fin_negado)
                caja.escapeButton()->click();
        });
        std::optional<respuesta_mensaje> r;
        bool sigue = true;
        prueba::bucle_programa().correr([&] {
            r = mensajero.mostrar(estilo_mensaje::pregunta, botones_mensaje::si_no, QStringLiteral("IDE"),
                                  QStringLiteral("Desea guardar el fichero antes de salir"));
            sigue = prueba::bucle_programa::sigue();
        });
        fijar_ventana_principal(nullptr);
        QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        QVERIFY2(!fin_negado, "la caja detuvo el fin del programa");
        QCOMPARE(r, respuesta_mensaje::no);
        QVERIFY(!sigue);
    }

    // A box is at least as wide as ancho_para_titulo asks for its title, however short its text. This shows
    // that the box applies the rule, not that the rule is wide enough for a window manager's title font: the
    // test cannot read the title bar's font, and the rule only estimates it.
    void caja_tan_ancha_como_su_titulo_data() {
        QTest::addColumn<QString>("titulo");
        QTest::newRow("corto") << "Error!";
        QTest::newRow("la pregunta de salir") << "Conformación de Salir";
        QTest::newRow("largo") << "Imposible crear la carpeta en la ruta especificada";
    }

    void caja_tan_ancha_como_su_titulo() {
        QFETCH(QString, titulo);
        int ancho = 0;
        prueba::guion_ventanas guion;
        guion.ventana<QMessageBox>(QStringLiteral("la caja"), [&](QMessageBox& caja) {
            ancho = caja.width();
            caja.close();
        });
        mensajero_ventanas mensajero;
        mensajero.mostrar(estilo_mensaje::ninguno, botones_mensaje::ok, titulo, QStringLiteral("No"));
        QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        QVERIFY2(
            ancho >= ancho_para_titulo(titulo),
            qPrintable(QStringLiteral("%1 px, el título pide %2").arg(ancho).arg(ancho_para_titulo(titulo))));
    }

    // A box belongs to the program's active window; while none is, as right after a file dialog closed, to
    // the shown window that was active last, else to the main window. It opens centred over it, and closing
    // it does not end the program, though its main window leaves its end to itself.
    void dueno_de_la_caja_data() {
        QTest::addColumn<QString>("antes"); // what happens before the box
        QTest::addColumn<QString>("dueno"); // whose box it is
        QTest::newRow("la ventana activa") << "otra activa"
                                           << "otra";
        QTest::newRow("la última activa, tras un diálogo") << "otra, luego un diálogo"
                                                           << "otra";
        QTest::newRow("la principal, tras un diálogo") << "un diálogo"
                                                       << "principal";
        QTest::newRow("la principal, sin ventana activa aún") << "nada activo"
                                                              << "principal";
    }

    void dueno_de_la_caja() {
        QFETCH(QString, antes);
        QFETCH(QString, dueno);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget principal;
        principal.setAttribute(Qt::WA_QuitOnClose, false);
        principal.setGeometry(QRect(area.topLeft() + QPoint(20, 30), QSize(500, 400)));
        QWidget otra;
        otra.setGeometry(QRect(area.topLeft() + QPoint(300, 200), QSize(300, 200)));
        std::optional<mensajero_ventanas> mensajero;
        if (antes != QLatin1String("nada activo"))
            mensajero.emplace();
        fijar_ventana_principal(&principal);
        principal.show();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        if (antes.startsWith(QLatin1String("otra"))) {
            otra.show();
            QVERIFY(QTest::qWaitForWindowActive(&otra));
        }
        QDialog dialogo; // as a file dialog that has just closed: no window of the program is active
        if (antes.endsWith(QStringLiteral("un diálogo")) || antes == QLatin1String("nada activo")) {
            dialogo.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialogo));
            dialogo.hide();
        }
        QTRY_VERIFY(QApplication::activeWindow() ==
                    (antes == QLatin1String("otra activa") ? &otra : nullptr));
        if (!mensajero)
            mensajero.emplace();

        QWidget* esperado = dueno == QLatin1String("otra") ? &otra : &principal;
        QWidget* padre = nullptr;
        QPoint centro;
        prueba::guion_ventanas guion;
        guion.ventana<QMessageBox>(QStringLiteral("la caja"), [&](QMessageBox& caja) {
            padre = caja.parentWidget();
            // A window manager frames the box a moment after it shows.
            const auto centrada = [&] {
                centro = prueba::marco_en_pantalla(caja).center();
                return (centro - prueba::marco_en_pantalla(*esperado).center()).manhattanLength() <= 2;
            };
            static_cast<void>(QTest::qWaitFor(centrada)); // the test then says how far off it is
            prueba::pulsar(caja.button(QMessageBox::Ok));
        });
        std::optional<respuesta_mensaje> r;
        bool sigue = false;
        prueba::bucle_programa().correr([&] {
            r = mensajero->mostrar(estilo_mensaje::informacion, botones_mensaje::ok,
                                   QStringLiteral("Zentaro"),
                                   QStringLiteral("Ha terminado de cargar el archivo"));
            sigue = prueba::bucle_programa::sigue();
        });
        QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        QCOMPARE(r, respuesta_mensaje::ok);
        QVERIFY(sigue);
        QVERIFY(principal.isVisible());
        QCOMPARE(padre, esperado);
        QVERIFY2((centro - prueba::marco_en_pantalla(*esperado).center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centro (%1, %2)").arg(centro.x()).arg(centro.y())));
        fijar_ventana_principal(nullptr);
    }
};

NORVESSA_MAIN_VENTANAS(test_mensajes_ventanas)
#include "test_mensajes_ventanas.moc"
