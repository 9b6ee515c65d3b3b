// The setup programs' lists, file and folder operations, page figures, shortcuts, mount table and medium.
#include "accesos.h"
#include "asistente.h"
#include "cadena_larga_prueba.h"
#include "errores.h"
#include "fallos.h"
#include "ficheros.h"
#include "listas.h"
#include "medio.h"
#include "mensajero_grabador.h"
#include "raiz_prueba.h"
#include "registro.h"
#include "rutas.h"

#include <QDateTime>

using namespace instalacion;

// Qt Test runs each private slot below as a test; a slot ending in _data supplies the rows for the
// slot of the same name without it, and each row runs that slot once with the values fetched by
// QFETCH.
class test_instalacion_logica : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after every test function, so a failure injected with
    // inyectar_fallo_para_pruebas in one test cannot reach the operations of the next.
    void cleanup() { plataforma::quitar_fallos_para_pruebas(); }

    // Each row gives a list line, the three path fields registro_copia should read, the size in KB
    // it should keep and whether that size is valid.
    void registros_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<bool>("valido");
        QTest::newRow("sin comillas") << "SOURCE\\, SOURCE\\ , MAIN.C, 12"
                                      << QStringList{"SOURCE\\", "SOURCE\\", "MAIN.C"} << qint64(12) << true;
        // Inside quotes a comma belongs to the field, and a backslash just before the closing
        // quote does not escape it: "a,b\\" ends at that quote.
        QTest::newRow("entrecomillado con coma") << "\"a,b\\\",\"\",\"x, y.txt\",\"3\""
                                                 << QStringList{"a,b\\", "", "x, y.txt"} << qint64(3) << true;
        // Fields missing from a short line read as empty, and a missing size as 0 that still
        // counts as valid.
        QTest::newRow("linea corta") << "\"SOURCE\\\"" << QStringList{"SOURCE\\", "", ""} << qint64(0)
                                     << true;
        // A size that is not a number, or is negative, falls to 0 but is not marked invalid; only
        // the upper bound makes a record invalid.
        QTest::newRow("tamaño no numérico")
            << ",,A.TXT,doce" << QStringList{"", "", "A.TXT"} << qint64(0) << true;
        QTest::newRow("tamaño negativo") << ",,A.TXT,-5" << QStringList{"", "", "A.TXT"} << qint64(0) << true;
        QTest::newRow("linea en blanco") << "" << QStringList{"", "", ""} << qint64(0) << true;
        // 1099511627776 is 2^40, the largest size kept; one more, or a number that does not fit in
        // 64 bits, gives 0 and tamano_valido false.
        QTest::newRow("tamaño en el límite")
            << ",,A,1099511627776" << QStringList{"", "", "A"} << (qint64(1) << 40) << true;
        QTest::newRow("tamaño sobre el límite")
            << ",,A,1099511627777" << QStringList{"", "", "A"} << qint64(0) << false;
        QTest::newRow("tamaño de más de 64 bits")
            << ",,A,99999999999999999999" << QStringList{"", "", "A"} << qint64(0) << false;
    }
    void registros() {
        QFETCH(QString, linea);
        QFETCH(QStringList, campos);
        QFETCH(qint64, kb);
        QFETCH(bool, valido);
        const copia_fichero r = registro_copia(linea);
        QCOMPARE((QStringList{r.origen, r.destino, r.nombre_fichero}), campos);
        QCOMPARE(r.tamano_kb, kb);
        QCOMPARE(r.tamano_valido, valido);
        // One valid record joined with r leaves tamanos_validos equal to r's own validity, so one
        // bad record is enough to make the whole list invalid.
        QCOMPARE(tamanos_validos({registro_copia(",,B,1"), r}), valido);
    }

    void un_registro_por_linea() {
        // A record missing its last fields does not take them from the next line.
        const QList<copia_fichero> r =
            registros_copia({"cabecera", "\"\",\"\",\"A\"", "\"\",\"\",\"B\",\"7\""});
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].nombre_fichero, QStringLiteral("A"));
        QCOMPARE(r[0].tamano_kb, qint64(0));
        QCOMPARE(r[1].nombre_fichero, QStringLiteral("B"));
        QCOMPARE(r[1].tamano_kb, qint64(7));
        // Access records keep five fields in the order tipo, nombre, subcarpeta, ejecutable,
        // grupo, and a quoted comma stays inside nombre.
        const acceso_directo a = registro_acceso("\"P\",\"IDE, 1\",\"\",\"IDE\",\"Norvessa\"");
        QCOMPARE((QStringList{a.tipo, a.nombre, a.subcarpeta, a.ejecutable, a.grupo}),
                 (QStringList{"P", "IDE, 1", "", "IDE", "Norvessa"}));
    }

    // porcentajes shares 50 among the sizes in proportion to each: {3e9, 1e9} gives 3/4 of 50 =
    // 37.5 and 1/4 = 12.5; when the total is 0 the shares are equal, so {0, 0} gives 25 each.
    void reparto() {
        QCOMPARE(porcentajes({100}), QList<double>{50.0});
        const QList<double> tres = porcentajes({7, 7, 7});
        QCOMPARE(tres.size(), 3);
        // Three equal sizes each take a third of 50.
        QCOMPARE(tres[0], 16.666666);
        QCOMPARE(porcentajes({0, 0}), (QList<double>{25.0, 25.0}));
        // Two sizes at the upper limit still split evenly, so their sum does not break the
        // arithmetic.
        QCOMPARE(porcentajes({tamano_maximo_kb, tamano_maximo_kb}), (QList<double>{25.0, 25.0}));
        // Sizes whose product by 50 leaves 32 bits.
        const QList<double> grandes = porcentajes({3000000000LL, 1000000000LL});
        QCOMPARE(grandes[0], 37.5);
        QCOMPARE(grandes[1], 12.5);
        // No sizes give no shares.
        QVERIFY(porcentajes({}).isEmpty());
    }

    void carpetas_de_lista_data() {
        QTest::addColumn<QString>("linea");
        // A row with an empty bajo_c expects carpeta_sistema to return a null QString; any other
        // row expects the path under plataforma::unidad_c().
        QTest::addColumn<QString>("bajo_c"); // "" = refused
        QTest::newRow("raíz sola") << "C:\\"
                                   << "";
        QTest::newRow("tres letras") << "C:\\"
                                     << "";
        // Surrounding blanks are trimmed, backslashes become '/', and a trailing '/' is added:
        // "C:\\cygwin\\gcc-m68k\\bin" becomes "cygwin/gcc-m68k/bin/" under drive C.
        QTest::newRow("carpeta") << "  C:\\cygwin\\gcc-m68k\\bin "
                                 << "cygwin/gcc-m68k/bin/";
        // A lower-case drive letter is accepted.
        QTest::newRow("minúscula") << "c:\\x"
                                   << "x/";
        // Only drive C is mapped; another drive, a Linux path, an empty line or the bare root are
        // all refused.
        QTest::newRow("otra unidad") << "D:\\datos"
                                     << "";
        QTest::newRow("subida") << "C:\\a\\..\\..\\b"
                                << "";
        QTest::newRow("nativa") << "/tmp/x"
                                << "";
        QTest::newRow("solo separadores") << "C:\\\\\\"
                                          << "";
        QTest::newRow("en blanco") << ""
                                   << "";
        // A "." level is refused wherever it stands, in the middle of a path too, and so is a path
        // that reduces to the root once dots, blanks and extra separators are dropped.
        QTest::newRow("la raíz con un punto") << "C:\\.\\"
                                              << "";
        QTest::newRow("la raíz con puntos y blancos") << "C:\\.\\ . \\\\"
                                                      << "";
        QTest::newRow("punto en medio") << "C:\\cygwin\\.\\bin"
                                        << "";
    }
    void carpetas_de_lista() {
        raiz_prueba raiz;
        QFETCH(QString, linea);
        QFETCH(QString, bajo_c);
        QCOMPARE(carpeta_sistema(linea), bajo_c.isEmpty() ? QString() : plataforma::unidad_c() + bajo_c);
        // es_relativa_segura accepts a relative backslash path and refuses any ".." level, a
        // leading separator of either kind and any drive-letter form, "d:x" included.
        QVERIFY(es_relativa_segura(QStringLiteral("SOURCE\\PLANTILLAS\\")));
        for (const char* mala : {"..\\x", "a\\..\\..\\b", "\\etc", "/etc", "C:\\x", "d:x"})
            QVERIFY2(!es_relativa_segura(QLatin1String(mala)), mala);
    }

    void niveles() {
        // separar_niveles splits on '/', dropping empty and all-blank levels, so "a//b/   /c"
        // gives three levels.
        QCOMPARE(separar_niveles(QStringLiteral("ARCHIVOS DE PROGRAMA/IDE-NORVESSA/")),
                 (QStringList{"ARCHIVOS DE PROGRAMA", "IDE-NORVESSA"}));
        QCOMPARE(separar_niveles(QStringLiteral("a//b/   /c")), (QStringList{"a", "b", "c"}));
        QStringList veinticinco;
        for (int i = 1; i <= 25; ++i)
            veinticinco << QString::number(i);
        // At most 20 levels are kept: 25 levels give only the first 20.
        QCOMPARE(separar_niveles(veinticinco.join('/')), veinticinco.mid(0, 20));

        raiz_prueba raiz;
        const QString c = plataforma::unidad_c();
        QDir().mkpath(c + "uno");
        QFile::setPermissions(c + "uno", QFile::permissions(c + "uno"));
        // crear_niveles returns 0 on success.
        QCOMPARE(crear_niveles(niveles_de(c + "UNO/dos/")),
                 0); // the first level found without regard to case
        QVERIFY(QFileInfo(c + "uno/dos").isDir());
        // The existing "uno" was reused instead of making a second folder "UNO" beside it.
        QVERIFY(!QFileInfo::exists(c + "UNO"));
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::crear_carpeta, "tres", 75);
        QString fallido;
        // With the creation of "tres" made to fail, crear_niveles stops there, returns the
        // injected code unchanged and names the level that failed through its second argument.
        QCOMPARE(crear_niveles(niveles_de(c + "uno/dos/tres/cuatro/"), &fallido), 75);
        QCOMPARE(fallido, QStringLiteral("tres"));

        // Deepest first, each only when empty; a level holding another folder stays.
        QDir().mkpath(c + "uno/otra");
        // With c given as the base, nothing at or above c is removed.
        eliminar_niveles(niveles_de(c + "uno/dos/", c));
        QVERIFY(!QFileInfo::exists(c + "uno/dos"));
        QVERIFY(QFileInfo(c + "uno/otra").isDir());
        // eliminar_carpeta returns false for a folder that does not exist.
        QVERIFY(!eliminar_carpeta("no_existe", c));
        QDir().rmdir(c + "uno/otra");
        // After "otra" is gone, "uno" is empty and is removed too.
        eliminar_niveles(niveles_de(c + "uno/", c));
        QVERIFY(!QFileInfo::exists(c + "uno"));
        QVERIFY(QFileInfo(c).isDir()); // the drive itself stays
    }

    void copia() {
        raiz_prueba raiz;
        raiz.escribir("medio/PROG", "#!/bin/sh\n");
        const QString origen = raiz.medio() + "/PROG";
        // The owner execute bit is set so the copy can be checked for keeping it.
        QFile::setPermissions(origen, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                          QFileDevice::WriteUser | QFileDevice::ExeUser);
        // A fixed time in the past, so that the check below proves the copy took the source's
        // modification time and not the time of copying.
        const QDateTime fecha = QDateTime::fromSecsSinceEpoch(1000000000);
        {
            QFile f(origen);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(fecha, QFileDevice::FileModificationTime));
        }
        const QString destino = raiz.raiz + "C/PROG";
        QCOMPARE(copiar_fichero(origen, destino), 0);
        QCOMPARE(raiz.leer("C/PROG"), QStringLiteral("#!/bin/sh\n"));
        // The copy keeps the execute permission and the modification time as well as the contents.
        QVERIFY(QFileInfo(destino).isExecutable());
        QCOMPARE(QFileInfo(destino).lastModified(), fecha);
        QCOMPARE(QDir(raiz.raiz + "C").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"PROG"}); // no temporary file left behind

        // Onto itself: nothing changes.
        QCOMPARE(copiar_fichero(origen, origen), 0);
        QCOMPARE(raiz.leer("medio/PROG"), QStringLiteral("#!/bin/sh\n"));

        // Over a link: the link is replaced, its target outside stays as it was.
        QVERIFY(QFile::link(raiz.raiz + "fuera/centinela.txt", raiz.raiz + "C/ENLACE"));
        // The destination is spelt "enlace" while the link is "ENLACE": the existing entry is
        // found without regard to case, and the link itself is replaced without its target being
        // written.
        QCOMPARE(copiar_fichero(origen, raiz.raiz + "C/enlace"), 0);
        QVERIFY(!QFileInfo(raiz.raiz + "C/ENLACE").isSymLink());
        QCOMPARE(raiz.leer("fuera/centinela.txt"), QStringLiteral("no tocar\r\n"));

        // A destination whose parent folders do not exist gives error_ruta, and a missing source
        // gives error_no_encontrado; no folders are created.
        QCOMPARE(copiar_fichero(origen, raiz.raiz + "C/no/hay/PROG"), int(plataforma::error_ruta));
        QCOMPARE(copiar_fichero(raiz.medio() + "/NADA", raiz.raiz + "C/NADA"),
                 int(plataforma::error_no_encontrado));
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::copiar, "PROG2", 61);
        // An injected copy failure returns its code unchanged and leaves no destination file
        // behind.
        QCOMPARE(copiar_fichero(origen, raiz.raiz + "C/PROG2"), 61);
        QVERIFY(!raiz.existe("C/PROG2"));
    }

    // A name of up to 255 bytes is installed: the temporary file beside it has a short name of its own.
    void copia_de_nombre_largo_data() {
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("error");
        // 255 bytes is the largest name accepted; 256 gives error_nombre_fichero and nothing is
        // created.
        QTest::newRow("248 bytes") << 248 << 0;
        QTest::newRow("255 bytes") << 255 << 0;
        QTest::newRow("256 bytes, nombre no valido") << 256 << int(plataforma::error_nombre_fichero);
    }
    void copia_de_nombre_largo() {
        QFETCH(int, largo);
        QFETCH(int, error);
        raiz_prueba raiz;
        raiz.escribir("medio/PROG", "programa");
        const QString nombre(largo, QLatin1Char('n'));
        QCOMPARE(copiar_fichero(raiz.medio() + "/PROG", raiz.raiz + "C/" + nombre), error);
        QCOMPARE(raiz.leer("C/" + nombre), error == 0 ? QStringLiteral("programa") : QString());
        // Twice: the second copy replaces the first.
        QCOMPARE(copiar_fichero(raiz.medio() + "/PROG", raiz.raiz + "C/" + nombre), error);
        // After two copies only the one name is listed, so the second replaced the first and no
        // temporary file was left.
        QCOMPARE(QDir(raiz.raiz + "C").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 error == 0 ? QStringList{nombre} : QStringList());
    }

    void borrado() {
        raiz_prueba raiz;
        raiz.escribir("C/carpeta/dentro.txt", "x");
        raiz.escribir("C/a.txt", "x");
        // A folder is not deleted as a file: the result is error_acceso and its contents stay.
        QCOMPARE(eliminar_fichero(raiz.raiz + "C/carpeta"), int(plataforma::error_acceso));
        QVERIFY(raiz.existe("C/carpeta/dentro.txt"));
        // The name is matched without regard to case, so "A.TXT" deletes "a.txt"; a second call
        // then finds nothing and gives error_no_encontrado.
        QCOMPARE(eliminar_fichero(raiz.raiz + "C/A.TXT"), 0);
        QVERIFY(!raiz.existe("C/a.txt"));
        QCOMPARE(eliminar_fichero(raiz.raiz + "C/a.txt"), int(plataforma::error_no_encontrado));
        QVERIFY(QFile::link(raiz.raiz + "fuera/centinela.txt", raiz.raiz + "C/enlace"));
        // A link is removed as itself; its target outside keeps its text.
        QCOMPARE(eliminar_fichero(raiz.raiz + "C/enlace"), 0);
        QCOMPARE(raiz.leer("fuera/centinela.txt"), QStringLiteral("no tocar\r\n"));
        raiz.escribir("C/b.txt", "x");
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::borrar, "b.txt", 70);
        // An injected delete failure returns its code, and the file stays.
        QCOMPARE(eliminar_fichero(raiz.raiz + "C/b.txt"), 70);
        QVERIFY(raiz.existe("C/b.txt"));
    }

    void contencion() {
        raiz_prueba raiz;
        const QString c = plataforma::unidad_c();
        QVERIFY(QFile::link(raiz.raiz + "fuera", c + "salida"));
        // dentro_de tells whether a path lies inside one of the given roots once its links are
        // followed; its third argument asks for the path to be treated as a folder.
        QVERIFY(dentro_de(c + "a/b.txt", {c}));
        QVERIFY(!dentro_de(c + "salida/b.txt", {c}));
        QVERIFY(dentro_de(c + "salida", {c})); // the link itself is inside; only its parents are followed
        QVERIFY(!dentro_de(c + "salida", {c}, true)); // but as a folder it leads outside
        // A sibling whose name only begins with the root's name is not inside it.
        QVERIFY(!dentro_de(raiz.raiz + "Cx/a", {c}));
        // Every level is looked up as the copy finds it: a link spelt in another case leads outside too.
        QVERIFY(!dentro_de(c + "SALIDA/b.txt", {c}));
        QVERIFY(!dentro_de(c + "Salida/sub/", {c}, true));
        QVERIFY(!dentro_de(c + "Salida", {c}, true));
        // A link to nothing may lead anywhere once its target appears.
        QVERIFY(QFile::link(raiz.raiz + "fuera/no_existe", c + "colgante"));
        QVERIFY(!dentro_de(c + "COLGANTE/x", {c}));
        // ".." after a folder that does not exist yet climbs from the real folders.
        QVERIFY(!dentro_de(c + "falta/../../fuera/x", {c}));
        QVERIFY(!dentro_de(c + "falta/../SALIDA/x", {c}));
        QVERIFY(dentro_de(c + "falta/../a/x", {c}));
        // An empty path is never inside.
        QVERIFY(!dentro_de(QString(), {c}));

        // A link that cannot be followed to its end may lead anywhere: a real path longer than PATH_MAX, a
        // loop, a folder on the way that may not be searched (staged: CI runs as root).
        prueba::cadena_larga larga(raiz.raiz + "fuera", c + "larga");
        QVERIFY2(larga.valida(), "No se puede hacer la cadena de carpetas larga");
        QVERIFY(!dentro_de(c + "larga/x", {c}));
        QVERIFY(!dentro_de(c + "larga", {c}, true));
        // A root that cannot be followed to its end holds nothing, not even a plain path below it.
        QVERIFY(!dentro_de(c + "a/x", {c + "larga"})); // nor is anything inside such a root
        QVERIFY(QFile::link(c + "bucle2", c + "bucle1"));
        QVERIFY(QFile::link(c + "bucle1", c + "bucle2"));
        QVERIFY(!dentro_de(c + "bucle1/x", {c}));
        QVERIFY(dentro_de(c + "bucle1", {c})); // the link itself, not followed, is inside
        QDir().mkpath(c + "a");
        QVERIFY(QFile::link(c + "a", c + "vuelta"));
        // A link that leads back inside the root is followed and accepted.
        QVERIFY(dentro_de(c + "vuelta/x", {c}));
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::resolver_enlace, "vuelta",
                                                plataforma::error_acceso);
        // When reading the link fails, the path through it is refused, both below it and as a
        // folder.
        QVERIFY(!dentro_de(c + "vuelta/x", {c}));
        QVERIFY(!dentro_de(c + "vuelta", {c}, true));
        QVERIFY(dentro_de(c + "a/x", {c})); // a level that is no link is followed as before
    }

    void cifras_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("texto");
        // Sizes are shown in binary units with a leading blank: 3 << 29 bytes is 1.5 × 2^30, shown
        // " 1.5 GB".
        QTest::newRow("5 GB") << (5LL << 30) << " 5 GB";
        QTest::newRow("1,5 GB") << (3LL << 29) << " 1.5 GB";
        // 1.999 GB is cut, not rounded, to two decimals: " 1.99 GB".
        QTest::newRow("truncado") << ((1LL << 30) * 1999 / 1000) << " 1.99 GB";
        QTest::newRow("KB") << qint64(2048) << " 2 KB";
        QTest::newRow("bytes") << qint64(512) << " 512 bytes";
        // An unknown size (-1) shows "0 bytes", and that text has no leading blank.
        QTest::newRow("desconocido") << qint64(-1) << "0 bytes";
    }
    void cifras() {
        QFETCH(qint64, bytes);
        QFETCH(QString, texto);
        QCOMPARE(texto_espacio_libre(bytes), texto);
    }

    void espacio_requerido() {
        // texto_espacio_requerido takes KB: 1536 KB is " 1.5 MB" and 3 << 20 KB is " 3 GB".
        QCOMPARE(texto_espacio_requerido(1536), QStringLiteral(" 1.5 MB"));
        QCOMPARE(texto_espacio_requerido(500), QStringLiteral(" 500 KB"));
        QCOMPARE(texto_espacio_requerido(0), QStringLiteral(" 0 KB"));
        QCOMPARE(texto_espacio_requerido(3 << 20), QStringLiteral(" 3 GB"));
        raiz_prueba raiz;
        plataforma::mensajero_grabador grabador;
        // Without config.inf in the medium, encontrada is false and one "Error!" message is shown.
        espacio_calculado e = calcular_espacio_requerido(raiz.medio());
        QVERIFY(!e.encontrada);
        QCOMPARE(grabador.textos(), QStringList{"Falta el archivo config.inf"});
        QCOMPARE(grabador.mostrados[0].titulo, QStringLiteral("Error!"));
        // A list with only its header line gives 0 files and " 0 KB".
        raiz.escribir_lista("config.inf", {"cabecera"});
        e = calcular_espacio_requerido(raiz.medio());
        QCOMPARE(e.archivos, qint64(0));
        QCOMPARE(e.texto, QStringLiteral(" 0 KB"));
        // 1000 + 536 = 1536 KB over two files, shown " 1.5 MB".
        raiz.escribir_lista("config.inf", {"cabecera", ",,A,1000", ",,B,536"});
        e = calcular_espacio_requerido(raiz.medio());
        QCOMPARE(e.archivos, qint64(2));
        QCOMPARE(e.texto, QStringLiteral(" 1.5 MB"));
        // Sizes at the limit add up; one above it is invalid data, and nothing is shown.
        raiz.escribir_lista("config.inf", {"cabecera", ",,A,1099511627776", ",,B,1099511627776"});
        e = calcular_espacio_requerido(raiz.medio());
        QCOMPARE(e.texto, QStringLiteral(" 2097152 GB"));
        grabador.limpiar();
        // A size above the limit makes the whole list invalid: no text and one "Error!" message
        // saying setup will close.
        raiz.escribir_lista("config.inf", {"cabecera", ",,A,1", ",,B,9223372036854775807"});
        e = calcular_espacio_requerido(raiz.medio());
        QVERIFY(e.datos_invalidos);
        QVERIFY(e.texto.isEmpty());
        QCOMPARE(grabador.textos(),
                 QStringList{"El archivo: config.inf contiene datos inválidos, el programa "
                             "de instalación se cerrará"});
        QCOMPARE(grabador.mostrados[0].titulo, QStringLiteral("Error!"));
        grabador.limpiar();
        // GetDiskSpace on drive C ends in a unit; on a drive that is not mapped it gives the same
        // "0 bytes" as an unknown size.
        QVERIFY(GetDiskSpace("c:\\").endsWith(QLatin1String("B")) || GetDiskSpace("c:\\").endsWith("bytes"));
        QCOMPARE(GetDiskSpace("D:\\"), QStringLiteral("0 bytes"));
    }

    void paginas() {
        raiz_prueba raiz;
        // A folder of the mapped drive C: shows in its "C:\" form, any other as Linux writes it.
        QCOMPARE(carpeta_tras_elegir("/"), QStringLiteral("/"));
        // A folder under drive C comes back in "C:\\" form with a trailing backslash, whether or
        // not the given path ends in '/', and a path already in that form is kept.
        QCOMPARE(carpeta_tras_elegir(raiz.raiz + "C/uno"), QStringLiteral("C:\\uno\\"));
        QCOMPARE(carpeta_tras_elegir(raiz.raiz + "C/uno/"), QStringLiteral("C:\\uno\\"));
        QCOMPARE(carpeta_tras_elegir("C:\\uno"), QStringLiteral("C:\\uno\\"));
        QCOMPARE(carpeta_tras_elegir(plataforma::unidad_c()), QStringLiteral("C:\\"));
        // A folder outside drive C keeps its Linux form and gains a trailing '/'.
        QCOMPARE(carpeta_tras_elegir(raiz.raiz + "fuera"), raiz.raiz + "fuera/");
        // carpeta_mostrada drops the trailing separator, except on the roots "C:\\" and "/".
        QCOMPARE(carpeta_mostrada(raiz.raiz + "C/uno/dos/"), QStringLiteral("C:\\uno\\dos"));
        QCOMPARE(carpeta_mostrada(plataforma::unidad_c()), QStringLiteral("C:\\"));
        QCOMPARE(carpeta_mostrada(raiz.raiz + "fuera/"), raiz.raiz + "fuera");
        QCOMPARE(carpeta_mostrada("/"), QStringLiteral("/"));
        plataforma::mensajero_grabador grabador;
        // A blank name returns false without any message.
        QVERIFY(!crear_carpeta_nueva(raiz.raiz + "C", "   "));
        QVERIFY(grabador.mostrados.isEmpty());
        QVERIFY(crear_carpeta_nueva(raiz.raiz + "C", "nueva"));
        QVERIFY(QFileInfo(raiz.raiz + "C/nueva").isDir());
        // A name holding '/' is refused with an error message.
        QVERIFY(!crear_carpeta_nueva(raiz.raiz + "C", "a/b"));
        QCOMPARE(grabador.textos(),
                 QStringList{"Imposible crar la carpeta en la ruta especificada, compruebe que "
                             "no está usando caracteres especiales "});
        QCOMPARE(grabador.mostrados[0].titulo, QStringLiteral("Error al crear carpeta"));
        grabador.limpiar();
        // Answers are handed out in order: the installer gets "no" and stays, the uninstaller gets
        // "si" and leaves.
        grabador.respuestas = {plataforma::respuesta_mensaje::no, plataforma::respuesta_mensaje::si};
        QVERIFY(!preguntar_salir(tipo_programa::instalador));
        QVERIFY(preguntar_salir(tipo_programa::desinstalador));
        QCOMPARE(grabador.textos(),
                 (QStringList{
                     "¿Está seguro de abandonar la instalación de IDE para coldfire de NORVESSA S.A.?",
                     "¿Está seguro de abandonar la desinstalación de IDE para coldfire de NORVESSA S.A.?"}));
        QCOMPARE(grabador.mostrados[0].titulo, QStringLiteral("Conformación de Salir"));
    }

    void accesos_y_montajes() {
        // Only a lower-case ".lnk" is replaced by ".desktop"; any other name, ".LNK" included,
        // gets ".desktop" appended.
        QCOMPARE(nombre_acceso("IDE.lnk"), QStringLiteral("IDE.desktop"));
        QCOMPARE(nombre_acceso("IDE.LNK"), QStringLiteral("IDE.LNK.desktop"));
        QCOMPARE(nombre_acceso("IDE"), QStringLiteral("IDE.desktop"));
        // The command is always wrapped in double quotes.
        QCOMPARE(linea_exec("/a b/IDE"), QStringLiteral("\"/a b/IDE\""));
        // A '"' and a '$' are each escaped with a backslash that is itself doubled, and '%' is
        // doubled: "/a\"$%/IDE" becomes "/a\\\"\\$%%/IDE" inside the quotes.
        QCOMPARE(linea_exec("/a\"$%/IDE"), QStringLiteral("\"/a\\\\\"\\\\$%%/IDE\""));

        raiz_prueba raiz;
        // The desktop and menu folders are looked up under the test root's home.
        QVERIFY(carpeta_escritorio().startsWith(raiz.raiz + "home/"));
        QVERIFY(carpeta_menu().startsWith(raiz.raiz + "home/.local/share/applications"));
        // registrar_montajes_cygwin writes the same mount values under both the machine root and
        // the user root.
        QVERIFY(registrar_montajes_cygwin());
        const QString clave = "SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\";
        for (const auto r : {plataforma::raiz_registro::maquina, plataforma::raiz_registro::usuario}) {
            QCOMPARE(plataforma::leer_valor_registro(r, clave + "/", "native")->cadena,
                     QStringLiteral("C:\\Cygwin"));
            QCOMPARE(plataforma::leer_valor_registro(r, clave + "/gcc-m68K/bin", "native")->cadena,
                     QStringLiteral("C:\\Cygwin\\gcc-m68K/bin"));
            // Each mount also stores a flags DWORD, 10 for this one.
            QCOMPARE(plataforma::leer_valor_registro(r, clave + "/gcc-m68K/lib", "flags")->dword, 10u);
        }
        const QString texto = raiz.leer("home/.config/norvessa/registro.reg");
        // The machine section is written to registro.reg before the user section.
        QVERIFY(texto.indexOf("HKEY_LOCAL_MACHINE") < texto.indexOf("HKEY_CURRENT_USER"));
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::escribir, "registro.reg", 75);
        // A failure writing registro.reg makes the registration return false.
        QVERIFY(!registrar_montajes_cygwin());
    }

    void medio_data() {
        // An empty relativa stands for the absolute raiz.medio(); the others are resolved from
        // raiz.raiz, which is made the current folder only for the call.
        QTest::addColumn<QString>("relativa"); // the medium folder as given, from the current folder
        QTest::newRow("absoluta") << QString();
        QTest::newRow("relativa") << "medio";
        QTest::newRow("relativa con punto y barra final") << "./medio/";
        QTest::newRow("relativa que sube") << "C/../medio";
    }
    void medio() {
        QFETCH(QString, relativa);
        raiz_prueba raiz;
        raiz.escribir("medio/IDE", QString(3000, 'x'));
        raiz.escribir("medio/Uninstall", "u");
        raiz.escribir("medio/SETTINGS.TXT", "");
        raiz.escribir("medio/SOURCE/MAIN.C", "int main(void){}\n");
        raiz.escribir("medio/PLANTILLAS/PARPADEO/LEEME.TXT", "x");
        QString error;
        const QString actual = QDir::currentPath();
        QVERIFY(QDir::setCurrent(raiz.raiz));
        const bool escritas = escribir_listas_medio(relativa.isEmpty() ? raiz.medio() : relativa, &error);
        // The current folder is restored before any check, so a failed check cannot leave it
        // changed for later tests.
        QDir::setCurrent(actual);
        QVERIFY2(escritas, qPrintable(error));
        const auto ide = leer_lista(raiz.medio() + "/", lista_ide);
        QVERIFY(ide.has_value());
        QStringList nombres;
        // Each file is listed with equal source and destination, and its size is rounded up to
        // whole KB: IDE's 3000 bytes give (3000 + 1023) / 1024 = 3, and the empty SETTINGS.TXT
        // gives 0.
        for (const copia_fichero& r : registros_copia(*ide)) {
            nombres << r.origen + r.nombre_fichero;
            QCOMPARE(r.origen, r.destino);
            const QString ruta = raiz.medio() + "/" + separadores_nativos(r.origen) + r.nombre_fichero;
            QCOMPARE(r.tamano_kb, (QFileInfo(ruta).size() + 1023) / 1024);
        }
        nombres.sort();
        // The list files written by escribir_listas_medio are listed as files of the medium
        // themselves, and paths use backslashes.
        QCOMPARE(nombres,
                 (QStringList{"IDE", "PLANTILLAS\\PARPADEO\\LEEME.TXT", "SETTINGS.TXT", "SOURCE\\MAIN.C",
                              "Uninstall", "config.inf", "config_Cyg.inf", "config_IDE.inf",
                              "direct_acces.inf", "regocxdll.inf", "system.inf", "system_var.inf"}));
        // The config list holds the same lines as the IDE list.
        QCOMPARE(*leer_lista(raiz.medio() + "/", lista_config), *ide);
        QCOMPARE(leer_lista(raiz.medio() + "/", lista_cygwin)->size(), 1);
        QCOMPARE(*leer_lista(raiz.medio() + "/", lista_sistema), QStringList{"C:\\cygwin\\gcc-m68k\\bin"});
        QCOMPARE(*leer_lista(raiz.medio() + "/", lista_sistema_var),
                 (QStringList{"PLANTILLAS", "PLANTILLAS\\PARPADEO", "SOURCE"}));
        QCOMPARE(leer_lista(raiz.medio() + "/", lista_accesos)->size(), 3); // IDE, Uninstall, desktop IDE
    }

    void medio_con_nombres_ilegibles_data() {
        // rechazada is the path the error message should name: for a folder with a trailing blank,
        // the folder, not the file inside it.
        QTest::addColumn<QString>("relativa"); // below the medium, a file the lists could not read back
        QTest::addColumn<QString>("rechazada");
        QTest::newRow("comillas") << "SOURCE/\"A\".C"
                                  << "SOURCE/\"A\".C";
        QTest::newRow("blanco al principio") << " A.C"
                                             << " A.C";
        QTest::newRow("blanco al final") << "A.C "
                                         << "A.C ";
        QTest::newRow("carpeta con blanco al final") << "SOURCE /A.C"
                                                     << "SOURCE ";
        QTest::newRow("barra invertida") << "A\\B.C"
                                         << "A\\B.C";
        QTest::newRow("salto de línea") << "A\nB.C"
                                        << "A\nB.C";
    }
    void medio_con_nombres_ilegibles() {
        QFETCH(QString, relativa);
        QFETCH(QString, rechazada);
        raiz_prueba raiz;
        raiz.escribir("medio/IDE", "x");
        raiz.escribir("medio/" + relativa, "x");
        QString error;
        // escribir_listas_medio refuses the whole medium when one name could not be read back, and
        // says which one.
        QVERIFY(!escribir_listas_medio(raiz.medio(), &error));
        QCOMPARE(error, "No se puede incluir en el medio el fichero: " + raiz.medio() + "/" + rechazada);
        // Nothing is written when a name is refused, so no config list is left behind.
        QVERIFY(!leer_lista(raiz.medio() + "/", lista_config)); // nothing written
    }
};

// Builds main for a test that needs no GUI; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(test_instalacion_logica)
#include "test_instalacion_logica.moc"
