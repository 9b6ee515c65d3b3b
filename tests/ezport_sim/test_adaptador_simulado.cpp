// Tests of the adapter simulator: its contract command by command, its faults, and the program on a
// pseudo-terminal.
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include "adaptador_simulado.h"
#include "ficheros_prueba.h"
#include "limite_tamano.h"
#include "proceso_simulador.h"

using ezport_sim::adaptador_simulado;
using ezport_sim::fallos_simulador;

namespace {

QByteArray trama(const QByteArray& texto) {
    return ezport_sim::componer(texto);
}

// Sends each command as a frame and returns the last reply's text (between STX and the checksum).
QByteArray ultima_respuesta(adaptador_simulado& a, const QList<QByteArray>& comandos) {
    QByteArray r;
    for (const QByteArray& c : comandos) {
        const QList<QByteArray> rs = a.recibir(trama(c));
        r = rs.isEmpty() ? QByteArray() : rs.last();
    }
    if (r.size() < 4 || r.front() != ezport_sim::STX || r.back() != ezport_sim::ETX)
        return r;
    return r.sliced(1, r.size() - 4);
}

// Sends a command to the simulator on `puerto` and waits for `esperada` in what comes back.
bool pedir(QSerialPort& puerto, const QByteArray& comando, const QByteArray& esperada) {
    puerto.write(trama(comando));
    QByteArray r;
    QDeadlineTimer plazo(5000);
    // With a noisy line the reply can be followed by noise in the same read: look for it anywhere (noise
    // holds no STX, so it never makes a frame).
    while (!r.contains(esperada) && !plazo.hasExpired()) {
        puerto.waitForReadyRead(100);
        r += puerto.readAll();
    }
    return r.contains(esperada);
}

// One session on the simulator at `enlace` that programs one word with the frame `g` (the frame's text),
// as the programmer does: "A", "a", the "g" frame, "D".
bool sesion_que_programa(const QString& enlace, const QByteArray& g) {
    QSerialPort puerto(enlace);
    if (!puerto.open(QIODevice::ReadWrite))
        return false;
    return pedir(puerto, "A", trama("0")) && pedir(puerto, "a", trama("0")) && pedir(puerto, g, trama("0")) &&
           pedir(puerto, "D", trama("0"));
}

} // namespace

