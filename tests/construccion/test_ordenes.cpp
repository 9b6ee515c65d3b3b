// Argument lists of the build: the translation table row by row, the real m68k-elf tools, tool lookup, names.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "herramientas_prueba.h"
#include "ordenes.h"
#include "unidad_c_prueba.h"

using namespace construccion;

// Registers the settings and list types so they can serve as QTest data columns in
// traduccion_data.
Q_DECLARE_METATYPE(ajustes_construccion)
Q_DECLARE_METATYPE(listas_construccion)

class test_ordenes : public QObject {
    Q_OBJECT

    QTemporaryDir raiz_;
    // Members are built in declaration order, so raiz_ must stay declared before unidad_.
    // unidad_c_ then reads the drive folder from unidad_.
    prueba::unidad_c_prueba unidad_{raiz_.path() + "/C/"};
    // bin_ and proyecto_ start empty and are filled in initTestCase, before any test uses them.
    QString unidad_c_ = unidad_.ruta(), bin_, proyecto_;

    // An environment built from bin_. The tests expect orden_gcc to find the fake m68k-linux-gnu
    // tools there (see the comparison in traduccion).
    QProcessEnvironment entorno() const { return prueba::entorno_con_path(bin_); }

    // True when trozo occurs in lista as a contiguous run, in the same order. {"-x", "c"} is found
    // in {"-nostartfiles", "-x", "c", "MAIN.C"} but not if anything sits between them. An empty
    // trozo matches at i = 0.
    static bool contiene_seguidos(const QStringList& lista, const QStringList& trozo) {
        for (qsizetype i = 0; i + trozo.size() <= lista.size(); ++i) {
            if (lista.mid(i, trozo.size()) == trozo)
                return true;
        }
        return false;
    }

private slots:
    // Creates the C: drive folder, an empty project folder and fake Debian gcc and objcopy in
    // bin_. No m68k-elf toolchain exists yet, so most tests get the Debian tools.
    void initTestCase() {
        QVERIFY(raiz_.isValid());
        bin_ = raiz_.path() + "/bin";
        proyecto_ = raiz_.path() + "/P/";
        QVERIFY(QDir().mkpath(unidad_c_));
        QVERIFY(QDir().mkpath(proyecto_));
        QVERIFY(prueba::escribir_herramienta_falsa(bin_ + "/m68k-linux-gnu-gcc"));
        QVERIFY(prueba::escribir_herramienta_falsa(bin_ + "/m68k-linux-gnu-objcopy"));
    }

