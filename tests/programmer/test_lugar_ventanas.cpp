// Where Zentaro's hex views open: centred over Zentaro wherever it sits, moved only as far as keeps them
// whole on its screen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "frm_principal.h"
#include "mensajero_grabador.h"
#include "mensajes_ventanas.h"
#include "recorrido_ventanas.h"
#include "servidor_x.h"
#include "ventanas_reales.h"

using ventanas_programador::frm_principal;

class test_lugar_ventanas : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void vistas_sobre_zentaro_data() {
        QTest::addColumn<QPointF>("lugar"); // Zentaro's frame in the screen: 0 at one edge, 1 at the other
        QTest::newRow("en medio") << QPointF(0.5, 0.5);
        QTest::newRow("en la esquina de arriba (0, 0)") << QPointF(0, 0);
        QTest::newRow("en la esquina de abajo a la derecha") << QPointF(1, 1);
    }

    void vistas_sobre_zentaro() {
        QFETCH(QPointF, lugar);
        plataforma::mensajero_grabador mensajes;
        frm_principal zentaro(dir_.path() + QLatin1Char('/'));
        zentaro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zentaro));
        const QRect area = zentaro.screen()->availableGeometry();
        const QSize marco = prueba::marco_en_pantalla(zentaro).size();
        const QPoint destino = area.topLeft() + QPoint(qRound(lugar.x() * (area.width() - marco.width())),
                                                       qRound(lugar.y() * (area.height() - marco.height())));
        zentaro.windowHandle()->setFramePosition(destino);
        QTRY_COMPARE(prueba::marco_en_pantalla(zentaro).topLeft(), destino);

        // Ver > Buffer de Salida.
        for (QAction* a : zentaro.findChildren<QAction*>())
            if (a->text() == QStringLiteral("Buffer de Salida"))
                a->trigger();
        QWidget* vista = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Buffer de Salida"))
                vista = w;
        QVERIFY(vista && QTest::qWaitForWindowExposed(vista));
        // The window manager frames the view a moment after it shows.
        QTRY_VERIFY2(recorrido::defecto_de_lugar(*vista).isEmpty(),
                     qPrintable(recorrido::defecto_de_lugar(*vista)));
        QVERIFY(mensajes.mostrados.isEmpty());
    }

    // The box at the end of a load comes while no window of Zentaro is active (its file dialog has just
    // closed): it opens over Zentaro, and its Aceptar leaves Zentaro running.
    void caja_tras_un_dialogo() {
        plataforma::mensajero_ventanas mensajero;
        plataforma::instalar_mensajero(&mensajero);
        frm_principal zentaro(dir_.path() + QLatin1Char('/'));
        plataforma::fijar_ventana_principal(&zentaro);
        zentaro.show();
        QVERIFY(QTest::qWaitForWindowActive(&zentaro));
        QDialog dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        dialogo.hide();
        QTRY_VERIFY(!QApplication::activeWindow());

        QWidget* dueno = nullptr;
        QPoint desvio; // from Zentaro's centre to the box's
        prueba::guion_ventanas guion;
        guion.ventana<QMessageBox>(QStringLiteral("la caja"), [&](QMessageBox& caja) {
            dueno = caja.parentWidget();
            const auto centrada = [&] {
                desvio =
                    prueba::marco_en_pantalla(caja).center() - prueba::marco_en_pantalla(zentaro).center();
                return desvio.manhattanLength() <= 2;
            };
            static_cast<void>(QTest::qWaitFor(centrada)); // the test then says how far off it is
            prueba::pulsar(caja.button(QMessageBox::Ok));
        });
        bool sigue = false;
        prueba::bucle_programa().correr([&] {
            plataforma::mensaje(plataforma::estilo_mensaje::informacion, plataforma::botones_mensaje::ok,
                                QStringLiteral("Ha terminado de cargar el archivo"));
            sigue = prueba::bucle_programa::sigue();
        });
        plataforma::instalar_mensajero(nullptr);
        plataforma::fijar_ventana_principal(nullptr);
        QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
        QVERIFY(sigue);
        QVERIFY(zentaro.isVisible());
        QCOMPARE(dueno, &zentaro);
        QVERIFY2(desvio.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(desvio.x()).arg(desvio.y())));
    }
};

NORVESSA_MAIN_VENTANAS(test_lugar_ventanas)
#include "test_lugar_ventanas.moc"
