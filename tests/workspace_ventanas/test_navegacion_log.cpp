// Where a double click in a document leads: compiler messages of the error log and quoted #include lines.
#include <QtTest>

#include "navegacion_log.h"
#include "rutas.h"
#include "unidad_c_prueba.h"

using ventanas_editor::navegacion_log::destino;

class test_navegacion_log : public QObject {
    Q_OBJECT

    prueba::unidad_c_prueba unidad_c;

private slots:
    void initTestCase() { QVERIFY(unidad_c.valida()); }

    void es_log() {
        // es_log_errores takes a document path and a configured log name. The name match ignores
        // case ("error.log" against "ERROR.LOG"). A file called ERROR.LOG counts as the log even
        // when another name is configured. A source file such as MAIN.C never counts.
        QVERIFY(ventanas_editor::navegacion_log::es_log_errores(QStringLiteral("/p/error.log"),
                                                                QStringLiteral("ERROR.LOG")));
        QVERIFY(ventanas_editor::navegacion_log::es_log_errores(QStringLiteral("/p/ERROR.LOG"),
                                                                QStringLiteral("FALLOS.TXT")));
        QVERIFY(ventanas_editor::navegacion_log::es_log_errores(QStringLiteral("/p/fallos.txt"),
                                                                QStringLiteral("FALLOS.TXT")));
        QVERIFY(!ventanas_editor::navegacion_log::es_log_errores(QStringLiteral("/p/MAIN.C"),
                                                                 QStringLiteral("ERROR.LOG")));
    }

    void destinos_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<bool>("log");
        QTest::addColumn<QString>("fichero"); // empty: nothing opens; "C:" stands for the mapped drive
        QTest::addColumn<int>("numero");
        QTest::newRow("gcc 2.95, Windows con /")
            << "C:/DIR/MAIN.C:12: parse error before `}'" << true << "C:DIR/MAIN.C" << 12;
        QTest::newRow("gcc 2.95, Windows con \\")
            << "C:\\DIR\\MAIN.C:7: warning: unused" << true << "C:DIR/MAIN.C" << 7;
        QTest::newRow("gcc 12, relativo a la carpeta del log")
            << "MAIN.C:9:17: error: 'x' undeclared" << true << "/proyecto/MAIN.C" << 9;
        QTest::newRow("gcc 12, nativo") << "/otra/sub/a.c:3:1: error: x" << true << "/otra/sub/a.c" << 3;
        // 40000 is more than the destination's line can hold, so it is clamped to 32767.
        QTest::newRow("línea muy larga") << "MAIN.C:40000:1: error: x" << true << "/proyecto/MAIN.C" << 32767;
        // A summary line such as collect2's has no file and line pair, so nothing opens.
        QTest::newRow("resumen sin número")
            << "collect2: error: ld returned 1 exit status" << true << "" << 0;
        // A path on a drive other than C: gives no destination.
        QTest::newRow("otra unidad") << "D:\\X\\A.C:3: error" << true << "" << 0;
        QTest::newRow("include entre comillas")
            << "  #include \"defs.h\"" << false << "/proyecto/defs.h" << 1;
        QTest::newRow("include con ángulos") << "#include <stdio.h>" << false << "" << 0;
        QTest::newRow("línea sin #") << "int x; /* \"defs.h\" */" << false << "" << 0;
        // A compiler message gives a destination only when the document is the log; the same text
        // in another document opens nothing.
        QTest::newRow("mensaje fuera del log") << "MAIN.C:9:17: error: x" << false << "" << 0;
    }

    void destinos() {
        QFETCH(QString, linea);
        QFETCH(bool, log);
        QFETCH(QString, fichero);
        QFETCH(int, numero);
        // The arguments are the log path, the clicked line, whether the clicked document is the
        // log, and the folder that quoted includes resolve against.
        const std::optional<destino> d = ventanas_editor::navegacion_log::destino_doble_click(
            QStringLiteral("/proyecto/ERROR.LOG"), linea, log, QStringLiteral("/proyecto/"));
        if (fichero.isEmpty()) {
            QVERIFY(!d);
            return;
        }
        // Expected paths written with "C:" are rewritten to the mapped folder, e.g. "C:DIR/MAIN.C"
        // becomes unidad_c() + "DIR/MAIN.C".
        if (fichero.startsWith(QStringLiteral("C:")))
            fichero = plataforma::unidad_c() + fichero.mid(2);
        QVERIFY(d);
        QCOMPARE(d->fichero, fichero);
        // linea is converted to int so that it compares with the int column.
        QCOMPARE(int(d->linea), numero);
        QCOMPARE(d->desde_log, log);
    }
};

// QTEST_MAIN supplies main() for the class, and the .moc include is needed because a Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(test_navegacion_log)
#include "test_navegacion_log.moc"
