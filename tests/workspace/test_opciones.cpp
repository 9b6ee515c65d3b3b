// The options dialogs' logic: "SETTINGS.NVS" in the options dialog, the link order moves, the path lists and
// the own-library name rule, and write failures that keep the previous file.
#include <QtTest>

#include "errores.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "lista_ordenada.h"
#include "listas_rutas.h"
#include "modelo_opciones.h"
#include "proyecto.h"

using namespace opciones;

class test_opciones : public QObject {
    Q_OBJECT

    prueba::entorno_prueba e;
    // The temporary folder with a trailing slash, so a file name can be appended directly.
    QString carpeta() const { return e.ruta() + QLatin1Char('/'); }
    // The project's settings file; abierto() opens the project in this same folder, so this is the
    // file its readers and Guardar use.
    QString settings() const { return carpeta() + QStringLiteral("SETTINGS.NVS"); }

    // The project of the temporary folder, open, with the settings and lists its files have now.
    proyecto_actual abierto() const {
        // A one-member project file is rewritten on each call. A test that writes SETTINGS.NVS
        // before calling this gets it read on opening; a test that writes it afterwards starts
        // from the defaults.
        prueba::escribir_lineas(carpeta() + QStringLiteral("P.NVP"), {QStringLiteral("MAIN.C")});
        // The project model is built with a program folder under the temporary folder. Until a
        // project opens, that folder's own SETTINGS.NVS, if there is one, gives the settings (see
        // linea_7_igual_en_todos_los_lectores).
        proyecto_actual proyecto(carpeta() + QStringLiteral("programa/"));
        // The result is not checked here. Tests that depend on the opening check abierto()
        // themselves.
        proyecto.abrir(carpeta() + QStringLiteral("P.NVP"));
        return proyecto;
    }

    // Indexes 0 to 8 are the settings lines: gcc parameters, warnings, optimisation, main file,
    // S19, the ELF name, the ELF flag, linker script and error file. From index 9 on comes the
    // link order, which is three entries including a blank one, so completo.mid(9) is the expected
    // link order everywhere.
    const QStringList completo{
        QStringLiteral("-m5200"),      QStringLiteral("-Wall"),      QStringLiteral("-O2"),
        QStringLiteral("PRINC.C"),     QStringLiteral("SALIDA.S19"), QStringLiteral("SALIDA.ELF"),
        QStringLiteral("True"),        QStringLiteral("otro.ld"),    QStringLiteral("ERR.LOG"),
        QStringLiteral("/p/INICIO.S"), QStringLiteral(""),           QStringLiteral("/p/MAIN.C")};

private slots:
    // This runs before every test slot, so each test gets a fresh folder and recorder, and no
    // write failure injected by an earlier test stays in force.
    void init() {
        QVERIFY(e.preparar());
        plataforma::quitar_fallos_para_pruebas();
    }

