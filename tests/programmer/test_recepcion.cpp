// The receive handler: framed replies (checksum, codes, RESET, status register) and the block modes.
#include <QtTest>

#include "enlace_ezport.h"
#include "mensajero_grabador.h"
#include "trama.h"

using namespace programador;
using plataforma::Estilo;

namespace {
QByteArray con_checksum(const QByteArray& texto) {
    return texto + checksum_trama(texto);
}
const QString texto_checksum =
    QStringLiteral("Error en la comunicación, el Cheksum ha fallado, verifique la conexión y el cableado");
} // namespace

class test_recepcion : public QObject {
    Q_OBJECT
private slots:
    void trama_data() {
        QTest::addColumn<char>("ultimo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto"); // "-": no message
        QTest::addColumn<int>("registro");  // status register after the reply (-1: still the earlier 0x22)
        QTest::newRow("exito") << 'A' << componer_trama("0") << true << ""
                               << "-" << -1;
        QTest::newRow("checksum erroneo") << 'A'
                                          << QByteArray("\x02"
                                                        "031\x03")
                                          << false << "Atención Error" << texto_checksum << -1;
        QTest::newRow("checksum en minusculas") << 'c'
                                                << QByteArray("\x02"
                                                              "0FFbc\x03")
                                                << false << "Atención Error" << texto_checksum << -1;
        QTest::newRow("texto corto") << 'A'
                                     << QByteArray("\x02"
                                                   "0\x03")
                                     << false << "Atención Error" << texto_checksum << -1;
        QTest::newRow("ruido antes de STX")
            << 'A' << QByteArray("\x15~\xFF") + componer_trama("0") << true << ""
            << "-" << -1;
        QTest::newRow("estado") << 'c' << componer_trama("0A3") << true << ""
                                << "-" << 0xA3;
        QTest::newRow("estado en minusculas") << 'c' << componer_trama("0a3") << true << ""
                                              << "-" << 0xA3;
        QTest::newRow("estado FF")
            << 'c' << componer_trama("0FF") << true << "Atención"
            << "Verifique la conexión con el dispositivo, y compruebe que el EzPort está "
               "activo"
            << 0xFF;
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
        plataforma::MensajeroGrabador grabador;
        enlace_ezport enlace;
        // Earlier status: 0x22 (write enable, configuration).
        enlace.enviar_trama("c");
        enlace.recibir(componer_trama("022"));
        QCOMPARE(enlace.registro_estado, quint8(0x22));
        enlace.enviar_trama(QByteArray(1, ultimo));
        for (char c : bytes) // one receive event per character, as in the framed mode
            enlace.recibir(QByteArray(1, c));
        QCOMPARE(enlace.trama_valida, valida);
        QVERIFY(enlace.trama_completa);
        if (texto == QLatin1String("-")) {
            QCOMPARE(grabador.textos(), QStringList());
        } else {
            QCOMPARE(grabador.textos(), QStringList{texto});
            QCOMPARE(grabador.mostrados.first().titulo, titulo);
            QVERIFY(grabador.mostrados.first().estilo == Estilo::critico);
        }
        QCOMPARE(int(enlace.registro_estado), registro < 0 ? 0x22 : registro);
        // The five fields follow the register except for FF, which leaves them as they were.
        const quint8 bits = (registro < 0 || registro == 0xFF) ? 0x22 : quint8(registro);
        QCOMPARE(enlace.estado_ocupado, quint8(bits & 0x01 ? 1 : 0));
        QCOMPARE(enlace.estado_escritura, quint8(bits & 0x02 ? 1 : 0));
        QCOMPARE(enlace.estado_config, quint8(bits & 0x20 ? 1 : 0));
        QCOMPARE(enlace.estado_error, quint8(bits & 0x40 ? 1 : 0));
        QCOMPARE(enlace.estado_protegida, quint8(bits & 0x80 ? 1 : 0));
    }

    void reset() {
        // A valid "1RESET" shows the reset message, starts a new session and shows no chip error.
        plataforma::MensajeroGrabador grabador;
        enlace_ezport enlace;
        QList<QByteArray> enviadas;
        connect(&enlace, &enlace_ezport::trama_enviada, this, [&](const QByteArray& t) { enviadas << t; });
        enlace.enviar_trama("D");
        enlace.recibir(componer_trama("1RESET"));
        QCOMPARE(grabador.textos(), QStringList{"Se ha recibido una señal de RESET"});
        QCOMPARE(grabador.mostrados.first().titulo, QStringLiteral("Atención"));
        QVERIFY(grabador.mostrados.first().estilo == Estilo::informacion);
        QCOMPARE(enviadas.last(), componer_trama("A"));
        QCOMPARE(enlace.ultimo_comando, 'A');
        QVERIFY(!enlace.trama_valida); // the wait goes on for the reply to the new "A"
    }

    void texto_anterior_descartado() {
        // Characters before an STX join the previous text and are dropped at the next STX.
        plataforma::MensajeroGrabador grabador;
        enlace_ezport enlace;
        enlace.enviar_trama("A");
        enlace.recibir("\x02"
                       "0");
        enlace.recibir("basura");
        enlace.recibir(componer_trama("0"));
        QVERIFY(enlace.trama_valida);
        QCOMPARE(enlace.trama_recibida, con_checksum("0"));
        QVERIFY(grabador.mostrados.isEmpty());
    }

    void texto_sin_fin_acotado() {
        // A stream without ETX cannot grow the reply text without bound; its ETX finds it too long.
        plataforma::MensajeroGrabador grabador;
        enlace_ezport enlace;
        enlace.enviar_trama("A");
        enlace.recibir("\x02" + QByteArray(5000, '0'));
        QVERIFY(enlace.trama_recibida.size() <= 257);
        enlace.recibir("\x03");
        QVERIFY(!enlace.trama_valida);
        QCOMPARE(grabador.textos(), QStringList{texto_checksum});
    }

    void bloques_data() {
        QTest::addColumn<int>("umbral");
        QTest::addColumn<QByteArray>("leido");
        QTest::addColumn<QByteArray>("guardado");
        QTest::newRow("respuesta corta") << 5 << componer_trama("0") << con_checksum("0");
        QTest::newRow("sonda") << 15
                               << QByteArray("\x02"
                                             "0FF000000FF4B\x03")
                               << QByteArray("\x02"
                                             "0FF000000FF4B\x03");
        QTest::newRow("suma") << 16
                              << QByteArray("\x02"
                                            "0FF-0003FCFFxx\x03")
                              << QByteArray("0003FCFF");
        QTest::newRow("suma de cualquier cosa")
            << 16 << QByteArray("0123456789ABCDEF") << QByteArray("56789ABC");
        QTest::newRow("bloque") << 47 << QByteArray(47, 'F') << QByteArray(47, 'F');
        QTest::newRow("otro umbral") << 64 << QByteArray(64, 'F') << QByteArray("anterior");
    }
    void bloques() {
        QFETCH(int, umbral);
        QFETCH(QByteArray, leido);
        QFETCH(QByteArray, guardado);
        plataforma::MensajeroGrabador grabador;
        enlace_ezport enlace;
        enlace.trama_recibida = "anterior";
        enlace.fijar_recepcion(umbral, 0);
        enlace.enviar_trama("g");
        enlace.recibir(leido);
        QCOMPARE(enlace.trama_recibida, guardado);
        QVERIFY(enlace.respuesta_recibida);
        QVERIFY(!enlace.trama_valida); // blocks are never checked
        QVERIFY(grabador.mostrados.isEmpty());
    }
};

QTEST_GUILESS_MAIN(test_recepcion)
#include "test_recepcion.moc"
