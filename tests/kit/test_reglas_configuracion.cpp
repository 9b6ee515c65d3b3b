// The configure step's own rules, on small projects that use the kit's CMake helpers: a folder list names
// every folder below it, a test without a GUI says so both in its main and where it is registered, and so
// does a test that runs once more under X.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ficheros_prueba.h"

namespace {

// Outcome of one configure run: correcta holds only when cmake exited normally with code 0, and
// errores carries cmake's whole output, or configurar's own message when a file could not be
// written or cmake did not finish.
struct resultado_configuracion {
    bool correcta = false;
    QString errores;
};

// Configures a project whose CMakeLists.txt ends in `cuerpo`, with the given files beside it.
resultado_configuracion configurar(const QString& cuerpo, const QMap<QString, QByteArray>& ficheros) {
    // Source and build trees both live below this folder, which is removed when configurar
    // returns, so each call starts from an empty tree.
    QTemporaryDir dir;
    const QString fuente = dir.path() + QStringLiteral("/fuente/");
    // Prelude for every project: it includes the kit's helpers by absolute path from the source
    // tree, so that `cuerpo` can call norvessa_subdirectories or norvessa_add_test.
    const QString cabecera = QStringLiteral("cmake_minimum_required(VERSION 3.25)\n"
                                            "project(reglas LANGUAGES CXX)\n"
                                            "include(" NORVESSA_SOURCE_DIR "/cmake/norvessa.cmake)\n");
    if (!prueba::escribir(fuente + QStringLiteral("CMakeLists.txt"), (cabecera + cuerpo + '\n').toUtf8()))
        return {false, QStringLiteral("no se pudo escribir el proyecto")};
    // Keys are paths relative to the source folder: "uno/CMakeLists.txt" puts a subfolder uno
    // beside the project's own CMakeLists.txt.
    for (auto f = ficheros.begin(); f != ficheros.end(); ++f)
        if (!prueba::escribir(fuente + f.key(), f.value()))
            return {false, QStringLiteral("no se pudo escribir ") + f.key()};
    QProcess cmake;
    // Standard error and standard output in one stream, so that a message cmake prints on either
    // side lands in the text the tests search.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(NORVESSA_CMAKE), {"-S", fuente, "-B", dir.path() + QStringLiteral("/build")});
    if (!cmake.waitForFinished(100000))
        return {false, QStringLiteral("cmake no terminó")};
    // Runs of whitespace become single spaces, so an expected message still matches when cmake
    // wraps it across lines.
    const QString salida = QString::fromUtf8(cmake.readAll()).simplified();
    return {cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, salida};
}

} // namespace

class test_reglas_configuracion : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the folders written to disk, each with its own CMakeLists.txt, the list
    // handed to norvessa_subdirectories, and a fragment the output must contain.
    void lista_de_carpetas_data() {
        QTest::addColumn<QStringList>("en_disco");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("error"); // empty: the configure step succeeds
        QTest::newRow("todas listadas") << QStringList{"uno", "dos"} << "uno dos"
                                        << "";
        QTest::newRow("listada y ausente") << QStringList{"uno"} << "uno dos"
                                           << "/fuente/dos de la lista no existe o no tiene CMakeLists.txt";
        QTest::newRow("presente sin listar") << QStringList{"uno", "dos"} << "uno"
                                             << "/fuente/dos no está en la lista de norvessa_subdirectories";
        // "do" names no folder on disk and leaves dos unlisted; this row only checks the complaint
        // about the unlisted dos.
        QTest::newRow("mal escrita") << QStringList{"uno", "dos"} << "uno do"
                                     << "/fuente/dos no está en la lista";
    }
    void lista_de_carpetas() {
        QFETCH(QStringList, en_disco);
        QFETCH(QString, lista);
        QFETCH(QString, error);
        QMap<QString, QByteArray> ficheros;
        for (const QString& carpeta : en_disco)
            ficheros.insert(carpeta + QStringLiteral("/CMakeLists.txt"),
                            "message(STATUS \"" + carpeta.toUtf8() + "\")\n");
        const resultado_configuracion c =
            configurar(QStringLiteral("norvessa_subdirectories(%1)").arg(lista), ficheros);
        // The run must fail exactly when an error is expected; since every string contains the
        // empty one, the next check adds nothing for a success row.
        QVERIFY2(c.correcta == error.isEmpty(), qPrintable(c.errores));
        QVERIFY2(c.errores.contains(error), qPrintable(c.errores));
    }

    // Rows pair the options given to norvessa_add_test with the main macro the test's source uses;
    // an empty option means the test is registered with no option at all.
    void prueba_sin_gui_data() {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("error"); // empty: the configure step succeeds
        QTest::newRow("GUILESS y QTEST_GUILESS_MAIN") << "GUILESS"
                                                      << "QTEST_GUILESS_MAIN"
                                                      << "";
        QTest::newRow("ventanas y QTEST_MAIN") << ""
                                               << "QTEST_MAIN"
                                               << "";
        QTest::newRow("GUILESS y QTEST_MAIN") << "GUILESS"
                                              << "QTEST_MAIN"
                                              << "GUILESS pide QTEST_GUILESS_MAIN";
        QTest::newRow("QTEST_GUILESS_MAIN sin GUILESS") << ""
                                                        << "QTEST_GUILESS_MAIN"
                                                        << "usa QTEST_GUILESS_MAIN: regístrelo con GUILESS";
        // The tests that run once more under X start with the main that knows that road.
        QTest::newRow("GUILESS XVFB y NORVESSA_MAIN_SIN_VENTANAS") << "GUILESS XVFB"
                                                                   << "NORVESSA_MAIN_SIN_VENTANAS"
                                                                   << "";
        QTest::newRow("XVFB y NORVESSA_MAIN_VENTANAS") << "XVFB"
                                                       << "NORVESSA_MAIN_VENTANAS"
                                                       << "";
        QTest::newRow("XVFB y QTEST_MAIN") << "XVFB"
                                           << "QTEST_MAIN"
                                           << "XVFB pide NORVESSA_MAIN_VENTANAS o NORVESSA_MAIN_SIN_VENTANAS";
        // XVFB alone with the windowless main: the configure step must ask for GUILESS as well.
        QTest::newRow("NORVESSA_MAIN_SIN_VENTANAS sin GUILESS") << "XVFB"
                                                                << "NORVESSA_MAIN_SIN_VENTANAS"
                                                                << "regístrelo con GUILESS";
    }
    void prueba_sin_gui() {
        QFETCH(QString, opcion);
        QFETCH(QString, main);
        QFETCH(QString, error);
        // test_x.cpp holds only the QtTest include and the chosen main macro applied to QObject,
        // so the rule must be read from the source's main, not from a running test.
        const resultado_configuracion c = configurar(
            QStringLiteral("find_package(Qt6 REQUIRED COMPONENTS Core Test)\n"
                           "enable_testing()\n"
                           "norvessa_add_test(test_x %1 SOURCES test_x.cpp)")
                .arg(opcion),
            {{QStringLiteral("test_x.cpp"), "#include <QtTest>\n" + main.toUtf8() + "(QObject)\n"}});
        QVERIFY2(c.correcta == error.isEmpty(), qPrintable(c.errores));
        QVERIFY2(c.errores.contains(error), qPrintable(c.errores));
    }
};

// By the rule prueba_sin_gui checks, this windowless main requires the test to be registered with
// GUILESS.
QTEST_GUILESS_MAIN(test_reglas_configuracion)
#include "test_reglas_configuracion.moc"