    void fichero_completo_y_guardar() {
        proyecto_actual p = abierto(); // opened before the file was written: the defaults are in force
        QVERIFY(p.abierto());
        prueba::escribir_lineas(settings(), completo);
        // cargar_ventana fills the dialog values from the file. As the checks below show, it also
        // copies the warnings, optimisation, S19 and ELF flag into the settings in force, but not
        // the gcc parameters or the link order.
        valores_opciones v = cargar_ventana(p);
        const ajustes_construccion& a = p.ajustes();
        QCOMPARE(v.ajustes.parametros_gcc, QStringLiteral("-m5200"));
        QVERIFY(!v.desactivar_warnings);
        // The "-O2" text is shown as level 2 and "-Wall" as warnings on.
        QCOMPARE(v.nivel_optimizacion, 2);
        QCOMPARE(v.ajustes.fichero_principal, QStringLiteral("PRINC.C"));
        QVERIFY(v.ajustes.crear_elf_depuracion);
        QCOMPARE(v.ajustes.fichero_errores, QStringLiteral("ERR.LOG"));
        // A blank entry of the link order is an entry of its own.
        QCOMPARE(v.files_to_compile, completo.mid(9));
        // The texts that cargar_ventana copied into the settings in force.
        QCOMPARE(a.opcion_warnings, QStringLiteral("-Wall"));
        QCOMPARE(a.opcion_optimizar, QStringLiteral("-O2"));
        QCOMPARE(a.fichero_s19, QStringLiteral("SALIDA.S19"));
        QVERIFY(a.crear_elf_depuracion);
        // parametros_gcc and the link order follow only a Guardar.
        QCOMPARE(a.parametros_gcc, ajustes_construccion().parametros_gcc);
        QCOMPARE(p.listas().files_to_compile, QStringList());

        // Change, move, Guardar: the file, the controls and the settings in force agree.
        v.ajustes.parametros_gcc = QStringLiteral("-m5200 -mmac -g");
        // Turning warnings off makes the saved line "-w"; level 3 makes it "-O3".
        cambiar_warnings(true, v, p);
        cambiar_optimizacion(3, v, p);
        v.ajustes.crear_elf_depuracion = false;
        // The link order is now [INICIO.S, "", MAIN.C, UART.C]. Moving index 3 up swaps it with
        // index 2 and returns the new selection 2, giving [INICIO.S, "", UART.C, MAIN.C], which is
        // the tail of esperado.
        v.files_to_compile.append(QStringLiteral("/p/UART.C"));
        QCOMPARE(subir(v.files_to_compile, 3), 2);
        // Guardar writes all thirteen lines and updates the settings and link order in force.
        QVERIFY(guardar_opciones(p, v));
        const QStringList esperado{
            QStringLiteral("-m5200 -mmac -g"), QStringLiteral("-w"),         QStringLiteral("-O3"),
            QStringLiteral("PRINC.C"),         QStringLiteral("SALIDA.S19"), QStringLiteral("SALIDA.ELF"),
            QStringLiteral("False"),           QStringLiteral("otro.ld"),    QStringLiteral("ERR.LOG"),
            QStringLiteral("/p/INICIO.S"),     QStringLiteral(""),           QStringLiteral("/p/UART.C"),
            QStringLiteral("/p/MAIN.C")};
        QCOMPARE(prueba::leer_lineas(settings()), esperado);
        QCOMPARE(p.listas().files_to_compile, esperado.mid(9));
        QCOMPARE(v.files_to_compile, esperado.mid(9));
        // The settings in force must equal a fresh read of the folder's file.
        QCOMPARE(a, leer_settings_proy(carpeta()).ajustes);
        QCOMPARE(v.ajustes, a);
        // A successful load and save shows no message.
        QCOMPARE(e.grabador->textos(), QStringList());
    }

    void fichero_de_cinco_lineas() {
        proyecto_actual p = abierto();
        ajustes_construccion elf;
        elf.crear_elf_depuracion = true;
        p.aplicar_ajustes(elf);
        // Only the first five lines are written: gcc parameters up to the S19 name.
        prueba::escribir_lineas(settings(), completo.mid(0, 5));
        const valores_opciones v = cargar_ventana(p);
        valores_opciones esperado;
        esperado.ajustes.parametros_gcc = QStringLiteral("-m5200");
        esperado.ajustes.opcion_warnings = QStringLiteral("-Wall");
        esperado.desactivar_warnings = false;
        esperado.ajustes.opcion_optimizar = QStringLiteral("-O2");
        esperado.nivel_optimizacion = 2;
        esperado.ajustes.fichero_principal = QStringLiteral("PRINC.C");
        esperado.ajustes.fichero_s19 = QStringLiteral("SALIDA.S19");
        QCOMPARE(v, esperado);
        QVERIFY(p.ajustes().crear_elf_depuracion); // a line that is not there changes nothing
    }

    void sin_fichero_pone_w_y_o0() {
        proyecto_actual p = abierto();
        // Settings other than the defaults are applied first, so the reset that a missing file
        // causes is visible.
        ajustes_construccion a;
        a.opcion_warnings = QStringLiteral("-Wall");
        a.opcion_optimizar = QStringLiteral("-O3");
        p.aplicar_ajustes(a);
        // With no SETTINGS.NVS the dialog gets default values. The settings in force still change:
        // to "-w" and "-O0".
        QCOMPARE(cargar_ventana(p), valores_opciones());
        QCOMPARE(p.ajustes().opcion_warnings, QStringLiteral("-w"));
        QCOMPARE(p.ajustes().opcion_optimizar, QStringLiteral("-O0"));
        QCOMPARE(e.grabador->textos(), QStringList());
    }

