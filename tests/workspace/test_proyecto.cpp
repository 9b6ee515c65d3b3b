// The project model: opening a ".nvp" file, members, saving, save as, the window layout "VISTAS.NVV", and
// the choice of a recent project.
#include <QTemporaryDir>
#include <QtTest>

#include "ficheros_prueba.h"
#include "mensajes.h"
#include "proyecto.h"
#include "recientes_ide.h"

class test_proyecto : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh temporary folder containing a program folder and a project folder.
    // Both paths end in a slash, so names can be appended directly.
    void init() {
        QVERIFY(entorno_.preparar());
        programa_ = entorno_.ruta() + "/programa/";
        p_ = entorno_.ruta() + "/P/";
        QVERIFY(QDir().mkpath(programa_));
        QVERIFY(QDir().mkpath(p_));
    }

    void abrir_un_proyecto() {
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C", "UART.C"});
        // The readme is written in lower case, so the lookup has to find it by its disk spelling.
        prueba::escribir(p_ + "leeme.txt", "hola\r\n");
        proyecto_actual proyecto(programa_);
        // Before a project opens, the project path is the program folder.
        QVERIFY(!proyecto.abierto());
        QCOMPARE(proyecto.ruta_proyecto(), programa_);
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QVERIFY(proyecto.abierto());
        QCOMPARE(proyecto.nombres(), (QStringList{"MAIN.C", "UART.C"}));
        // Each member's path is the project file's folder plus its line as written.
        QCOMPARE(proyecto.direcciones(), (QStringList{p_ + "MAIN.C", p_ + "UART.C"}));
        QCOMPARE(proyecto.ruta_proyecto(), p_);
        // The window title is a fixed prefix plus the project file's path in upper case.
        QCOMPARE(proyecto_actual::titulo_ventana(proyecto.fichero_proyecto()),
                 "Norvessa EDI - " + (p_ + "DEMO.NVP").toUpper());
        // The readme is opened under the name it has on disk, so a second window on it is never made.
        QCOMPARE(proyecto.leeme(), p_ + "leeme.txt");
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    void lineas_raras_del_fichero_de_proyecto_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("nombres");
        // An empty file gives an open project with no members.
        QTest::newRow("vacio") << QByteArray() << QStringList();
        QTest::newRow("solo un fin de linea") << QByteArray("\r\n") << QStringList();
        // Empty lines and lines of only spaces are skipped.
        QTest::newRow("lineas en blanco y de espacios")
            << QByteArray("A.C\r\n\r\n   \r\nB.C\r\n") << QStringList{"A.C", "B.C"};
        // An exact duplicate is dropped, and the first one keeps its place.
        QTest::newRow("nombre repetido") << QByteArray("A.C\r\nB.C\r\nA.C\r\n") << QStringList{"A.C", "B.C"};
        // Names that differ only in letter case are kept as separate members.
        QTest::newRow("repetido con otra caja es otro nodo")
            << QByteArray("a.c\r\nA.C\r\n") << QStringList{"a.c", "A.C"};
        // LF endings and a missing final line end are accepted.
        QTest::newRow("sin fin de linea final y con LF")
            << QByteArray("A.C\nB.C") << QStringList{"A.C", "B.C"};
        // Other lines are kept verbatim: commas are not split and leading blanks are not trimmed.
        QTest::newRow("coma y blancos se quedan")
            << QByteArray("a,b.c\r\n x.c\r\n") << QStringList{"a,b.c", " x.c"};
    }
    void lineas_raras_del_fichero_de_proyecto() {
        QFETCH(QByteArray, contenido);
        QFETCH(QStringList, nombres);
        prueba::escribir(p_ + "RARO.NVP", contenido);
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(p_ + "RARO.NVP"));
        QVERIFY(proyecto.abierto()); // an empty project is still an open project
        QCOMPARE(proyecto.nombres(), nombres);
        // Every expected path is the project folder plus the name, including " x.c" with its
        // blank.
        QStringList direcciones;
        for (const QString& n : nombres)
            direcciones.append(p_ + n);
        QCOMPARE(proyecto.direcciones(), direcciones);
    }

    void un_fichero_que_falta_no_cambia_nada() {
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C"});
        // A path list is written so the test can check that the lists in force survive the failed
        // openings.
        prueba::escribir_lineas(p_ + "INCLUDES.NVI", {"/inc"});
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        int avisos = 0;
        // The callback counts how many times opening reaches the point of replacing the project.
        const auto antes = [&avisos] { ++avisos; };
        // A project file that does not exist, and an empty path, both return false before the
        // callback runs.
        QVERIFY(!proyecto.abrir(entorno_.ruta() + "/otra/NADA.NVP", antes));
        QVERIFY(!proyecto.abrir(QString(), antes));
        QCOMPARE(avisos, 0); // the window closes nothing for a project it cannot read
        // The previous project, its members and its lists stay in force.
        QCOMPARE(proyecto.fichero_proyecto(), p_ + "DEMO.NVP");
        QCOMPARE(proyecto.nombres(), QStringList{"MAIN.C"});
        QCOMPARE(proyecto.listas().incl_to_compile, QStringList{"/inc"});
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // The old project is still the open one while the window closes its documents, and a member they add
    // then does not outlive the switch.
    void antes_de_cambiar_ve_el_proyecto_anterior() {
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C"});
        const QString q = entorno_.ruta() + "/Q/";
        prueba::escribir_lineas(q + "OTRO.NVP", {"B.C"});
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QString visto;
        // The callback still sees DEMO.NVP as the open project. The member it adds belongs to that
        // project and is gone once OTRO.NVP replaces it.
        QVERIFY(proyecto.abrir(q + "OTRO.NVP", [&] {
            visto = proyecto.fichero_proyecto();
            proyecto.anadir_fichero_proyecto(p_ + "NUEVO.C");
        }));
        QCOMPARE(visto, p_ + "DEMO.NVP");
        QCOMPARE(proyecto.direcciones(), QStringList{q + "B.C"});
    }

    void carpeta_sin_proyecto_sigue_al_fichero_abierto() {
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C"});
        proyecto_actual proyecto(programa_);
        // With no project open, the project path follows the folder of the file being followed.
        proyecto.seguir_fichero("/otra/carpeta/A.C");
        QCOMPARE(proyecto.ruta_proyecto(), QStringLiteral("/otra/carpeta/"));
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        // With a project open, following a file leaves the project's folder in place. Closing the
        // project returns to the program folder.
        proyecto.seguir_fichero("/otra/carpeta/A.C");
        QCOMPARE(proyecto.ruta_proyecto(), p_);
        proyecto.cerrar();
        QCOMPARE(proyecto.ruta_proyecto(), programa_);
    }

    void miembros() {
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C", "UART.C", "SPI.C"});
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        // A file with the name of a member, from any folder, is not added.
        QVERIFY(!proyecto.anadir_fichero_proyecto("/lib/UART.C"));
        QVERIFY(proyecto.anadir_fichero_proyecto("/lib/ADC.C"));
        // The tree lookup is case-sensitive: "adc.c" is not found.
        QVERIFY(proyecto.existe_en_arbol("ADC.C"));
        QVERIFY(!proyecto.existe_en_arbol("adc.c"));
        // A member saved under a new name moves to the end.
        const int i = proyecto.buscar_direccion(p_ + "UART.C");
        QCOMPARE(i, 1);
        // The list becomes [MAIN.C, SPI.C, ADC.C, UART2.C]. An index past the end, such as 7,
        // returns false.
        QVERIFY(proyecto.sustituir_miembro(i, p_ + "UART2.C"));
        QVERIFY(!proyecto.sustituir_miembro(7, p_ + "X.C"));
        // Removal finds the member by name and path together, wherever it now stands.
        QCOMPARE(proyecto.eliminar_miembro("MAIN.C", "/lib/MAIN.C"), -1);
        QCOMPARE(proyecto.eliminar_miembro("main.c", p_ + "MAIN.C"), -1);
        // A match returns the index it had. A second call returns -1 because the member has been
        // removed.
        QCOMPARE(proyecto.eliminar_miembro("MAIN.C", p_ + "MAIN.C"), 0);
        QCOMPARE(proyecto.eliminar_miembro("MAIN.C", p_ + "MAIN.C"), -1); // already gone
        QCOMPARE(proyecto.nombres(), (QStringList{"SPI.C", "ADC.C", "UART2.C"}));
        QCOMPARE(proyecto.direcciones(), (QStringList{p_ + "SPI.C", "/lib/ADC.C", p_ + "UART2.C"}));
        // Only SPI.C is in the folder: the others are offered a save under a new name.
        prueba::escribir(p_ + "spi.c", "");
        QCOMPARE(proyecto.miembros_ausentes(p_), (QStringList{"/lib/ADC.C", p_ + "UART2.C"}));
        // Members are cleared but the project stays open, so SPI.C can be added again.
        proyecto.quitar_miembros();
        QCOMPARE(proyecto.direcciones(), QStringList());
        QVERIFY(proyecto.abierto());
        QVERIFY(proyecto.anadir_fichero_proyecto("/lib/SPI.C"));
    }

    // Every file the build must leave alone: the project's own files, its members, the link order and the
    // linker script.
    void ficheros_del_proyecto() {
        proyecto_actual proyecto(programa_);
        // With no project open there is nothing to protect.
        QCOMPARE(proyecto.ficheros(), QStringList());
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C", "LEEME.TXT"});
        prueba::escribir_lineas(p_ + "SETTINGS.NVS",
                                {"-m5200 -mmac", "-w", "-O0", "MAIN.C", "MAIN.S19", "MAIN.ELF", "False",
                                 "FLASH.LD", "ERROR.LOG", p_ + "MAIN.C", "/lib/UART.C"});
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QVERIFY(proyecto.anadir_fichero_proyecto("/otra/NOTAS.TXT"));
        // The project file and the five fixed project files come first, whether they exist or not.
        // Then come the members in order, then the link order with duplicates kept, and last the
        // linker script in the project folder.
        QCOMPARE(proyecto.ficheros(),
                 (QStringList{p_ + "DEMO.NVP", p_ + "SETTINGS.NVS", p_ + "INCLUDES.NVI", p_ + "LIBRERIA.NVL",
                              p_ + "LIBPROP.NVL", p_ + "VISTAS.NVV", p_ + "MAIN.C", p_ + "LEEME.TXT",
                              "/otra/NOTAS.TXT", p_ + "MAIN.C", "/lib/UART.C", p_ + "FLASH.LD"}));
        proyecto.cerrar();
        // Closing the project empties the list again.
        QCOMPARE(proyecto.ficheros(), QStringList());
    }

    // A file line with a folder in it and a member added from that folder share a path, not a name.
    void eliminar_distingue_miembros_de_igual_ruta() {
        // The member line contains a subfolder, so its name is "sub/A.C".
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"sub/A.C"});
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        // The added file's name is "A.C", which differs from "sub/A.C", so it is accepted even
        // though both paths are the same.
        QVERIFY(proyecto.anadir_fichero_proyecto(p_ + "sub/A.C"));
        // Name and path together pick the added member at index 1, and the file line stays.
        QCOMPARE(proyecto.eliminar_miembro("A.C", p_ + "sub/A.C"), 1);
        QCOMPARE(proyecto.nombres(), QStringList{"sub/A.C"});
    }

    // Open, change, save, close and reopen: members, settings, path lists and window layout come back.
    void ida_y_vuelta() {
        // The program folder's settings, in force only while no project is open.
        prueba::escribir_lineas(programa_ + "SETTINGS.NVS", {"-m5200", "-w", "-O1"});
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C", "UART.C"});
        prueba::escribir_lineas(p_ + "SETTINGS.NVS",
                                {"-m5200 -mmac", "-Wall", "-O2", "MAIN.C", "A.S19", "A.ELF", "True",
                                 "MCF521x.ld", "E.LOG", p_ + "MAIN.C", p_ + "UART.C"});
        // The project folder without its trailing slash, as a path entry.
        prueba::escribir_lineas(p_ + "INCLUDES.NVI", {"/opt/inc", p_.chopped(1)});
        prueba::escribir_lineas(p_ + "LIBRERIA.NVL", {"/opt/lib"});
        prueba::escribir_lineas(p_ + "LIBPROP.NVL", {"libuart.a"});

        proyecto_actual proyecto(programa_);
        QCOMPARE(proyecto.ajustes().opcion_optimizar, QStringLiteral("-O1"));
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QCOMPARE(proyecto.ajustes().opcion_optimizar, QStringLiteral("-O2"));
        QVERIFY(proyecto.ajustes().crear_elf_depuracion);
        // A snapshot of what was read, to compare after saving, closing and reopening.
        const ajustes_construccion ajustes = proyecto.ajustes();
        const listas_construccion listas = proyecto.listas();
        QCOMPARE(listas.files_to_compile, (QStringList{p_ + "MAIN.C", p_ + "UART.C"}));
        QCOMPARE(listas.incl_to_compile, (QStringList{"/opt/inc", p_.chopped(1)}));
        QCOMPARE(listas.libs_to_compile, QStringList{"/opt/lib"});
        QCOMPARE(listas.libp_to_compile, QStringList{"libuart.a"});

        QVERIFY(proyecto.anadir_fichero_proyecto(p_ + "ADC.C"));
        QCOMPARE(proyecto.eliminar_miembro("MAIN.C", p_ + "MAIN.C"), 0);
        // Guardar writes the members, [UART.C, ADC.C] after the changes, as checked below.
        QVERIFY(proyecto.guardar());
        vistas_proyecto vistas;
        vistas.barra_info = false;
        // Window entries with a comma in a path and non-path names must come back unchanged.
        vistas.ventanas = {p_ + "UART.C", "Fichero (1)", p_ + "con, coma.c", "Opciones"};
        QVERIFY(proyecto.guardar_vistas(vistas));
        QCOMPARE(prueba::leer_lineas(p_ + "DEMO.NVP"), (QStringList{"UART.C", "ADC.C"}));

        // Closing returns the program folder, the program's "-O1" setting and empty lists.
        proyecto.cerrar();
        QVERIFY(!proyecto.abierto());
        QCOMPARE(proyecto.ruta_proyecto(), programa_);
        QCOMPARE(proyecto.nombres(), QStringList());
        QCOMPARE(proyecto.ajustes().opcion_optimizar, QStringLiteral("-O1"));
        QCOMPARE(proyecto.listas().files_to_compile, QStringList());

        // The settings and lists were never changed, so reopening gives back the snapshot.
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QCOMPARE(proyecto.nombres(), (QStringList{"UART.C", "ADC.C"}));
        QCOMPARE(proyecto.direcciones(), (QStringList{p_ + "UART.C", p_ + "ADC.C"}));
        QCOMPARE(proyecto.ajustes(), ajustes);
        QCOMPARE(proyecto.listas(), listas);
        vistas_proyecto leidas;
        QVERIFY(proyecto.cargar_vistas(leidas));
        QCOMPARE(leidas, vistas);
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    void guardar_como() {
        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C"});
        proyecto_actual proyecto(programa_);
        QVERIFY(!proyecto.guardar()); // no project open: the window runs save as instead
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QVERIFY(proyecto.anadir_fichero_proyecto(p_ + "B.C"));

        // A folder that is not there: nothing written, the project stays where it was.
        QVERIFY(!proyecto.guardar_como(entorno_.ruta() + "/no/hay/X.NVP"));
        QCOMPARE(entorno_.grabador->mostrados.size(), 1);
        QVERIFY(entorno_.grabador->textos().first().startsWith("Se ha producido el siguiente error:  76"));
        QCOMPARE(proyecto.fichero_proyecto(), p_ + "DEMO.NVP");
        QCOMPARE(proyecto.ruta_proyecto(), p_);
        // A name made only of blanks fails.
        QVERIFY(!proyecto.guardar_como("   "));

        const QString q = entorno_.ruta() + "/Q/";
        QVERIFY(QDir().mkpath(q));
        // The blanks around the name are trimmed. The project moves to the new file and its
        // folder.
        QVERIFY(proyecto.guardar_como(" " + q + "NUEVO.NVP "));
        QCOMPARE(proyecto.fichero_proyecto(), q + "NUEVO.NVP");
        QCOMPARE(proyecto.ruta_proyecto(), q);
        QCOMPARE(prueba::leer_lineas(q + "NUEVO.NVP"), (QStringList{"MAIN.C", "B.C"}));
        // The old project file is left as it was.
        QCOMPARE(prueba::leer_lineas(p_ + "DEMO.NVP"), QStringList{"MAIN.C"});
        // The window layout is now saved in the new project's folder.
        QVERIFY(proyecto.guardar_vistas(vistas_proyecto()));
        QVERIFY(QFileInfo::exists(q + "VISTAS.NVV"));
    }

    // The project file, "SETTINGS.NVS" and the path lists are written back in the encoding they were read
    // in; a name that encoding cannot hold turns the whole file into UTF-8, so that nothing is lost.
    void cada_fichero_guarda_su_codificacion_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QString>("nuevo"); // the entry the save adds
        QTest::addColumn<QByteArray>("despues");
        // The added name fits the file's single-byte encoding, so the existing bytes stay as they
        // were.
        QTest::newRow("proyecto en Windows-1252") << "DEMO.NVP"
                                                  << QByteArray("CA\xd1"
                                                                "A.C\r\n")
                                                  << QStringLiteral("\u20ac.C")
                                                  << QByteArray("CA\xd1"
                                                                "A.C\r\n\x80.C\r\n");
        // Save as keeps the encoding the source file was read in.
        QTest::newRow("proyecto guardado como otro") << "OTRO.NVP"
                                                     << QByteArray("CA\xd1"
                                                                   "A.C\r\n")
                                                     << QStringLiteral("B.C")
                                                     << QByteArray("CA\xd1"
                                                                   "A.C\r\nB.C\r\n");
        // A name the single-byte encoding cannot hold rewrites the whole file in UTF-8, including
        // the names that were already there.
        QTest::newRow("proyecto con un nombre que Windows-1252 no tiene")
            << "DEMO.NVP"
            << QByteArray("CA\xd1"
                          "A.C\r\n")
            << QStringLiteral("\u0141.C")
            << QByteArray("CA\xc3\x91"
                          "A.C\r\n\xc5\x81.C\r\n");
        // A UTF-8 file keeps its byte order mark.
        QTest::newRow("proyecto en UTF-8 con marca") << "DEMO.NVP"
                                                     << QByteArray("\xef\xbb\xbf"
                                                                   "CA\xc3\x91"
                                                                   "A.C\r\n")
                                                     << QStringLiteral("B.C")
                                                     << QByteArray("\xef\xbb\xbf"
                                                                   "CA\xc3\x91"
                                                                   "A.C\r\nB.C\r\n");
        // A file that is pure ASCII gets a new non-ASCII name written in UTF-8.
        QTest::newRow("proyecto en ASCII con un nombre nuevo")
            << "DEMO.NVP" << QByteArray("A.C\r\n") << QStringLiteral("\u00d1.C")
            << QByteArray("A.C\r\n\xc3\x91.C\r\n");
        // The nine settings lines come before the link order, where the encoding matters.
        const QByteArray nueve = "-m5200 -mmac\r\n-w\r\n-O0\r\nMAIN.C\r\nMAIN.S19\r\nMAIN.ELF\r\nFalse\r\n"
                                 "MCF521x.ld\r\nERROR.LOG\r\n";
        QTest::newRow("SETTINGS.NVS en Windows-1252") << "SETTINGS.NVS"
                                                      << QByteArray(nueve + "/p/CA\xd1"
                                                                            "A.C\r\n")
                                                      << QStringLiteral("/p/\u00e9.C")
                                                      << QByteArray(nueve + "/p/CA\xd1"
                                                                            "A.C\r\n/p/\xe9.C\r\n");
        QTest::newRow("SETTINGS.NVS con un nombre que Windows-1252 no tiene")
            << "SETTINGS.NVS"
            << QByteArray(nueve + "/p/CA\xd1"
                                  "A.C\r\n")
            << QStringLiteral("/p/\u0141.C")
            << QByteArray(nueve + "/p/CA\xc3\x91"
                                  "A.C\r\n/p/\xc5\x81.C\r\n");
        // Each of the three path lists is tested both with a name that fits and with one that does
        // not.
        for (const char* lista : {"INCLUDES.NVI", "LIBRERIA.NVL", "LIBPROP.NVL"}) {
            QTest::addRow("%s en Windows-1252", lista)
                << lista << QByteArray("/opt/a\xf1o\r\n") << QStringLiteral("/x/\u00e9")
                << QByteArray("/opt/a\xf1o\r\n/x/\xe9\r\n");
            QTest::addRow("%s con un nombre que Windows-1252 no tiene", lista)
                << lista << QByteArray("/opt/a\xf1o\r\n") << QStringLiteral("/x/\u0141")
                << QByteArray("/opt/a\xc3\xb1o\r\n/x/\xc5\x81\r\n");
        }
    }
    void cada_fichero_guarda_su_codificacion() {
        QFETCH(QString, fichero);
        QFETCH(QByteArray, antes);
        QFETCH(QString, nuevo);
        QFETCH(QByteArray, despues);
        const bool es_proyecto = fichero.endsWith(".NVP");
        // Every file other than a project file needs an open project, so an empty DEMO.NVP is
        // written beside it.
        prueba::escribir(p_ + (es_proyecto ? "DEMO.NVP" : fichero), antes);
        if (!es_proyecto)
            prueba::escribir(p_ + "DEMO.NVP", "");
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        if (fichero == "DEMO.NVP") {
            QVERIFY(proyecto.anadir_fichero_proyecto(p_ + nuevo));
            QVERIFY(proyecto.guardar());
        } else if (fichero == "OTRO.NVP") {
            QVERIFY(proyecto.anadir_fichero_proyecto(p_ + nuevo));
            QVERIFY(proyecto.guardar_como(p_ + fichero));
        } else if (fichero == "SETTINGS.NVS") {
            // The new entry is appended to the link order just read, so the old entries go back
            // exactly as read.
            QVERIFY(proyecto.guardar_settings(proyecto.ajustes(),
                                              proyecto.listas().files_to_compile + QStringList{nuevo}));
        } else {
            const tipo_lista tipo = fichero == "INCLUDES.NVI"   ? tipo_lista::includes
                                    : fichero == "LIBRERIA.NVL" ? tipo_lista::librerias
                                                                : tipo_lista::lib_propias;
            // The existing entry is given again in the form the read returned.
            const QStringList entradas{QStringLiteral("/opt/a\u00f1o")};
            QVERIFY(proyecto.guardar_lista(tipo, entradas + QStringList{nuevo}));
        }
        // The bytes are compared exactly, so line ends and encoding are both checked.
        QCOMPARE(prueba::leer(p_ + fichero), despues);
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // A Windows-1252 file whose only byte that UTF-8 could not read is gone would be read as UTF-8 the next
    // time: it is written in UTF-8, and its names come back as they were.
    void nombres_que_volverian_distintos_van_en_utf8() {
        // A single non-ASCII byte, read as Windows-1252, as the removal below shows.
        prueba::escribir(p_ + "DEMO.NVP", "\xd1.C\r\n");
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QCOMPARE(proyecto.eliminar_miembro(QStringLiteral("\u00d1.C"), p_ + QStringLiteral("\u00d1.C")), 0);
        // Written in Windows-1252, the new name's two characters would form valid UTF-8, so the
        // next read would return a different name.
        QVERIFY(proyecto.anadir_fichero_proyecto(p_ + QStringLiteral("\u00c3\u00b1.C")));
        QVERIFY(proyecto.guardar());
        // The file is written in UTF-8, so the reread returns the same two characters.
        QCOMPARE(prueba::leer(p_ + "DEMO.NVP"), QByteArray("\xc3\x83\xc2\xb1.C\r\n"));
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        QCOMPARE(proyecto.nombres(), QStringList{QStringLiteral("\u00c3\u00b1.C")});
    }

    // The settings and lists in force change only through the project's calls; a dialog's Guardar writes
    // the open project's files, and nothing while no project is open.
    void ajustes_y_listas_por_sus_llamadas() {
        proyecto_actual proyecto(programa_);
        // With no project open, both saves return false and nothing is written to the program
        // folder.
        QVERIFY(!proyecto.guardar_settings(ajustes_construccion(), {"A.C"}));
        QVERIFY(!proyecto.guardar_lista(tipo_lista::includes, {"/inc"}));
        QCOMPARE(QDir(programa_).entryList(QDir::Files), QStringList());

        prueba::escribir_lineas(p_ + "DEMO.NVP", {"MAIN.C"});
        QVERIFY(proyecto.abrir(p_ + "DEMO.NVP"));
        ajustes_construccion ajustes;
        ajustes.opcion_warnings = "-Wextra";
        // Applying settings changes them in force but writes no file.
        proyecto.aplicar_ajustes(ajustes);
        QCOMPARE(proyecto.ajustes(), ajustes);
        QVERIFY(!QFileInfo::exists(p_ + "SETTINGS.NVS"));

        ajustes.fichero_s19 = "OTRO.S19";
        // Saving writes the file and updates the settings and the link order in force. The blank
        // entry is kept.
        QVERIFY(proyecto.guardar_settings(ajustes, {p_ + "MAIN.C", ""}));
        QCOMPARE(proyecto.ajustes(), ajustes);
        QCOMPARE(proyecto.listas().files_to_compile, (QStringList{p_ + "MAIN.C", ""}));
        QCOMPARE(leer_settings_proy(p_).ajustes, ajustes);

        // The list file is written verbatim, while the list in force is trimmed and has no blank
        // entry.
        QVERIFY(proyecto.guardar_lista(tipo_lista::lib_propias, {" libuart.a", ""}));
        QCOMPARE(prueba::leer_lineas(p_ + "LIBPROP.NVL"), (QStringList{" libuart.a", ""}));
        QCOMPARE(proyecto.listas().libp_to_compile, QStringList{"libuart.a"});
        QVERIFY(proyecto.listas().incl_to_compile.isEmpty() && proyecto.listas().libs_to_compile.isEmpty());
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    void leer_vistas_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QList<bool>>("paneles");
        QTest::addColumn<QStringList>("ventanas");
        // The first three lines are the toolbar, the info bar and the workspace. Only a text that
        // matches "true" in any letter case shows a panel.
        QTest::newRow("true FALSE TRUE")
            << QByteArray("true\r\nFALSE\r\nTRUE\r\n") << QList<bool>{true, false, true} << QStringList();
        // Any other word, or a blank line, hides the panel.
        QTest::newRow("otra palabra oculta")
            << QByteArray("si\r\nTrue\r\n\r\n") << QList<bool>{false, true, false} << QStringList();
        // Missing lines leave their fields as they were: true in a fresh vistas_proyecto.
        QTest::newRow("solo una linea deja los demas")
            << QByteArray("FALSE\r\n") << QList<bool>{false, true, true} << QStringList();
        // Lines after the third are window entries. Blank lines and lines of only spaces are
        // skipped, and commas are kept.
        QTest::newRow("ventanas enteras, sin lineas en blanco")
            << QByteArray("TRUE\r\nTRUE\r\nFALSE\r\n/p/a, b.c\r\n\r\n  \r\n/p/Main.c\r\nFichero (2)\r\n")
            << QList<bool>{true, true, false} << QStringList{"/p/a, b.c", "/p/Main.c", "Fichero (2)"};
    }
    void leer_vistas() {
        QFETCH(QByteArray, contenido);
        QFETCH(QList<bool>, paneles);
        // The file is written in lower case, and the reader still finds it.
        prueba::escribir(p_ + "vistas.nvv", contenido);
        vistas_proyecto vistas;
        // A leftover entry shows that the window list is replaced, not added to.
        vistas.ventanas = {"se borra"};
        QVERIFY(leer_fichero_vistas(p_, vistas));
        QCOMPARE((QList<bool>{vistas.barra_herramientas, vistas.barra_info, vistas.work_space}), paneles);
        QTEST(vistas.ventanas, "ventanas");
    }

    void sin_vistas_no_cambia_nada() {
        vistas_proyecto vistas;
        vistas.barra_info = false;
        vistas.ventanas = {"/p/x.c"};
        const vistas_proyecto antes = vistas;
        // A missing file returns false, leaves the values untouched and shows no message.
        QVERIFY(!leer_fichero_vistas(p_, vistas));
        QCOMPARE(vistas, antes);
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // A project chosen from "Proyectos recientes": one that is there opens, the open one asks first, and a
    // missing one (or an empty entry) is reported.
    void elegir_un_proyecto_reciente() {
        prueba::escribir(p_ + "DEMO.NVP", "");
        const QString demo = p_ + "DEMO.NVP";
        // The file test ignores letter case, as everywhere in the kit.
        QVERIFY(confirmar_proyecto_reciente(p_ + "demo.nvp", QString()));
        QVERIFY(confirmar_proyecto_reciente(demo, p_ + "OTRO.NVP"));
        QCOMPARE(entorno_.grabador->textos(), QStringList());

        // The recorder answers no to the first question and yes to the second.
        entorno_.grabador->respuestas = {plataforma::respuesta_mensaje::no,
                                         plataforma::respuesta_mensaje::si};
        // Choosing the project that is already open asks first. The answer no gives false and yes
        // gives true.
        QVERIFY(!confirmar_proyecto_reciente(demo, demo));
        QVERIFY(confirmar_proyecto_reciente(demo, demo));
        QCOMPARE(entorno_.grabador->mostrados.size(), 2);
        const auto pregunta = entorno_.grabador->mostrados.first();
        QCOMPARE(pregunta.texto,
                 QStringLiteral("Está intentando reabrir el proyecto que esta acualmente activo, "
                                "desea continuar S/N?"));
        QCOMPARE(pregunta.titulo, QStringLiteral("Atención"));
        QCOMPARE(pregunta.botones, plataforma::botones_mensaje::si_no);
        QCOMPARE(pregunta.estilo, plataforma::estilo_mensaje::informacion);

        entorno_.grabador->limpiar();
        // A missing file and an empty entry both show the same critical message.
        QVERIFY(!confirmar_proyecto_reciente(p_ + "NO_ESTA.NVP", QString()));
        QVERIFY(!confirmar_proyecto_reciente(QString(), QString()));
        const QString no_existe =
            QStringLiteral("El Proyecto que intenta abrir no existe o la ruta especificada ya no es válida");
        QCOMPARE(entorno_.grabador->textos(), (QStringList{no_existe, no_existe}));
        QCOMPARE(entorno_.grabador->mostrados.first().estilo, plataforma::estilo_mensaje::critico);
    }

private:
    // Rebuilt by init() for each test. The temporary folder and recorder belong to it.
    prueba::entorno_prueba entorno_;
    // The program folder and the project folder, each ending in a slash.
    QString programa_;
    QString p_;
};

QTEST_GUILESS_MAIN(test_proyecto)
#include "test_proyecto.moc"
