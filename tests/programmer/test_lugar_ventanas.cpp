// Where Zentaro's hex views open: centred over Zentaro wherever it sits, moved only as far as keeps them
// whole on its screen.
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "frm_principal.h"
#include "mensajero_grabador.h"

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
        const QSize marco = zentaro.frameGeometry().size();
        const QPoint destino = area.topLeft() + QPoint(qRound(lugar.x() * (area.width() - marco.width())),
                                                       qRound(lugar.y() * (area.height() - marco.height())));
        zentaro.move(destino);
        QTRY_COMPARE(zentaro.frameGeometry().topLeft(), destino);

        // Ver > Buffer de Salida.
        for (QAction* a : zentaro.findChildren<QAction*>())
            if (a->text() == QStringLiteral("Buffer de Salida"))
                a->trigger();
        QWidget* vista = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Buffer de Salida"))
                vista = w;
        QVERIFY(vista && QTest::qWaitForWindowExposed(vista));
        const QRect sobre = zentaro.frameGeometry();
        // Centred on an axis, or against the screen's edge it would have crossed; whole on the screen.
        const auto bien_puesta = [&] {
            const QRect v = vista->frameGeometry();
            QRect centrada(QPoint(), v.size());
            centrada.moveCenter(sobre.center());
            const bool en_x = qAbs(v.center().x() - sobre.center().x()) <= 1 ||
                              (centrada.left() < area.left() && v.left() == area.left()) ||
                              (centrada.right() > area.right() && v.right() == area.right());
            const bool en_y = qAbs(v.center().y() - sobre.center().y()) <= 1 ||
                              (centrada.top() < area.top() && v.top() == area.top()) ||
                              (centrada.bottom() > area.bottom() && v.bottom() == area.bottom());
            return en_x && en_y && area.contains(v);
        };
        // The window manager frames the view a moment after it shows.
        QTRY_VERIFY2(bien_puesta(),
                     qPrintable(QStringLiteral("vista en (%1, %2) %3×%4, Zentaro en (%5, %6) %7×%8")
                                    .arg(vista->frameGeometry().x())
                                    .arg(vista->frameGeometry().y())
                                    .arg(vista->frameGeometry().width())
                                    .arg(vista->frameGeometry().height())
                                    .arg(sobre.x())
                                    .arg(sobre.y())
                                    .arg(sobre.width())
                                    .arg(sobre.height())));
        QVERIFY(mensajes.mostrados.isEmpty());
    }
};

QTEST_MAIN(test_lugar_ventanas)
#include "test_lugar_ventanas.moc"
