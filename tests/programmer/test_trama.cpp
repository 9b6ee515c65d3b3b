// Frame encoding and the checksum check of received texts.
#include <QtTest>

#include "trama.h"

using namespace programador;

// Calls the trama.h functions on literal inputs only, with no link involved.
class test_trama : public QObject {
    Q_OBJECT
private slots:
    void componer_data() {
        QTest::addColumn<QByteArray>("texto");
        // The expected bytes are the hex of the whole frame: STX, the text, two upper-case
        // characters holding the low byte of the character sum, and ETX. Spaces are removed before
        // the comparison.
        QTest::addColumn<QByteArray>("bytes"); // hexadecimal
        QTest::newRow("A") << QByteArray("A") << QByteArray("0241343103");
        QTest::newRow("D") << QByteArray("D") << QByteArray("0244343403");
        QTest::newRow("a") << QByteArray("a") << QByteArray("0261363103");
        QTest::newRow("c") << QByteArray("c") << QByteArray("0263363303");
        QTest::newRow("i") << QByteArray("i") << QByteArray("0269363903");
        QTest::newRow("j") << QByteArray("j") << QByteArray("026A364103");
        QTest::newRow("d2E") << QByteArray("d2E") << QByteArray("0264324544 4203");
        // The full character sum of this text is 0x398 (see direcciones), and the frame carries
        // only its low byte.
        QTest::newRow("proteger") << comando_programa(0x414, "FFFF4AC8")
                                  << QByteArray("02" + QByteArray("g000414FFFF4AC8").toHex() + "393803");
        QTest::newRow("programa con ceros")
            << comando_programa(0x1F0, "00000000")
            << QByteArray("02" + QByteArray("g0001F000000000").toHex() + QByteArray("1E").toHex() + "03");
        // The address is written in six digits and the length in two, so 0x1240 and 0x20 give
        // "001240" and "20".
        QTest::newRow("lectura") << comando_lectura(0x1240, 0x20)
                                 << QByteArray("02" + QByteArray("e00124020").toHex() + "4545" + "03");
        QTest::newRow("lectura de verificacion")
            << comando_lectura(0, 0x16) << QByteArray("02" + QByteArray("e00000016").toHex() + "4543" + "03");
        // comando_rango writes 'C' and two six-digit addresses, so 0x8000 and 0x7FFF give
        // "008000007FFF".
        QTest::newRow("sonda") << comando_rango(0, 0)
                               << QByteArray("02" + QByteArray("C000000000000").toHex() + "3833" + "03");
        QTest::newRow("rango 32 KB") << comando_rango(0x8000, 0x7FFF)
                                     << QByteArray("02" + QByteArray("C008000007FFF").toHex() + "4434" +
                                                   "03");
    }
    void componer() {
        QFETCH(QByteArray, texto);
        QFETCH(QByteArray, bytes);
        // Both sides are upper-cased, so the case of the expected hex does not matter.
        QCOMPARE(componer_trama(texto).toHex().toUpper(), bytes.replace(" ", "").toUpper());
    }

    void pagina_en_bruto() {
        // A raw page travels unchanged; STX and ETX bytes inside count in the sum like any other byte.
        QByteArray pagina(64, char(0xFF));
        pagina[0] = STX;
        pagina[1] = ETX;
        const QByteArray texto = comando_programa(0x440, pagina);
        // The seven characters "g000440" (command and six-digit address) plus the 64 raw bytes.
        QCOMPARE(texto.size(), 71);
        const QByteArray t = componer_trama(texto);
        // STX, the 71 characters, two checksum characters and ETX.
        QCOMPARE(t.size(), 75);
        QCOMPARE(t.mid(1, 71), texto);
        // STX (2) and ETX (3) inside the page count by their values, and each of the other 62
        // bytes counts as 0xFF.
        const quint32 suma = suma_caracteres("g000440") + 2 + 3 + 62 * 0xFF;
        // Only the low byte of the sum is sent, padded to two upper-case hex digits.
        QCOMPARE(t.mid(72, 2), QByteArray::number(suma & 0xFF, 16).toUpper().rightJustified(2, '0'));
    }

    void direcciones() {
        // Addresses are padded to six upper-case hex digits.
        QCOMPARE(direccion_hex(0x1F0), QByteArray("0001F0"));
        QCOMPARE(direccion_hex(0x3FFFF), QByteArray("03FFFF"));
        // hex_mayusculas gives the full sum, three digits here, neither padded nor cut to a byte.
        QCOMPARE(hex_mayusculas(suma_caracteres(comando_programa(0x414, "FFFF4AC8"))), QStringLiteral("398"));
    }

    void validar_data() {
        QTest::addColumn<QByteArray>("recibido");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("calculado");
        // The last two characters are the checksum of the rest: "0" is 0x30, so "30".
        QTest::newRow("exito") << QByteArray("030") << true << "30";
        QTest::newRow("estado") << QByteArray("0FF") + checksum_trama("0FF") << true << "BC";
        QTest::newRow("erroneo") << QByteArray("031") << false << "30";
        // The value matches, but the comparison is case-sensitive; calculado still reports BC.
        QTest::newRow("minusculas") << QByteArray("0FFbc") << false << "BC";
        // Under three characters there is nothing to check, and calculado stays empty.
        QTest::newRow("demasiado corto") << QByteArray("30") << false << "";
        // Up to 254 characters before the checksum are accepted; 255 are refused with no sum
        // computed, so calculado stays empty.
        QTest::newRow("demasiado largo")
            << QByteArray(255, '0') + checksum_trama(QByteArray(255, '0')) << false << "";
        QTest::newRow("el mas largo") << QByteArray(254, '0') + checksum_trama(QByteArray(254, '0')) << true
                                      << QString::fromLatin1(checksum_trama(QByteArray(254, '0')));
        // A sum of 1 is padded to "01".
        QTest::newRow("suma menor que 16") << QByteArray("\x01"
                                                         "01")
                                           << true << "01";
    }
    void validar() {
        QFETCH(QByteArray, recibido);
        QFETCH(bool, valido);
        QFETCH(QString, calculado);
        QString c;
        QCOMPARE(validar_checksum(recibido, &c), valido);
        QCOMPARE(c, calculado);
    }

    void hexadecimal_estricto_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("valor"); // -1: no value
        // leer_hex takes one to eight hex digits in either case; empty text, a non-hex character,
        // a leading blank or a ninth digit give no value.
        QTest::newRow("mayusculas") << QByteArray("A5") << 0xA5;
        QTest::newRow("minusculas") << QByteArray("ff") << 0xFF;
        QTest::newRow("ocho digitos") << QByteArray("0003FCFF") << 0x3FCFF;
        QTest::newRow("vacio") << QByteArray() << -1;
        QTest::newRow("no hexadecimal") << QByteArray("G0") << -1;
        QTest::newRow("blanco") << QByteArray(" 1") << -1;
        QTest::newRow("nueve digitos") << QByteArray("000000001") << -1;
    }
    void hexadecimal_estricto() {
        QFETCH(QByteArray, texto);
        QFETCH(int, valor);
        const auto v = leer_hex(texto);
        QCOMPARE(v.has_value() ? int(*v) : -1, valor);
    }
};

QTEST_GUILESS_MAIN(test_trama)
#include "test_trama.moc"