    // Warnings and optimisation texts that are none of the dialog's choices: the controls keep what they
    // showed, the texts stay in force and Guardar writes them back unchanged, until a click replaces one.
    void otras_opciones_se_conservan() {
        QStringList lineas = completo;
        lineas[1] = QStringLiteral("-Wextra");
        lineas[2] = QStringLiteral("-Os");
        // Written before abierto(), so opening the project already reads these texts.
        prueba::escribir_lineas(settings(), lineas);
        proyecto_actual p = abierto();
        valores_opciones v = cargar_ventana(p);
        // Neither text matches a choice. The controls read as warnings off and level 0, while the
        // texts themselves are kept verbatim in both places.
        QVERIFY(v.desactivar_warnings);
        QCOMPARE(v.nivel_optimizacion, 0);
        QCOMPARE(v.ajustes.opcion_warnings, QStringLiteral("-Wextra"));
        QCOMPARE(v.ajustes.opcion_optimizar, QStringLiteral("-Os"));
        QCOMPARE(p.ajustes().opcion_warnings, QStringLiteral("-Wextra"));
        QCOMPARE(p.ajustes().opcion_optimizar, QStringLiteral("-Os"));

        v.ajustes.fichero_s19 = QStringLiteral("OTRO.S19");
        QVERIFY(guardar_opciones(p, v));
        lineas[4] = QStringLiteral("OTRO.S19");
        QCOMPARE(prueba::leer_lineas(settings()), lineas);
        QVERIFY(v.desactivar_warnings);
        QCOMPARE(v.nivel_optimizacion, 0);
        QCOMPARE(p.ajustes().opcion_warnings, QStringLiteral("-Wextra"));
        QCOMPARE(p.ajustes().opcion_optimizar, QStringLiteral("-Os"));

        // A click on warnings on replaces "-Wextra" with "-Wall". The optimisation text "-Os" is
        // still written back untouched.
        cambiar_warnings(false, v, p);
        QCOMPARE(p.ajustes().opcion_warnings, QStringLiteral("-Wall"));
        QVERIFY(guardar_opciones(p, v));
        QCOMPARE(prueba::leer_lineas(settings()).mid(1, 2),
                 (QStringList{QStringLiteral("-Wall"), QStringLiteral("-Os")}));
        QCOMPARE(e.grabador->textos(), QStringList());
    }

