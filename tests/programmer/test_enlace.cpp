// The link against the simulated adapter over a real pseudo-terminal: waits, the no-reply question and
// every fault the simulator can inject.
#include <QTemporaryDir>
#include <QtTest>

#include "enlace_ezport.h"
#include "esperas.h"
#include "mensajero_grabador.h"
#include "proceso_simulador.h"
#include "ritmo_prueba.h"
#include "trama.h"

using namespace programador;
using plataforma::respuesta_mensaje;

namespace {

// The question shown when a wait gets no reply, with Yes, No and Cancel buttons.
const QString pregunta =
    QStringLiteral("No hay respuesta del Dispositivo, verifique la conexión con el puerto.\r\n"
                   "Desea intentar conectarse?, si pulsa No, se saldrá del sistema");
// The message shown when a reply fails its checksum; the question then follows it.
const QString texto_checksum =
    QStringLiteral("Error en la comunicación, el Cheksum ha fallado, verifique la conexión y el cableado");

// Sends a command and waits as the operations do: "A" and "D" for a valid frame, the rest for the reply.
respuesta pedir(enlace_ezport& enlace, const QByteArray& comando) {
    // Shown by pregunta_si and pregunta_si_tras_otro_comando: after Yes, esperar_respuesta sends
    // "A" again by itself, while esperar_trama returns with repetir set and leaves resending to
    // the caller.
    enlace.enviar_trama(comando);
    return (comando == "A" || comando == "D") ? enlace.esperar_respuesta() : enlace.esperar_trama();
}

} // namespace

// All tests share one simulator and one link, and preparar replaces both before each test.
class test_enlace : public QObject {
    Q_OBJECT
private:
    const prueba::ritmo_prueba ritmo{0.2};
    // Holds the simulator's link path for the whole test case.
    QTemporaryDir dir_;
    proceso_simulador sim_;
    // Owned by the test; preparar and cleanupTestCase delete it.
    enlace_ezport* enlace_ = nullptr;
    // Frames as the link reports sending them, already wrapped, so repeated sends can be counted.
    QList<QByteArray> enviadas_;

    // Starts the simulator with `argumentos` and a link ready to open it.
    enlace_ezport& preparar(const QStringList& argumentos) {
        // Stops the previous simulator and deletes its link before starting again, so the new link
        // never meets the earlier process. If the simulator fails to start, qFatal ends the whole
        // run, since no test can go on without it.
        sim_.detener();
        delete enlace_;
        enviadas_.clear();
        if (!sim_.iniciar(dir_.filePath(QStringLiteral("ezport")), argumentos))
            qFatal("el simulador no arranca: %s", qPrintable(proceso_simulador::programa()));
        enlace_ = new enlace_ezport;
        // The port is the path the simulator exposes, opened at 57600, n, 8, 1.
        enlace_->ajustes = {"57600", "n", "8", "1", sim_.enlace};
        connect(enlace_, &enlace_ezport::trama_enviada, this,
                [this](const QByteArray& t) { enviadas_ << t; });
        return *enlace_;
    }
    // Counts sends of one command by comparing wrapped frames. For example, pregunta_si expects 3
    // for "A": the test's own send plus one after each of two Yes answers.
    int enviadas(const QByteArray& comando) const { return enviadas_.count(componer_trama(comando)); }

private slots:
    // Closes the port and resets the waits, so that a test ending the waits or leaving the port
    // open does not affect the next one.
    void cleanup() {
        if (enlace_)
            enlace_->cerrar_puerto();
        plataforma::reiniciar_esperas_para_pruebas();
    }
    void cleanupTestCase() {
        delete enlace_;
        sim_.detener();
    }

