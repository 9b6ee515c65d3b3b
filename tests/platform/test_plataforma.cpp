// The platform layer: text files, list fields, the drive-C mapping, file lookup and waits.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "errores.h"
#include "esperas.h"
#include "fallos.h"
#include "registro.h"
#include "rutas.h"
#include "texto.h"
#include "unidad_c_prueba.h"
#include "variable_entorno_prueba.h"

using namespace plataforma;

// Registers valor_registro with Qt's meta-type system so it can be a QTest data column;
// registro_rechaza_caracteres_de_control_data adds one with addColumn<valor_registro>.
Q_DECLARE_METATYPE(plataforma::valor_registro)

class test_plataforma : public QObject {
    Q_OBJECT

    // The registry stand-in's file, as a user or another program left it.
    static void poner_fichero_registro(const QByteArray& contenido) {
        // The folder may not exist yet in a fresh temporary configuration folder, so it is made
        // before the file is opened. A failed check returns from this helper only, and the
        // caller's own checks then fail on the file's content.
        QVERIFY(QDir().mkpath(carpeta_de(fichero_registro())));
        QFile f(fichero_registro());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The whole content must go out in one write, so the byte count returned has to equal the
        // size given.
        QCOMPARE(f.write(contenido), contenido.size());
    }
    // Gives the file's raw bytes, so tests can compare encodings and line endings exactly.
    static QByteArray fichero_registro_actual() {
        QFile f(fichero_registro());
        // A missing or unreadable file yields the marker "(falta)" rather than empty bytes, so an
        // expected content never matches a file that is not there.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(falta)");
    }
    // A string value as read back; "(falta)" when there is none.
    static QString cadena_registro(raiz_registro raiz, const QString& clave, const QString& nombre) {
        // leer_valor_registro returns an empty result when the key or name is absent; only then is
        // the marker used.
        const auto valor = leer_valor_registro(raiz, clave, nombre);
        return valor ? valor->cadena : QStringLiteral("(falta)");
    }
    static QByteArray unir_lineas(const QStringList& lineas) {
        // Every line ends in CR LF, the last one included, as in the registry files the tests
        // build: {"a", "b"} gives "a\r\nb\r\n".
        return (lineas.join("\r\n") + "\r\n").toUtf8();
    }

private slots:
    void campos_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QStringList>("campos");
        // A comma inside quotes is part of the field, so the path stays whole and the line has two
        // fields.
        QTest::newRow("entrecomillados con coma")
            << R"("C:\a,b\x.nvp","2")" << QStringList({"C:\\a,b\\x.nvp", "2"});
        // Blanks outside quotes are trimmed from each field.
        QTest::newRow("sin comillas, blancos fuera")
            << "  uno , dos  ,tres" << QStringList({"uno", "dos", "tres"});
        // A trailing comma still ends a field: "a," gives two, the second empty.
        QTest::newRow("campo vacio al final") << "a," << QStringList({"a", ""});
        // An unclosed quote takes the rest of the line as the field's text.
        QTest::newRow("comilla sin cerrar") << "\"abc" << QStringList({"abc"});
        // Blanks inside quotes are kept, unlike those outside.
        QTest::newRow("blancos dentro de comillas") << "\" a \"" << QStringList({" a "});
    }
    void campos() {
        QFETCH(QString, linea);
        QFETCH(QStringList, campos);
        QCOMPARE(campos_lista(linea), campos);
    }

    // registro_entrecomillado quotes every field, numbers too, and joins them with commas;
    // campos_lista must read that back to the same list, "a, b" included, since its comma sits
    // inside quotes.
    void registro_ida_y_vuelta() {
        const QStringList c = {"57600", "n", "/dev/pts/3", "a, b"};
        QCOMPARE(registro_entrecomillado(c), QString(R"("57600","n","/dev/pts/3","a, b")"));
        QCOMPARE(campos_lista(registro_entrecomillado(c)), c);
        // texto_booleano writes the capitalised words, not "true"/"false".
        QCOMPARE(texto_booleano(true), QString("True"));
        QCOMPARE(texto_booleano(false), QString("False"));
    }

    void decodificar_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QByteArray>("fin");
        // Valid UTF-8 sets utf8, and the first line break found, CR LF here, becomes the format's
        // line ending.
        QTest::newRow("utf8 crlf") << QByteArray("a\xc3\xb1\r\nb") << QString("añ\r\nb") << true
                                   << QByteArray("\r\n");
        // The byte F1 cannot start a valid UTF-8 sequence here, so the bytes are read as
        // Windows-1252: F1 is "ñ" and 80 is "€", and utf8 is false.
        QTest::newRow("1252 lf") << QByteArray("a\xf1\x80\nb") << QString("añ€\nb") << false
                                 << QByteArray("\n");
        // A lone CR is recognised as the line ending on its own.
        QTest::newRow("cr solo") << QByteArray("a\rb") << QString("a\rb") << true << QByteArray("\r");
        // The mark is dropped from the text but must be written back: "utf8 crlf" has the same
        // utf8 and fin_linea yet encodes without it, so formato_texto also records whether the
        // mark was there. Text with no line break, as in "dos BOM", reports CR LF.
        QTest::newRow("un BOM") << QByteArray("\xef\xbb\xbf"
                                              "a\r\n")
                                << QString("a\r\n") << true << QByteArray("\r\n");
        // Only the first mark is the file's; a second one is part of the text.
        QTest::newRow("dos BOM") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                               "a")
                                 << QString(QChar(0xFEFF)) + QLatin1Char('a') << true << QByteArray("\r\n");
    }
    // Each row is checked both ways: decoding fills the format, and encoding the text with that
    // format must give the original bytes back.
    void decodificar() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QFETCH(bool, utf8);
        QFETCH(QByteArray, fin);
        formato_texto f;
        QCOMPARE(plataforma::decodificar(bytes, &f), texto);
        QCOMPARE(f.utf8, utf8);
        QCOMPARE(f.fin_linea, fin);
        QCOMPARE(codificar(texto, f), bytes); // read and written back unchanged
    }

    // CR LF, LF and CR all end a line; a break at the very end adds no empty line after it.
    void lineas() {
        QCOMPARE(partir_lineas("a\r\nb\nc\rd\r\n"), QStringList({"a", "b", "c", "d"}));
        // The empty line between two breaks is kept: "a\r\n\r\n" is two lines, "a" and "".
        QCOMPARE(partir_lineas("a\r\n\r\n"), QStringList({"a", ""}));
        // Empty input gives no lines at all, not one empty line.
        QCOMPARE(partir_lineas(""), QStringList());
    }

    void unidad() {
        // unidad_c_prueba provides the folder that drive C maps to for this test; chopped(1) drops
        // the last character of its ruta().
        const prueba::unidad_c_prueba unidad_c;
        const QString c = unidad_c.ruta().chopped(1); // the folder as the variable names it
        bool lista = false;
        // The drive letter is matched in either case (see the next call), backslashes become
        // slashes, and lista reports that the path was on the mapped drive.
        QCOMPARE(ruta_nativa("C:\\cygwin\\gcc-m68k\\bin", &lista), c + "/cygwin/gcc-m68k/bin");
        QVERIFY(lista);
        QCOMPARE(ruta_nativa("c:\\Datos\\Vantiro-m68k\\"), c + "/Datos/Vantiro-m68k/");
        // Any other drive has no mapping: the result is empty and lista is set false.
        QCOMPARE(ruta_nativa("D:\\x", &lista), QString());
        QVERIFY(!lista);
        // A path that is already native comes back unchanged.
        QCOMPARE(ruta_nativa("/home/u/p"), QString("/home/u/p"));
        // And back, for showing a folder of the mapped drive.
        QCOMPARE(ruta_windows(c + "/Datos/Vantiro-m68k/"), QString("C:\\Datos\\Vantiro-m68k\\"));
        // ruta_windows keeps a trailing separator only when the native path had one.
        QCOMPARE(ruta_windows(c + "/Datos"), QString("C:\\Datos"));
        QCOMPARE(ruta_windows(c + "/"), QString("C:\\"));
        // The mapped folder itself, with or without its slash, is the drive's root "C:\".
        QCOMPARE(ruta_windows(c), QString("C:\\"));
        // A folder whose name only starts with the mapped folder's text is not inside it, so it is
        // left as it is.
        QCOMPARE(ruta_windows(c + "x/a"), c + "x/a");
        // A native name holding a backslash is returned unchanged: written as a Windows path it
        // would read back as two names.
        QCOMPARE(ruta_windows(c + "/a\\b/"), c + "/a\\b/");
        QCOMPARE(ruta_windows("/home/u/p/"), QString("/home/u/p/"));
    }

    void busqueda() {
        QTemporaryDir tmp;
        const QString c = tmp.path() + "/";
        QDir(c).mkdir("Sub");
        QFile f(c + "Sub/Main.C");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The name is matched whatever its case, and the result carries the spelling on disk.
        QCOMPARE(buscar_fichero(c + "Sub/", "MAIN.c"), c + "Sub/Main.C");
        QVERIFY(buscar_fichero(c, "Sub/Main.C").isEmpty()); // a folder part never exists
        QVERIFY(buscar_fichero(c, "sub").isEmpty());        // folders are not files
        // resolver_ruta matches each part of the path regardless of case and collapses the doubled
        // slash.
        QCOMPARE(resolver_ruta(c + "SUB//main.c"), c + "Sub/Main.C");
        // Paths that differ only in case or in repeated slashes get the same key.
        QCOMPARE(clave_fichero(c + "sub/MAIN.C"), clave_fichero(c + "Sub//Main.C"));
        // A simple name holds no separator, is not "..", and has no control character; spaces are
        // allowed.
        QVERIFY(!es_nombre_simple("../x"));
        QVERIFY(!es_nombre_simple(".."));
        QVERIFY(!es_nombre_simple("a\nb"));
        QVERIFY(es_nombre_simple("Mi proyecto"));
    }

    // The one lookup that files, folders and links are found by: the exact name first, else the first entry
    // in name order whose name upper-cased is the same; a file lookup passes over folders and dangling links.
    void busqueda_en_carpeta_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("solo_ficheros");
        QTest::addColumn<QString>("esperada");
        // The exact spelling wins even though "A.TXT" would also match.
        QTest::newRow("exacto antes que otra caja") << "a.txt" << true << "a.txt";
        // No exact match, and both "A.TXT" and "a.txt" upper-case to "A.TXT"; in name order "A"
        // (0x41) sorts before "a" (0x61), so "A.TXT" is chosen.
        QTest::newRow("primero por nombre") << "A.txt" << true << "A.TXT";
        // Upper-casing "ı" gives "I", so "ı.c" matches "I.C"; comparing lower-cased names would
        // give "i.c" and "ı.c", which differ.
        QTest::newRow("mayusculas, no minusculas")
            << "I.C" << true << "\u0131.c"; // dotless i upper-cases to I
        // "Sub" (a folder) and "sub" (a file) both match; with any kind allowed, "Sub" comes first
        // in name order.
        QTest::newRow("carpeta") << "SUB" << false << "Sub";
        // A file lookup passes over the folder "Sub" and settles on the file "sub".
        QTest::newRow("fichero, no la carpeta") << "SUB" << true << "sub";
        // A dangling link is still an entry, so a lookup of any kind finds it.
        QTest::newRow("enlace roto") << "ROTO" << false << "roto";
        QTest::newRow("enlace roto no es fichero") << "ROTO" << true << "";
        // Names with a folder part, or "..", are never looked up and give an empty result.
        QTest::newRow("con carpeta") << "Sub/x" << false << "";
        QTest::newRow("punto punto") << ".." << false << "";
    }
    void busqueda_en_carpeta() {
        QFETCH(QString, nombre);
        QFETCH(bool, solo_ficheros);
        QFETCH(QString, esperada);
        QTemporaryDir tmp;
        const QString c = tmp.path() + "/";
        for (const QString& f : {QStringLiteral("a.txt"), QStringLiteral("A.TXT"), QStringLiteral("sub"),
                                 QStringLiteral("\u0131.c"), QStringLiteral("Sub/x")}) {
            // carpeta_de gives each entry's folder, so "Sub/x" first creates "Sub" beside the file
            // "sub".
            QVERIFY(QDir().mkpath(carpeta_de(c + f)));
            QFile fichero(c + f);
            // Opening for writing creates an empty file; it is closed when fichero leaves scope at
            // the end of each pass.
            QVERIFY(fichero.open(QIODevice::WriteOnly));
        }
        // "roto" is made as a link to "no_esta", which is never created, so the link dangles.
        QVERIFY(QFile::link(c + "no_esta", c + "roto"));
        const QString hallada =
            buscar_en_carpeta(c, nombre, solo_ficheros ? clase_entrada::fichero : clase_entrada::cualquiera);
        // An empty expectation means no entry found, which the lookup reports as an empty string.
        QCOMPARE(hallada, esperada.isEmpty() ? QString() : c + esperada);
    }

    void error_de_carpeta_y_fichero() {
        QTemporaryDir tmp;
        QFile falta_carpeta(tmp.path() + "/no/a.txt");
        QVERIFY(!falta_carpeta.open(QIODevice::ReadOnly));
        // A missing folder and a missing file give different numbers, 76 and 53, so the caller can
        // tell the two apart.
        QCOMPARE(numero_error_fichero(falta_carpeta, falta_carpeta.fileName()), 76);
        // Cleared so that a value left by the first failed open cannot feed the second result.
        errno = 0;
        QFile falta(tmp.path() + "/a.txt");
        QVERIFY(!falta.open(QIODevice::ReadOnly));
        QCOMPARE(numero_error_fichero(falta, falta.fileName()), 53);
        // numero_error_errno maps errno values directly: ENOSPC to 61 and EACCES to 75.
        QCOMPARE(numero_error_errno(ENOSPC), 61);
        QCOMPARE(numero_error_errno(EACCES), 75);
    }

    void espera_hasta_condicion_y_limite() {
        bool listo = false;
        // The timer sets the condition and calls despertar() to wake the wait, so it ends on the
        // change rather than on its limit.
        QTimer::singleShot(30, [&] {
            listo = true;
            despertar();
        });
        QElapsedTimer t;
        t.start();
        QVERIFY(esperar_hasta([&] { return listo; }, 5000) == fin_espera::hecho);
        // Well under the 5000 ms limit, showing the wait ended because the condition became true.
        QVERIFY(t.elapsed() < 4000);
        // A condition that never holds ends at its limit with tiempo_agotado.
        QVERIFY(esperar_hasta([] { return false; }, 20) == fin_espera::tiempo_agotado);
        // esperar_ms reports true when it waited its whole time uncut.
        QVERIFY(esperar_ms(10));
    }

    void terminar_corta_las_esperas() {
        // With a limit of -1 the wait has nothing but terminar_esperas() to end it, 20 ms later.
        QTimer::singleShot(20, [] { terminar_esperas(); });
        QVERIFY(esperar_hasta([] { return false; }, -1) == fin_espera::programa_terminando);
        // The terminating state persists: every wait after it returns false at once.
        QVERIFY(!esperar_ms(1000)); // later waits return at once too
        // Clears that state so this test's last wait, and later tests, can wait again.
        reiniciar_esperas_para_pruebas();
        QVERIFY(esperar_ms(1));
    }

    void salir_de_la_aplicacion_corta_las_esperas() {
        // A quit asked without terminar_esperas() must end the wait, not spin on loops that return at once.
        QTimer::singleShot(20, [] { QCoreApplication::exit(0); });
        QVERIFY(esperar_hasta([] { return false; }, 5000) == fin_espera::programa_terminando);
        // Exiting left the waits terminating; resetting keeps later tests from returning at once.
        reiniciar_esperas_para_pruebas();
    }

    void periodos() {
        // With the default factor of 1 a period is unchanged.
        QCOMPARE(periodo(2000), 2000);
        fijar_factor_periodos_para_pruebas(0.01);
        // The factor scales every period: 2000 × 0.01 gives 20.
        QCOMPARE(periodo(2000), 20);
        // Restores the real periods for the tests that follow.
        fijar_factor_periodos_para_pruebas(1.0);
    }

    // The registry stand-in keeps strings with quotes and backslashes, numbers, keys named with "/", and
    // leaves the file as it was when a write fails.
    void registro() {
        QTemporaryDir raiz;
        // The registry file is looked up under the temporary folder set here, so each test starts
        // with no file and touches no real one.
        const prueba::variable_entorno_prueba configuracion("XDG_CONFIG_HOME", raiz.path());
        // The key's last part holds a "/" and mixed case, both of which must survive a write and a
        // read.
        const QString clave = QStringLiteral("SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/gcc-m68K/bin");
        // Nothing has been written yet, so the value is absent.
        QVERIFY(!leer_valor_registro(raiz_registro::maquina, clave, QStringLiteral("native")));
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, clave, QStringLiteral("native"),
                                        {valor_registro::texto, QStringLiteral("C:\\Cygwin\\\"x\""), 0}));
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, clave, QStringLiteral("flags"),
                                        {valor_registro::numero, {}, 10}));
        // The same key and name under the user root is a separate value: 11 here, while the
        // machine root keeps 10.
        QVERIFY(escribir_valor_registro(raiz_registro::usuario, clave, QStringLiteral("flags"),
                                        {valor_registro::numero, {}, 11}));
        // Key and name upper-cased still find the value written in mixed case.
        const auto texto =
            leer_valor_registro(raiz_registro::maquina, clave.toUpper(), QStringLiteral("NATIVE"));
        QVERIFY(texto);
        QCOMPARE(texto->tipo, valor_registro::texto);
        QCOMPARE(texto->cadena, QStringLiteral("C:\\Cygwin\\\"x\""));
        QCOMPARE(leer_valor_registro(raiz_registro::maquina, clave, QStringLiteral("flags"))->dword, 10u);
        QCOMPARE(leer_valor_registro(raiz_registro::usuario, clave, QStringLiteral("flags"))->dword, 11u);

        QFile f(fichero_registro());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        // A file made from scratch begins with the REGEDIT4 header line.
        QVERIFY(antes.startsWith("REGEDIT4\r\n"));
        // Writes to the file named "registro.reg" now fail with error_acceso, so the next write
        // must report failure and leave the earlier bytes untouched.
        inyectar_fallo_para_pruebas(operacion_sistema::escribir, QStringLiteral("registro.reg"),
                                    error_acceso);
        QVERIFY(!escribir_valor_registro(raiz_registro::maquina, clave, QStringLiteral("flags"),
                                         {valor_registro::numero, {}, 12}));
        // The injected failure is removed before reading, so the check compares the file as the
        // failed write left it.
        quitar_fallos_para_pruebas();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
    }

    // A file the user edited: a write changes only the lines of its own value, and keeps every comment, key,
    // default value and value of another kind. Keys that differ only in case are one key, for reading and
    // for writing.
    void registro_conserva_el_fichero() {
        QTemporaryDir raiz;
        const prueba::variable_entorno_prueba configuracion("XDG_CONFIG_HOME", raiz.path());
        const QString montajes = QStringLiteral("SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/");
        // The user's file holds a comment, a default value "@", a hex value continued onto a
        // second line, a hex(2) value, and the same machine key twice in different case.
        const QStringList inicio = {
            "REGEDIT4",
            "",
            "; comentario del usuario",
            "[HKEY_CURRENT_USER\\Software\\Otro]",
            "@=\"por defecto\"",
            "\"binario\"=hex:01,02,03,\\",
            "  04,05",
            "\"ampliada\"=hex(2):25,00,00,00",
            "",
            "[hkey_local_machine\\software\\cygnus solutions\\cygwin\\mounts v2\\/]",
            "\"native\"=\"C:\\\\Viejo\"",
            "\"flags\"=dword:00000002",
            "",
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/]",
            "\"otro\"=\"y\"",
        };
        const auto fichero = [](const QStringList& lineas) {
            return (lineas.join("\r\n") + "\r\n").toUtf8();
        };
        QDir().mkpath(raiz.path() + "/norvessa");
        QFile f(fichero_registro());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fichero(inicio));
        f.close();

        // "native" is read from the lower-case section and "otro" from the upper-case one: both
        // are the same key.
        QCOMPARE(leer_valor_registro(raiz_registro::maquina, montajes, "native")->cadena,
                 QString("C:\\Viejo"));
        QCOMPARE(leer_valor_registro(raiz_registro::maquina, montajes, "otro")->cadena, QString("y"));
        // An empty name reads the key's default value, the "@" line.
        QCOMPARE(leer_valor_registro(raiz_registro::usuario, "Software\\Otro", "")->cadena,
                 QString("por defecto"));
        // Hex values are not a kind that is read, so this gives nothing.
        QVERIFY(
            !leer_valor_registro(raiz_registro::usuario, "Software\\Otro", "binario")); // not a kind we use

        int numero = -1;
        // On success the error number given back is 0.
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, montajes, "native",
                                        {valor_registro::texto, "C:\\Cygwin", 0}, &numero));
        QCOMPARE(numero, 0);
        // A new name is added after the last line of the last section for that key, the "otro"
        // line.
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, montajes, "nuevo",
                                        {valor_registro::numero, {}, 10}));
        // Writing a number over the hex "binario" replaces its line and its continuation line "
        // 04,05" together.
        QVERIFY(escribir_valor_registro(raiz_registro::usuario, "Software\\Otro", "binario",
                                        {valor_registro::numero, {}, 7}));
        QStringList esperado = inicio;
        // Index 10 is set before removeAt(6), since removing that line first would shift the
        // "native" line to index 9.
        esperado[10] = "\"native\"=\"C:\\\\Cygwin\"";
        esperado.append("\"nuevo\"=dword:0000000a");
        esperado[5] = "\"binario\"=dword:00000007";
        esperado.removeAt(6);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QString::fromUtf8(fichero(esperado)));
        f.close();
        QCOMPARE(leer_valor_registro(raiz_registro::maquina, montajes.toUpper(), "NATIVE")->cadena,
                 QString("C:\\Cygwin"));
        QCOMPARE(leer_valor_registro(raiz_registro::maquina, montajes, "nuevo")->dword, 10u);
        QCOMPARE(leer_valor_registro(raiz_registro::usuario, "Software\\Otro", "binario")->dword, 7u);
    }

    // A key, name or string holding a line break or another control character would be written raw and never
    // read back (a break in a key even files the value under the key before it): the write is refused with
    // an error number and the file stays as it was.
    void registro_rechaza_caracteres_de_control_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<valor_registro>("valor");
        const valor_registro otro{valor_registro::texto, "otro", 0};
        const valor_registro diez{valor_registro::numero, {}, 10};
        const auto texto = [](const QString& t) { return valor_registro{valor_registro::texto, t, 0}; };
        // The line break would start a new line that reads as a section header, filing the value
        // under another key.
        QTest::newRow("LF en la clave") << "Software\\Nueva\n[HKEY_LOCAL_MACHINE\\Software\\A"
                                        << "x" << otro;
        QTest::newRow("CR en el nombre") << "Software\\A"
                                         << "x\r" << otro;
        QTest::newRow("LF en el nombre de un número") << "Software\\A"
                                                      << "x\n"
                                                      << diez;
        QTest::newRow("CR LF en la cadena") << "Software\\A"
                                            << "x" << texto("otro\r\n\"y\"=\"2\"");
        QTest::newRow("tabulador") << "Software\\A"
                                   << "x" << texto("a\tb");
        // NUL and the C1 control U+0085 are refused like the C0 controls.
        QTest::newRow("NUL") << "Software\\A"
                             << "x" << texto(QString(QChar(0)));
        QTest::newRow("control C1") << "Software\\A"
                                    << "x" << texto(QString(QChar(0x85)));
    }
    void registro_rechaza_caracteres_de_control() {
        QFETCH(QString, clave);
        QFETCH(QString, nombre);
        QFETCH(valor_registro, valor);
        QTemporaryDir raiz;
        const prueba::variable_entorno_prueba configuracion("XDG_CONFIG_HOME", raiz.path());
        // A file holding one value, so a refused write can be seen not to have touched it.
        const QByteArray antes = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\A]\r\n\"x\"=\"viejo\"\r\n";
        poner_fichero_registro(antes);
        int numero = 0;
        QVERIFY(!escribir_valor_registro(raiz_registro::maquina, clave, nombre, valor, &numero));
        // A refused write reports error number 5.
        QCOMPARE(numero, 5);
        QCOMPARE(fichero_registro_actual(), antes);
        // The old value is still read back, so nothing was written in its place.
        QCOMPARE(cadena_registro(raiz_registro::maquina, "Software\\A", "x"), QString("viejo"));
    }

    // Only hex data continues on a line that ends in "\": a value cut after its "\" swallows neither the
    // value written after it nor the next key, and rewriting a value of another kind whose line ends in "\"
    // replaces that line alone.
    void registro_continua_solo_datos_hex() {
        QTemporaryDir raiz;
        const prueba::variable_entorno_prueba configuracion("XDG_CONFIG_HOME", raiz.path());
        // "entera" runs on over three lines; "cortado" ends in "\" right before a section header;
        // "ruta" is an unquoted value of another kind whose line also ends in "\".
        const QStringList inicio = {
            "REGEDIT4",
            "[HKEY_CURRENT_USER\\Software\\A]",
            "\"entera\"=hex(2):41,00,\\",
            "  42,00,\\",
            "  00,00",
            "\"cortado\"=hex:01,02,\\",
            "[HKEY_CURRENT_USER\\Software\\B]",
            "\"ruta\"=C:\\Dir\\",
            "[HKEY_CURRENT_USER\\Software\\C]",
            "\"c\"=\"3\"",
        };
        poner_fichero_registro(unir_lineas(inicio));
        // The new value in A goes after "cortado", before B's header, so that header was not read
        // as hex data.
        QVERIFY(escribir_valor_registro(raiz_registro::usuario, "Software\\A", "nuevo",
                                        {valor_registro::texto, "1", 0}));
        QVERIFY(escribir_valor_registro(raiz_registro::usuario, "Software\\B", "nuevo",
                                        {valor_registro::texto, "2", 0}));
        // Rewriting "ruta" replaces that one line; the C header after it, which a continuation
        // would swallow, stays.
        QVERIFY(escribir_valor_registro(raiz_registro::usuario, "Software\\B", "ruta",
                                        {valor_registro::texto, "C:\\Otra", 0}));
        QCOMPARE(cadena_registro(raiz_registro::usuario, "Software\\A", "nuevo"), QString("1"));
        QCOMPARE(cadena_registro(raiz_registro::usuario, "Software\\B", "nuevo"), QString("2"));
        QCOMPARE(cadena_registro(raiz_registro::usuario, "Software\\B", "ruta"), QString("C:\\Otra"));
        QCOMPARE(cadena_registro(raiz_registro::usuario, "Software\\C", "c"), QString("3"));
        QStringList esperado = inicio;
        // Edits go from the highest index down, so each insertion leaves the positions still to
        // change where they were.
        esperado[7] = "\"ruta\"=\"C:\\\\Otra\"";
        esperado.insert(8, "\"nuevo\"=\"2\"");
        esperado.insert(6, "\"nuevo\"=\"1\"");
        QCOMPARE(QString::fromUtf8(fichero_registro_actual()), QString::fromUtf8(unir_lineas(esperado)));
    }

    // A file that starts with a UTF-16 mark (as the system's registry editor exports) is read in UTF-16
    // and written back in it, in the same byte order, every other line kept.
    void registro_en_utf16_data() {
        QTest::addColumn<bool>("little_endian");
        QTest::newRow("UTF-16LE") << true;
        QTest::newRow("UTF-16BE") << false;
    }
    void registro_en_utf16() {
        QFETCH(bool, little_endian);
        QTemporaryDir raiz;
        const prueba::variable_entorno_prueba configuracion("XDG_CONFIG_HOME", raiz.path());
        const QStringList inicio = {
            "Windows Registry Editor Version 5.00",
            "",
            "; año \u20ac \U0001F600",
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/]",
            "\"native\"=\"C:\\\\Viejo\"",
        };
        // Writes the mark, then each UTF-16 code unit as two bytes, low byte first for little
        // endian. QString iterates code units, so U+1F600 comes out as a surrogate pair of four
        // bytes.
        const auto utf16 = [little_endian](const QStringList& lineas) {
            QByteArray r = little_endian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (const QChar c : lineas.join("\r\n") + "\r\n") {
                const char alto = char(c.unicode() >> 8), bajo = char(c.unicode() & 0xFF);
                r.append(little_endian ? bajo : alto).append(little_endian ? alto : bajo);
            }
            return r;
        };
        poner_fichero_registro(utf16(inicio));
        const QString montajes = "SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/";
        QCOMPARE(cadena_registro(raiz_registro::maquina, montajes, "native"), QString("C:\\Viejo"));
        // "ñ" lies outside ASCII, so the write has to encode it in UTF-16 with the file's byte
        // order.
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, montajes, "native",
                                        {valor_registro::texto, "C:\\Cygwin ñ", 0}));
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, montajes, "flags",
                                        {valor_registro::numero, {}, 10}));
        QStringList esperado = inicio;
        esperado[4] = "\"native\"=\"C:\\\\Cygwin ñ\"";
        esperado << "\"flags\"=dword:0000000a";
        // Compared as spaced hex, so a difference shows as the bytes that differ.
        QCOMPARE(fichero_registro_actual().toHex(' '), utf16(esperado).toHex(' '));
        QCOMPARE(cadena_registro(raiz_registro::maquina, montajes, "native"), QString("C:\\Cygwin ñ"));
    }

    // A file read as Windows-1252 stays so while its bytes could not be read as UTF-8; once a write leaves
    // bytes that would, it is written in UTF-8, so that every value reads back as it was.
    void registro_1252_que_pareceria_utf8() {
        QTemporaryDir raiz;
        const prueba::variable_entorno_prueba configuracion("XDG_CONFIG_HOME", raiz.path());
        // E9 alone is not valid UTF-8, so the file is read as Windows-1252, in which C3 A9 reads
        // "Ã©".
        const QByteArray inicio = "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Software\\A]\r\n"
                                  "\"viejo\"=\"caf\xE9\"\r\n"  // "café": no UTF-8
                                  "\"otro\"=\"\xC3\xA9\"\r\n"; // "Ã©", which as UTF-8 would read "é"
        poner_fichero_registro(inicio);
        const QString otro = QString::fromUtf8("Ã©");
        QCOMPARE(cadena_registro(raiz_registro::maquina, "Software\\A", "otro"), otro);
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, "Software\\A", "nuevo",
                                        {valor_registro::texto, "1", 0}));
        // The new line is plain ASCII and the "caf\xE9" bytes remain, so the file keeps its
        // encoding and only gains a line.
        QCOMPARE(fichero_registro_actual(), inicio + "\"nuevo\"=\"1\"\r\n"); // still Windows-1252
        // Replacing "café" removes the only bytes that were not valid UTF-8; kept in Windows-1252,
        // the file would then read "otro" as "é", so it is written in UTF-8, where "Ã©" becomes C3
        // 83 C2 A9.
        QVERIFY(escribir_valor_registro(raiz_registro::maquina, "Software\\A", "viejo",
                                        {valor_registro::texto, "cafe", 0}));
        QCOMPARE(cadena_registro(raiz_registro::maquina, "Software\\A", "otro"), otro);
        QCOMPARE(fichero_registro_actual(),
                 QByteArray("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Software\\A]\r\n"
                            "\"viejo\"=\"cafe\"\r\n\"otro\"=\"\xC3\x83\xC2\xA9\"\r\n"
                            "\"nuevo\"=\"1\"\r\n"));
    }
};

// Runs the tests under a QCoreApplication, which the timers and the application exit in the wait
// tests use.
QTEST_GUILESS_MAIN(test_plataforma)
#include "test_plataforma.moc"