    // Each row shows one row of the translation table at work on Debian's compiler.
    void traduccion_data() {
        // Each row gives settings, source lists, a run of arguments that must appear together in
        // order, and arguments that must appear nowhere.
        QTest::addColumn<ajustes_construccion>("ajustes");
        QTest::addColumn<listas_construccion>("listas");
        QTest::addColumn<QStringList>("seguidos");
        QTest::addColumn<QStringList>("ausentes");

        const QString p = raiz_.path() + "/P/";
        listas_construccion main_c;
        main_c.files_to_compile = QStringList{p + "MAIN.C"};
        ajustes_construccion defecto;

        // With default settings, "-m5200 -mmac" becomes "-mcpu=5213", and -w and -O0 follow it
        // directly.
        QTest::newRow("-m5200 -mmac es el nucleo 5213")
            << defecto << main_c << QStringList{"-mcpu=5213", "-w", "-O0"} << QStringList{"-m5200", "-mmac"};
        ajustes_construccion solo;
        solo.parametros_gcc = "-m5200";
        // "-m5200" alone still maps to "-mcpu=5213".
        QTest::newRow("-m5200 solo") << solo << main_c << QStringList{"-mcpu=5213", "-w"}
                                     << QStringList{"-m5200"};
        ajustes_construccion otro;
        otro.parametros_gcc = "-m5307 -mmac";
        otro.opcion_warnings = "-Wall";
        otro.opcion_optimizar = "-O2";
        // A different core option passes through and no "-mcpu=5213" is added, while -mmac is
        // still dropped. The user's warning and optimisation options take the place of -w and -O0.
        QTest::newRow("-mmac se quita, lo demas pasa")
            << otro << main_c << QStringList{"-m5307", "-Wall", "-O2"} << QStringList{"-mmac", "-mcpu=5213"};
        QTest::newRow("mensajes en una linea")
            << defecto << main_c << QStringList{"-fno-diagnostics-show-caret"} << QStringList();
        QTest::newRow("C como gcc 2.95")
            << defecto << main_c << QStringList{"-fcommon", "-fgnu89-inline"} << QStringList();
        QTest::newRow("imagen sin biblioteca C")
            << defecto << main_c << QStringList{"-static", "-nodefaultlibs"} << QStringList();
        QTest::newRow("sin build-id")
            << defecto << main_c << QStringList{"-Wl,--build-id=none"} << QStringList();
        QTest::newRow("sin aviso de pila")
            << defecto << main_c << QStringList{"-Wl,-z,noexecstack"} << QStringList();

        listas_construccion propias = main_c;
        propias.libp_to_compile = QStringList{"libuser.a"};
        // The own library libuser.a becomes -luser after "-x none", with -lgcc right behind it and
        // before "-o Salida.o".
        QTest::newRow("libgcc tras las librerias propias")
            << defecto << propias << QStringList{"-x", "none", "-luser", "-lgcc", "-o", "Salida.o"}
            << QStringList();

        listas_construccion mezcla;
        // Each C source, whether ending in ".C" or ".c", is wrapped in "-x c" … "-x none". The
        // ".S" files in between keep the language their extension gives them.
        mezcla.files_to_compile = QStringList{p + "INICIO.S", p + "MAIN.C", p + "UART.S", p + "b.c"};
        QTest::newRow("-x c solo alrededor de las fuentes C")
            << defecto << mezcla << QStringList{p + "INICIO.S", "-x", "c", p + "MAIN.C", "-x", "none",
                                                p + "UART.S",   "-x", "c", p + "b.c",    "-x", "none"}
            << QStringList();
        // Default script and -nostartfiles come just before the first source. The -Xlinker -L
        // folders of the old toolchain never appear with the Debian compiler.
        QTest::newRow("carpetas de la toolchain fuera")
            << defecto << main_c << QStringList{"-T", "MCF521x.ld", "-nostartfiles", "-x", "c"}
            << QStringList{"-Xlinker", "-L"};
        ajustes_construccion elf;
        elf.crear_elf_depuracion = true;
        // With the debug ELF, -gdwarf-2 sits between -w and -O0, and "Salida.o" is no longer the
        // output.
        QTest::newRow("ELF de depuracion")
            << elf << main_c << QStringList{"-w", "-gdwarf-2", "-O0"} + QStringList{}
            << QStringList{"Salida.o"};
    }
    void traduccion() {
        QFETCH(ajustes_construccion, ajustes);
        QFETCH(listas_construccion, listas);
        QFETCH(QStringList, seguidos);
        QFETCH(QStringList, ausentes);
        // Every row must pick the Debian compiler in bin_ and mark it as not elf_real. A failure
        // prints the whole argument line.
        const orden_herramienta orden = orden_gcc(ajustes, listas, proyecto_, entorno());
        QCOMPARE(orden.herramienta.programa, bin_ + "/m68k-linux-gnu-gcc");
        QVERIFY(!orden.herramienta.elf_real);
        QVERIFY2(contiene_seguidos(orden.argumentos, seguidos), qPrintable(orden.argumentos.join(' ')));
        for (const QString& a : ausentes)
            QVERIFY2(!orden.argumentos.contains(a), qPrintable(a));
        // The options that make a bare-metal image come before the user's, the sources before -lgcc.
        QCOMPARE(orden.argumentos.first(), QStringLiteral("-fno-diagnostics-show-caret"));
        // -lgcc must follow the last source, since the linker resolves a library only for objects
        // already read.
        QVERIFY(orden.argumentos.indexOf("-lgcc") >
                orden.argumentos.lastIndexOf(listas.files_to_compile.last()));
    }

