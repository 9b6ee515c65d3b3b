// The build driver without any window: real builds with the m68k cross compiler and what each one reports.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "conductor_construccion.h"
#include "herramientas_prueba.h"
#include "mensajero_grabador.h"
#include "modelo_opciones.h"
#include "proyecto.h"
#include "proyectos_en_blanco.h"
#include "ritmo_prueba.h"

using namespace construccion;
using prueba::escribir;
using prueba::leer;
using prueba::primera_direccion;

// Registers both build enums as metatypes, so that QVariant and Qt's test machinery can hold
// values of these types.
Q_DECLARE_METATYPE(construccion::resultado_construccion)
Q_DECLARE_METATYPE(construccion::etapa_construccion)

namespace {

// The kit folder every proyecto_actual in this file is built on, including the unopened one that
// nuevo_proyecto returns when opening fails.
const QString carpeta_kit = prueba::proyectos_en_blanco::carpeta_kit();

// Everything one build reported, in order.
struct informe_construccion {
    // Each status text in the order it was emitted; most tests only compare the last one, which
    // carries the build's verdict.
    QStringList estados;
    QList<etapa_construccion> etapas;
    // Each progress flag in order; a full clean build gives true once and then false twice.
    QList<bool> progreso;
    QStringList logs;
    QStringList logs_sin_mensajes;
    // Counts beeps: a clean build or a build with errors beeps once, and a build with warnings
    // that still made an image beeps twice.
    int avisos_sonoros = 0;
    QList<resultado_construccion> terminadas;

    // Every lambda captures this with no context object, so the informe must stay alive while obra
    // can still emit; each test declares it next to obra, in the same scope.
    void escuchar(conductor_construccion& obra) {
        QObject::connect(&obra, &conductor_construccion::estado, [this](const QString& t) { estados << t; });
        QObject::connect(&obra, &conductor_construccion::etapa,
                         [this](etapa_construccion e) { etapas << e; });
        QObject::connect(&obra, &conductor_construccion::progreso, [this](bool b) { progreso << b; });
        QObject::connect(&obra, &conductor_construccion::log_errores,
                         [this](const QString& l) { logs << l; });
        QObject::connect(&obra, &conductor_construccion::log_sin_mensajes,
                         [this](const QString& l) { logs_sin_mensajes << l; });
        QObject::connect(&obra, &conductor_construccion::aviso_sonoro, [this] { ++avisos_sonoros; });
        QObject::connect(&obra, &conductor_construccion::terminada,
                         [this](resultado_construccion r) { terminadas << r; });
    }
};

} // namespace

// Each test drives conductor_construccion with no window, runs a real build synchronously through
// ejecutar, then checks the signals the informe recorded, the messages mensajes recorded, and the
// files left in the project folder.
class test_conductor_construccion : public QObject {
    Q_OBJECT

    prueba::proyectos_en_blanco proyectos;
    // Held in an optional so that init can build a fresh one for each test and data row, and
    // cleanup can drop it.
    std::optional<prueba::ritmo_prueba> ritmo;
    // The tests read the build's shown messages from here (textos, mostrados); a new one per test
    // starts each check with no messages.
    std::unique_ptr<plataforma::mensajero_grabador> mensajes;

    // A new project from the blank template, opened.
    proyecto_actual nuevo_proyecto() {
        // crear gives an empty name when the template cannot be copied; the && in the next line
        // then skips abrir.
        const QString fichero = proyectos.crear();
        proyecto_actual proyecto(carpeta_kit);
        // On any failure the result is an unopened project, so callers can detect it by an empty
        // fichero_proyecto, as the first test does.
        if (fichero.isEmpty() || !proyecto.abrir(fichero))
            return proyecto_actual(carpeta_kit);
        return proyecto;
    }

private slots:
    // Stops the whole suite at once if blank projects cannot be made, rather than failing every
    // test for the same reason.
    void initTestCase() { QVERIFY(proyectos.valido()); }

    // Runs before every test function and before every row of a data-driven one.
    void init() {
        ritmo.emplace(0.05);
        mensajes = std::make_unique<plataforma::mensajero_grabador>();
    }

