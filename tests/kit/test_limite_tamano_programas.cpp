// Every program started as a shell would start it, with SIGXFSZ at its default disposition (an ignored
// signal is inherited, so a test that ignores it would pass whatever the program does): once running it
// ignores the signal, and a write of a started program past the file-size limit fails while the program
// lives on.
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "enlace_ezport.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "mensajero_grabador.h"
#include "proceso_simulador.h"
#include "ritmo_prueba.h"

namespace {

// SIGXFSZ back at its default disposition in the child, before the program runs; with `limite`, the
// file-size limit at that many bytes, and with `errores`, its standard error into that descriptor. Only
// async-signal-safe calls after the fork.
void preparar_hijo(QProcess& proceso, rlim_t limite = RLIM_INFINITY, int errores = -1) {
    proceso.setChildProcessModifier([limite, errores] {
        struct sigaction accion = {};
        accion.sa_handler = SIG_DFL;
        sigemptyset(&accion.sa_mask);
        sigaction(SIGXFSZ, &accion, nullptr);
        if (limite != RLIM_INFINITY) {
            rlimit r{limite, limite};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        if (errores >= 0)
            dup2(errores, STDERR_FILENO);
    });
}

// Whether the running process `pid` ignores SIGXFSZ, from the SigIgn mask the kernel shows.
bool ignora_sigxfsz(qint64 pid) {
    QFile estado(QStringLiteral("/proc/%1/status").arg(pid));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& linea : estado.readAll().split('\n')) {
        if (linea.startsWith("SigIgn:")) {
            bool ok = false;
            const qulonglong mascara = linea.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mascara & (1ULL << (SIGXFSZ - 1)));
        }
    }
    return false;
}

void terminar(QProcess& proceso) {
    proceso.terminate();
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        proceso.waitForFinished(5000);
    }
}

} // namespace

class test_limite_tamano_programas : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;

private slots:
    void ignora_la_senal_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QStringList>("argumentos");
        for (const char* p : {"IDE", "Zentaro", "Brelvan", "Uninstall"})
            QTest::newRow(p) << QString::fromLatin1(p) << QStringList{};
        QTest::newRow("ezport_sim") << QStringLiteral("ezport_sim")
                                    << QStringList{"--link", carpeta.filePath("enlace")};
    }
    void ignora_la_senal() {
        QFETCH(QString, programa);
        QFETCH(QStringList, argumentos);
        QVERIFY(carpeta.isValid());
        QProcess proceso;
        // Its own home and drive C:, so that nothing the program may write at start leaves the test's folder.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QT_QPA_PLATFORM", "offscreen");
        entorno.insert("HOME", carpeta.filePath("home"));
        entorno.insert("XDG_CONFIG_HOME", carpeta.filePath("home/.config"));
        entorno.insert("XDG_DATA_HOME", carpeta.filePath("home/.local/share"));
        entorno.insert("NORVESSA_UNIDAD_C", carpeta.filePath("C"));
        proceso.setProcessEnvironment(entorno);
        proceso.setWorkingDirectory(carpeta.path());
        proceso.setProcessChannelMode(QProcess::ForwardedChannels);
        preparar_hijo(proceso);
        proceso.start(QStringLiteral(NORVESSA_PROGRAM_DIR "/") + programa, argumentos);
        QVERIFY2(proceso.waitForStarted(10000), qPrintable(proceso.errorString()));
        // The program ignores it from the start of its main(); the wait ends as soon as it does.
        const bool ignora = QTest::qWaitFor(
            [&] { return ignora_sigxfsz(proceso.processId()) || proceso.state() != QProcess::Running; },
            10000);
        const bool vivo = proceso.state() == QProcess::Running;
        const bool ignorada = vivo && ignora_sigxfsz(proceso.processId());
        terminar(proceso);
        QVERIFY2(vivo, "el programa terminó al arrancar");
        QVERIFY2(ignora && ignorada, "SIGXFSZ no aparece en SigIgn");
    }

    // The simulator writes its flash file when a session that changed the flash ends: past the limit that
    // write fails with the disk-full error (61), which it reports, the file stays as it was (none), and the
    // simulator answers the next session.
    void escritura_por_encima_del_limite() {
        const prueba::ritmo_prueba ritmo{0.2};
        QVERIFY(carpeta.isValid());
        const QString flash = carpeta.filePath("flash.bin");
        const QString informe = carpeta.filePath("errores_simulador.txt");
        const int errores =
            ::open(QFile::encodeName(informe).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        QVERIFY(errores >= 0);
        const auto cerrar = qScopeGuard([errores] { ::close(errores); });
        proceso_simulador sim;
        preparar_hijo(sim.proceso, 4096, errores); // the flash file is 256 KB
        QVERIFY(sim.iniciar(carpeta.filePath("ezport_limite"), {"--flash", flash}));
        plataforma::mensajero_grabador grabador;
        grabador.respuesta_fija = plataforma::respuesta_mensaje::cancelar; // a silent adapter stops the wait
        programador::enlace_ezport enlace;
        enlace.ajustes = {"57600", "n", "8", "1", sim.enlace};
        QVERIFY(enlace.abrir_puerto());
        const auto pedir = [&](const QByteArray& comando) {
            enlace.enviar_trama(comando);
            return comando == "A" || comando == "D" ? enlace.esperar_respuesta() : enlace.esperar_trama();
        };
        for (const QByteArray& c : {QByteArray("A"), QByteArray("a"), QByteArray("g00000011223344")})
            QVERIFY2(pedir(c).llego, c.constData());
        QVERIFY(pedir("D").llego); // the flash file is written now
        QVERIFY(pedir("A").llego);
        QVERIFY(pedir("D").llego);
        enlace.cerrar_puerto();
        QVERIFY2(grabador.mostrados.isEmpty(), qPrintable(grabador.textos().join('\n')));
        QCOMPARE(sim.proceso.state(), QProcess::Running);
        QVERIFY(!QFile::exists(flash));
        const QByteArray dicho = prueba::leer(informe);
        QVERIFY2(
            dicho.contains("no se puede guardar la flash en " + QFile::encodeName(flash) + " (error 61)"),
            dicho.constData());
    }
};

QTEST_GUILESS_MAIN(test_limite_tamano_programas)
#include "test_limite_tamano_programas.moc"
