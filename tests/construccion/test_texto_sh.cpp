// The sh text of the batch files: hostile names run nothing, and the text reruns the command the build ran.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "herramientas_prueba.h"
#include "texto_sh.h"
#include "unidad_c_prueba.h"

using namespace construccion;

namespace {

// Runs sh on `texto` in `carpeta`; its output.
QByteArray ejecutar_sh(const QString& carpeta, const QStringList& argumentos) {
    // Starts /bin/sh in carpeta with the given arguments, and returns only standard output.
    QProcess sh;
    sh.setWorkingDirectory(carpeta);
    sh.start(QStringLiteral("/bin/sh"), argumentos);
    // A run still going after ten seconds returns "sin terminar", so a hang fails the comparison
    // instead of blocking the suite.
    if (!sh.waitForFinished(10000))
        return "sin terminar";
    return sh.readAllStandardOutput();
}

} // namespace

class test_texto_sh : public QObject {
    Q_OBJECT

    const prueba::unidad_c_prueba sin_unidad_c_{QStringLiteral(NORVESSA_PROGRAM_DIR "/no-hay-unidad-c")};

private slots:

    // Words holding shell quotes, substitutions, globs, redirections, newlines and non-ASCII text.
    // Each must come back unchanged through citar_sh and must create no "marcador" file.
    void palabra_citada_data() {
        QTest::addColumn<QString>("palabra");
        QTest::newRow("simple") << "MAIN.C";
        QTest::newRow("vacia") << "";
        QTest::newRow("blancos") << "mi proyecto/main c.c";
        QTest::newRow("comilla simple") << "it's";
        QTest::newRow("comillas simples seguidas") << "''";
        QTest::newRow("comillas dobles") << "\"x\"";
        QTest::newRow("punto y coma") << "a.c; touch marcador";
        QTest::newRow("sustitucion") << "$(touch marcador)";
        QTest::newRow("acentos graves") << "`touch marcador`";
        QTest::newRow("variables y comodines") << "$HOME * ? ~ [a]";
        QTest::newRow("barra inversa") << "C:\\P\\MAIN.C \\n";
        QTest::newRow("redirecciones y tuberias") << "> marcador | cat & echo";
        QTest::newRow("salto de linea") << "uno\ntouch marcador\n";
        QTest::newRow("no ASCII") << "año ñandú";
    }
    void palabra_citada() {
        QFETCH(QString, palabra);
        QTemporaryDir dir;
        const QByteArray salida = ejecutar_sh(
            dir.path(), {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + citar_sh(palabra)});
        QCOMPARE(QString::fromUtf8(salida), palabra);
        // A "marcador" file in the folder would prove that part of the word ran as a command.
        QCOMPARE(prueba::ficheros_llamados(dir.path(), QStringLiteral("marcador")), QStringList());
    }

    // The whole batch text, run by sh in a project folder whose every name is hostile, gives the tool exactly
    // the arguments and the environment the build gives it, and runs nothing else.
    void el_texto_repite_la_orden() {
        QTemporaryDir raiz;
        // The tool folder, the project folder, the parameters, the error file, the script, the
        // sources, the include folder and the library all carry $(…), backticks, quotes or ';'.
        const QString bin = raiz.path() + "/bin $(touch marcador)";
        QVERIFY(prueba::escribir_herramienta_falsa(bin + "/m68k-linux-gnu-gcc"));
        const QString carpeta = raiz.path() + "/P; $(touch marcador) 'q' \"x\" `touch marcador`/";
        QVERIFY(QDir().mkpath(carpeta));

        ajustes_construccion ajustes;
        // The double quotes keep "-DTEXTO=a b;$(touch marcador)" as one argument, as a later check
        // confirms.
        ajustes.parametros_gcc = "-m5200 \"-DTEXTO=a b;$(touch marcador)\"";
        ajustes.fichero_errores = "err $(touch marcador) '.log";
        ajustes.script_enlazador = "mi script;rm.ld";
        listas_construccion listas;
        listas.files_to_compile =
            QStringList{carpeta + "main $(touch marcador).c", "it's `touch marcador`.S"};
        listas.incl_to_compile = QStringList{raiz.path() + "/inc; touch marcador"};
        listas.libp_to_compile = QStringList{"lib$(touch marcador).a"};
        QProcessEnvironment entorno = prueba::entorno_con_path(bin);
        const orden_herramienta orden = orden_gcc(ajustes, listas, carpeta, entorno);
        QCOMPARE(orden.herramienta.programa, bin + "/m68k-linux-gnu-gcc");

        // texto_sh gives two lines: a "cd --" into the project, then the tool run with its
        // variables in front. "LC_ALL='C'" shows the values are single-quoted.
        const QStringList lineas = texto_sh(orden);
        QCOMPARE(lineas.size(), 2);
        QVERIFY(lineas[0].startsWith("cd -- '"));
        QVERIFY(lineas[1].startsWith("LC_ALL='C' '"));
        QFile bat(carpeta + "RUNGCC.BAT");
        QVERIFY(bat.open(QIODevice::WriteOnly));
        bat.write(contenido_sh(lineas));
        bat.close();

        // Run from elsewhere, with a PATH that has no compiler: the file holds all it needs.
        QProcess sh;
        // Run from raiz with a PATH lacking bin, so the tool can only be reached through the
        // program path written in the text.
        sh.setWorkingDirectory(raiz.path());
        sh.setProcessEnvironment(prueba::entorno_con_path("/usr/bin:/bin"));
        sh.start("/bin/sh", {carpeta + "RUNGCC.BAT"});
        QVERIFY(sh.waitForFinished(10000));
        QCOMPARE(sh.exitCode(), 0);

        QFile args(carpeta + "args.txt");
        QVERIFY(args.open(QIODevice::ReadOnly));
        // args.txt holds LC_ALL, then one argument per line. SkipEmptyParts drops the empty piece
        // after the final newline.
        const QStringList recibidos = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(recibidos, QStringList{"LC_ALL=C"} + orden.argumentos);
        QVERIFY(recibidos.contains("-DTEXTO=a b;$(touch marcador)"));
        QVERIFY(recibidos.contains("-linc; touch marcador") == false);
        QCOMPARE(QFile(orden.ruta_errores()).size(), qint64(6)); // the tool's "aviso\n"
        // After the whole run, no file named "marcador" may exist under raiz.
        QCOMPARE(prueba::ficheros_llamados(raiz.path(), QStringLiteral("marcador")), QStringList());
    }

    void lineas_con_fin_lf() {
        // contenido_sh ends every line with LF, the last one included, and writes UTF-8: "ñ"
        // becomes the two bytes C3 B1.
        QCOMPARE(contenido_sh({"cd -- 'a' || exit 1", "'ñ'"}),
                 QByteArray("cd -- 'a' || exit 1\n'\xc3\xb1'\n"));
    }
};

QTEST_GUILESS_MAIN(test_texto_sh)
#include "test_texto_sh.moc"