    void linea_7_ilegible() {
        proyecto_actual p = abierto();
        QStringList lineas = completo;
        lineas[6] = QStringLiteral("quizá");
        prueba::escribir_lineas(settings(), lineas);
        valores_opciones v;
        // The flag starts true, so the test can see the unreadable line turn it off.
        // cargar_opciones fills the given values rather than returning new ones.
        v.ajustes.crear_elf_depuracion = true;
        cargar_opciones(p, v);
        QCOMPARE(
            e.grabador->textos(),
            QStringList{QStringLiteral("Se ha producido un error:  13, al leer el fichero: SETTINGS.NVS, es "
                                       "posible que los datos no sean válidos")});
        // The warning is shown as a critical message with this title.
        QCOMPARE(e.grabador->mostrados.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(e.grabador->mostrados.first().estilo, plataforma::estilo_mensaje::critico);
        // An unreadable line counts as false, both in the dialog and in force.
        QVERIFY(!v.ajustes.crear_elf_depuracion && !p.ajustes().crear_elf_depuracion);
        // Reading goes on, so a Guardar keeps the link order.
        QCOMPARE(v.ajustes.script_enlazador, QStringLiteral("otro.ld"));
        QCOMPARE(v.files_to_compile, completo.mid(9));
    }

    // Line 7 means the same to every reader: the IDE's start (program folder), a project's opening and the
    // options dialog. Only the dialog speaks of a line it cannot read.
    void linea_7_igual_en_todos_los_lectores_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<bool>("valor");
        QTest::addColumn<bool>("ilegible");
        // Words are accepted in any letter case, in English or Spanish.
        QTest::newRow("True") << "True" << true << false;
        QTest::newRow("true") << "true" << true << false;
        QTest::newRow("VERDADERO") << "VERDADERO" << true << false;
        QTest::newRow("False") << "False" << false << false;
        QTest::newRow("false") << "false" << false << false;
        QTest::newRow("FALSE") << "FALSE" << false << false;
        QTest::newRow("falso") << "falso" << false << false;
        // Surrounding blanks are ignored.
        QTest::newRow("Falso con blancos") << "  Falso " << false << false;
        // Numbers are accepted too: any form of zero gives false and any other finite number gives
        // true.
        QTest::newRow("0") << "0" << false << false;
        QTest::newRow("-0.0") << "-0.0" << false << false;
        QTest::newRow("1") << "1" << true << false;
        QTest::newRow("-2.5") << "-2.5" << true << false;
        // A number too large for a double still counts as true.
        QTest::newRow("1e400, fuera del rango de un double") << "1e400" << true << false;
        QTest::newRow("0e5") << "0e5" << false << false;
        // NaN and infinities are not accepted. They give false, and the dialog reports them.
        QTest::newRow("nan") << "nan" << false << true;
        QTest::newRow("inf") << "inf" << false << true;
        QTest::newRow("-Infinity") << "-Infinity" << false << true;
        // A blank line, another word, a plural, or a decimal comma is unreadable.
        QTest::newRow("en blanco") << "" << false << true;
        QTest::newRow("sí") << "sí" << false << true;
        QTest::newRow("Falsos") << "Falsos" << false << true;
        QTest::newRow("1,5") << "1,5" << false << true;
    }
    void linea_7_igual_en_todos_los_lectores() {
        QFETCH(QString, linea);
        QFETCH(bool, valor);
        QFETCH(bool, ilegible);
        QStringList lineas = completo;
        lineas[6] = linea;
        // The same lines go to both the program folder's and the project folder's SETTINGS.NVS, so
        // the program-folder reader and the project-opening reader see the same text.
        const QString programa = carpeta() + QStringLiteral("programa/");
        const QString proyecto = carpeta() + QStringLiteral("p/");
        prueba::escribir_lineas(programa + QStringLiteral("SETTINGS.NVS"), lineas);
        prueba::escribir_lineas(proyecto + QStringLiteral("SETTINGS.NVS"), lineas);
        prueba::escribir_lineas(proyecto + QStringLiteral("P.NVP"), {QStringLiteral("MAIN.C")});

        // Building the model reads the program folder's file. Opening the project then reads the
        // project's file.
        proyecto_actual ide(programa);
        QCOMPARE(ide.ajustes().crear_elf_depuracion, valor);
        QVERIFY(ide.abrir(proyecto + QStringLiteral("P.NVP")));
        QCOMPARE(ide.ajustes().crear_elf_depuracion, valor);
        QCOMPARE(ide.listas().files_to_compile, completo.mid(9));
        // Neither of those two readers shows a message, even for an unreadable line.
        QCOMPARE(e.grabador->textos(), QStringList());

        valores_opciones v;
        // The starting value is the opposite of the expected one, so the read must overwrite it.
        v.ajustes.crear_elf_depuracion = !valor;
        cargar_opciones(ide, v);
        QCOMPARE(v.ajustes.crear_elf_depuracion, valor);
        QCOMPARE(ide.ajustes().crear_elf_depuracion, valor);
        // The lines after it are read all the same.
        QCOMPARE(v.files_to_compile, completo.mid(9));
        const QStringList aviso{QStringLiteral("Se ha producido un error:  13, al leer el fichero: "
                                               "SETTINGS.NVS, es posible que los datos no sean válidos")};
        QCOMPARE(e.grabador->textos(), ilegible ? aviso : QStringList());
    }

