// "SETTINGS.TXT", the opening of the port with its messages, and what the port writes.
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "config_serial.h"
#include "enlace_ezport.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "mensajero_grabador.h"
#include "puerto_serie.h"
#include "trama.h"

using namespace programador;
using prueba::escribir;

namespace {

// A pseudo-terminal to open as a port; the slave's path stands for the device.
struct pseudoterminal {
    // Stays -1, and the path stays empty, when openpty fails; every test that uses the
    // pseudo-terminal checks the empty path first.
    int maestro = -1;
    int esclavo = -1;
    QString ruta;
    // Puts the slave in raw mode so that no line discipline translates or echoes bytes, and frames
    // read from the master compare byte for byte with what was composed.
    pseudoterminal() {
        char nombre[256] = {};
        if (::openpty(&maestro, &esclavo, nombre, nullptr, nullptr) == 0) {
            termios t;
            ::tcgetattr(esclavo, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(esclavo, TCSANOW, &t);
            ruta = QString::fromLocal8Bit(nombre);
        }
    }
    ~pseudoterminal() {
        ::close(esclavo);
        ::close(maestro);
    }
};

// Returns the marker "(falta)" for a missing file, so that a missing file and an empty one compare
// differently in the rows below.
QByteArray contenido_de(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(falta)");
}

// The three messages that abrir_puerto is expected to show in the abrir rows, shared between rows
// that reach them by different settings.
const QString nombre_invalido =
    QStringLiteral("Debe escribir un puerto válido, o seleccionar uno de la lista");
const QString no_existe = QStringLiteral(
    "Es probable que el puerto no exista, verifique en su Sistema Operativo los puertos existentes");
const QString valores = QStringLiteral(
    "Verifique los valores de: Velocidad de transmisión, Bit de paridad, Bits de datos y bit de parada");

} // namespace

class test_config_serial : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a file name and content, the five fields expected in the order speed, parity,
    // data bits, stop bits, port, and the bytes on disk afterwards. With no file, all five fields
    // stay empty and nothing is created. An empty file or one holding only blank lines takes the
    // defaults and is rewritten with them. Every other row leaves the file exactly as it was.
    void leer_data() {
        QTest::addColumn<QString>("nombre"); // of the file on disk; empty: no file
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("ajustes");
        QTest::addColumn<QByteArray>("despues"); // the file afterwards
        // The layout a save writes: four quoted fields separated by commas and ended by CRLF, then
        // the quoted port on its own line.
        const QByteArray por_defecto("\"57600\",\"n\",\"8\",\"1\"\r\n\"COM1\"\r\n");
        QTest::newRow("falta") << "" << QByteArray() << QStringList{"", "", "", "", ""}
                               << QByteArray("(falta)");
        QTest::newRow("vacio") << "SETTINGS.TXT" << QByteArray()
                               << QStringList{"57600", "n", "8", "1", "COM1"} << por_defecto;
        QTest::newRow("solo lineas en blanco") << "SETTINGS.TXT" << QByteArray("\r\n  \r\n")
                                               << QStringList{"57600", "n", "8", "1", "COM1"} << por_defecto;
        const QByteArray a9600("\"9600\",\"n\",\"8\",\"1\"\r\n\"COM2\"\r\n");
        QTest::newRow("9600 COM2") << "SETTINGS.TXT" << a9600 << QStringList{"9600", "n", "8", "1", "COM2"}
                                   << a9600;
        // The lowercase name is still found and read, and the file keeps that name.
        QTest::newRow("nombre en minusculas")
            << "settings.txt" << a9600 << QStringList{"9600", "n", "8", "1", "COM2"} << a9600;
        // Unquoted fields are read too, with surrounding spaces trimmed: " e" becomes "e".
        QTest::newRow("sin comillas") << "SETTINGS.TXT" << QByteArray("19200, e,7,2\n/dev/ttyUSB0")
                                      << QStringList{"19200", "e", "7", "2", "/dev/ttyUSB0"}
                                      << QByteArray("19200, e,7,2\n/dev/ttyUSB0");
        // Five fields on five lines read the same as the usual two-line layout.
        QTest::newRow("un campo por linea")
            << "SETTINGS.TXT" << QByteArray("\"9600\"\n\"n\"\n\"8\"\n\"1\"\n\"COM4\"\n")
            << QStringList{"9600", "n", "8", "1", "COM4"}
            << QByteArray("\"9600\"\n\"n\"\n\"8\"\n\"1\"\n\"COM4\"\n");
    }
    // The file is written under the row's name, which may be lowercase, before the read; when the
    // row has no name, nothing is written at all.
    void leer() {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, contenido);
        QFETCH(QStringList, ajustes);
        QFETCH(QByteArray, despues);
        QTemporaryDir dir;
        const QString carpeta = dir.path() + QLatin1Char('/');
        if (!nombre.isEmpty())
            escribir(carpeta + nombre, contenido);
        ajustes_serie a;
        leer_config_serial(a, carpeta);
        QCOMPARE((QStringList{a.velocidad_serie, a.paridad_serie, a.bits_datos_serie, a.bits_parada_serie,
                              a.nombre_puerto}),
                 ajustes);
        // With no name, the check looks at SETTINGS.TXT to confirm that the read did not create
        // it.
        QCOMPARE(contenido_de(carpeta + (nombre.isEmpty() ? QStringLiteral("SETTINGS.TXT") : nombre)),
                 despues);
    }

    // A file with fields missing or empty: each gap takes its default, the file stays as it is, and the next
    // save heals it. Zentaro says nothing; the IDE's window reports the file each time it reads it.
    void leer_incompleto_data() {
        // Each row is a damaged file and the five values expected after reading it, with defaults
        // 57600, n, 8, 1, COM1 filling every gap.
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("ajustes");
        QTest::addRow("tres campos") << QByteArray("\"9600\",\"n\",\"8\"\r\n")
                                     << QStringList{"9600", "n", "8", "1", "COM1"};
        QTest::addRow("cuatro campos")
            << QByteArray("\"9600\",\"n\",\"8\",\"2\"\r\n") << QStringList{"9600", "n", "8", "2", "COM1"};
        QTest::addRow("cuatro campos y una linea en blanco")
            << QByteArray("\"9600\",\"e\",\"7\",\"1\"\r\n\r\n") << QStringList{"9600", "e", "7", "1", "COM1"};
        // What an earlier save wrote back from a short file.
        QTest::addRow("campos vacios escritos") << QByteArray("\"9600\",\"n\",\"8\",\"\"\r\n\"\"\r\n")
                                                << QStringList{"9600", "n", "8", "1", "COM1"};
        // An empty quoted speed and a data-bits field with nothing between its commas both take
        // their defaults, while the port still comes from the second line.
        QTest::addRow("vacios en medio")
            << QByteArray("\"\",\"n\",,\"1\"\r\n\"COM3\"\r\n") << QStringList{"57600", "n", "8", "1", "COM3"};
        QTest::addRow("un campo") << QByteArray("4800\n") << QStringList{"4800", "n", "8", "1", "COM1"};
    }
    // Runs each row twice, once as Zentaro and once as the IDE's window, each time in a fresh
    // folder with a fresh message recorder.
    void leer_incompleto() {
        QFETCH(QByteArray, contenido);
        QFETCH(QStringList, ajustes);
        const QString mensaje_ide = QStringLiteral("Se ha producido un error:  62, al leer el fichero: "
                                                   "SETTINGS.TXT, es posible que los datos no sean "
                                                   "válidos o existan lineas en blanco");
        for (const bool ide : {false, true}) {
            QTemporaryDir dir;
            const QString carpeta = dir.path() + QLatin1Char('/');
            escribir(carpeta + "SETTINGS.TXT", contenido);
            // Records each message shown while it lives, with its title, style and buttons, so the
            // test can inspect them.
            plataforma::mensajero_grabador grabador;
            ajustes_serie a;
            // Both flags follow ide, which is how the IDE's window calls the read.
            leer_config_serial(a, carpeta, ide, ide);
            QCOMPARE((QStringList{a.velocidad_serie, a.paridad_serie, a.bits_datos_serie, a.bits_parada_serie,
                                  a.nombre_puerto}),
                     ajustes);
            // Reading an incomplete file never rewrites it, unlike the empty file in the leer
            // rows.
            QCOMPARE(contenido_de(carpeta + "SETTINGS.TXT"), contenido);
            if (ide) {
                // The IDE's window reports the file once per read, as a single critical box with
                // an OK button.
                QCOMPARE(grabador.textos(), QStringList{mensaje_ide});
                QCOMPARE(grabador.mostrados.first().titulo, QStringLiteral("Atención"));
                QVERIFY(grabador.mostrados.first().estilo == plataforma::estilo_mensaje::critico);
                QVERIFY(grabador.mostrados.first().botones == plataforma::botones_mensaje::ok);
            } else {
                QVERIFY(grabador.mostrados.isEmpty());
            }
            // Each read of such a file reports it again.
            leer_config_serial(a, carpeta, ide, ide);
            QCOMPARE(grabador.mostrados.size(), ide ? 2 : 0);

            // The speed chosen, then saved: the file is whole again and read without a word.
            a.velocidad_serie = QStringLiteral("19200");
            QVERIFY(guardar_config_serial(a, carpeta, ide, ide));
            QCOMPARE(contenido_de(carpeta + "SETTINGS.TXT"),
                     "\"19200\",\"" + ajustes[1].toUtf8() + "\",\"" + ajustes[2].toUtf8() + "\",\"" +
                         ajustes[3].toUtf8() + "\"\r\n\"" + ajustes[4].toUtf8() + "\"\r\n");
            grabador.limpiar();
            // A reread after the save finds the file whole, so not even the IDE's window shows
            // anything.
            leer_config_serial(a, carpeta, ide, ide);
            QVERIFY(grabador.mostrados.isEmpty());
        }
    }

    // guardar_config_serial returns true without writing when the IDE flag is not set, or when the
    // settings are all empty. It writes only for the IDE's window with real values, and returns
    // false when the write fails.
    void guardar() {
        QTemporaryDir dir;
        const QString carpeta = dir.path() + QLatin1Char('/');
        const ajustes_serie a{"115200", "n", "8", "1", "COM3"};
        // The program never creates the file; the IDE's window does.
        QVERIFY(guardar_config_serial(a, carpeta));
        QVERIFY(!QFileInfo::exists(carpeta + "SETTINGS.TXT"));
        // Nor does it write a file of settings never set.
        QVERIFY(guardar_config_serial(ajustes_serie{}, carpeta, true));
        QVERIFY(!QFileInfo::exists(carpeta + "SETTINGS.TXT"));
        QVERIFY(guardar_config_serial(a, carpeta, true));
        QCOMPARE(contenido_de(carpeta + "SETTINGS.TXT"),
                 QByteArray("\"115200\",\"n\",\"8\",\"1\"\r\n\"COM3\"\r\n"));

        // The IDE's window reports a failed write with the file's own message; the file keeps what it held.
        plataforma::mensajero_grabador grabador;
        // Makes writes to SETTINGS.TXT fail with code 61 until quitar_fallos_para_pruebas removes
        // the fault, so that the failure path can be checked.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::escribir, "SETTINGS.TXT", 61);
        QVERIFY(!guardar_config_serial({"9600", "n", "8", "1", "COM2"}, carpeta, true, true));
        plataforma::quitar_fallos_para_pruebas();
        QCOMPARE(grabador.textos(),
                 QStringList{"Se ha producido un error de escritura:  61, en el fichero: SETTINGS.TXT"});
        QCOMPARE(grabador.mostrados.first().titulo, QStringLiteral("Atención"));
        // The failed write left the earlier contents untouched.
        QCOMPARE(contenido_de(carpeta + "SETTINGS.TXT"),
                 QByteArray("\"115200\",\"n\",\"8\",\"1\"\r\n\"COM3\"\r\n"));
    }

    // COMn maps to /dev/ttyS(n-1) whatever the case of the letters, so COM1 gives /dev/ttyS0 and
    // com3 gives /dev/ttyS2. COM0 gives "-" rather than an empty string. COM10, a bare COM, an
    // empty name and a relative name give an empty string, while absolute paths pass through
    // unchanged. This matches the abrir rows, where COM10 gets the invalid-name message and COM0
    // the missing-port one.
    void ruta_dispositivo_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("COM1") << "COM1"
                              << "/dev/ttyS0";
        QTest::newRow("com3") << "com3"
                              << "/dev/ttyS2";
        QTest::newRow("COM0") << "COM0"
                              << "-";
        QTest::newRow("COM10") << "COM10"
                               << "";
        QTest::newRow("COM") << "COM"
                             << "";
        QTest::newRow("vacio") << ""
                               << "";
        QTest::newRow("ruta") << "/dev/ttyUSB0"
                              << "/dev/ttyUSB0";
        QTest::newRow("relativa") << "ttyUSB0"
                                  << "";
    }
    void ruta_dispositivo() {
        QFETCH(QString, nombre);
        QFETCH(QString, ruta);
        QCOMPARE(puerto_serie::ruta_dispositivo(nombre), ruta);
    }

    // Name problems are reported under "Atención", and values the port rejects under "Atención
    // ocurrió un error". Uppercase parity "E" opens, while 9 data bits, 1.5 stop bits, a
    // non-numeric speed or empty fields are refused.
    void abrir_data() {
        QTest::addColumn<QStringList>("ajustes"); // "PTY" stands for a pseudo-terminal's path
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto"); // empty: opened
        const QString atencion = QStringLiteral("Atención");
        QTest::newRow("sin ajustes") << QStringList{"", "", "", "", ""} << atencion << nombre_invalido;
        QTest::newRow("COM10") << QStringList{"57600", "n", "8", "1", "COM10"} << atencion << nombre_invalido;
        QTest::newRow("COM0") << QStringList{"57600", "n", "8", "1", "COM0"} << atencion << no_existe;
        QTest::newRow("dispositivo ausente")
            << QStringList{"57600", "n", "8", "1", "/dev/no-existe-h1"} << atencion << no_existe;
        const QString error = QStringLiteral("Atención ocurrió un error");
        QTest::newRow("velocidad") << QStringList{"rapido", "n", "8", "1", "PTY"} << error << valores;
        QTest::newRow("paridad") << QStringList{"57600", "x", "8", "1", "PTY"} << error << valores;
        QTest::newRow("bits de datos") << QStringList{"57600", "n", "9", "1", "PTY"} << error << valores;
        QTest::newRow("bits de parada") << QStringList{"57600", "n", "8", "1.5", "PTY"} << error << valores;
        QTest::newRow("solo puerto y velocidad")
            << QStringList{"57600", "", "", "", "PTY"} << error << valores;
        QTest::newRow("abre") << QStringList{"9600", "E", "7", "2", "PTY"} << ""
                              << "";
    }
    void abrir() {
        QFETCH(QStringList, ajustes);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        // The pseudo-terminal is created for every row, even those whose port name never uses it.
        pseudoterminal pty;
        QVERIFY(!pty.ruta.isEmpty());
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        enlace.ajustes = {ajustes[0], ajustes[1], ajustes[2], ajustes[3],
                          ajustes[4] == QLatin1String("PTY") ? pty.ruta : ajustes[4]};
        // The return value of abrir_puerto and the port's state must agree: both true exactly when
        // no message is expected.
        QCOMPARE(enlace.abrir_puerto(), texto.isEmpty());
        QCOMPARE(enlace.puerto_abierto(), texto.isEmpty());
        if (texto.isEmpty()) {
            QVERIFY(grabador.mostrados.isEmpty());
        } else {
            QCOMPARE(grabador.textos(), QStringList{texto});
            QCOMPARE(grabador.mostrados.first().titulo, titulo);
            // Every refusal is shown in the exclamation style.
            QVERIFY(grabador.mostrados.first().estilo == plataforma::estilo_mensaje::exclamacion);
        }
        enlace.cerrar_puerto();
        QVERIFY(!enlace.puerto_abierto());
    }

    // Zentaro refuses a second opening with its message; in the IDE's window an open port belongs to the
    // operation that runs, and a second opening is refused without a word.
    void puerto_ya_abierto() {
        // Zentaro's link refuses a second opening with a message and keeps the port it already
        // holds.
        pseudoterminal pty;
        plataforma::mensajero_grabador grabador;
        enlace_ezport zentaro;
        zentaro.ajustes = {"57600", "n", "8", "1", pty.ruta};
        QVERIFY(zentaro.abrir_puerto());
        QVERIFY(!zentaro.abrir_puerto());
        QCOMPARE(grabador.textos(), QStringList{"El puerto ya está siendo utilizado por otra aplicación"});
        QVERIFY(zentaro.puerto_abierto()); // the running operation keeps it
        QVERIFY(!zentaro.ocupado_en_silencio());

        grabador.limpiar();
        // The IDE's window opens the port only after Zentaro closes it. Its link then reports
        // itself busy without a word while the port is open, and refuses a second opening without
        // showing anything.
        enlace_ezport ide(configuracion::ventana_ide());
        ide.ajustes = zentaro.ajustes;
        zentaro.cerrar_puerto();
        QVERIFY(!ide.ocupado_en_silencio());
        QVERIFY(ide.abrir_puerto());
        QVERIFY(ide.ocupado_en_silencio());
        QVERIFY(!ide.abrir_puerto());
        QVERIFY(ide.puerto_abierto());
        QVERIFY(grabador.mostrados.isEmpty());
    }

    // Frames go to the device straight away; what a full device does not take waits behind, in order, and
    // follows as the device takes it.
    void tramas_en_orden_con_el_dispositivo_lleno() {
        // The master is made non-blocking so that the read loop returns at once when no bytes are
        // waiting, instead of hanging.
        pseudoterminal pty;
        QVERIFY(!pty.ruta.isEmpty());
        ::fcntl(pty.maestro, F_SETFL, ::fcntl(pty.maestro, F_GETFL) | O_NONBLOCK);
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        enlace.ajustes = {"57600", "n", "8", "1", pty.ruta};
        QVERIFY(enlace.abrir_puerto());
        QByteArray esperado;
        // Each page is 64 bytes of the byte i programmed at address 64*i. All 3000 are queued
        // before anything reads the master, so the device fills up and the link has to hold the
        // rest.
        for (int i = 0; i < 3000; ++i) { // far more than the terminal holds while nobody reads it
            const QByteArray pagina = comando_programa(quint32(64 * i), QByteArray(64, char(i)));
            enlace.enviar_trama(pagina);
            // The expected stream is the same pages wrapped by componer_trama, in the order they
            // were sent.
            esperado += componer_trama(pagina);
        }
        QByteArray leido;
        QDeadlineTimer plazo(10000);
        char buf[4096];
        // Whenever nothing is ready, events run for up to 5 ms so the link can push what it holds
        // back. The 10-second deadline bounds the wait if bytes go missing.
        while (leido.size() < esperado.size() && !plazo.hasExpired()) {
            const ssize_t n = ::read(pty.maestro, buf, sizeof buf);
            if (n > 0)
                leido.append(buf, n);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Comparing the sizes first gives a clearer failure than a byte comparison on streams of
        // different lengths.
        QCOMPARE(leido.size(), esperado.size());
        QVERIFY(leido == esperado);
        enlace.cerrar_puerto();
    }
};

// Runs without a GUI; every message goes through the recorder instead.
QTEST_GUILESS_MAIN(test_config_serial)
#include "test_config_serial.moc"