    // Each row starts the simulator with a fault, runs a command list and sets the answers the
    // question will receive. It then checks the messages, the last status register read (-1 when
    // none) and whether every wait got its reply.
    void fallos_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QByteArrayList>("comandos");
        QTest::addColumn<QList<respuesta_mensaje>>("respuestas");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("registro");  // the last register read (-1: none)
        QTest::addColumn<bool>("completa"); // every wait ended with its reply
        const QByteArrayList sesion{"A", "c", "D"};
        QTest::newRow("normal") << QStringList{} << sesion << QList<respuesta_mensaje>{} << QStringList{} << 0
                                << true;
        QTest::newRow("partida") << QStringList{"--split"} << sesion << QList<respuesta_mensaje>{}
                                 << QStringList{} << 0 << true;
        QTest::newRow("ruido") << QStringList{"--garbage"} << sesion << QList<respuesta_mensaje>{}
                               << QStringList{} << 0 << true;
        QTest::newRow("retardo") << QStringList{"--delay", "50"} << sesion << QList<respuesta_mensaje>{}
                                 << QStringList{} << 0 << true;
        QTest::newRow("a 57600 baudios") << QStringList{"--baud", "57600"} << sesion
                                         << QList<respuesta_mensaje>{} << QStringList{} << 0 << true;
        // In silence the first wait asks the question, and Cancel stops it before any register is
        // read.
        QTest::newRow("silencio") << QStringList{"--silence"} << sesion
                                  << QList<respuesta_mensaje>{respuesta_mensaje::cancelar}
                                  << QStringList{pregunta} << -1 << false;
        QTest::newRow("silencio tras A")
            << QStringList{"--silence-after", "1"} << sesion
            << QList<respuesta_mensaje>{respuesta_mensaje::cancelar} << QStringList{pregunta} << -1 << false;
        // A status of 0xFF still counts as a reply, but it brings the connection message.
        QTest::newRow("estado FF")
            << QStringList{"--status-ff"} << sesion << QList<respuesta_mensaje>{}
            << QStringList{"Verifique la conexión con el dispositivo, y compruebe que el "
                           "EzPort está activo"}
            << 0xFF << true;
        // A secured part reports 0x80 without any message.
        QTest::newRow("protegida") << QStringList{"--secured"} << sesion << QList<respuesta_mensaje>{}
                                   << QStringList{} << 0x80 << true;
        // A reply that fails the checksum is no reply: after the silence the question; Yes tries again.
        QTest::newRow("checksum erroneo")
            << QStringList{"--bad-checksum", "1"} << sesion << QList<respuesta_mensaje>{respuesta_mensaje::si}
            << QStringList{texto_checksum, pregunta} << 0 << true;
        QTest::newRow("reset") << QStringList{"--reset", "2"} << sesion << QList<respuesta_mensaje>{}
                               << QStringList{"Se ha recibido una señal de RESET"} << -1 << true;
        // Asking for the status before "A" has opened the session brings the not-activated
        // message.
        QTest::newRow("sin sesion") << QStringList{} << QByteArrayList{"c"} << QList<respuesta_mensaje>{}
                                    << QStringList{"Ez Port no está activado"} << -1 << true;
    }
    // The loop stops at the first wait that got no reply, and leido keeps the last register any
    // reply carried.
    void fallos() {
        QFETCH(QStringList, argumentos);
        QFETCH(QByteArrayList, comandos);
        QFETCH(QList<respuesta_mensaje>, respuestas);
        QFETCH(QStringList, mensajes);
        QFETCH(int, registro);
        QFETCH(bool, completa);
        plataforma::mensajero_grabador grabador;
        grabador.respuestas = respuestas;
        enlace_ezport& enlace = preparar(argumentos);
        QVERIFY(enlace.abrir_puerto());
        bool todas = true;
        std::optional<quint8> leido;
        for (const QByteArray& c : comandos) {
            const respuesta r = pedir(enlace, c);
            if (!r.llego) {
                todas = false;
                break;
            }
            if (r.registro)
                leido = r.registro;
        }
        QCOMPARE(todas, completa);
        QCOMPARE(grabador.textos(), mensajes);
        QCOMPARE(leido.has_value(), registro >= 0);
        if (leido)
            QCOMPARE(int(*leido), registro);
    }

    // With 5 busy polls, the sixth poll finds the erase finished with no error. An erase error
    // shows up in the status on the third poll.
    void borrado_sondeado_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("sondeos");
        QTest::addColumn<int>("error");
        QTest::newRow("ocupado 5 sondeos") << QStringList{"--erase-busy", "5"} << 6 << 0;
        QTest::newRow("error de borrado") << QStringList{"--erase-error"} << 3 << 1;
    }
    void borrado_sondeado() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, sondeos);
        QFETCH(int, error);
        plataforma::mensajero_grabador grabador;
        enlace_ezport& enlace = preparar(argumentos);
        QVERIFY(enlace.abrir_puerto());
        // Opens the session and starts the erase; each of the three replies must succeed before
        // polling begins.
        for (const QByteArray& c : QByteArrayList{"A", "a", "i"})
            QVERIFY(pedir(enlace, c).exito());
        int n = 0;
        respuesta r;
        // Polls the status until it is no longer busy, capped at 55 polls so that a device stuck
        // busy cannot hold the test forever.
        do {
            r = pedir(enlace, "c");
            QVERIFY(r.estado_leido());
            ++n;
        } while (r.estado.ocupado && n < 55);
        QCOMPARE(n, sondeos);
        QCOMPARE(int(r.estado.error), error);
        // Busy polls and an erase error are read from the status alone, without any message.
        QVERIFY(grabador.mostrados.isEmpty());
    }

    void pregunta_si() {
        // Yes sends "A" again and the question comes back a period later.
        plataforma::mensajero_grabador grabador;
        // The answers Yes, Yes, Cancel produce three questions, all titled for a communication
        // error with Yes/No/Cancel buttons.
        grabador.respuestas = {respuesta_mensaje::si, respuesta_mensaje::si, respuesta_mensaje::cancelar};
        enlace_ezport& enlace = preparar({"--silence"});
        QVERIFY(enlace.abrir_puerto());
        enlace.enviar_trama("A");
        QVERIFY(!enlace.esperar_respuesta().llego);
        QCOMPARE(grabador.textos(), QStringList(3, pregunta));
        QCOMPARE(grabador.mostrados.first().titulo, QStringLiteral("Atención error de comunicación"));
        QVERIFY(grabador.mostrados.first().botones == plataforma::botones_mensaje::si_no_cancelar);
        QCOMPARE(enviadas("A"), 3);
    }

    void pregunta_si_tras_otro_comando() {
        // Outside "A" and "D", Yes drains the line and hands the step back to the operation: the link sends
        // nothing again by itself, and the command the operation repeats is answered.
        plataforma::mensajero_grabador grabador;
        // One Yes is enough: the test sends "c" again itself.
        grabador.respuestas = {respuesta_mensaje::si};
        enlace_ezport& enlace = preparar({"--drop", "2"});
        QVERIFY(enlace.abrir_puerto());
        QVERIFY(pedir(enlace, "A").llego);
        enlace.enviar_trama("c");
        const respuesta perdida = enlace.esperar_trama();
        // A lost reply comes back marked repetir but not arrived, and the link is not stopped.
        QVERIFY(perdida.repetir);
        QVERIFY(!perdida.llego);
        QVERIFY(!enlace.detenido());
        QCOMPARE(enviadas("c"), 1);
        QVERIFY(pedir(enlace, "c").estado_leido());
        QCOMPARE(grabador.textos(), QStringList{pregunta});
        QCOMPARE(enviadas("c"), 2);
        // Neither the lost "c" nor its retry made the link send "A" again.
        QCOMPARE(enviadas("A"), 1);
    }

    // No asks for the program to end: salida_pedida is emitted once, the link marks itself ending
    // and stopped, and "A" is not resent.
    void pregunta_no() {
        plataforma::mensajero_grabador grabador;
        grabador.respuestas = {respuesta_mensaje::no};
        enlace_ezport& enlace = preparar({"--silence"});
        QSignalSpy salida(&enlace, &enlace_ezport::salida_pedida);
        QVERIFY(enlace.abrir_puerto());
        enlace.enviar_trama("A");
        QVERIFY(!enlace.esperar_respuesta().llego);
        QCOMPARE(salida.count(), 1);
        QVERIFY(enlace.terminando());
        QVERIFY(enlace.detenido());
        QCOMPARE(enviadas("A"), 1);
    }

    void pregunta_cancelar() {
        // Cancel stops the operation: every later wait ends at once, until the port is opened again.
        plataforma::mensajero_grabador grabador;
        grabador.respuestas = {respuesta_mensaje::cancelar};
        enlace_ezport& enlace = preparar({"--silence"});
        QVERIFY(enlace.abrir_puerto());
        enlace.enviar_trama("A");
        QVERIFY(!enlace.esperar_respuesta().llego);
        // Stopped, but not ending, after Cancel. The next wait returns at once without a new
        // question, so only one message is ever recorded.
        QVERIFY(enlace.detenido());
        QVERIFY(!enlace.terminando());
        enlace.enviar_trama("c");
        QVERIFY(!enlace.esperar_trama().llego);
        QCOMPARE(grabador.mostrados.size(), 1);
        enlace.cerrar_puerto();
        // Reopening the port clears the stopped state.
        QVERIFY(enlace.abrir_puerto());
        QVERIFY(!enlace.detenido());
    }

    void programa_terminando() {
        // Ending the program ends a wait that would otherwise ask.
        plataforma::mensajero_grabador grabador;
        enlace_ezport& enlace = preparar({"--silence"});
        QVERIFY(enlace.abrir_puerto());
        enlace.enviar_trama("A");
        // Ends the waits from a timer 20 ms into a wait. The wait gives up with no reply and asks
        // nothing, and cleanup then restores the waits for later tests.
        QTimer::singleShot(20, [] { plataforma::terminar_esperas(); });
        QVERIFY(!enlace.esperar_respuesta().llego);
        QVERIFY(grabador.mostrados.isEmpty());
    }

    void bloques_de_cinco() {
        // The programming mode: each five-character reply ends one wait.
        plataforma::mensajero_grabador grabador;
        enlace_ezport& enlace = preparar({});
        QVERIFY(enlace.abrir_puerto());
        QVERIFY(pedir(enlace, "A").exito());
        // Switches reception before the programming loop, and switches it again before the read
        // that follows.
        enlace.fijar_recepcion(5, 0);
        // Four passes, at d = 0, 4, 8 and 12. Each sends "a" and a program command, and each reply
        // succeeds; the program reply carries the command 'g'.
        for (quint32 d = 0; d < 16; d += 4) {
            enlace.enviar_trama("a");
            QVERIFY(enlace.esperar_trama_continua().exito());
            enlace.enviar_trama(comando_programa(d, "A5A5A5A5"));
            const respuesta r = enlace.esperar_trama_continua();
            QVERIFY(r.exito());
            QCOMPARE(r.comando, 'g');
        }
        enlace.fijar_recepcion(1, 1);
        const respuesta lectura = pedir(enlace, comando_lectura(0, 16));
        QVERIFY(lectura.exito());
        // Reading back 16 bytes from address 0 gives 0xA5 in every byte.
        QCOMPARE(lectura.datos, QByteArray(16, char(0xA5)));
        QVERIFY(grabador.mostrados.isEmpty());
    }

    void bloque_de_rango() {
        plataforma::mensajero_grabador grabador;
        enlace_ezport& enlace = preparar({});
        QVERIFY(enlace.abrir_puerto());
        QVERIFY(pedir(enlace, "A").exito());
        // Each range query sets its own reception first, 15, 16 and 47, before sending.
        enlace.fijar_recepcion(15, 15);
        const respuesta sonda = pedir(enlace, comando_rango(0, 0));
        QVERIFY(sonda.rango && sonda.rango->borrado);
        enlace.fijar_recepcion(16, 0);
        const respuesta suma = pedir(enlace, comando_rango(0, 0x400));
        QVERIFY(suma.rango && suma.rango->borrado);
        // Each expected sum equals 0xFF times the second argument plus one: 0x401 × 0xFF = 0x3FCFF
        // here, and 0x8000 × 0xFF = 0x7F8000 for the block below.
        QCOMPARE(suma.rango->suma, std::optional<quint32>(0x3FCFF));
        enlace.fijar_recepcion(47, 47);
        const respuesta bloque = pedir(enlace, comando_rango(0x8000, 0x7FFF));
        QVERIFY(bloque.rango && bloque.rango->borrado);
        QCOMPARE(bloque.rango->suma, std::optional<quint32>(0x7F8000));
        QVERIFY(grabador.mostrados.isEmpty());
    }
};

// Runs without a GUI; messages and answers go through the recorder.
QTEST_GUILESS_MAIN(test_enlace)
#include "test_enlace.moc"