    void cleanup() {
        mensajes.reset();
        ritmo.reset();
    }

    // A clean build: the image, and every report in the order the main window shows them.
    void proyecto_nuevo_compila() {
        const proyecto_actual proyecto = nuevo_proyecto();
        // An empty name means nuevo_proyecto fell back to the unopened project.
        QVERIFY(!proyecto.fichero_proyecto().isEmpty());
        const QString carpeta = proyecto.ruta_proyecto();
        // A stale image and the log of an earlier build must not survive into this one.
        QVERIFY(escribir(carpeta + QStringLiteral("main.s19"), "S9030000FC\n"));
        // The old log holds an error line, so only deleting or truncating it lets this build
        // report no errors.
        QVERIFY(escribir(carpeta + QStringLiteral("ERROR.LOG"), "MAIN.C:1: error: de antes\n"));
        // Kept so the end of the test can check that the build leaves the process's working
        // directory as it found it.
        const QString antes = QDir::currentPath();
        conductor_construccion obra(proyecto);
        informe_construccion informe;
        informe.escuchar(obra);
        QStringList al_empezar_vio;
        // The hook copies the statuses at the moment it is called; the check below proves that
        // "Compilando en" is emitted before the hook runs. Returning true lets the build go on.
        obra.al_empezar = [&] {
            al_empezar_vio = informe.estados;
            return true;
        };

        // ejecutar is synchronous: by the time it returns, every signal has already reached the
        // informe.
        QCOMPARE(obra.ejecutar(), resultado_construccion::sin_errores);
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(al_empezar_vio, QStringList{QStringLiteral("Compilando en ") + carpeta});
        QCOMPARE(informe.estados, (QStringList{QStringLiteral("Compilando en ") + carpeta,
                                               QStringLiteral("No se encontraron errores")}));
        // Old outputs are deleted first, then the compiler runs, the build waits for it, and
        // objcopy converts the result.
        QCOMPARE(informe.etapas, (QList<etapa_construccion>{
                                     etapa_construccion::borrado, etapa_construccion::compilacion,
                                     etapa_construccion::espera_resultado, etapa_construccion::conversion}));
        QCOMPARE(informe.progreso, (QList<bool>{true, false, false}));
        QCOMPARE(informe.logs, QStringList());
        // The compiler left an empty log: a window that shows the log of an earlier build must empty.
        QCOMPARE(informe.logs_sin_mensajes, QStringList{carpeta + QStringLiteral("ERROR.LOG")});
        QCOMPARE(informe.avisos_sonoros, 1);
        QCOMPARE(informe.terminadas, QList<resultado_construccion>{resultado_construccion::sin_errores});
        // The lowercase main.s19 is a different file from MAIN.S19 on a case-sensitive file
        // system; its absence shows it was deleted as an old output, not overwritten.
        QVERIFY(!QFile::exists(carpeta + QStringLiteral("main.s19")));
        // The log exists but is empty: the compiler rewrote it with nothing.
        QCOMPARE(leer(carpeta + QStringLiteral("ERROR.LOG")), QByteArray());
        QString informe_s19;
        // primera_direccion gives the first data address of the image (0 here) and fills
        // informe_s19 with a report that must name the format.
        QCOMPARE(primera_direccion(carpeta + QStringLiteral("MAIN.S19"), &informe_s19), 0);
        QVERIFY2(informe_s19.contains(QStringLiteral("Motorola S-Record")), qPrintable(informe_s19));
        // The batch files hold, in sh, the commands that ran.
        const QByteArray rungcc = leer(carpeta + QStringLiteral("RUNGCC.BAT"));
        // Each argument is single-quoted, the compiler's stderr goes to ERROR.LOG, and LC_ALL is
        // forced to C.
        QVERIFY2(rungcc.contains("LC_ALL='C'") && rungcc.contains("m68k-linux-gnu-gcc'") &&
                     rungcc.contains("'-o' 'Salida.o' 2>'ERROR.LOG'"),
                 rungcc.constData());
        QVERIFY(leer(carpeta + QStringLiteral("RUNOBJCOPY.BAT"))
                    .contains("'Salida.o' 'MAIN.S19' 2>'ERROR_19.LOG'"));
        QCOMPARE(QDir::currentPath(), antes);
    }