class test_adaptador_simulado : public QObject {
    Q_OBJECT
private slots:
    // The simulator's own frame code against frames written out by hand.
    void tramas_fijas_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("A") << QByteArray("A") << QByteArray::fromHex("0241343103");
        QTest::newRow("c") << QByteArray("c") << QByteArray::fromHex("0263363303");
        QTest::newRow("d2E") << QByteArray("d2E")
                             << QByteArray::fromHex("026432454442"
                                                    "03");
        QTest::newRow("i") << QByteArray("i") << QByteArray::fromHex("0269363903");
        QTest::newRow("j") << QByteArray("j") << QByteArray::fromHex("026A364103");
        QTest::newRow("proteccion") << QByteArray("g000414FFFF4AC8")
                                    << QByteArray("\x02g000414FFFF4AC898\x03");
    }
    void tramas_fijas() {
        QFETCH(QByteArray, texto);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ezport_sim::componer(texto), bytes);
        QVERIFY(ezport_sim::checksum_valido(bytes.sliced(1, bytes.size() - 2)));
        QVERIFY(!ezport_sim::checksum_valido(bytes.sliced(1, bytes.size() - 2).toLower()) ||
                bytes.toLower() == bytes);
    }

    void respuestas_data() {
        QTest::addColumn<QList<QByteArray>>("comandos");
        QTest::addColumn<QByteArray>("esperada");
        const QByteArray A("A");
        QTest::newRow("sesion") << QList<QByteArray>{A} << QByteArray("0");
        QTest::newRow("sin sesion") << QList<QByteArray>{"a"} << QByteArray("7");
        QTest::newRow("fin de sesion sin sesion") << QList<QByteArray>{"D"} << QByteArray("0");
        QTest::newRow("desconocido") << QList<QByteArray>{A, "x"} << QByteArray("6");
        QTest::newRow("no implementado") << QList<QByteArray>{A, "b"} << QByteArray("8");
        QTest::newRow("demasiado largo") << QList<QByteArray>{A, "cc"} << QByteArray("2");
        QTest::newRow("demasiado corto") << QList<QByteArray>{A, "d2"} << QByteArray("4");
        QTest::newRow("formato") << QList<QByteArray>{A, "dZZ"} << QByteArray("5");
        QTest::newRow("cuenta fuera de rango") << QList<QByteArray>{A, "e00000041"} << QByteArray("9");
        QTest::newRow("direccion no alineada")
            << QList<QByteArray>{A, "a", "g000002FFFFFFFF"} << QByteArray("9");
        QTest::newRow("direccion fuera") << QList<QByteArray>{A, "a", "g040000FFFFFFFF"} << QByteArray("9");
        QTest::newRow("estado inicial") << QList<QByteArray>{A, "c"} << QByteArray("000");
        QTest::newRow("escritura habilitada") << QList<QByteArray>{A, "a", "c"} << QByteArray("002");
        QTest::newRow("configuracion") << QList<QByteArray>{A, "a", "d2E", "c"} << QByteArray("020");
        QTest::newRow("borrado sin habilitar") << QList<QByteArray>{A, "i", "c"} << QByteArray("040");
        QTest::newRow("escritura sin habilitar")
            << QList<QByteArray>{A, "g00000000000000", "c"} << QByteArray("040");
        QTest::newRow("programa y lee")
            << QList<QByteArray>{A, "a", "g0001001122EEFF", "e00010004"} << QByteArray("01122EEFF");
        QTest::newRow("solo borra bits")
            << QList<QByteArray>{A, "a", "g0000000F0F0F0F", "a", "g000000F0F0FFFF", "e00000004"}
            << QByteArray("000000F0F");
        QTest::newRow("lectura mas alla") << QList<QByteArray>{A, "e03FFFE04"} << QByteArray("0FFFFFFFF");
        QTest::newRow("reset") << QList<QByteArray>{A, "a", "d2E", "j", "c"} << QByteArray("000");
        QTest::newRow("configuracion sin habilitar") << QList<QByteArray>{A, "d2E", "c"} << QByteArray("000");
    }
    void respuestas() {
        QFETCH(QList<QByteArray>, comandos);
        QFETCH(QByteArray, esperada);
        adaptador_simulado a;
        QCOMPARE(ultima_respuesta(a, comandos), esperada);
    }

    void checksum_recibido_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("esperada");
        QTest::newRow("erroneo") << QByteArray("\x02"
                                               "c00\x03")
                                 << QByteArray("3");
        QTest::newRow("minusculas") << QByteArray("\x02"
                                                  "d2Edb\x03")
                                    << QByteArray("3");
        QTest::newRow("sin texto") << QByteArray("\x02\x03") << QByteArray("4");
        QTest::newRow("ruido y trama cortada") << QByteArray("xx\x02"
                                                             "c\x02"
                                                             "A41\x03")
                                               << QByteArray("0");
    }
    void checksum_recibido() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, esperada);
        adaptador_simulado a;
        const QList<QByteArray> r = a.recibir(bytes);
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.first().sliced(1, r.first().size() - 4), esperada);
    }

    void borrado_sondeado() {
        fallos_simulador f;
        f.sondeos_ocupado = 3;
        adaptador_simulado a(f);
        ultima_respuesta(a, {"A", "a", "g00000000000000"});
        QCOMPARE(quint8(a.flash.at(0)), quint8(0));
        ultima_respuesta(a, {"a", "i"});
        QByteArrayList estados;
        for (int i = 0; i < 4; ++i)
            estados << ultima_respuesta(a, {"c"});
        QCOMPARE(estados, QByteArrayList({"001", "001", "001", "000"}));
        QCOMPARE(quint8(a.flash.at(0)), quint8(0xFF));
    }

    void borrado_con_error() {
        fallos_simulador f;
        f.error_borrado = true;
        f.sondeos_ocupado = 1;
        adaptador_simulado a(f);
        ultima_respuesta(a, {"A", "a", "g00000000000000", "a", "i"});
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("001"));
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("040"));
        QCOMPARE(quint8(a.flash.at(0)), quint8(0)); // nothing erased
    }

    // A chip reset in the middle of an erase abandons it, as on the chip: busy clears at once, and the flash
    // keeps what it held, then and after any number of polls.
    void reset_abandona_el_borrado() {
        fallos_simulador f;
        f.sondeos_ocupado = 5;
        f.reset_en = 7; // the second poll
        adaptador_simulado a(f);
        ultima_respuesta(a, {"A", "a", "g00000012345678", "a", "i"});
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("001"));
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("1RESET"));
        QVERIFY(!a.sesion_abierta());
        QCOMPARE(ultima_respuesta(a, {"A", "c"}), QByteArray("000"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("000"));
        QCOMPARE(a.flash.left(4), QByteArray::fromHex("12345678"));
        QCOMPARE(ultima_respuesta(a, {"D"}), QByteArray("0"));
        QVERIFY(a.tomar_flash_cambiada()); // the word written; the erase changed nothing after it
    }

    // A lost command is neither carried out nor answered, and the commands after it keep their numbers.
    void comando_perdido() {
        fallos_simulador f;
        f.perdido_en = 2;
        f.reset_en = 4;
        adaptador_simulado a(f);
        QCOMPARE(ultima_respuesta(a, {"A"}), QByteArray("0"));
        QVERIFY(a.recibir(trama("a")).isEmpty());
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("000")); // the write enable never happened
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("1RESET"));
        QCOMPARE(a.comandos(), 4);
    }

    void pagina_en_bruto() {
        // STX and ETX bytes inside a raw 64-byte page are data, not frame marks.
        adaptador_simulado a;
        ultima_respuesta(a, {"A", "a"});
        QByteArray pagina(64, char(0x55));
        pagina[0] = ezport_sim::STX;
        pagina[10] = ezport_sim::ETX;
        pagina[63] = ezport_sim::ETX;
        QCOMPARE(ultima_respuesta(a, {"g000040" + pagina}), QByteArray("0"));
        QCOMPARE(a.flash.mid(0x40, 64), pagina);
    }

    void rango_data() {
        QTest::addColumn<QByteArray>("comando");
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("desde"); // 1-based position of what the programmer reads
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("sonda en blanco") << QByteArray("C000000000000") << 15 << 3 << QByteArray("FF");
        QTest::newRow("suma de 0x401") << QByteArray("C000000000400") << 16 << 6 << QByteArray("0003FCFF");
        QTest::newRow("bloque: en blanco") << QByteArray("C000000007FFF") << 47 << 35 << QByteArray("FF");
        QTest::newRow("bloque: suma") << QByteArray("C000000007FFF") << 47 << 37 << QByteArray("007F8000");
        QTest::newRow("bloque sobre la flash") << QByteArray("C040000007FFF") << 47 << 35 << QByteArray("FF");
    }
    void rango() {
        QFETCH(QByteArray, comando);
        QFETCH(int, largo);
        QFETCH(int, desde);
        QFETCH(QByteArray, esperado);
        adaptador_simulado a;
        a.recibir(trama("A"));
        const QByteArray r = a.recibir(trama(comando)).value(0);
        QCOMPARE(r.size(), largo);
        QCOMPARE(r.mid(desde - 1, esperado.size()), esperado);
        QVERIFY(ezport_sim::checksum_valido(r.sliced(1, r.size() - 2)));
    }

    void proteccion() {
        adaptador_simulado a;
        ultima_respuesta(a, {"A", "a", "g000414FFFF4AC8", "D", "A"});
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("080"));
        QCOMPARE(ultima_respuesta(a, {"e00000004"}), QByteArray("000000000"));
        ultima_respuesta(a, {"a", "i", "c", "c"});
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("000"));

        fallos_simulador f;
        f.protegido = true;
        adaptador_simulado b(f);
        QCOMPARE(ultima_respuesta(b, {"A", "c"}), QByteArray("080"));
    }

    void fallos_de_contenido() {
        fallos_simulador silencio;
        silencio.silencio_tras = 1;
        adaptador_simulado a(silencio);
        QCOMPARE(a.recibir(trama("A")).size(), 1);
        QCOMPARE(a.recibir(trama("D")).size(), 0);

        fallos_simulador ff;
        ff.estado_ff = true;
        adaptador_simulado b(ff);
        QCOMPARE(ultima_respuesta(b, {"A", "c"}), QByteArray("0FF"));

        fallos_simulador malo;
        malo.checksum_malo_en = 2;
        adaptador_simulado c(malo);
        c.recibir(trama("A"));
        const QByteArray r = c.recibir(trama("D")).value(0);
        QVERIFY(!ezport_sim::checksum_valido(r.sliced(1, r.size() - 2)));
        QCOMPARE(c.recibir(trama("A")).value(0), trama("0"));

        fallos_simulador reset;
        reset.reset_en = 1;
        adaptador_simulado d(reset);
        QCOMPARE(ultima_respuesta(d, {"A"}), QByteArray("1RESET"));
    }

    void fallos_nuevos() {
        fallos_simulador noescribe;
        noescribe.escritura_falla = true;
        adaptador_simulado a(noescribe);
        QCOMPARE(ultima_respuesta(a, {"A", "a", "g00000000000000"}), QByteArray("0"));
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("040"));
        QCOMPARE(quint8(a.flash.at(0)), quint8(0xFF));

        fallos_simulador persistente;
        persistente.protegido = true;
        persistente.proteccion_persistente = true;
        persistente.sondeos_ocupado = 0;
        adaptador_simulado b(persistente);
        ultima_respuesta(b, {"A", "a", "i", "D"});
        QCOMPARE(quint8(b.flash.at(0x417)), quint8(0xFF));
        QCOMPARE(ultima_respuesta(b, {"A", "c"}), QByteArray("080"));
        QCOMPARE(ultima_respuesta(b, {"j", "c"}), QByteArray("000"));

        // A latched secured bit: the erase unlocks the writes at once, the bit shows it from the next "A".
        fallos_simulador retenida;
        retenida.protegido = true;
        retenida.proteccion_retenida = true;
        retenida.sondeos_ocupado = 0;
        adaptador_simulado r(retenida);
        QCOMPARE(ultima_respuesta(r, {"A", "a", "i", "c"}), QByteArray("080"));
        QCOMPARE(ultima_respuesta(r, {"a", "g00000012345678", "c"}), QByteArray("080"));
        QCOMPARE(ultima_respuesta(r, {"e00000004"}), QByteArray("012345678"));
        QCOMPARE(ultima_respuesta(r, {"D", "A", "c"}), QByteArray("000"));

        // The changed character, the lowercase digits and the code, each on the reply named.
        fallos_simulador linea;
        linea.corrupcion_en = 2;
        linea.minusculas_en = 3;
        linea.codigo_en = 4;
        linea.codigo = 'X';
        linea.reset_espontaneo_tras = 5;
        adaptador_simulado c(linea);
        c.recibir(trama("A"));
        const QByteArray leida = c.recibir(trama("e00000001")).value(0);
        QCOMPARE(leida.mid(1, 3), QByteArray("0F0"));
        QVERIFY(!ezport_sim::checksum_valido(leida.sliced(1, leida.size() - 2)));
        const QByteArray rango = c.recibir(trama("C000000000400")).value(0);
        QCOMPARE(rango, QByteArray("\x02"
                                   "0FF-0003FCFFc1\x03"));
        QCOMPARE(ultima_respuesta(c, {"c"}), QByteArray("X00"));
        QCOMPARE(c.recibir(trama("c")).value(0), trama("000") + trama("1RESET"));
    }

    // The status read after an erase and after a run of writes, spoiled only where asked: the N-th erase or
    // run counts, not the command's number.
    void fallos_de_estado() {
        using ezport_sim::fallo_estado;
        fallos_simulador f;
        f.sondeos_ocupado = 1;
        f.estado_tras_borrado = {fallo_estado::tipo::codigo, '7', 2};
        f.estado_tras_escritura = {fallo_estado::tipo::reset, 0, 1};
        adaptador_simulado a(f);
        // The poll that finds the erase busy, the one that finds it done, then the status read after it.
        QCOMPARE(ultima_respuesta(a, {"A", "a", "i", "c"}), QByteArray("001"));
        QCOMPARE(ultima_respuesta(a, {"c", "c"}), QByteArray("000"));
        QCOMPARE(ultima_respuesta(a, {"a", "i", "c", "c", "c"}), QByteArray("700"));
        QCOMPARE(ultima_respuesta(a, {"c"}), QByteArray("000"));
        QCOMPARE(ultima_respuesta(a, {"a", "g00000012345678", "a", "g00000412345678", "c"}),
                 QByteArray("1RESET"));
        QVERIFY(!a.sesion_abierta());
        QCOMPARE(ultima_respuesta(a, {"A", "c"}), QByteArray("000"));

        fallos_simulador g;
        g.estado_tras_escritura = {fallo_estado::tipo::corrupcion, 0, 2};
        adaptador_simulado b(g);
        QCOMPARE(ultima_respuesta(b, {"A", "a", "g00000012345678", "c"}), QByteArray("000"));
        const QList<QByteArray> r = b.recibir(trama("g00000412345678") + trama("c"));
        QCOMPARE(r.size(), 2);
        QVERIFY(!ezport_sim::checksum_valido(r.last().sliced(1, r.last().size() - 2)));
    }

    void programa_en_pseudoterminal_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("directo") << QStringList{};
        QTest::newRow("partido y con ruido") << QStringList{"--split", "--garbage"};
        QTest::newRow("a 57600 baudios") << QStringList{"--baud", "57600"};
        QTest::newRow("con ruido continuo") << QStringList{"--noise"};
    }
    void programa_en_pseudoterminal() {
        QFETCH(QStringList, argumentos);
        QTemporaryDir dir;
        const QString flash = dir.filePath(QStringLiteral("flash.bin"));
        proceso_simulador sim;
        QVERIFY(
            sim.iniciar(dir.filePath(QStringLiteral("ezport")), argumentos + QStringList{"--flash", flash}));
        QVERIFY(sesion_que_programa(sim.enlace, "g00000012345678"));
        // The flash file is written after a session that changed the flash.
        QTRY_COMPARE(QFileInfo(flash).size(), qint64(ezport_sim::tamano_flash));
        QFile f(flash);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(4), QByteArray::fromHex("12345678"));
        sim.detener();
        QVERIFY(!QFileInfo::exists(sim.enlace));
    }

    // Late replies on the line, each named one held by its own time and those after it waiting behind: the
    // answer to the second of two commands sent together lands well after the first.
    void respuestas_tardias_en_pseudoterminal() {
        QTemporaryDir dir;
        proceso_simulador sim;
        QVERIFY(sim.iniciar(dir.filePath(QStringLiteral("ezport")), {"--late", "1:300", "--late", "2:150"}));
        QSerialPort puerto(sim.enlace);
        QVERIFY(puerto.open(QIODevice::ReadWrite));
        QElapsedTimer reloj;
        reloj.start();
        puerto.write(trama("A") + trama("D"));
        QByteArray r;
        qint64 primera = -1;
        QDeadlineTimer plazo(5000);
        while (r.size() < 2 * trama("0").size() && !plazo.hasExpired()) {
            puerto.waitForReadyRead(10);
            r += puerto.readAll();
            if (primera < 0 && r.size() >= trama("0").size())
                primera = reloj.elapsed();
        }
        const qint64 segunda = reloj.elapsed();
        QCOMPARE(r, trama("0") + trama("0"));
        QVERIFY2(primera >= 300, qPrintable(QString::number(primera)));
        QVERIFY2(segunda - primera >= 100, qPrintable(QStringLiteral("%1 %2").arg(primera).arg(segunda)));
    }

    // A flash file that cannot be written (the disk is full) stays as it was; the simulator says so on
    // standard error after the session and at the end, and ends with status 3.
    void fichero_de_flash_que_no_cabe() {
        QTemporaryDir dir;
        const QString flash = dir.filePath(QStringLiteral("flash.bin"));
        const QByteArray viejo = QByteArray::fromHex("12345678");
        QVERIFY(prueba::escribir(flash, viejo));
        proceso_simulador sim;
        sim.leer_errores = true;
        {
            // The simulator keeps the limit it starts with; the test's own goes up again.
            limite_tamano_fichero lleno(100);
            QVERIFY2(lleno.activo(), "no se puede bajar el límite de tamaño de fichero (RLIMIT_FSIZE)");
            QVERIFY(sim.iniciar(dir.filePath(QStringLiteral("ezport")), {QStringLiteral("--flash"), flash}));
        }
        QVERIFY(sesion_que_programa(sim.enlace, "g00010000000000"));
        const QByteArray aviso =
            "ezport_sim: no se puede guardar la flash en " + QFile::encodeName(flash) + " (error 61)\n";
        QByteArray errores;
        QTRY_VERIFY((errores += sim.proceso.readAllStandardError()).contains(aviso));
        QCOMPARE(prueba::leer(flash), viejo);
        sim.detener();
        errores += sim.proceso.readAllStandardError();
        QCOMPARE(errores.count(aviso), 2);
        QCOMPARE(sim.proceso.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.proceso.exitCode(), 3);
        QCOMPARE(prueba::leer(flash), viejo);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("flash.bin")});
    }
};

QTEST_GUILESS_MAIN(test_adaptador_simulado)
#include "test_adaptador_simulado.moc"