    void fallo_de_escritura_conserva_el_fichero() {
        prueba::escribir_lineas(settings(), completo);
        // A path list with content, for the second half of the test.
        prueba::escribir_lineas(carpeta() + QStringLiteral("LIBPROP.NVL"), {QStringLiteral("libviejo.a")});
        // The raw bytes are kept, so the file can be checked to be byte-identical after the failed
        // save.
        const QByteArray antes = prueba::leer(settings());
        proyecto_actual p = abierto();
        valores_opciones v = cargar_ventana(p);
        // These changes would show in the file and in force if the save had gone through.
        v.files_to_compile.clear();
        v.ajustes.fichero_s19 = QStringLiteral("OTRO.S19");
        // The next write of SETTINGS.NVS fails with the disk-full error.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::escribir,
                                                QStringLiteral("SETTINGS.NVS"),
                                                plataforma::error_disco_lleno);
        // A failed Guardar returns false and leaves the file, the link order and the settings in
        // force as they were.
        QVERIFY(!guardar_opciones(p, v));
        QCOMPARE(prueba::leer(settings()), antes);
        QCOMPARE(p.listas().files_to_compile, completo.mid(9));
        QCOMPARE(p.ajustes().fichero_s19, QStringLiteral("SALIDA.S19"));
        // The write error message names the file that could not be written.
        QCOMPARE(e.grabador->textos(),
                 QStringList{QStringLiteral(
                     "Se ha producido un error de escritura:  61, en el fichero: SETTINGS.NVS")});
        QCOMPARE(e.grabador->mostrados.first().titulo, QStringLiteral("Atención"));

