// The receive handler and the reply values the waits hand back: framed replies (checksum, codes, RESET,
// status register, read data) and the block modes (short replies, range checks).
#include <QtTest>

#include "enlace_ezport.h"
#include "mensajero_grabador.h"
#include "trama.h"

using namespace programador;
using plataforma::estilo_mensaje;

namespace {
// Exact text shown for a bad or missing checksum; the rows for a wrong sum, a lower-case checksum,
// a text too short to hold one and an endless text all expect it.
const QString texto_checksum =
    QStringLiteral("Error en la comunicación, el Cheksum ha fallado, verifique la conexión y el cableado");
} // namespace

// Each test builds its own enlace_ezport, feeds it bytes through recibir as if they came from the
// port, then reads the outcome from the wait and from the mensajero_grabador in scope, whose
// mostrados and textos() hold the messages the link showed.
class test_recepcion : public QObject {
    Q_OBJECT
private slots:
    void trama_data() {
        // ultimo is the one-character command sent before the reply; the reply's comando must
        // equal it, and it decides whether a register is read: the same "0A3" yields 0xA3 after
        // 'c' and nothing after 'a'.
        QTest::addColumn<char>("ultimo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto"); // "-": no message
        QTest::addColumn<int>("registro");  // the register the reply brought (-1: none)
        QTest::newRow("exito") << 'A' << componer_trama("0") << true << ""
                               << "-" << -1;
        // The text "0" sums to 0x30, so its checksum is "30" and "31" fails.
        QTest::newRow("checksum erroneo") << 'A'
                                          << QByteArray("\x02"
                                                        "031\x03")
                                          << false << "Atención Error" << texto_checksum << -1;
        // Lower-case checksum digits are refused even where their value would match, unlike the
        // register digits further down.
        QTest::newRow("checksum en minusculas") << 'c'
                                                << QByteArray("\x02"
                                                              "0FFbc\x03")
                                                << false << "Atención Error" << texto_checksum << -1;
        // Two characters cannot hold a text and its two-digit checksum, so the reply counts as a
        // checksum failure.
        QTest::newRow("texto corto") << 'A'
                                     << QByteArray("\x02"
                                                   "0\x03")
                                     << false << "Atención Error" << texto_checksum << -1;
        // Bytes before the STX, 0xFF among them, are dropped and the frame after them is read
        // normally.
        QTest::newRow("ruido antes de STX")
            << 'A' << QByteArray("\x15~\xFF") + componer_trama("0") << true << ""
            << "-" << -1;
        // After 'c', the two hex digits that follow the code '0' are the status register, read in
        // either case.
        QTest::newRow("estado") << 'c' << componer_trama("0A3") << true << ""
                                << "-" << 0xA3;
        QTest::newRow("estado en minusculas") << 'c' << componer_trama("0a3") << true << ""
                                              << "-" << 0xA3;
        // 0xFF is still handed back as the register, but it also brings the connection message.
        QTest::newRow("estado FF")
            << 'c' << componer_trama("0FF") << true << "Atención"
            << "Verifique la conexión con el dispositivo, y compruebe que el EzPort está "
               "activo"
            << 0xFF;
        // A register that is not hex leaves the frame valid but brings no register, only the
        // invalid-reply message.
        QTest::newRow("estado no hexadecimal") << 'c' << componer_trama("0G1") << true << "Atención Error"
                                               << "La respuesta del dispositivo no es válida, verifique la "
                                                  "conexión y el cableado"
                                               << -1;
        QTest::newRow("estado sin registro") << 'c' << componer_trama("0") << true << "Atención Error"
                                             << "La respuesta del dispositivo no es válida, verifique la "
                                                "conexión y el cableado"
                                             << -1;
        QTest::newRow("codigo tras otro comando") << 'a' << componer_trama("0A3") << true << ""
                                                  << "-" << -1;
        const char* textos[] = {"",
                                "El comando enviado fue demasiado largo",
                                "Error en CRC",
                                "El comando enviado fue demasiado corto",
                                "El comando enviado tiene un formato incorrecto",
                                "El tipo de comando no es soportado por el chip",
                                "Ez Port no está activado",
                                "Comando no implementado",
                                "Error parámetros fuera de rango"};
        // Codes 1 to 9 at the head of the text map to textos[code - 1]; once the code is not 0,
        // the A3 that follows is not read as a register.
        for (int i = 1; i <= 9; ++i) {
            const QByteArray codigo = QByteArray::number(i);
            QTest::newRow(("codigo " + codigo).constData())
                << 'c' << componer_trama(codigo + "A3") << true << "Atención respuesta del Chip"
                << QString::fromUtf8(textos[i - 1]) << -1;
        }
        // A code outside the table is reported all the same: an operation it stops never stops in silence.
        QTest::newRow("codigo desconocido")
            << 'c' << componer_trama("X") << true << "Atención respuesta del Chip"
            << "El chip ha respondido con un código desconocido: X" << -1;
        // A code byte that cannot be printed is shown as &H and its two hex digits.
        QTest::newRow("codigo desconocido no imprimible")
            << 'c' << componer_trama("\x7F") << true << "Atención respuesta del Chip"
            << "El chip ha respondido con un código desconocido: &H7F" << -1;
    }
    void trama() {
        QFETCH(char, ultimo);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valida);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(int, registro);
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        // Earlier status: 0x22 (write enable, configuration).
        enlace.enviar_trama("c");
        enlace.recibir(componer_trama("022"));
        // This 0x22 status, loaded first, lets a reply that must leave the status alone (FF,
        // codes, other commands) be told apart from one that sets it.
        const estado_chip anterior = enlace.esperar_trama().estado;
        QCOMPARE(anterior, estado_chip::de_registro(0x22));
        // The command goes out before any reply byte arrives, since the reply is matched against
        // it.
        enlace.enviar_trama(QByteArray(1, ultimo));
        for (char c : bytes) // one receive event per character, as in the framed mode
            enlace.recibir(QByteArray(1, c));
        const respuesta r = enlace.esperar_trama(); // ends at the ETX, valid or not
        QVERIFY(r.llego);
        QCOMPARE(r.comando, ultimo);
        QCOMPARE(r.valida, valida);
        // "-" marks a row where no message may appear; any other row expects exactly one message,
        // with the row's title.
        if (texto == QLatin1String("-")) {
            QCOMPARE(grabador.textos(), QStringList());
        } else {
            QCOMPARE(grabador.textos(), QStringList{texto});
            QCOMPARE(grabador.mostrados.first().titulo, titulo);
            // Every message in this test is critical, even the FF one whose title is only
            // "Atención".
            QVERIFY(grabador.mostrados.first().estilo == estilo_mensaje::critico);
        }
        // A register is expected exactly when the row gives one, 0xFF included.
        QCOMPARE(r.registro.has_value(), registro >= 0);
        if (registro >= 0)
            QCOMPARE(int(*r.registro), registro);
        // The status bits follow the register except for FF, which leaves them as they were.
        const bool nuevo = registro >= 0 && registro != 0xFF;
        QCOMPARE(r.estado_leido(), nuevo);
        // When no new status was read, r.estado must still equal the 0x22 loaded first.
        QCOMPARE(r.estado, nuevo ? estado_chip::de_registro(quint8(registro)) : anterior);
    }

    void estado_por_bits_data() {
        QTest::addColumn<QByteArray>("registro");
        QTest::addColumn<QList<bool>>("bits"); // ocupado, escritura, config, error, protegida
        // Each flag has one bit: 0x01, 0x02, 0x20, 0x40 and 0x80; the bits in 0x1C set none of the
        // five.
        QTest::newRow("00") << QByteArray("00") << QList<bool>{false, false, false, false, false};
        QTest::newRow("01 ocupado") << QByteArray("01") << QList<bool>{true, false, false, false, false};
        QTest::newRow("02 escritura") << QByteArray("02") << QList<bool>{false, true, false, false, false};
        QTest::newRow("20 config") << QByteArray("20") << QList<bool>{false, false, true, false, false};
        QTest::newRow("40 error") << QByteArray("40") << QList<bool>{false, false, false, true, false};
        QTest::newRow("80 protegida") << QByteArray("80") << QList<bool>{false, false, false, false, true};
        QTest::newRow("1C otros bits") << QByteArray("1C") << QList<bool>{false, false, false, false, false};
    }
    void estado_por_bits() {
        QFETCH(QByteArray, registro);
        QFETCH(QList<bool>, bits);
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        enlace.enviar_trama("c");
        // The register follows the success code '0' in the reply to 'c'.
        enlace.recibir(componer_trama("0" + registro));
        const estado_chip e = enlace.esperar_trama().estado;
        QCOMPARE((QList<bool>{e.ocupado, e.escritura, e.config, e.error, e.protegida}), bits);
    }

    void datos_de_lectura_data() {
        QTest::addColumn<char>("comando");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QByteArray>("datos");
        // After 'e' and the code '0', each pair of hex digits becomes one byte: "A5015A" gives A5
        // 01 5A.
        QTest::newRow("lectura") << 'e' << QByteArray("0A5015A") << QByteArray("\xA5\x01\x5A");
        // Decoding stops at the first pair that is not hex, so "G5" and everything after it are
        // dropped.
        QTest::newRow("digitos hasta el primero que no lo es")
            << 'e' << QByteArray("0A501G5A") << QByteArray("\xA5\x01");
        // A non-zero code, or a reply to a command other than 'e', brings no data.
        QTest::newRow("codigo de error") << 'e' << QByteArray("9A501") << QByteArray();
        QTest::newRow("respuesta a otro comando") << 'A' << QByteArray("0A501") << QByteArray();
    }
    void datos_de_lectura() {
        QFETCH(char, comando);
        QFETCH(QByteArray, texto);
        QFETCH(QByteArray, datos);
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        enlace.enviar_trama(QByteArray(1, comando));
        enlace.recibir(componer_trama(texto));
        // Comparing the hex forms gives the same verdict as comparing the bytes, and prints them
        // readably on failure.
        QCOMPARE(enlace.esperar_trama().datos.toHex(), datos.toHex());
    }

    void reset() {
        // A valid "1RESET" shows the reset message, starts a new session and shows no chip error; the reply
        // the wait then hands back is the one to the new "A".
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        QList<QByteArray> enviadas;
        // Records each frame the link sends, so the frame it sends on its own after the RESET can
        // be seen.
        connect(&enlace, &enlace_ezport::trama_enviada, this, [&](const QByteArray& t) { enviadas << t; });
        enlace.enviar_trama("D");
        // The RESET text arrives as the reply to "D"; the link then sends the framed "A" without
        // being asked.
        enlace.recibir(componer_trama("1RESET"));
        QCOMPARE(grabador.textos(), QStringList{"Se ha recibido una señal de RESET"});
        QCOMPARE(grabador.mostrados.first().titulo, QStringLiteral("Atención"));
        QVERIFY(grabador.mostrados.first().estilo == estilo_mensaje::informacion);
        QCOMPARE(enviadas.last(), componer_trama("A"));
        enlace.recibir(componer_trama("0"));
        // The wait hands back the reply to that "A", not the RESET frame, so the command seen is
        // 'A'.
        const respuesta r = enlace.esperar_respuesta();
        QCOMPARE(r.comando, 'A');
        QVERIFY(r.exito());
    }

    void texto_anterior_descartado() {
        // Characters before an STX join the previous text and are dropped at the next STX.
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        enlace.enviar_trama("A");
        // An STX and "0" with no ETX leave the text open.
        enlace.recibir("\x02"
                       "0");
        // These characters join the open text.
        enlace.recibir("basura");
        // The new STX drops all of it, so only "0" and its checksum are checked and no message
        // appears.
        enlace.recibir(componer_trama("0"));
        QVERIFY(enlace.esperar_respuesta().exito());
        QVERIFY(grabador.mostrados.isEmpty());
    }

    void texto_sin_fin_acotado() {
        // A stream without ETX cannot grow the reply text without bound; its ETX finds it too long.
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        enlace.enviar_trama("A");
        enlace.recibir("\x02" + QByteArray(5000, '0'));
        // Only the ETX ends the reply, and the overlong text is reported with the checksum
        // message.
        enlace.recibir("\x03");
        QVERIFY(!enlace.esperar_trama().valida);
        QCOMPARE(grabador.textos(), QStringList{texto_checksum});
    }

    void bloques_data() {
        // umbral goes to fijar_recepcion and matches the length of the reply each row expects;
        // each row delivers its bytes in one recibir call.
        QTest::addColumn<int>("umbral");
        QTest::addColumn<QByteArray>("leido");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<char>("codigo");
        QTest::addColumn<int>("borrado"); // -1: no range in the reply
        QTest::addColumn<qint64>("suma"); // -1: none
        const QByteArray digitos = QByteArray("00FF").repeated(8);
        // componer_trama("0") is 5 bytes (STX, text, two checksum characters, ETX), exactly the
        // threshold.
        QTest::newRow("respuesta corta") << 5 << componer_trama("0") << true << '0' << -1 << -1LL;
        QTest::newRow("respuesta corta con error") << 5 << componer_trama("7") << true << '7' << -1 << -1LL;
        // componer_trama("00") is 6 bytes, one over the threshold, and is refused with codigo
        // char(0).
        QTest::newRow("respuesta corta de mas")
            << 5 << componer_trama("00") << false << char(0) << -1 << -1LL;
        // 11 characters plus the 4 framing bytes make 15. After the code, the mark FF gives
        // borrado true (A5 gives false), and the last eight hex digits are the sum.
        QTest::newRow("sonda") << 15 << componer_trama("0FF000000FF") << true << '0' << 1 << 0xFFLL;
        QTest::newRow("sonda con datos") << 15 << componer_trama("0A5000000A5") << true << '0' << 0 << 0xA5LL;
        // The 16-byte layout has a '-' between the mark and the eight sum digits; 0003FCFF gives
        // 0x3FCFF.
        QTest::newRow("suma") << 16 << componer_trama("0FF-0003FCFF") << true << '0' << 1 << 0x3FCFFLL;
        // A sum with a non-hex digit still yields the range, but without a sum.
        QTest::newRow("suma que no es hexadecimal")
            << 16 << componer_trama("0FF-0003FCFG") << true << '0' << 1 << -1LL;
        // Sixteen bytes with no STX or ETX are refused.
        QTest::newRow("suma de cualquier cosa")
            << 16 << QByteArray("0123456789ABCDEF") << false << char(0) << -1 << -1LL;
        // Code, 32 digits, mark and sum make 1 + 32 + 2 + 8 = 43 characters, 47 with the framing.
        QTest::newRow("bloque") << 47 << componer_trama("0" + digitos + "FF007F8000") << true << '0' << 1
                                << 0x7F8000LL;
        QTest::newRow("bloque con datos")
            << 47 << componer_trama("0" + digitos + "0000001234") << true << '0' << 0 << 0x1234LL;
        QByteArray roto = componer_trama("0" + digitos + "FF007F8000");
        // Changes the last checksum character, the byte just before the ETX.
        roto[roto.size() - 2] = '0';
        QTest::newRow("bloque con checksum erroneo") << 47 << roto << false << char(0) << -1 << -1LL;
        // A whole 16-byte reply is still refused where a 47-byte block is awaited.
        QTest::newRow("bloque corto")
            << 47 << componer_trama("0FF-0003FCFF") << false << char(0) << -1 << -1LL;
        // A refused check comes back as a short framed error reply in place of the block.
        QTest::newRow("error del chip") << 47 << componer_trama("9") << true << '9' << -1 << -1LL;
        // 64 unframed bytes at a threshold of 64 are refused too.
        QTest::newRow("otro umbral") << 64 << QByteArray(64, 'F') << false << char(0) << -1 << -1LL;
    }
    void bloques() {
        QFETCH(int, umbral);
        QFETCH(QByteArray, leido);
        QFETCH(bool, valida);
        QFETCH(char, codigo);
        QFETCH(int, borrado);
        QFETCH(qint64, suma);
        plataforma::mensajero_grabador grabador;
        enlace_ezport enlace;
        // Puts the link into block mode with this row's threshold before the command and its
        // reply.
        enlace.fijar_recepcion(umbral, 0);
        enlace.enviar_trama("C");
        enlace.recibir(leido);
        const respuesta r = enlace.esperar_trama(); // ends at the first read: blocks are never framed
        QVERIFY(r.llego);
        QCOMPARE(r.valida, valida);
        // Each refused row expects codigo char(0).
        QCOMPARE(r.codigo, codigo);
        QCOMPARE(r.rango.has_value(), borrado >= 0);
        if (r.rango) {
            QCOMPARE(r.rango->borrado, borrado == 1);
            QCOMPARE(r.rango->suma.has_value(), suma >= 0);
            if (suma >= 0)
                QCOMPARE(qint64(*r.rango->suma), suma);
        }
        QVERIFY(grabador.mostrados.isEmpty()); // the operation says what a bad block means
    }
};

// No window is needed, because every message is checked through the recorder.
QTEST_GUILESS_MAIN(test_recepcion)
#include "test_recepcion.moc"
