// The hex dump's lines: whole lines, the last partial line, the character classes, and the copy that keeps
// an open view as it was.
#include <QtTest>

#include "modelo_volcado.h"

using programador::modelo_volcado;

// Each row of the model is one line of the dump: six hex address digits, sixteen hex bytes and
// their characters, with rows covering bytes 0 to `fin` inclusive.
class test_modelo_volcado : public QObject {
    Q_OBJECT
private slots:
    void lineas_data() {
        QTest::addColumn<QByteArray>("imagen");
        QTest::addColumn<long>("fin");
        QTest::addColumn<QStringList>("lineas");
        const QString ff16 =
            QStringLiteral("000000  FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF  ................");
        // An end of 0 gives no rows at all, not one row for byte 0, so a zero end reads as nothing
        // loaded.
        QTest::newRow("nada cargado") << QByteArray(32, '\xFF') << 0L << QStringList{};
        QTest::newRow("fin 15") << QByteArray(32, '\xFF') << 15L << QStringList{ff16};
        // An end of 16 covers 17 bytes, so the second row holds one byte; the 45 spaces stand for
        // the 15 missing "XX " groups of three characters, which keeps the character column
        // aligned.
        QTest::newRow("fin 16, una línea y un byte")
            << QByteArray(32, '\xFF') << 16L
            << QStringList{ff16, QStringLiteral("000010  FF") + QString(45, QLatin1Char(' ')) +
                                     QStringLiteral("  .")};
        QByteArray cien(100, '\0');
        for (int i = 0; i < 100; ++i)
            cien[i] = char(i);
        // Bytes 0 to 99 are 100 bytes: six full rows and four more; the last row is padded with 36
        // spaces, 47 minus the 11 characters of "60 61 62 63".
        QTest::newRow("fin 99, siete líneas")
            << cien << 99L
            << QStringList{QStringLiteral(
                               "000000  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  ................"),
                           QStringLiteral(
                               "000010  10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F  ................"),
                           QStringLiteral(
                               "000020  20 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D 2E 2F   !\"#$%&'()*+,-./"),
                           QStringLiteral(
                               "000030  30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F  0123456789:;<=>?"),
                           QStringLiteral(
                               "000040  40 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F  @ABCDEFGHIJKLMNO"),
                           QStringLiteral(
                               "000050  50 51 52 53 54 55 56 57 58 59 5A 5B 5C 5D 5E 5F  PQRSTUVWXYZ[\\]^_"),
                           QStringLiteral("000060  60 61 62 63") + QString(36, QLatin1Char(' ')) +
                               QStringLiteral("  `abc")};
        // Only bytes from space to '~' print as themselves; 0x7F, 0xE9 and 0x1F each print as '.'.
        QByteArray clases(16, 'A');
        clases[1] = '\x7F';
        clases[2] = '\xE9';
        clases[3] = ' ';
        clases[4] = '~';
        clases[5] = '\x1F';
        QTest::newRow("clases de caracteres")
            << clases << 15L
            << QStringList{QStringLiteral(
                   "000000  41 7F E9 20 7E 1F 41 41 41 41 41 41 41 41 41 41  A.. ~.AAAAAAAAAA")};
    }
    void lineas() {
        QFETCH(QByteArray, imagen);
        QFETCH(long, fin);
        QFETCH(QStringList, lineas);
        const modelo_volcado m(imagen, fin);
        QStringList obtenidas;
        for (int i = 0; i < m.rowCount(); ++i)
            obtenidas << m.data(m.index(i)).toString();
        QCOMPARE(obtenidas, lineas);
    }

    // The image is zeroed after the model is built, and the last row must still show FF, so the
    // rows must not follow later changes to the caller's array.
    void copia_al_abrir() {
        // Two bytes lie past `fin` and add no row: 0x40000 bytes make 0x4000 rows of 16.
        QByteArray imagen(0x40002, '\xFF');
        modelo_volcado m(imagen, 0x3FFFF);
        QCOMPARE(m.rowCount(), 0x4000);
        imagen.fill('\0');
        QVERIFY(m.data(m.index(0x3FFF)).toString().startsWith(QStringLiteral("03FFF0  FF FF")));
    }
};

QTEST_GUILESS_MAIN(test_modelo_volcado)
#include "test_modelo_volcado.moc"
