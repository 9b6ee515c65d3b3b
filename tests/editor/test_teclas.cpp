// The document window's key codes: which Qt keys the handlers know, and under which number.
#include <QtTest>

#include "teclas.h"

class test_teclas : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a Qt key with the code editor::codigo_de must return. Page Up, Page Down,
    // End, Home and the four arrows take 33 to 40 in that order. Both Enter keys share 13. Letters
    // and digits keep their ASCII code, so A is 65 and 9 is 57.
    void codigo_de_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("codigo");
        QTest::newRow("Re Pág") << int(Qt::Key_PageUp) << 33;
        QTest::newRow("Av Pág") << int(Qt::Key_PageDown) << 34;
        QTest::newRow("Fin") << int(Qt::Key_End) << 35;
        QTest::newRow("Inicio") << int(Qt::Key_Home) << 36;
        QTest::newRow("izquierda") << int(Qt::Key_Left) << 37;
        QTest::newRow("arriba") << int(Qt::Key_Up) << 38;
        QTest::newRow("derecha") << int(Qt::Key_Right) << 39;
        QTest::newRow("abajo") << int(Qt::Key_Down) << 40;
        QTest::newRow("Intro") << int(Qt::Key_Return) << 13;
        QTest::newRow("Intro del teclado numérico") << int(Qt::Key_Enter) << 13;
        QTest::newRow("F5") << int(Qt::Key_F5) << 116;
        QTest::newRow("V, como toda letra") << int(Qt::Key_V) << 86;
        QTest::newRow("primera letra") << int(Qt::Key_A) << 65;
        QTest::newRow("última letra") << int(Qt::Key_Z) << 90;
        QTest::newRow("primera cifra") << int(Qt::Key_0) << 48;
        QTest::newRow("última cifra") << int(Qt::Key_9) << 57;
        // Keys outside the table give 0, including the sign whose Qt code comes right after Key_Z,
        // which marks where the letter range ends.
        QTest::newRow("Esc, sin código") << int(Qt::Key_Escape) << 0;
        QTest::newRow("F6, sin código") << int(Qt::Key_F6) << 0;
        QTest::newRow("signo tras la Z, sin código") << int(Qt::Key_BracketLeft) << 0;
    }
    void codigo_de() {
        QFETCH(int, tecla);
        // The result is cast to int so QTEST can compare it with the int column.
        QTEST(int(editor::codigo_de(tecla)), "codigo");
    }
};

QTEST_GUILESS_MAIN(test_teclas)
#include "test_teclas.moc"