    // The result of each kind of source, built from a folder, settings and lists given apart.
    void resultados_data() {
        // Each row swaps the text de for a in MAIN.C, builds with the warnings option of its row,
        // and gives the expected result, final status, and whether an image appears.
        QTest::addColumn<QByteArray>("de");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QString>("warnings");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("imagen");
        // With -w only the undeclared name is reported, as an error, so no image is made.
        QTest::newRow("error") << QByteArray("vueltas++;") << QByteArray("vueltas++; no_declarada = 3;")
                               << "-w" << int(resultado_construccion::con_errores)
                               << "Se han encontrado errores" << false;
        // Under -Wall the unused local is only a warning: the build reports warnings and still
        // makes an image.
        QTest::newRow("aviso") << QByteArray("vueltas++;") << QByteArray("vueltas++; { int sin_usar; }")
                               << "-Wall" << int(resultado_construccion::con_avisos)
                               << "Se han encontrado warnings" << true;
    }

    // Builds through the constructor that takes a folder, settings and lists, not a
    // proyecto_actual.
    void resultados() {
        QFETCH(QByteArray, de);
        QFETCH(QByteArray, a);
        QFETCH(QString, warnings);
        QFETCH(int, resultado);
        QFETCH(QString, estado);
        QFETCH(bool, imagen);
        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        QByteArray fuente = leer(carpeta + QStringLiteral("MAIN.C"));
        QVERIFY(fuente.contains(de));
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente.replace(de, a)));
        ajustes_construccion ajustes = proyecto.ajustes();
        ajustes.opcion_warnings = warnings;

        conductor_construccion obra(carpeta, ajustes, proyecto.listas());
        informe_construccion informe;
        informe.escuchar(obra);
        QCOMPARE(int(obra.ejecutar()), resultado);
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(informe.estados.last(), estado);
        const QString log = carpeta + QStringLiteral("ERROR.LOG");
        // A non-empty log is sent once through log_errores and never through log_sin_mensajes.
        QCOMPARE(informe.logs, QStringList{log});
        QCOMPARE(informe.logs_sin_mensajes, QStringList());
        QCOMPARE(obra.ruta_log(), log);
        // The second beep comes only when an image was made alongside the warnings.
        QCOMPARE(informe.avisos_sonoros, imagen ? 2 : 1);
        QCOMPARE(primera_direccion(carpeta + QStringLiteral("MAIN.S19")) == 0, imagen);
    }

    // The link order of the lists is the order given: two sources swapped still build one image.
    void orden_de_enlace() {
        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        QVERIFY(escribir(carpeta + QStringLiteral("OTRO.C"), "int otro(void) { return 7; }\n"));
        listas_construccion listas = proyecto.listas();
        // OTRO.C goes before MAIN.C, the reverse of the project's own order.
        listas.files_to_compile.prepend(carpeta + QStringLiteral("OTRO.C"));
        conductor_construccion obra(carpeta, proyecto.ajustes(), listas);
        QCOMPARE(obra.ejecutar(), resultado_construccion::sin_errores);
        const QByteArray rungcc = leer(carpeta + QStringLiteral("RUNGCC.BAT"));
        // The batch file lists the sources in the order of the list.
        QVERIFY2(rungcc.indexOf("OTRO.C") < rungcc.indexOf("MAIN.C"), rungcc.constData());
    }

    // Include and library folders, warnings and optimisation of the settings and the link order of the
    // lists all reach the compiler: a second source whose header lies in a folder of its own builds.
    void carpetas_opciones_y_orden_de_las_listas() {
        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        // CRLF line endings, as the kit's sources use, must still compile.
        QVERIFY(escribir(carpeta + QStringLiteral("UART.C"), "int uart_lista(void) { return 1; }\r\n"));
        QVERIFY(QDir().mkpath(carpeta + QStringLiteral("cabeceras")));
        QVERIFY(escribir(carpeta + QStringLiteral("cabeceras/UART.H"), "int uart_lista(void);\r\n"));
        QByteArray fuente = leer(carpeta + QStringLiteral("MAIN.C"));
        // MAIN.C now needs UART.H, which only the added folder cabeceras/ supplies.
        fuente.replace("#include \"MCF521X.H\"", "#include \"MCF521X.H\"\r\n#include \"UART.H\"");
        // The call makes the link depend on UART.C, so dropping it from the list would fail the
        // build.
        fuente.replace("vueltas++;", "vueltas += uart_lista();");
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
        ajustes_construccion ajustes = proyecto.ajustes();
        ajustes.opcion_warnings = QStringLiteral("-Wall");
        ajustes.opcion_optimizar = QStringLiteral("-O2");
        // The image is written under this name, not MAIN.S19.
        ajustes.fichero_s19 = QStringLiteral("DOS.S19");
        listas_construccion listas = proyecto.listas();
        listas.files_to_compile =
            QStringList{carpeta + QStringLiteral("INICIO.S"), carpeta + QStringLiteral("UART.C"),
                        carpeta + QStringLiteral("MAIN.C")};
        listas.incl_to_compile.append(carpeta + QStringLiteral("cabeceras/"));
        listas.libs_to_compile = QStringList{carpeta};

        conductor_construccion obra(carpeta, ajustes, listas);
        QCOMPARE(obra.ejecutar(), resultado_construccion::sin_errores);
        QCOMPARE(mensajes->textos(), QStringList());
        const QByteArray rungcc = leer(carpeta + QStringLiteral("RUNGCC.BAT"));
        // Each needle ends in a quote, so it matches the end of a quoted argument; inicio > 0 also
        // rules out a missing INICIO.S.
        const qsizetype inicio = rungcc.indexOf("INICIO.S'"), uart = rungcc.indexOf("UART.C'"),
                        principal = rungcc.indexOf("MAIN.C'");
        QVERIFY2(inicio > 0 && inicio < uart && uart < principal, rungcc.constData());
        QVERIFY2(rungcc.contains("'-Wall'") && rungcc.contains("'-O2'") &&
                     rungcc.contains(("'-I" + carpeta + "cabeceras/'").toUtf8()) &&
                     rungcc.contains(("'-L" + carpeta + "'").toUtf8()),
                 rungcc.constData());
        QCOMPARE(primera_direccion(carpeta + QStringLiteral("DOS.S19")), 0);
    }

    // The debug ELF is written under the name of the settings, and the image is still made from it.
    void elf_de_depuracion_con_su_nombre() {
        // The settings' ELF name is used for the debug file, and objcopy still produces MAIN.S19
        // from it.
        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        ajustes_construccion ajustes = proyecto.ajustes();
        ajustes.crear_elf_depuracion = true;
        ajustes.fichero_elf = QStringLiteral("Depura.elf");
        conductor_construccion obra(carpeta, ajustes, proyecto.listas());
        QCOMPARE(obra.ejecutar(), resultado_construccion::sin_errores);
        QCOMPARE(mensajes->textos(), QStringList());
        QVERIFY(QFile::exists(carpeta + QStringLiteral("Depura.elf")));
        QCOMPARE(primera_direccion(carpeta + QStringLiteral("MAIN.S19")), 0);
    }

    // Names taken from the settings or the link list never reach a shell: they build as plain file names, or
    // they are refused before anything runs.
    void nombres_extranos_data() {
        // Rows with compila true must build under the odd name as given; rows with false must be
        // refused before the build starts.
        QTest::addColumn<QString>("fuente"); // the project's main source is renamed to this
        QTest::addColumn<QString>("s19");
        QTest::addColumn<bool>("compila");
        QTest::newRow("fuente con blancos y comillas") << "mi \"main\" 'x'.c"
                                                       << "MAIN.S19" << true;
        QTest::newRow("fuente con ; y $()") << "a;touch PWNED;$(touch PWNED).c"
                                            << "MAIN.S19" << true;
        QTest::newRow("s19 con ; y $()") << "MAIN.C"
                                         << "x;touch PWNED;$(touch PWNED).s19" << true;
        // A path out of the project folder and a name that starts with a dash are both refused.
        QTest::newRow("s19 fuera de la carpeta") << "MAIN.C"
                                                 << "../PWNED.S19" << false;
        QTest::newRow("s19 como opción") << "MAIN.C"
                                         << "-oPWNED" << false;
    }

    // If a name reached a shell, touch would leave a file named PWNED somewhere under the
    // projects' base folder; the walk at the end looks for one.
    void nombres_extranos() {
        QFETCH(QString, fuente);
        QFETCH(QString, s19);
        QFETCH(bool, compila);
        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        listas_construccion listas = proyecto.listas();
        // MAIN.C keeps its name, so renaming and list edits happen only for the other rows.
        if (fuente != QStringLiteral("MAIN.C")) {
            QVERIFY(QFile::rename(carpeta + QStringLiteral("MAIN.C"), carpeta + fuente));
            // replaceInStrings changes the substring in every entry of the list, so the renamed
            // source takes the place of MAIN.C.
            listas.files_to_compile.replaceInStrings(QStringLiteral("MAIN.C"), fuente);
        }
        ajustes_construccion ajustes = proyecto.ajustes();
        ajustes.fichero_s19 = s19;
        conductor_construccion obra(carpeta, ajustes, listas);
        informe_construccion informe;
        informe.escuchar(obra);
        const resultado_construccion resultado = obra.ejecutar();
        if (compila) {
            QCOMPARE(resultado, resultado_construccion::sin_errores);
            QCOMPARE(mensajes->textos(), QStringList());
            QCOMPARE(informe.estados.last(), QStringLiteral("No se encontraron errores"));
            QCOMPARE(primera_direccion(carpeta + s19), 0);
        } else {
            QCOMPARE(resultado, resultado_construccion::nombres_rechazados);
            // Exactly one message is shown, and it names the S19 file.
            QCOMPARE(mensajes->mostrados.size(), 1);
            QVERIFY(mensajes->textos().first().startsWith(
                QStringLiteral("Imposible compilar: el nombre del fichero S19")));
            // With no batch file written, no tool ran.
            QVERIFY(!QFile::exists(carpeta + QStringLiteral("RUNGCC.BAT")));
        }
        // Any path containing PWNED fails unless that entry's own name contains ';'. For example,
        // "x;touch PWNED;$(touch PWNED).s19" passes as a plain file, but a bare PWNED or
        // ../PWNED.S19 fails.
        QDirIterator todo(proyectos.base(), QDirIterator::Subdirectories);
        while (todo.hasNext())
            QVERIFY2(!todo.next().contains(QStringLiteral("PWNED")) ||
                         todo.fileName().contains(QLatin1Char(';')),
                     qPrintable(todo.filePath()));
    }

    // An image that the conversion could not write is reported; the build never says all went well over it.
    void s19_que_no_se_crea() {
        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        // A folder named as the image makes objcopy unable to write it.
        QVERIFY(QDir(carpeta).mkdir(QStringLiteral("MAIN.S19")));
        conductor_construccion obra(proyecto);
        informe_construccion informe;
        informe.escuchar(obra);
        QCOMPARE(obra.ejecutar(), resultado_construccion::s19_no_creado);
        QCOMPARE(informe.estados.last(), QStringLiteral("No se ha podido crear el fichero MAIN.S19"));
        QCOMPARE(mensajes->mostrados.size(), 1);
        // The message points at ERROR_19.LOG, where objcopy wrote why it failed.
        QVERIFY(mensajes->textos().first().contains(QStringLiteral("ERROR_19.LOG")));
    }

    // A source of the link order that is not there is the compiler's to report, in its log.
    void fuente_que_falta_llega_al_compilador() {
        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        listas_construccion listas = proyecto.listas();
        // The missing file is passed on as it is; no check before the build rejects it.
        listas.files_to_compile.append(carpeta + QStringLiteral("FALTA.C"));
        conductor_construccion obra(carpeta, proyecto.ajustes(), listas);
        informe_construccion informe;
        informe.escuchar(obra);
        QCOMPARE(obra.ejecutar(), resultado_construccion::con_errores);
        QCOMPARE(informe.estados.last(), QStringLiteral("Se han encontrado errores"));
        // The compiler names the missing source in its own log.
        QVERIFY(leer(carpeta + QStringLiteral("ERROR.LOG")).contains("FALTA.C"));
    }

    // Opening the project and opening the options dialog read line 7 of the settings alike, so the build
    // chooses the same output before and after the dialog has been opened.
    void elf_de_depuracion_igual_tras_abrir_las_opciones_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<bool>("elf");
        QTest::newRow("false") << "false" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("TRUE") << "TRUE" << true;
    }
    void elf_de_depuracion_igual_tras_abrir_las_opciones() {
        QFETCH(QString, linea);
        QFETCH(bool, elf);
        proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        const QString settings = carpeta + QStringLiteral("SETTINGS.NVS");
        QList<QByteArray> lineas = leer(settings).split('\n');
        QVERIFY(lineas.size() > 9);
        lineas[6] = linea.toUtf8() + '\r';
        QVERIFY(escribir(settings, lineas.join('\n')));
        // Opening again makes the project read the edited settings.
        QVERIFY(proyecto.abrir(proyecto.fichero_proyecto()));

        // With the ELF flag set, the compiler output is MAIN.ELF; without it, it is Salida.o. Only
        // one of the two may exist.
        const auto construir = [&] {
            conductor_construccion obra(proyecto);
            QCOMPARE(obra.ejecutar(), resultado_construccion::sin_errores);
            QCOMPARE(QFile::exists(carpeta + QStringLiteral("MAIN.ELF")), elf);
            QCOMPARE(QFile::exists(carpeta + QStringLiteral("Salida.o")), !elf);
            QCOMPARE(primera_direccion(carpeta + QStringLiteral("MAIN.S19")), 0);
        };
        construir();
        // A failing QCOMPARE inside the lambda returns only from the lambda, so the test must stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        const QByteArray rungcc_al_abrir = leer(carpeta + QStringLiteral("RUNGCC.BAT"));
        // Debug information is requested exactly when the ELF is made.
        QCOMPARE(rungcc_al_abrir.contains("-gdwarf-2"), elf);

        // Loading the options dialog must leave the project's ELF choice as it was.
        const opciones::valores_opciones valores = opciones::cargar_ventana(proyecto);
        QCOMPARE(valores.ajustes.crear_elf_depuracion, elf);
        construir();
        // The second build's batch file is identical, byte for byte, to the first.
        QCOMPARE(leer(carpeta + QStringLiteral("RUNGCC.BAT")), rungcc_al_abrir);
    }

    // Builds that stop early: the message they show and nothing left running.
    void paradas() {
        // Never opened, so the build has no project to build.
        proyecto_actual sin_abrir(carpeta_kit);
        conductor_construccion sin_proyecto(sin_abrir);
        informe_construccion informe_sin_proyecto;
        informe_sin_proyecto.escuchar(sin_proyecto);
        bool empezo = false;
        // The hook must not run when there is no project.
        sin_proyecto.al_empezar = [&] {
            empezo = true;
            return true;
        };
        QCOMPARE(sin_proyecto.ejecutar(), resultado_construccion::sin_proyecto);
        QCOMPARE(mensajes->textos(),
                 QStringList{QStringLiteral("Imposible compilar, no hay ningún proyecto activo")});
        QCOMPARE(mensajes->mostrados.first().titulo, QStringLiteral("Atención, imposible compilar"));
        QCOMPARE(mensajes->mostrados.first().estilo, plataforma::estilo_mensaje::informacion);
        QVERIFY(!empezo);
        QVERIFY(informe_sin_proyecto.logs.isEmpty()); // no log window to show
        // Recorded messages are cleared between scenarios, so mostrados.size() counts only the
        // next one.
        mensajes->limpiar();

        const proyecto_actual proyecto = nuevo_proyecto();
        const QString carpeta = proyecto.ruta_proyecto();
        ajustes_construccion fuera = proyecto.ajustes();
        fuera.fichero_s19 = QStringLiteral("../FUERA.S19");
        // An old log, so the test can check that a refused build leaves it in place.
        QVERIFY(escribir(carpeta + QStringLiteral("ERROR.LOG"), "MAIN.C:1: error: de antes\n"));
        conductor_construccion rechazada(carpeta, fuera, proyecto.listas());
        QSignalSpy sin_mensajes_rechazada(&rechazada, &conductor_construccion::log_sin_mensajes);
        QCOMPARE(rechazada.ejecutar(), resultado_construccion::nombres_rechazados);
        QCOMPARE(sin_mensajes_rechazada.size(), 0); // the log of the build before is still there
        QCOMPARE(mensajes->mostrados.size(), 1);
        QVERIFY(mensajes->textos().first().startsWith(QStringLiteral("Imposible compilar: el nombre")));
        // The names are refused before any batch file is written.
        QVERIFY(!QFile::exists(carpeta + QStringLiteral("RUNGCC.BAT")));
        mensajes->limpiar();

        // A document the main window could not save stops the build before anything is deleted or run; the
        // save told why, and the status label is cleared.
        conductor_construccion sin_guardar(proyecto);
        informe_construccion informe_sin_guardar;
        informe_sin_guardar.escuchar(sin_guardar);
        // Stands in for a save that failed; returning false stops the build.
        sin_guardar.al_empezar = [] { return false; };
        QCOMPARE(sin_guardar.ejecutar(), resultado_construccion::sin_guardar);
        // The status is set, then cleared to an empty string; progress goes on and off; no stage
        // is reached.
        QCOMPARE(informe_sin_guardar.estados,
                 (QStringList{QStringLiteral("Compilando en ") + carpeta, QString()}));
        QCOMPARE(informe_sin_guardar.progreso, (QList<bool>{true, false}));
        QVERIFY(informe_sin_guardar.etapas.isEmpty());
        QVERIFY(informe_sin_guardar.logs_sin_mensajes.isEmpty());
        QCOMPARE(mensajes->textos(), QStringList());
        // Nothing was deleted, because the deleting stage never began.
        QVERIFY(QFile::exists(carpeta + QStringLiteral("ERROR.LOG")));

        // The project's own files are never taken for old outputs: an image named as the project file is
        // refused.
        proyecto_actual sobre_si_mismo = proyecto;
        ajustes_construccion propios = proyecto.ajustes();
        // The image would take the name of the project file itself.
        propios.fichero_s19 = QFileInfo(proyecto.fichero_proyecto()).fileName();
        sobre_si_mismo.aplicar_ajustes(propios);
        conductor_construccion propia(sobre_si_mismo);
        QCOMPARE(propia.ejecutar(), resultado_construccion::nombres_rechazados);
        QCOMPARE(mensajes->mostrados.size(), 1);
        // The refusal keeps the project file from being deleted as an old output.
        QVERIFY(QFile::exists(proyecto.fichero_proyecto()));
        mensajes->limpiar();

        const QByteArray path = qgetenv("PATH");
        // No directory on PATH holds the compiler, so starting it fails.
        qputenv("PATH", QByteArray("/nonexistent"));
        conductor_construccion sin_compilador(proyecto);
        QSignalSpy sin_mensajes(&sin_compilador, &conductor_construccion::log_sin_mensajes);
        const resultado_construccion r = sin_compilador.ejecutar();
        // PATH is restored before any check, because a failing QCOMPARE returns at once and would
        // leave the rest of the run with a broken PATH.
        qputenv("PATH", path);
        QCOMPARE(r, resultado_construccion::herramienta_fallida);
        // The old log went with the other outputs and no compiler wrote another.
        QVERIFY(!QFile::exists(carpeta + QStringLiteral("ERROR.LOG")));
        // Deleting the old log counts as an empty log: log_sin_mensajes fires once, with the path
        // of ERROR.LOG as its only argument.
        QCOMPARE(sin_mensajes.size(), 1);
        QCOMPARE(sin_mensajes.first().first().toString(), carpeta + QStringLiteral("ERROR.LOG"));
        // The message names the program that could not start.
        QCOMPARE(mensajes->textos(),
                 QStringList{QStringLiteral("Ocurrió un error cuando intentó ejecutar: m68k-linux-gnu-gcc")});
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(test_conductor_construccion)
#include "test_conductor_construccion.moc"