    void entorno_de_debian() {
        // PATH holds ".", the project folder and bin_, and LC_ALL is Spanish, so the test can show
        // both being overridden.
        QProcessEnvironment base = prueba::entorno_con_path(".:" + proyecto_ + ":" + bin_);
        base.insert("LC_ALL", "es_ES.UTF-8");
        const orden_herramienta orden =
            orden_gcc(ajustes_construccion(), listas_construccion(), proyecto_, base);
        // The command lists only the variables it changes: LC_ALL=C and PATH cut down to bin_, the
        // single entry that is neither relative nor the project folder. Other variables, such as
        // HOME, pass through unchanged.
        const QList<QPair<QString, QString>> variables{{"LC_ALL", "C"}, {"PATH", bin_}};
        QCOMPARE(orden.variables, variables);
        QCOMPARE(orden.entorno.value("LC_ALL"), QStringLiteral("C"));
        QCOMPARE(orden.entorno.value("PATH"), bin_);
        QCOMPARE(orden.entorno.value("HOME"), base.value("HOME"));
        // An inherited PATH that is already safe is left alone.
        QCOMPARE(orden_gcc(ajustes_construccion(), listas_construccion(), proyecto_, entorno()).variables,
                 (QList<QPair<QString, QString>>{{"LC_ALL", "C"}}));
    }

    // When an m68k-elf toolchain exists on the C: drive, gcc is taken from it and the arguments
    // stay in the old form. They keep -m5200 -mmac and the -L folders, and drop the options the
    // Debian rows add.
    void toolchain_real_tal_cual() {
        const QString toolchain = unidad_c_ + "cygwin/gcc-m68k/";
        // Only gcc is placed in the toolchain, so the two tools are shown to be looked up one by
        // one.
        QVERIFY(prueba::escribir_herramienta_falsa(toolchain + "bin/m68k-elf-gcc"));
        listas_construccion listas;
        listas.files_to_compile = QStringList{proyecto_ + "MAIN.C"};
        listas.libp_to_compile = QStringList{"libuser.a"};
        const orden_herramienta gcc = orden_gcc(ajustes_construccion(), listas, proyecto_, entorno());
        const orden_herramienta objcopy = orden_objcopy(ajustes_construccion(), proyecto_, entorno());
        // Both commands are already built, so the fake gcc is removed at once and later tests see
        // only the Debian tools.
        QFile::remove(toolchain + "bin/m68k-elf-gcc");

        QCOMPARE(gcc.herramienta.programa, toolchain + "bin/m68k-elf-gcc");
        QVERIFY(gcc.herramienta.elf_real);
        const QStringList esperados{"-m5200",
                                    "-mmac",
                                    "-w",
                                    "-O0",
                                    "-T",
                                    "MCF521x.ld",
                                    "-nostartfiles",
                                    "-Xlinker",
                                    "-L",
                                    "-Xlinker",
                                    toolchain + "m68k-elf/lib/m5200/mhwdiv",
                                    "-Xlinker",
                                    "-L",
                                    "-Xlinker",
                                    toolchain + "lib/gcc-lib/m68k-elf/2.95.2/m5200/mhwdiv",
                                    proyecto_ + "MAIN.C",
                                    "-luser",
                                    "-o",
                                    "Salida.o"};
        QCOMPARE(gcc.argumentos, esperados);
        // The old toolchain gets a PATH of its bin, gcc-lib and m68k-elf/bin folders. It gets no
        // LC_ALL, since variables holds only PATH.
        const QString path =
            toolchain + "bin:" + toolchain + "lib/gcc-lib/m68k-elf/2.95.2:" + toolchain + "m68k-elf/bin";
        QCOMPARE(gcc.variables, (QList<QPair<QString, QString>>{{"PATH", path}}));
        QCOMPARE(gcc.entorno.value("PATH"), path);
        // Without an m68k-elf objcopy beside it, the conversion takes Debian's.
        QCOMPARE(objcopy.herramienta.programa, bin_ + "/m68k-linux-gnu-objcopy");
        QVERIFY(!objcopy.herramienta.elf_real);
    }

