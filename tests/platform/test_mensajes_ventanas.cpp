// The programs' message boxes on the real QMessageBox: what each button, Escape and the close box answer.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "mensajes_ventanas.h"

using namespace plataforma;

Q_DECLARE_METATYPE(botones_mensaje)
Q_DECLARE_METATYPE(respuesta_mensaje)

namespace {

// The message box on screen now, if any.
QMessageBox* caja_mostrada() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible())
            return caja;
    return nullptr;
}

// Runs `accion` on the next message box as soon as it is on screen, from inside the box's own event loop,
// as a user would act on it. Looks again at every turn of the loop until then.
void cuando_se_muestre(std::function<void(QMessageBox&)> accion) {
    auto* vigia = new QTimer(qApp);
    QObject::connect(vigia, &QTimer::timeout, vigia, [vigia, accion = std::move(accion)] {
        QMessageBox* caja = caja_mostrada();
        if (!caja || !QTest::qWaitForWindowExposed(caja))
            return;
        vigia->stop();
        vigia->deleteLater();
        accion(*caja);
    });
    vigia->start(0);
}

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
        bool hecho = false;
        cuando_se_muestre([&](QMessageBox& caja) {
            vistos = textos_botones(caja);
            if (gesto == QLatin1String("Escape")) {
                QTest::keyClick(&caja, Qt::Key_Escape);
            } else if (gesto == QLatin1String("cierre")) {
                caja.close(); // what the window manager's close box asks for
            } else {
                for (QAbstractButton* b : caja.buttons())
                    if (b->text() == gesto)
                        QTest::mouseClick(b, Qt::LeftButton);
            }
            hecho = true;
        });
        mensajero_ventanas mensajero;
        const respuesta_mensaje r = mensajero.mostrar(estilo_mensaje::critico, botones,
                                                      QStringLiteral("Error!"), QStringLiteral("Texto"));
        QVERIFY(hecho);
        QCOMPARE(vistos, textos.value(botones));
        QCOMPARE(r, respuesta);
    }
};

QTEST_MAIN(test_mensajes_ventanas)
#include "test_mensajes_ventanas.moc"
