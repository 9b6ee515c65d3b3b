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
    // Every button answers its own value; Escape and the close box answer what the box's way out means.
    void cada_boton_su_respuesta_data() {
        QTest::addColumn<botones_mensaje>("botones");
        QTest::addColumn<QString>("gesto"); // a button's text, "Escape" or "cierre"
        QTest::addColumn<respuesta_mensaje>("respuesta");
        using b = botones_mensaje;
        using r = respuesta_mensaje;
        const struct {
            const char* nombre;
            b botones;
            const char* gesto;
            r respuesta;
        } casos[] = {
            {"ok: Aceptar", b::ok, "Aceptar", r::ok},
            {"ok: Escape", b::ok, "Escape", r::ok},
            {"ok: cierre", b::ok, "cierre", r::ok},
            {"ok_cancelar: Aceptar", b::ok_cancelar, "Aceptar", r::ok},
            {"ok_cancelar: Cancelar", b::ok_cancelar, "Cancelar", r::cancelar},
            {"ok_cancelar: Escape", b::ok_cancelar, "Escape", r::cancelar},
            {"ok_cancelar: cierre", b::ok_cancelar, "cierre", r::cancelar},
            {"si_no: Sí", b::si_no, "&Sí", r::si},
            {"si_no: No", b::si_no, "&No", r::no},
            {"si_no: Escape", b::si_no, "Escape", r::no},
            {"si_no: cierre", b::si_no, "cierre", r::no},
            {"si_no_cancelar: Sí", b::si_no_cancelar, "&Sí", r::si},
            {"si_no_cancelar: No", b::si_no_cancelar, "&No", r::no},
            {"si_no_cancelar: Cancelar", b::si_no_cancelar, "Cancelar", r::cancelar},
            {"si_no_cancelar: Escape", b::si_no_cancelar, "Escape", r::cancelar},
            {"si_no_cancelar: cierre", b::si_no_cancelar, "cierre", r::cancelar},
            {"reintentar_cancelar: Reintentar", b::reintentar_cancelar, "&Reintentar", r::reintentar},
            {"reintentar_cancelar: Cancelar", b::reintentar_cancelar, "Cancelar", r::cancelar},
            {"reintentar_cancelar: Escape", b::reintentar_cancelar, "Escape", r::cancelar},
            {"reintentar_cancelar: cierre", b::reintentar_cancelar, "cierre", r::cancelar},
        };
        for (const auto& c : casos)
            QTest::newRow(c.nombre) << c.botones << QString::fromUtf8(c.gesto) << c.respuesta;
    }

    void cada_boton_su_respuesta() {
        QFETCH(botones_mensaje, botones);
        QFETCH(QString, gesto);
        QFETCH(respuesta_mensaje, respuesta);
        const QHash<botones_mensaje, QStringList> textos{
            {botones_mensaje::ok, {"Aceptar"}},
            {botones_mensaje::ok_cancelar, {"Aceptar", "Cancelar"}},
            {botones_mensaje::si_no, {"&No", "&Sí"}},
            {botones_mensaje::si_no_cancelar, {"&No", "&Sí", "Cancelar"}},
            {botones_mensaje::reintentar_cancelar, {"&Reintentar", "Cancelar"}},
        };
        QStringList vistos;
        prueba::guion_ventanas guion;
        guion.ventana<QMessageBox>(QStringLiteral("la caja"), [&](QMessageBox& caja) {
            vistos = textos_botones(caja);
            if (gesto == QLatin1String("Escape")) {
                QTest::keyClick(&caja, Qt::Key_Escape);
            } else if (gesto == QLatin1String("cierre")) {
                caja.close(); // what the window manager's close box asks for
            } else {
                prueba::pulsar(prueba::boton(&caja, QString(gesto).remove(QLatin1Char('&'))));
            }
        });
        mensajero_ventanas mensajero;
        const respuesta_mensaje r = mensajero.mostrar(estilo_mensaje::critico, botones,
                                                      QStringLiteral("Error!"), QStringLiteral("Texto"));
        QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        QCOMPARE(vistos, textos.value(botones));
        QCOMPARE(r, respuesta);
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