        // The path lists say the same with their own file's name.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::escribir,
                                                QStringLiteral("LIBPROP.NVL"), plataforma::error_acceso);
        // The same rule applies to a path list: a false result, the old file content, and the old
        // list in force.
        QVERIFY(!guardar_lista(p, tipo_lista::lib_propias, {QStringLiteral("libnuevo.a")}));
        QCOMPARE(prueba::leer_lineas(carpeta() + QStringLiteral("LIBPROP.NVL")),
                 QStringList{QStringLiteral("libviejo.a")});
        QCOMPARE(p.listas().libp_to_compile, QStringList{QStringLiteral("libviejo.a")});
        // last() is used because the SETTINGS.NVS message from above is still recorded.
        QCOMPARE(e.grabador->textos().last(),
                 QStringLiteral("Se ha producido un error de escritura:  75, en el fichero: LIBPROP.NVL"));
    }

    void movimientos_del_orden_data() {
        QTest::addColumn<int>("operacion"); // 0 subir, 1 bajar, 2 eliminar
        QTest::addColumn<int>("seleccion");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("seleccion_final");
        // Moving the first entry up, or the last one down, changes nothing and keeps the
        // selection.
        QTest::newRow("subir el primero") << 0 << 0 << "abc" << 0;
        QTest::newRow("subir el del medio") << 0 << 1 << "bac" << 0;
        QTest::newRow("bajar el ultimo") << 1 << 2 << "abc" << 2;
        QTest::newRow("bajar el primero") << 1 << 0 << "bac" << 1;
        // A selection of -1 means nothing is selected: the list is unchanged and -1 is returned.
        QTest::newRow("subir sin seleccion") << 0 << -1 << "abc" << -1;
        QTest::newRow("bajar sin seleccion") << 1 << -1 << "abc" << -1;
        QTest::newRow("eliminar sin seleccion") << 2 << -1 << "abc" << -1;
        // Deleting the last entry returns -1, so nothing is selected afterwards.
        QTest::newRow("eliminar el ultimo") << 2 << 2 << "ab" << -1;
    }
    void movimientos_del_orden() {
        QFETCH(int, operacion);
        QFETCH(int, seleccion);
        QFETCH(QString, resultado);
        QFETCH(int, seleccion_final);
        QStringList lista{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // The operacion column indexes this table, so subir, bajar and eliminar must share the
        // signature int(QStringList&, int).
        int (*const operaciones[])(QStringList&, int) = {subir, bajar, eliminar};
        QCOMPARE(operaciones[operacion](lista, seleccion), seleccion_final);
        // Joining the one-letter entries turns the order into a string such as "bac".
        QCOMPARE(lista.join(QString()), resultado);
    }

    // The dialog's list is read through the project's one reader, and what its Guardar writes reads back
    // the same there and in the project's build list.
    void lista_recortada_y_guardada() {
        // A lower-case file name with CRLF endings, blanks around the first path, and an empty
        // line.
        prueba::escribir(carpeta() + QStringLiteral("includes.nvi"), "  C:\\inc  \r\n\r\nC:\\other\r\n");
        proyecto_actual p = abierto();
        // The reader trims each entry and drops blank ones: three lines give two entries.
        const QStringList entradas = leer_lista_rutas(carpeta(), tipo_lista::includes);
        QCOMPARE(entradas, (QStringList{QStringLiteral("C:\\inc"), QStringLiteral("C:\\other")}));
        QCOMPARE(p.listas().incl_to_compile, entradas);
        // An entry with blanks and a blank entry are added, to see how each is written and read
        // back.
        QVERIFY(guardar_lista(p, tipo_lista::includes,
                              entradas + QStringList{QStringLiteral(" C:\\inc "), QStringLiteral("")}));
        // Written under the name it already had, never as a second spelling.
        QCOMPARE(QDir(e.ruta()).entryList({QStringLiteral("*.nvi")}, QDir::Files),
                 QStringList{QStringLiteral("includes.nvi")});
        // Written as given; read back trimmed, without the blank entry.
        QCOMPARE(prueba::leer_lineas(carpeta() + QStringLiteral("includes.nvi")),
                 (QStringList{QStringLiteral("C:\\inc"), QStringLiteral("C:\\other"),
                              QStringLiteral(" C:\\inc "), QStringLiteral("")}));
        // Duplicates are not removed: the trimmed " C:\inc " reads back as a second "C:\inc".
        const QStringList leidas{QStringLiteral("C:\\inc"), QStringLiteral("C:\\other"),
                                 QStringLiteral("C:\\inc")};
        QCOMPARE(leer_lista_rutas(carpeta(), tipo_lista::includes), leidas);
        QCOMPARE(p.listas().incl_to_compile, leidas);
        // Saving one list leaves the other two lists in force empty.
        QVERIFY(p.listas().libs_to_compile.isEmpty() && p.listas().libp_to_compile.isEmpty());
        QVERIFY(leer_lista_rutas(carpeta(), tipo_lista::librerias).isEmpty()); // missing file, no message
        QCOMPARE(e.grabador->textos(), QStringList());
    }

    void nombre_de_libreria_propia_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("motivo");
        // The three reasons the name check can give. An empty reason means the name is accepted.
        const QString lib = QStringLiteral("EL fichero de libreria debe comenzar con la palabra LIB");
        const QString extension =
            QStringLiteral("EL fichero de librería debe terminar con la extension \".a\"");
        const QString formato =
            QStringLiteral("EL fichero de librería no posee un nombre correcto, el formato "
                           "debe ser: \n\r                       libXXXXX.a\n\r donde las X "
                           "representan el nombre del fichero");
        // The prefix and the extension are checked without regard to letter case.
        QTest::newRow("libmath.a") << "libmath.a"
                                   << "";
        QTest::newRow("LIBMATH.A") << "LIBMATH.A"
                                   << "";
        // "lib.a" has the prefix and the extension, yet it fails the format rule.
        QTest::newRow("lib.a, cinco caracteres") << "lib.a" << formato;
        QTest::newRow("math.a") << "math.a" << lib;
        QTest::newRow("libmath.o") << "libmath.o" << extension;
        // "lib" passes the prefix check and fails on the extension, so the extension rule is
        // checked before the format rule.
        QTest::newRow("lib solo") << "lib" << extension;
        // A leading blank is not trimmed, so the prefix check fails.
        QTest::newRow("con blancos") << " libm.a" << lib;
        // An empty name gives no reason.
        QTest::newRow("vacio") << ""
                               << "";
    }
    void nombre_de_libreria_propia() {
        QFETCH(QString, nombre);
        QFETCH(QString, motivo);
        QCOMPARE(motivo_nombre_libreria(nombre), motivo);
    }
};

// The test runs without a GUI application, and the messages go to the recorder in e.grabador.
QTEST_GUILESS_MAIN(test_opciones)
#include "test_opciones.moc"