    // PATH values mix empty, ".", relative, project-folder and non-executable entries before bin_.
    // The last row has no usable compiler at all, so programa must be empty.
    void busqueda_en_path_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("esperado");
        const QString otro = raiz_.path() + "/otro";
        QTest::newRow("entradas vacias y relativas se saltan")
            << "::.:rel:" + bin_ << bin_ + "/m68k-linux-gnu-gcc";
        QTest::newRow("nunca la carpeta del proyecto")
            << proyecto_ + ":" + bin_ << bin_ + "/m68k-linux-gnu-gcc";
        // The project folder written with a doubled separator ("//P") must still be recognised and
        // skipped.
        QTest::newRow("ni escrita de otra forma")
            << raiz_.path() + "//P:" + bin_ << bin_ + "/m68k-linux-gnu-gcc";
        QTest::newRow("un fichero no ejecutable se salta")
            << otro + ":" + bin_ << bin_ + "/m68k-linux-gnu-gcc";
        QTest::newRow("sin compilador en ninguna parte") << otro << QString();
    }
    void busqueda_en_path() {
        QFETCH(QString, path);
        QFETCH(QString, esperado);
        // Tools in the project folder, in the current folder, in a relative folder and a file that cannot
        // run: none may be taken.
        const QString anterior = QDir::currentPath();
        // The current folder is moved to raiz_, so "." and "rel" point at folders that hold a fake
        // compiler. It is restored before any comparison.
        QVERIFY(QDir::setCurrent(raiz_.path()));
        for (const QString& carpeta :
             {proyecto_, raiz_.path() + "/", raiz_.path() + "/rel/", raiz_.path() + "/otro/"})
            QVERIFY(prueba::escribir_herramienta_falsa(carpeta + "m68k-linux-gnu-gcc"));
        // The file stays present but owner-read-only, so it cannot run.
        QFile(raiz_.path() + "/otro/m68k-linux-gnu-gcc").setPermissions(QFile::ReadOwner);
        const herramienta_encontrada h =
            buscar_herramienta(tipo_herramienta::gcc, prueba::entorno_con_path(path), proyecto_);
        // Cleanup comes before QCOMPARE, because a failing comparison returns from the test.
        // Otherwise the project-folder copy and the changed current folder would remain for later
        // tests.
        QFile::remove(proyecto_ + "m68k-linux-gnu-gcc");
        QDir::setCurrent(anterior);
        QCOMPARE(h.programa, esperado);
        // nombre is filled with the tool's name even when nothing is found.
        QCOMPARE(h.nombre, QStringLiteral("m68k-linux-gnu-gcc"));
    }

    // Names of the project folder are found whatever their case, as on Windows.
    void nombres_en_disco() {
        // Files are created on disk in mixed case, while the settings and lists below use other
        // cases and awkward forms.
        QTemporaryDir dir;
        const QString carpeta = dir.path() + "/";
        for (const char* f : {"MCF521x.ld", "Salida.o", "error.log", "MAIN.C", "main.elf"})
            QVERIFY(QFile(carpeta + f).open(QIODevice::WriteOnly));
        ajustes_construccion ajustes;
        // "mcf521X.LD" must come out as the name on disk, "MCF521x.ld".
        ajustes.script_enlazador = "mcf521X.LD";
        listas_construccion listas;
        // "main.c" becomes "MAIN.C" as on disk, and the blanks-only entry is dropped. Names
        // starting with '-' or '@' get "./" so gcc cannot read them as an option or an argument
        // file. "C:\\P\\UART.C" maps under unidad_c_, a missing file stays as written, and ".S"
        // gets no "-x c".
        listas.files_to_compile =
            QStringList{"main.c", "  ", "-oFALTA.C", "C:\\P\\UART.C", carpeta + "falta.c", "@ARGS.S"};
        const orden_herramienta gcc = orden_gcc(ajustes, listas, carpeta, entorno());
        QVERIFY(contiene_seguidos(gcc.argumentos, {"-T", "MCF521x.ld"}));
        // The default error file resolves to the existing "error.log", and ruta_errores joins it
        // to the folder.
        QCOMPARE(gcc.fichero_errores, QStringLiteral("error.log"));
        QCOMPARE(gcc.ruta_errores(), carpeta + "error.log");
        QVERIFY2(contiene_seguidos(gcc.argumentos, {"-nostartfiles",
                                                    "-x",
                                                    "c",
                                                    "MAIN.C",
                                                    "-x",
                                                    "none",
                                                    "-x",
                                                    "c",
                                                    "./-oFALTA.C",
                                                    "-x",
                                                    "none",
                                                    "-x",
                                                    "c",
                                                    unidad_c_ + "P/UART.C",
                                                    "-x",
                                                    "none",
                                                    "-x",
                                                    "c",
                                                    carpeta + "falta.c",
                                                    "-x",
                                                    "none",
                                                    "./@ARGS.S",
                                                    "-lgcc"}),
                 qPrintable(gcc.argumentos.join(' ')));

        // objcopy converts the object that exists on disk, "Salida.o". With the ELF on it takes
        // "main.elf", again as found on disk.
        QCOMPARE(orden_objcopy(ajustes, carpeta, entorno()).argumentos,
                 (QStringList{"-O", "srec", "Salida.o", "MAIN.S19"}));
        ajustes.crear_elf_depuracion = true;
        QCOMPARE(orden_objcopy(ajustes, carpeta, entorno()).argumentos,
                 (QStringList{"-O", "srec", "main.elf", "MAIN.S19"}));
        // Once "Salida.o" is gone, the input falls back to the upper-case "SALIDA.O", and
        // objcopy's errors go to "ERROR_19.LOG".
        QFile::remove(carpeta + "Salida.o");
        ajustes.crear_elf_depuracion = false;
        const orden_herramienta objcopy = orden_objcopy(ajustes, carpeta, entorno());
        QCOMPARE(objcopy.argumentos, (QStringList{"-O", "srec", "SALIDA.O", "MAIN.S19"}));
        QCOMPARE(objcopy.fichero_errores, QStringLiteral("ERROR_19.LOG"));
    }

    void proceso_preparado() {
        const orden_herramienta orden = orden_objcopy(ajustes_construccion(), proyecto_, entorno());
        QProcess proceso;
        // preparar_proceso must copy program, arguments, folder and environment into the QProcess.
        // Running the fake objcopy then checks them end to end through the files it leaves behind.
        preparar_proceso(proceso, orden);
        QCOMPARE(proceso.program(), bin_ + "/m68k-linux-gnu-objcopy");
        QCOMPARE(proceso.arguments(), orden.argumentos);
        QCOMPARE(proceso.workingDirectory(), proyecto_);
        QCOMPARE(proceso.processEnvironment().value("LC_ALL"), QStringLiteral("C"));
        proceso.start();
        QVERIFY(proceso.waitForFinished(10000));
        QCOMPARE(QFile(proyecto_ + "ERROR_19.LOG").size(), qint64(6)); // "aviso\n"
        QFile args(proyecto_ + "args.txt");
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("LC_ALL=C\n-O\nsrec\nSALIDA.O\nMAIN.S19\n"));
    }
};

QTEST_GUILESS_MAIN(test_ordenes)
#include "test_ordenes.moc"
