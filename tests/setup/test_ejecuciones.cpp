// The install and uninstall runs on a small medium in a temporary root, with scripted answers.
#include "accesos.h"
#include "accesos_prueba.h"
#include "cadena_larga_prueba.h"
#include "ejecucion_desinstalacion.h"
#include "ejecucion_instalacion.h"
#include "ejecucion_prueba.h"
#include "errores.h"
#include "fallos.h"
#include "limite_tamano.h"
#include "mensajero_grabador.h"
#include "raiz_prueba.h"
#include "registro.h"
#include "rutas.h"

#include <QSignalSpy>
#include <functional>
#include <memory>
#include <optional>

using namespace instalacion;
using plataforma::respuesta_mensaje;

namespace {

// The install folder in the drive-letter form the runs take. Because raiz_prueba maps drive C: to
// raiz + "C", this folder lands at raiz + instalada.
const QString carpeta = QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\");
// The same install folder as a path relative to the test root, for reading and checking files. It
// keeps the spaces and the upper case of carpeta.
const QString instalada = QStringLiteral("C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA/");
// Where the toolchain records of medio_normal put their files: their absolute destination folder
// on drive C:, written relative to the root.
const QString cyg = QStringLiteral("C/cygwin/gcc-m68k/bin/");

// A copy-list record that lacks a field or leaves its roots: its question is faltan + name + how it goes on.
const QString faltan = QStringLiteral("Faltan parámetros para el archivo: ");
// The tail of the question for a copy record that is refused during installation. Tests build it
// as faltan + file name + faltan_copia, and the name is empty when the record has none.
const QString faltan_copia =
    QStringLiteral(" y no se copiará. Presione ACEPTAR para continuar o CANCELAR para "
                   "abortar la instalación");
// The same tail during uninstallation, where the refused record's file is left on the disk rather
// than not copied.
const QString faltan_borrado =
    QStringLiteral(" y no se eliminará del disco. Presione ACEPTAR para continuar o CANCELAR para abortar la "
                   "desinstalación");
// The tail of the three-answer box shown when a destination file already exists. Tests build it as
// "El archivo: " + name + ya_existe, with the name spelled as in the list.
const QString ya_existe =
    QStringLiteral(" ya existe. Presione SI para reemplazarlo Presione NO para conservarlo, "
                   "Presione CANCELAR para salir de la instalación");
// The single desktop question. It comes at most once per run, however many desktop records the
// list holds, and never when no desktop record is usable.
const QString pregunta_escritorio = QStringLiteral("Desea crear accesos directos en su escritorio?");
const QString completa = QStringLiteral("Instalación Completa");
const QString incompleta = QStringLiteral("Instalación Incompleta");

// The message on a list the run cannot trust, after which the program ends.
QString datos_invalidos(const QString& lista, const QString& programa = QStringLiteral("instalación")) {
    // The text shown before the program ends on a list it refuses. Pass "desinstalación" as
    // programa when checking the uninstaller.
    return "El archivo: " + lista + " contiene datos inválidos, el programa de " + programa + " se cerrará";
}

// A medium: the IDE and the uninstaller, a source file, a toolchain program and library, and the lists.
void medio_normal(raiz_prueba& raiz) {
    // About 5 KB of body, to match the "5" in the IDE's copy record. The first line makes the file
    // runnable as a script.
    raiz.escribir("medio/IDE", "#!/bin/sh\n" + QString(5000, '#') + "\n");
    QFile::setPermissions(raiz.medio() + "/IDE", QFile::permissions(raiz.medio() + "/IDE") | QFile::ExeOwner);
    raiz.escribir("medio/Uninstall", "u");
    // CR LF content, so the byte-for-byte comparison at 367 would catch a line-ending change
    // during the copy.
    raiz.escribir("medio/SOURCE/MAIN.C", "int main(void) { return 0; }\r\n");
    raiz.escribir("medio/cyg/m68k-elf-gcc", "gcc");
    raiz.escribir("medio/cyg/cygwin1.dll", "dll");
    // Copy records hold four fields: source subfolder on the medium, destination subfolder under
    // the install folder, file name, and size. For example "SOURCE\","SOURCE\","MAIN.C","1" takes
    // medio/SOURCE/MAIN.C to the install folder's SOURCE/MAIN.C. The IDE list also names itself,
    // so config_IDE.inf gets installed too.
    const QStringList ide{"\"\",\"\",\"IDE\",\"5\"", "\"\",\"\",\"Uninstall\",\"1\"",
                          "\"SOURCE\\\",\"SOURCE\\\",\"MAIN.C\",\"1\"", "\"\",\"\",\"config_IDE.inf\",\"1\""};
    // Toolchain records carry an absolute destination on drive C:. That destination must lie under
    // a folder named in system.inf; the "absoluta fuera de las raíces" row shows C:\otra being
    // refused.
    const QStringList cygwin{"\"cyg\\\",\"C:\\cygwin\\gcc-m68k\\bin\\\",\"m68k-elf-gcc\",\"1\"",
                             "\"cyg\\\",\"C:\\cygwin\\gcc-m68k\\bin\\\",\"cygwin1.dll\",\"1\""};
    // Each copy list opens with a header line that the runs skip. Without it, the first record
    // would be lost.
    raiz.escribir_lista("config_IDE.inf", QStringList{"cabecera"} + ide);
    raiz.escribir_lista("config_Cyg.inf", QStringList{"cabecera"} + cygwin);
    // config.inf is the IDE records followed by the toolchain records. It is read as well, as the
    // oversized-size row for config.inf shows.
    raiz.escribir_lista("config.inf", QStringList{"cabecera"} + ide + cygwin);
    // The only absolute folder the copy records may reach outside the install folder. It is also
    // what the uninstaller removes as a folder step.
    raiz.escribir_lista("system.inf", {"C:\\cygwin\\gcc-m68k\\bin"});
    // A folder name relative to the install folder. The listas_hostiles rows refuse ones that
    // climb, hold a dot, or have a single character.
    raiz.escribir_lista("system_var.inf", {"SOURCE"});
    // Written empty, so the runs find the list but have nothing to register.
    raiz.escribir_lista("regocxdll.inf", {});
    // "P" records make a menu entry: field 2 is its name (".lnk" becomes ".desktop"), field 4 the
    // program, field 5 the group folder. "D" records make a desktop entry named by field 5. The
    // "x" record matches neither kind, and no entry comes of it in the expected lists.
    raiz.escribir_lista("direct_acces.inf",
                        {"\"P\",\"IDE Norvessa.lnk\",\"\",\"IDE\",\"Norvessa\"",
                         "\"D\",\"\",\"\",\"IDE\",\"IDE Norvessa\"", "\"D\",\"\",\"\",\"IDE\",\"Otro IDE\"",
                         "\"x\",\"a\",\"\",\"IDE\",\"b\""});
}

// A recorder that also lets a test act at a given message (press "Salir", start another run...).
class mensajero_con_accion : public plataforma::mensajero_grabador {
public:
    // Called after the recorder has chosen and stored its answer, with only the box's text. It can
    // therefore act mid-run without changing which answer the run receives.
    std::function<void(const QString&)> accion;
    respuesta_mensaje mostrar(plataforma::estilo_mensaje e, plataforma::botones_mensaje b, const QString& t,
                              const QString& x) override {
        // The base call comes first, so the scripted answers are consumed in the same order as
        // with a plain recorder.
        const respuesta_mensaje r = mensajero_grabador::mostrar(e, b, t, x);
        if (accion)
            accion(x);
        return r;
    }
};

// Every path a run has no business touching, meaning everything outside the drive, HOME and the
// medium. A well-behaved run leaves exactly fuera and its sentinel file.
QStringList intactos(const raiz_prueba& raiz) {
    return raiz.fuera_de({"C", "home", "medio"});
}

// Every file of the root (folders aside), with its size.
QStringList ficheros(const raiz_prueba& raiz) {
    // Each entry is "relative path size", so a file that gets emptied or cut short shows up as a
    // changed line, not just a file that exists.
    QStringList r;
    QDirIterator it(raiz.raiz, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        r << it.filePath().mid(raiz.raiz.size()) + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    // Sorted, so two snapshots compare equal whatever order the directory walk took.
    r.sort();
    return r;
}

} // namespace

// Each slot builds its own raiz_prueba. The mapped drive and the HOME and XDG variables therefore
// hold only inside that slot, and earlier values come back when it returns.
class test_ejecuciones : public QObject {
    Q_OBJECT

    const ritmo_instalacion_prueba ritmo{0.001};

private slots:
    // Runs after every test function and every data row. A failure injected in one case therefore
    // never reaches the next case.
    void cleanup() { plataforma::quitar_fallos_para_pruebas(); }

    void instalacion_completa_y_reinstalaciones() {
        raiz_prueba raiz;
        medio_normal(raiz);
        plataforma::mensajero_grabador grabador;
        // One queued "Sí" answers the only box this first run shows, the desktop question. Both
        // desktop records are then made.
        grabador.respuestas = {respuesta_mensaje::si};
        ejecucion_instalacion e(raiz.medio(), carpeta);
        // Validation has to come before ejecutar; it is also what creates the install folder, as
        // the next check shows.
        QVERIFY(e.validar_ruta_instalacion());
        QVERIFY(QFileInfo(raiz.raiz + instalada).isDir()); // made when the window opens
        e.ejecutar();
        // Two "D" records in the list, yet one question: the answer covers every desktop entry.
        QCOMPARE(grabador.textos(), QStringList{pregunta_escritorio}); // asked once for two desktop records
        QCOMPARE(grabador.mostrados[0].titulo, QStringLiteral("Acceso Directo?"));
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa"));
        // After a full run, each of the first eight status lines is red and the ninth is not.
        QCOMPARE(e.estado().rojas, (QList<bool>{true, true, true, true, true, true, true, true, false}));
        // A full bar is 50 segments, and the sizes of all the copied records fill it.
        QCOMPARE(e.estado().segmentos, 50);
        QCOMPARE(raiz.leer(instalada + "SOURCE/MAIN.C"), raiz.leer("medio/SOURCE/MAIN.C"));
        QVERIFY(QFileInfo(raiz.raiz + instalada + "IDE").isExecutable());
        QCOMPARE(raiz.leer(cyg + "m68k-elf-gcc"), QStringLiteral("gcc"));
        const QString menu = raiz.leer("home/.local/share/applications/Norvessa/IDE Norvessa.desktop");
        // The program path is quoted in Exec because the install folder holds spaces ("ARCHIVOS DE
        // PROGRAMA").
        QVERIFY2(menu.contains("Exec=\"" + raiz.raiz + instalada + "IDE\"\n"), qPrintable(menu));
        QVERIFY(menu.contains("Path=" + raiz.raiz + instalada + "\n"));
        QVERIFY(raiz.existe("home/Desktop/IDE Norvessa.desktop"));
        QVERIFY(raiz.existe("home/Desktop/Otro IDE.desktop"));
        // Desktops start only entries that may be run.
        for (const char* entrada : {"home/Desktop/IDE Norvessa.desktop",
                                    "home/.local/share/applications/Norvessa/IDE Norvessa.desktop"})
            QCOMPARE(QFileInfo(raiz.raiz + entrada).permissions() & 0x7777,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                         QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                         QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                         QFileDevice::ExeOther);
        // The run writes the mount value into the user's registry file. The value uses the
        // spelling "C:\Cygwin", while system.inf spells it in lower case.
        QCOMPARE(plataforma::leer_valor_registro(plataforma::raiz_registro::usuario,
                                                 "SOFTWARE\\Cygnus Solutions\\cygwin\\mounts v2\\/", "native")
                     ->cadena,
                 QStringLiteral("C:\\Cygwin"));
        // The clean-up comes on a timer after ejecutar returns, so the test polls. Only then does
        // the bar drop to 0 segments and the arrow go away.
        QTRY_VERIFY(e.estado().terminada); // the clean-up after the run
        QCOMPARE(e.estado().segmentos, 0);
        QVERIFY(!e.estado().flecha);

        // Again, keeping every file: one question per file, nothing changes.
        raiz.escribir(instalada + "SOURCE/MAIN.C", "mio");
        grabador.limpiar();
        grabador.respuestas.clear();
        // With the queue cleared, this fixed answer serves every box.
        grabador.respuesta_fija = respuesta_mensaje::no;
        e.ejecutar();
        QStringList esperados;
        // One question per existing file, in list order: the IDE list's four records, then the two
        // toolchain records. The names keep the list's spelling.
        for (const char* n : {"IDE", "Uninstall", "MAIN.C", "config_IDE.inf", "m68k-elf-gcc", "cygwin1.dll"})
            esperados << "El archivo: " + QLatin1String(n) + ya_existe;
        esperados << pregunta_escritorio;
        QCOMPARE(grabador.textos(), esperados);
        QCOMPARE(raiz.leer(instalada + "SOURCE/MAIN.C"), QStringLiteral("mio"));
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa"));
        // Kept files still advance the install bar to its full 50, unlike uninstallation (see
        // 823).
        QCOMPARE(e.estado().segmentos, 50);

        // Cancel at the first question: interrupted, nothing further asked.
        grabador.limpiar();
        // Cancel at the first "ya existe" box stops the run there. It ends "Interrumpida" but does
        // not end the program.
        grabador.respuesta_fija = respuesta_mensaje::cancelar;
        e.ejecutar();
        QCOMPARE(grabador.textos(), QStringList{"El archivo: IDE" + ya_existe});
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Interrumpida"));
        QVERIFY(e.estado().rojas[7]);
        QCOMPARE(raiz.leer("fuera/centinela.txt"), QStringLiteral("no tocar\r\n"));
        // Three runs, and still nothing outside the drive, HOME and the medium was created or
        // changed.
        QCOMPARE(intactos(raiz), (QStringList{"fuera", "fuera/centinela.txt"}));
    }

    void preguntas_por_registro() {
        raiz_prueba raiz;
        medio_normal(raiz);
        // The record for MAIN.C stays in the list while its file is gone from the medium.
        QFile::remove(raiz.medio() + "/SOURCE/MAIN.C");
        plataforma::mensajero_grabador grabador;
        // "Aceptar" to the missing-file box, so the run goes on; then "No" to the desktop
        // question.
        grabador.respuestas = {respuesta_mensaje::ok, respuesta_mensaje::no};
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        // A missing source file opens with "Falta el archivo" yet ends with the same tail as a
        // refused record.
        QCOMPARE(grabador.textos(),
                 (QStringList{"Falta el archivo: MAIN.C" + faltan_copia, pregunta_escritorio}));
        QCOMPARE(grabador.mostrados[0].botones, plataforma::botones_mensaje::ok_cancelar);
        QVERIFY(!raiz.existe(instalada + "SOURCE/MAIN.C"));
        // The skipped record's size is still counted, so the bar reaches 50 even though MAIN.C was
        // never copied.
        QCOMPARE(e.estado().segmentos, 50); // the skipped record still advanced the bar
        QCOMPARE(e.estado().lineas[7], incompleta);
        QVERIFY(e.estado().rojas[7]);
        // "No" to the desktop: the group's shortcut is made regardless.
        QVERIFY(raiz.existe("home/.local/share/applications/Norvessa/IDE Norvessa.desktop"));
        QVERIFY(!raiz.existe("home/Desktop/IDE Norvessa.desktop"));
    }

    void fallo_de_copia() {
        raiz_prueba raiz;
        medio_normal(raiz);
        // Error 61 is injected into the copy of "Uninstall" only. In the list order, IDE is copied
        // before it and MAIN.C after it.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::copiar, "Uninstall", 61);
        // The file name shows up in capitals in copy errors, unlike in the "ya existe" questions.
        const QString aviso =
            QStringLiteral("Ocurrió el siguiente error:  61 y el archivo : UNINSTALL no se ha podido "
                           "copiar. Presione ACEPTAR si desea continuar con la instalación o "
                           "CANCELAR para salir");
        {
            plataforma::mensajero_grabador grabador;
            // "Aceptar" lets the copy go on past the failed file, and "No" answers the desktop
            // question that follows.
            grabador.respuestas = {respuesta_mensaje::ok, respuesta_mensaje::no};
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            QCOMPARE(grabador.textos(), (QStringList{aviso, pregunta_escritorio}));
            QCOMPARE(e.estado().lineas[7], incompleta);
            QVERIFY(e.estado().rojas[7]);
            // The file after the failed one was still copied, so "Aceptar" goes on with the run
            // and does not stop it.
            QVERIFY(raiz.existe(instalada + "SOURCE/MAIN.C"));
        }
        // Cancel ends the installer at once: nothing further is copied or asked.
        raiz_prueba otra;
        medio_normal(otra);
        plataforma::mensajero_grabador grabador;
        // A fresh root, so nothing copied by the first block can hide what cancelling leaves
        // behind.
        grabador.respuestas = {respuesta_mensaje::cancelar};
        ejecucion_prueba<ejecucion_instalacion> e(otra.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        QCOMPARE(grabador.textos(), QStringList{aviso});
        // One entry in fin: the program was asked to end, not just the run interrupted.
        QCOMPARE(e.fin.size(), 1);
        // IDE comes before Uninstall in the list, so it was copied before the failure; MAIN.C
        // comes after, so it was not.
        QVERIFY(otra.existe(instalada + "IDE"));
        QVERIFY(!otra.existe(instalada + "SOURCE/MAIN.C"));
        QVERIFY(!otra.existe("home/.local/share/applications/Norvessa"));
        // The line was never reached, so its text is still the initial one. Only rojas[7] being
        // false tells this case apart from a real completion.
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa")); // the initial text, never set
        QVERIFY(!e.estado().rojas[7]);
    }

    // What the run skips and goes on (a file, an entry) ends it "Incompleta"; what the list refuses as unsafe
    // does not. No entry ever points at a program that is not installed.
    void instalacion_incompleta_data() {
        // An empty lista leaves the normal medium as it is.
        QTest::addColumn<QString>("lista"); // a list of the normal medium written anew, with `lineas`
        QTest::addColumn<QStringList>("lineas");
        // A link made before the run stands in the way of the menu's group folder.
        QTest::addColumn<bool>("grupo_fuera"); // the menu's group folder is a link to a folder outside
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QStringList>("entradas"); // under home
        const QString menu = QStringLiteral(".local/share/applications/Norvessa/");
        const QStringList ide{"cabecera", "\"\",\"\",\"IDE\",\"5\"", "\"\",\"\",\"Uninstall\",\"1\""};
        const QStringList todas{menu + "IDE Norvessa.desktop", "Desktop/IDE Norvessa.desktop",
                                "Desktop/Otro IDE.desktop"};
        // A record with an empty name field is refused with an empty name in its question.
        // "Aceptar" skips it, which makes the run "Incompleta".
        QTest::newRow("faltan parámetros")
            << "config_IDE.inf" << ide + QStringList{"\"\",\"\",\"\",\"1\""} << false
            << QStringList{faltan + faltan_copia, pregunta_escritorio} << incompleta << todas;
        // A destination that climbs out is refused with the same question, yet the run ends
        // "Completa": a refusal of this kind does not count as a skipped file.
        QTest::newRow("registro inseguro, no cuenta")
            << "config_IDE.inf" << ide + QStringList{"\"\",\"..\\..\\..\\..\\fuera\\\",\"IDE\",\"1\""}
            << false << QStringList{faltan + "IDE" + faltan_copia, pregunta_escritorio} << completa << todas;
        // The group folder leads outside, so no menu entry is made, while both desktop entries
        // are. todas.mid(1) drops the menu entry, and the run ends "Incompleta".
        QTest::newRow("grupo del menú que sale")
            << QString() << QStringList() << true << QStringList{pregunta_escritorio} << incompleta
            << todas.mid(1);
        // Zentaro is on no list: neither its entry nor the desktop question.
        QTest::newRow("programa que falta")
            << "direct_acces.inf"
            << QStringList{"\"P\",\"IDE Norvessa.lnk\",\"\",\"IDE\",\"Norvessa\"",
                           "\"P\",\"Zentaro.lnk\",\"\",\"Zentaro\",\"Norvessa\"",
                           "\"D\",\"\",\"\",\"Zentaro\",\"Zentaro\""}
            << false << QStringList() << incompleta << QStringList{menu + "IDE Norvessa.desktop"};
        // The entry starts the program as it lies on the disk, whatever the list's spelling.
        QTest::newRow("programa en otra grafía")
            << "direct_acces.inf" << QStringList{"\"P\",\"IDE Norvessa.lnk\",\"\",\"ide\",\"Norvessa\""}
            << false << QStringList() << completa << QStringList{menu + "IDE Norvessa.desktop"};
    }
    void instalacion_incompleta() {
        QFETCH(QString, lista);
        QFETCH(QStringList, lineas);
        QFETCH(bool, grupo_fuera);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, linea);
        QFETCH(QStringList, entradas);
        raiz_prueba raiz;
        medio_normal(raiz);
        // An empty lista keeps the normal medium, which the "grupo del menú que sale" row relies
        // on.
        if (!lista.isEmpty())
            raiz.escribir_lista(lista, lineas);
        if (grupo_fuera) {
            QDir().mkpath(raiz.raiz + "fuera/grupo");
            // The parent folder must exist before QFile::link can make the group link inside it.
            QDir().mkpath(raiz.raiz + "home/.local/share/applications");
            QVERIFY(QFile::link(raiz.raiz + "fuera/grupo",
                                raiz.raiz + "home/.local/share/applications/Norvessa"));
        }
        plataforma::mensajero_grabador grabador; // "Aceptar" and "Sí", the first button of each box
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        QCOMPARE(grabador.textos(), mensajes);
        QCOMPARE(e.estado().lineas[7], linea);
        QVERIFY(e.estado().rojas[7]);
        QStringList hechas;
        // Collects every .desktop under HOME, relative to HOME, hidden folders included, to
        // compare with the row's entradas.
        QDirIterator it(raiz.raiz + "home", {"*.desktop"}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            hechas << it.next().mid((raiz.raiz + "home/").size());
        hechas.sort();
        entradas.sort();
        QCOMPARE(hechas, entradas);
        // No entry under HOME or under fuera may point to a program that is not there.
        QCOMPARE(prueba::accesos_rotos(raiz.raiz + "home"), QStringList());
        QCOMPARE(prueba::accesos_rotos(raiz.raiz + "fuera"), QStringList());
        // The link's target stays empty, so nothing was written through the group link.
        QVERIFY(QDir(raiz.raiz + "fuera/grupo").isEmpty());
        QCOMPARE(raiz.leer("fuera/centinela.txt"), QStringLiteral("no tocar\r\n"));
    }

    void listas_hostiles_data() {
        QTest::addColumn<QString>("lista");
        // An empty list of lines means the list file is deleted from the medium, not written
        // empty.
        QTest::addColumn<QStringList>("lineas"); // nothing: the list is missing
        QTest::addColumn<QString>("mensaje");
        // True when the run ends the program (fin gets one entry); false when it only stops at
        // "Instalación Interrumpida".
        QTest::addColumn<bool>("termina");
        // A missing copy list or system.inf gets its own "Falta el archivo" box. The program does
        // not end.
        QTest::newRow("falta config_IDE")
            << "config_IDE.inf" << QStringList() << "Falta el archivo: config_IDE.inf" << false;
        QTest::newRow("falta system.inf")
            << "system.inf" << QStringList() << "Falta el archivo: system.inf" << false;
        // A blank record or a one-field record is refused like any record with a missing field,
        // and its name is empty.
        QTest::newRow("línea en blanco")
            << "config_IDE.inf" << QStringList{"cabecera", ""} << faltan + faltan_copia << false;
        QTest::newRow("línea corta") << "config_IDE.inf" << QStringList{"cabecera", "\"SOURCE\\\""}
                                     << faltan + faltan_copia << false;
        QTest::newRow("subida") << "config_IDE.inf"
                                << QStringList{"cabecera", "\"\",\"..\\..\\..\\..\\fuera\\\",\"IDE\",\"1\""}
                                << faltan + "IDE" + faltan_copia << false;
        // A native absolute destination, the temporary folder, is refused by name as with the
        // climbing destination before it.
        QTest::newRow("absoluta nativa")
            << "config_IDE.inf" << QStringList{"cabecera", "\"\",\"" + QDir::tempPath() + "/\",\"IDE\",\"1\""}
            << faltan + "IDE" + faltan_copia << false;
        // A file name that carries a subfolder is refused, with the whole field shown as the name.
        QTest::newRow("nombre con carpeta")
            << "config_IDE.inf" << QStringList{"cabecera", "\"\",\"\",\"SOURCE\\MAIN.C\",\"1\""}
            << faltan + "SOURCE\\MAIN.C" + faltan_copia << false;
        // An absolute destination on drive C: outside the folders of system.inf is refused per
        // record, and only that record.
        QTest::newRow("absoluta fuera de las raíces")
            << "config_Cyg.inf" << QStringList{"cabecera", "\"cyg\\\",\"C:\\otra\\\",\"m68k-elf-gcc\",\"1\""}
            << faltan + "m68k-elf-gcc" + faltan_copia << false;
        QTest::newRow("otra unidad en la copia")
            << "config_Cyg.inf"
            << QStringList{"cabecera", "\"cyg\\\",\"D:\\cygwin\\\",\"m68k-elf-gcc\",\"1\""}
            << faltan + "m68k-elf-gcc" + faltan_copia << false;
        // A bad entry in system.inf or system_var.inf is not skipped. It ends the program.
        QTest::newRow("otra unidad") << "system.inf" << QStringList{"D:\\cygwin"}
                                     << datos_invalidos("system.inf") << true;
        QTest::newRow("raíz sola") << "system.inf" << QStringList{"C:\\"} << datos_invalidos("system.inf")
                                   << true;
        QTest::newRow("system.inf en blanco")
            << "system.inf" << QStringList{"C:\\cygwin", ""} << datos_invalidos("system.inf") << true;
        QTest::newRow("carpeta que sube") << "system_var.inf" << QStringList{"..\\..\\..\\..\\fuera\\x"}
                                          << datos_invalidos("system_var.inf") << true;
        QTest::newRow("un carácter") << "system_var.inf" << QStringList{"X"}
                                     << datos_invalidos("system_var.inf") << true;
        // "C:\.\" is the drive root written with a dot, and it is refused like "C:\" alone.
        QTest::newRow("la raíz con un punto")
            << "system.inf" << QStringList{"C:\\.\\"} << datos_invalidos("system.inf") << true;
        QTest::newRow("un punto delante en system_var.inf")
            << "system_var.inf" << QStringList{".\\SOURCE"} << datos_invalidos("system_var.inf") << true;
        QTest::newRow("un punto con blancos al final de system_var.inf")
            << "system_var.inf" << QStringList{"SOURCE\\ . "} << datos_invalidos("system_var.inf") << true;
        QTest::newRow("la raíz con un punto en la copia")
            << "config_Cyg.inf" << QStringList{"cabecera", "\"cyg\\\",\"C:\\.\\\",\"m68k-elf-gcc\",\"1\""}
            << faltan + "m68k-elf-gcc" + faltan_copia << false;
        // Sizes whose sum or product by 50 would overflow 64 bits.
        QTest::newRow("tamaño enorme en config.inf")
            << "config.inf" << QStringList{"cabecera", "\"\",\"\",\"IDE\",\"4611686018427387904\""}
            << datos_invalidos("config.inf") << true;
        // 1099511627777 is 2^40 + 1; from config_IDE.inf it also ends the program.
        QTest::newRow("tamaño enorme en config_IDE.inf")
            << "config_IDE.inf" << QStringList{"cabecera", "\"\",\"\",\"IDE\",\"1099511627777\""}
            << datos_invalidos("config_IDE.inf") << true;
    }
    void listas_hostiles() {
        QFETCH(QString, lista);
        QFETCH(QStringList, lineas);
        QFETCH(QString, mensaje);
        QFETCH(bool, termina);
        raiz_prueba raiz;
        medio_normal(raiz);
        // Rows with no lines delete the list, so the run meets a missing file.
        if (lineas.isEmpty())
            QFile::remove(raiz.medio() + "/" + lista);
        else
            raiz.escribir_lista(lista, lineas);
        plataforma::mensajero_grabador grabador;
        grabador.respuestas = {respuesta_mensaje::cancelar};
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        // value(0) gives an empty string when no box came, so the comparison fails instead of
        // reading out of range.
        QCOMPARE(grabador.textos().value(0), mensaje);
        // Every row's box, from missing files to refused data, carries the same "Error!" title.
        QCOMPARE(grabador.mostrados[0].titulo, QStringLiteral("Error!"));
        QCOMPARE(grabador.mostrados.size(), 1);
        QCOMPARE(e.fin.size(), termina ? 1 : 0);
        if (!termina)
            QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Interrumpida"));
        // A missing system.inf interrupts before any copy step: the line keeps its dark blue.
        QCOMPARE(e.estado().rojas[7], !termina && lista != "system.inf");
        QCOMPARE(raiz.leer("fuera/centinela.txt"), QStringLiteral("no tocar\r\n"));
        QCOMPARE(intactos(raiz), (QStringList{"fuera", "fuera/centinela.txt"}));
        // No row gets as far as making menu entries.
        QVERIFY(!raiz.existe("home/.local/share/applications"));
    }

    void accesos_que_salen_se_omiten() {
        raiz_prueba raiz;
        medio_normal(raiz);
        // The records have a group of "..", a name that climbs, a climbing third field, an
        // absolute program path, and a desktop name that climbs. Each one is dropped without a
        // box, and the single desktop record being dropped also removes the desktop question.
        raiz.escribir_lista("direct_acces.inf",
                            {"\"P\",\"IDE\",\"\",\"IDE\",\"..\"",
                             "\"P\",\"../../../../fuera/x\",\"\",\"IDE\",\"G\"",
                             "\"P\",\"IDE\",\"..\\..\",\"IDE\",\"G\"", "\"P\",\"IDE\",\"\",\"/bin/sh\",\"G\"",
                             "\"D\",\"\",\"\",\"IDE\",\"..\\..\\fuera\\y\""});
        plataforma::mensajero_grabador grabador;
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        QVERIFY(grabador.mostrados.isEmpty());
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa"));
        // Three records named group G, and all were dropped, so the group folder was never made.
        QVERIFY(!raiz.existe("home/.local/share/applications/G"));
        QCOMPARE(intactos(raiz), (QStringList{"fuera", "fuera/centinela.txt"}));
    }

    void fallos_de_registro_y_accesos_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("registro") << "registro.reg"
                                  << "";
        QTest::newRow("acceso")
            << "IDE Norvessa.desktop"
            << "Ocurrió el siguiente error:  75 y el acceso directo : IDE Norvessa.desktop no se "
               "ha podido crear. La instalación se ha interrumpido";
    }
    void fallos_de_registro_y_accesos() {
        QFETCH(QString, fichero);
        QFETCH(QString, mensaje);
        raiz_prueba raiz;
        medio_normal(raiz);
        if (mensaje.isEmpty())
            mensaje = "No se ha podido actualizar el registro de inicio en el archivo: " +
                      plataforma::fichero_registro() + ". La instalación se ha interrumpido";
        // Error 75 on writing the row's file: the registry file in one row, the menu and desktop
        // entry in the other. Each write failure interrupts the run.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::escribir, fichero, 75);
        plataforma::mensajero_grabador grabador;
        // "No" to each box, including the desktop question, so in the entry row it is the menu
        // entry's write that fails.
        grabador.respuesta_fija = respuesta_mensaje::no;
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        // Only the last box is checked, because the boxes before it are the same in both rows.
        QCOMPARE(grabador.textos().last(), mensaje);
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Interrumpida"));
    }

    // A disk full from the start, every copy question answered "Aceptar": each copy reports the full disk, no
    // entry is made for the programs that are not there (nor is the desktop asked about), and the run stops
    // at the mount table that cannot be written, never "Completa". No file is left half written or empty,
    // and the registry stand-in keeps what it held.
    void disco_lleno_desde_el_principio() {
        raiz_prueba raiz;
        medio_normal(raiz);
        // An unrelated key that must come back byte for byte, even though the run fails to write
        // the file.
        const QString registro = "REGEDIT4\r\n\r\n; del usuario\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Otro]\r\n"
                                 "\"clave\"=\"valor\"\r\n";
        raiz.escribir("home/.config/norvessa/registro.reg", registro);
        plataforma::mensajero_grabador grabador;
        grabador.respuesta_fija = respuesta_mensaje::ok;
        ejecucion_instalacion e(raiz.medio(), carpeta);
        // Validate before lowering the limit, because validation creates the install folder, and
        // the snapshot must include it.
        QVERIFY(e.validar_ruta_instalacion());
        const QStringList antes = ficheros(raiz);
        {
            // A file-size limit of 0, in force only inside this block, makes every copy and every
            // write fail.
            limite_tamano_fichero lleno(0);
            QVERIFY2(lleno.activo(), "No se puede bajar el límite de tamaño de fichero (RLIMIT_FSIZE)");
            e.ejecutar();
        }
        QStringList esperados;
        // One copy error per record, with the name in capitals and error 61. "Aceptar" goes on to
        // the next record.
        for (const char* n : {"IDE", "UNINSTALL", "MAIN.C", "CONFIG_IDE.INF", "M68K-ELF-GCC", "CYGWIN1.DLL"})
            esperados
                << "Ocurrió el siguiente error:  61 y el archivo : " + QLatin1String(n) +
                       " no se ha podido copiar. Presione ACEPTAR si desea continuar con la instalación "
                       "o CANCELAR para salir";
        // The mount value can't be written to the registry file, and that ends the run
        // "Interrumpida" without a desktop question.
        esperados << "No se ha podido actualizar el registro de inicio en el archivo: " +
                         plataforma::fichero_registro() + ". La instalación se ha interrumpido";
        QCOMPARE(grabador.textos(), esperados);
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Interrumpida"));
        QCOMPARE(e.estado().rojas, (QList<bool>{true, true, true, true, true, true, true, true, false}));
        // The same paths and sizes as before the run, so no empty or partly written file was left
        // anywhere.
        QCOMPARE(ficheros(raiz), antes);
        QCOMPARE(raiz.leer("home/.config/norvessa/registro.reg"), registro);
    }

    // A destination folder that does not exist yet is made without a question; one that cannot be made
    // gives the copy's error message with its number, and the file skipped leaves the run "Incompleta".
    void carpeta_de_destino_nueva_data() {
        QTest::addColumn<int>("fallo");
        // 0 injects nothing, so the two levels of new folders are made.
        QTest::newRow("se crea") << 0;
        QTest::newRow("no se puede crear") << int(plataforma::error_acceso);
    }
    void carpeta_de_destino_nueva() {
        QFETCH(int, fallo);
        raiz_prueba raiz;
        medio_normal(raiz);
        // The destination is two levels below SOURCE, and neither level exists yet.
        raiz.escribir_lista("config_IDE.inf", {"cabecera", "\"\",\"\",\"IDE\",\"5\"",
                                               "\"SOURCE\\\",\"SOURCE\\NUEVA\\OTRA\\\",\"MAIN.C\",\"1\""});
        if (fallo != 0)
            plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::crear_carpeta, "NUEVA",
                                                    fallo);
        plataforma::mensajero_grabador grabador;
        grabador.respuestas = {respuesta_mensaje::ok, respuesta_mensaje::no};
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        if (fallo == 0) {
            QCOMPARE(grabador.textos(), QStringList{pregunta_escritorio});
            QCOMPARE(raiz.leer(instalada + "SOURCE/NUEVA/OTRA/MAIN.C"), raiz.leer("medio/SOURCE/MAIN.C"));
        } else {
            QCOMPARE(
                grabador.textos(),
                (QStringList{"Ocurrió el siguiente error:  75 y el archivo : MAIN.C no se ha podido copiar. "
                             "Presione ACEPTAR si desea continuar con la instalación o CANCELAR para salir",
                             pregunta_escritorio}));
            // The failed folder must not be left behind half made.
            QVERIFY(!raiz.existe(instalada + "SOURCE/NUEVA"));
        }
        QCOMPARE(e.estado().lineas[7], fallo == 0 ? completa : incompleta);
        QCOMPARE(intactos(raiz), (QStringList{"fuera", "fuera/centinela.txt"}));
    }

    void carpeta_no_valida_data() {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<bool>("instalador");
        // The drive root, another drive and a blank path are refused by the installer.
        QTest::newRow("raíz") << "C:\\" << true;
        QTest::newRow("otra unidad") << "D:\\ARCHIVOS\\" << true;
        // "C:\\" with a doubled separator and the native root "/" are refused by the uninstaller.
        QTest::newRow("unidad C mapeada") << "C:\\\\" << false;
        QTest::newRow("raíz nativa") << "/" << false;
        QTest::newRow("en blanco") << "   " << true;
    }
    void carpeta_no_valida() {
        QFETCH(QString, carpeta);
        QFETCH(bool, instalador);
        raiz_prueba raiz;
        plataforma::mensajero_grabador grabador;
        std::unique_ptr<ejecucion_base> e;
        if (instalador)
            e = std::make_unique<ejecucion_instalacion>(raiz.medio(), carpeta);
        else
            e = std::make_unique<ejecucion_desinstalacion>(raiz.medio(), carpeta);
        // The spy goes on before validation because the end signal is sent during
        // validar_ruta_instalacion itself, as the immediate count on 761 shows.
        QSignalSpy fin(e.get(), &ejecucion_base::terminar_programa);
        QVERIFY(!e->validar_ruta_instalacion());
        QCOMPARE(fin.size(), 1);
        QCOMPARE(grabador.textos(),
                 QStringList{QStringLiteral("La ruta especificada no es válida, el programa de ") +
                             (instalador ? "instalación" : "desinstalación") + " se cerrará"});
    }

    void salir_y_nueva_ejecucion() {
        raiz_prueba raiz;
        medio_normal(raiz);
        mensajero_con_accion mensajero;
        // "Sí" to each box, so the first run completes and its clean-up timer is armed.
        mensajero.respuesta_fija = respuesta_mensaje::si;
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        // ejecutar has returned but the clean-up has not run yet, so there is a pending clean-up
        // to race against.
        QVERIFY(!e.estado().terminada);
        // Due no sooner than the first run's clean-up, which started as that run ended.
        QTimer plazo_limpieza;
        plazo_limpieza.setSingleShot(true);
        // The same period as the clean-up of the first run, started just after it; once this timer
        // is done, that clean-up would have fired.
        plazo_limpieza.start(plataforma::periodo(3000));
        // A new run at once: the clean-up timer of the first must not fire in its middle, where the new run
        // waits at its first question until that clean-up would have come.
        mensajero.limpiar();
        bool limpio_a_medias = false;
        mensajero.accion = [&](const QString&) {
            // Holds the new run at its first box until the old clean-up's time has passed. It then
            // records whether that clean-up reset the running state.
            QVERIFY(QTest::qWaitFor([&] { return !plazo_limpieza.isActive(); }, 10000));
            limpio_a_medias = limpio_a_medias || e.estado().terminada || e.estado().boton_ejecutar;
        };
        e.ejecutar();
        QVERIFY(!limpio_a_medias);

        // "Salir" at the first question: nothing further is copied or asked.
        mensajero.limpiar();
        // A marker that a copy after "Salir" would overwrite.
        raiz.escribir(instalada + "IDE", "viejo");
        // Pressing "Salir" from inside the first box, as the user would while the question is
        // open.
        mensajero.accion = [&](const QString&) { e.salir(); };
        QSignalSpy fin(&e, &ejecucion_base::terminar_programa);
        e.ejecutar();
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(fin.size(), 1);
        QCOMPARE(raiz.leer(instalada + "IDE"), QStringLiteral("viejo"));
        // After "Salir" a further ejecutar shows nothing more, so the run stays finished.
        e.ejecutar();
        QCOMPARE(mensajero.mostrados.size(), 1);
    }

    void desinstalacion() {
        raiz_prueba raiz;
        medio_normal(raiz);
        {
            plataforma::mensajero_grabador grabador;
            // "Sí" keeps every copy and the desktop entries, so the install is complete before the
            // uninstall.
            grabador.respuesta_fija = respuesta_mensaje::si;
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa"));
        }
        for (const QString& l : QDir(raiz.medio()).entryList({"*.inf"}, QDir::Files))
            QFile::copy(raiz.medio() + "/" + l, raiz.raiz + instalada + l);
        // A file on no list, which the uninstaller must leave.
        raiz.escribir(instalada + "creado_despues.txt", "x");
        plataforma::mensajero_grabador grabador;
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.raiz + instalada, carpeta);
        // Marks the installed Uninstall as the running program, so it is kept, unlike in
        // desinstalacion_con_problemas.
        d.fijar_programa_propio_para_pruebas(raiz.raiz + instalada + "Uninstall");
        QVERIFY(d.abrir_y_ejecutar());
        QVERIFY2(grabador.mostrados.isEmpty(), qPrintable(grabador.textos().join('\n')));
        QCOMPARE(d.estado().lineas[5], QStringLiteral("Desinstalación Completa"));
        QVERIFY(d.estado().papelera_llena);
        // Kept files do not add to the uninstall bar, so it stays short of 50.
        QVERIFY(d.estado().segmentos < 50); // kept files do not advance the bar
        QStringList quedan;
        QDirIterator it(raiz.raiz + "C", QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            quedan << it.next().mid(raiz.raiz.size());
        quedan.sort();
        // What remains: the folders, the toolchain DLL that se_conserva keeps, the lists, the
        // running Uninstall and the file made afterwards. The toolchain program is gone while its
        // folder stays.
        QStringList esperado{
            "C/ARCHIVOS DE PROGRAMA", "C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA", "C/cygwin", "C/cygwin/gcc-m68k",
            "C/cygwin/gcc-m68k/bin",  "C/cygwin/gcc-m68k/bin/cygwin1.dll"};
        for (const QString& l : QDir(raiz.medio()).entryList({"*.inf"}, QDir::Files))
            esperado << instalada + l;
        esperado << instalada + "Uninstall" << instalada + "creado_despues.txt";
        esperado.sort();
        QCOMPARE(quedan, esperado);
        QVERIFY(!raiz.existe("home/.local/share/applications/Norvessa"));
        QVERIFY(!raiz.existe("home/Desktop/IDE Norvessa.desktop"));
        // The registry file is left in place.
        QVERIFY(raiz.existe("home/.config/norvessa/registro.reg"));
        QCOMPARE(intactos(raiz), (QStringList{"fuera", "fuera/centinela.txt"}));
    }

    void punto_en_system_var_al_desinstalar() {
        raiz_prueba raiz;
        medio_normal(raiz);
        // A trailing "\." is refused by the uninstaller too, and the message names the uninstall
        // program.
        raiz.escribir_lista("system_var.inf", {"SOURCE\\."});
        plataforma::mensajero_grabador grabador;
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.medio(), carpeta);
        QVERIFY(d.abrir_y_ejecutar());
        QCOMPARE(grabador.textos(), QStringList{datos_invalidos("system_var.inf", "desinstalación")});
        QCOMPARE(d.fin.size(), 1);
    }

    // A desktop or menu entry that already is a link gives way to a file of its own: what it pointed to stays
    // as it was, run bits included. Uninstall removes such a link and leaves its target alone. A registry
    // stand-in that is a link (the user's own configuration) is written through.
    void entradas_que_son_enlaces() {
        raiz_prueba raiz;
        medio_normal(raiz);
        const QStringList entradas{"home/Desktop/IDE Norvessa.desktop",
                                   "home/.local/share/applications/Norvessa/IDE Norvessa.desktop"};
        const QString registro = "home/.config/norvessa/registro.reg";
        raiz.escribir("fuera/ajeno.desktop", "mio");
        raiz.escribir("fuera/registro.reg", "REGEDIT4\r\n\r\n");
        const QFileDevice::Permissions permisos_ajeno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(raiz.raiz + "fuera/ajeno.desktop", permisos_ajeno));
        // Replaces whatever is at the entry path with a link to destino, making the parent folders
        // first.
        const auto enlazar = [&](const QString& destino, const QString& enlace) {
            QDir().mkpath(QFileInfo(raiz.raiz + enlace).path());
            QFile::remove(raiz.raiz + enlace);
            return QFile::link(raiz.raiz + destino, raiz.raiz + enlace);
        };
        for (const QString& entrada : entradas)
            QVERIFY(enlazar("fuera/ajeno.desktop", entrada));
        QVERIFY(enlazar("fuera/registro.reg", registro));
        {
            plataforma::mensajero_grabador grabador;
            grabador.respuesta_fija = respuesta_mensaje::si;
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa"));
        }
        QCOMPARE(raiz.leer("fuera/ajeno.desktop"), QStringLiteral("mio"));
        // 0x7000 keeps just the owner bits, where permisos_ajeno lies.
        QCOMPARE(QFileInfo(raiz.raiz + "fuera/ajeno.desktop").permissions() & 0x7000, permisos_ajeno);
        for (const QString& entrada : entradas) {
            const QFileInfo escrita(raiz.raiz + entrada);
            // Each entry is now a file of its own, runnable by others, and starts the installed
            // IDE.
            QVERIFY2(!escrita.isSymLink(), qPrintable(entrada));
            QVERIFY(escrita.permissions() & QFileDevice::ExeOther);
            QVERIFY(raiz.leer(entrada).contains("Exec=\"" + raiz.raiz + instalada + "IDE\"\n"));
        }
        // The registry path is still a link, and the mount value was written into its target.
        QVERIFY(QFileInfo(raiz.raiz + registro).isSymLink());
        QVERIFY(raiz.leer("fuera/registro.reg").contains("mounts v2"));

        // The links are put back before uninstalling, to check that removal takes the link and not
        // its target.
        for (const QString& entrada : entradas)
            QVERIFY(enlazar("fuera/ajeno.desktop", entrada));
        plataforma::mensajero_grabador grabador;
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.medio(), carpeta);
        QVERIFY(d.abrir_y_ejecutar());
        QCOMPARE(d.estado().lineas[5], QStringLiteral("Desinstalación Completa"));
        for (const QString& entrada : entradas)
            QVERIFY(!QFileInfo(raiz.raiz + entrada).isSymLink() && !raiz.existe(entrada));
        QCOMPARE(raiz.leer("fuera/ajeno.desktop"), QStringLiteral("mio"));
    }

    void desinstalacion_con_problemas() {
        raiz_prueba raiz;
        medio_normal(raiz);
        // A folder where MAIN.C should be: deleting it fails, and the box reports error 75.
        raiz.escribir(instalada + "SOURCE/MAIN.C/dentro.txt", "una carpeta con el nombre de un fichero");
        raiz.escribir(instalada + "IDE", "x");
        raiz.escribir(instalada + "Uninstall", "x");
        raiz.escribir_lista("config_IDE.inf",
                            {"cabecera", "\"\",\"\",\"IDE\",\"5\"", "\"\",\"..\\\",\"x\",\"1\"",
                             "\"SOURCE\\\",\"SOURCE\\\",\"MAIN.C\",\"1\"", "\"\",\"\",\"Uninstall\",\"1\""});
        // Error 70 is injected on deleting IDE, the list's first file.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::borrar, "IDE", 70);
        plataforma::mensajero_grabador grabador;
        // Three "Aceptar" answers cover the three boxes. The final "Cancelar" is queued but no box
        // uses it.
        grabador.respuestas = {respuesta_mensaje::ok, respuesta_mensaje::ok, respuesta_mensaje::ok,
                               respuesta_mensaje::cancelar};
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.medio(), carpeta);
        QVERIFY(d.abrir_y_ejecutar());
        const QString resto =
            QStringLiteral(", no se ha podido eliminar. Presione ACEPTAR si desea continuar con la "
                           "desinstalación o CANCELAR para salir");
        QCOMPARE(grabador.textos(),
                 (QStringList{"Ocurrió el siguiente error:  70 y el archivo : IDE" + resto,
                              faltan + "x" + faltan_borrado,
                              "Ocurrió el siguiente error:  75 y el archivo : MAIN.C" + resto}));
        QVERIFY(raiz.existe(instalada + "IDE"));
        QVERIFY(raiz.existe(instalada + "SOURCE/MAIN.C/dentro.txt"));
        // No program of its own is set here, so Uninstall is deleted like any listed file.
        QVERIFY(!raiz.existe(instalada + "Uninstall")); // not the running uninstaller: removed
        // What could not be deleted is still there: not "Completa", though the bin shows the run done.
        QCOMPARE(d.estado().lineas[5], QStringLiteral("Desinstalación Incompleta"));
        QVERIFY(d.estado().rojas[5]);
        QVERIFY(d.estado().papelera_llena);

        // Cancel at a deletion error ends the uninstaller at once.
        raiz.escribir(instalada + "Uninstall", "x");
        grabador.limpiar();
        // Cancel at the first deletion error, the injected one on IDE, ends the program.
        grabador.respuestas = {respuesta_mensaje::cancelar};
        d.ejecutar();
        QCOMPARE(grabador.mostrados.size(), 1);
        QCOMPARE(d.fin.size(), 1);
        QVERIFY(raiz.existe(instalada + "Uninstall"));
    }

    // A menu or desktop entry that cannot be deleted, its error answered "Aceptar", is still there: the run
    // ends "Incompleta", the bin full as after a complete run.
    void acceso_que_no_se_borra() {
        raiz_prueba raiz;
        medio_normal(raiz);
        {
            plataforma::mensajero_grabador grabador;
            // The default answers make the install complete, with both desktop entries.
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            QCOMPARE(e.estado().lineas[7], completa);
        }
        // The menu entry and one desktop entry share this name, so the injected failure hits both.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::borrar, "IDE Norvessa.desktop",
                                                70);
        plataforma::mensajero_grabador grabador;
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.medio(), carpeta);
        QVERIFY(d.abrir_y_ejecutar());
        // Deletion errors show the name in capitals, followed by a comma.
        const QString aviso = "Ocurrió el siguiente error:  70 y el archivo : IDE NORVESSA.DESKTOP, no se ha "
                              "podido eliminar. Presione ACEPTAR si desea continuar con la desinstalación o "
                              "CANCELAR para salir";
        // One box for each of the two entries that share the failing name.
        QCOMPARE(grabador.textos(), (QStringList{aviso, aviso}));
        QVERIFY(raiz.existe("home/.local/share/applications/Norvessa/IDE Norvessa.desktop"));
        QVERIFY(raiz.existe("home/Desktop/IDE Norvessa.desktop"));
        // The other desktop entry does not share the name, so it is deleted.
        QVERIFY(!raiz.existe("home/Desktop/Otro IDE.desktop"));
        QCOMPARE(d.estado().lineas[5], QStringLiteral("Desinstalación Incompleta"));
        QVERIFY(d.estado().papelera_llena);
    }

    void enlace_que_sale_de_la_unidad() {
        // The toolchain folder is a link to a folder outside: the uninstaller deletes nothing there.
        raiz_prueba raiz;
        medio_normal(raiz);
        raiz.escribir("fuera/m68k-elf-gcc", "ajeno");
        QDir().mkpath(raiz.raiz + "C/cygwin/gcc-m68k");
        // The toolchain folder of system.inf is now a link to fuera, which holds an unrelated file
        // of the same name.
        QVERIFY(QFile::link(raiz.raiz + "fuera", raiz.raiz + "C/cygwin/gcc-m68k/bin"));
        plataforma::mensajero_grabador grabador;
        grabador.respuesta_fija = respuesta_mensaje::ok;
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.medio(), carpeta);
        QVERIFY(d.abrir_y_ejecutar());
        // The record whose destination resolves outside is refused first. system.inf is refused
        // last, and the program ends.
        QCOMPARE(grabador.textos().value(0), faltan + "m68k-elf-gcc" + faltan_borrado);
        QCOMPARE(grabador.textos().last(), datos_invalidos("system.inf", "desinstalación"));
        QCOMPARE(d.fin.size(), 1);
        QCOMPARE(raiz.leer("fuera/m68k-elf-gcc"), QStringLiteral("ajeno"));
    }

    void enlace_en_otra_grafia_data() {
        QTest::addColumn<QString>("enlace"); // under C/, the link to a folder outside
        QTest::addColumn<QString>("debajo"); // what of the toolchain folder lies below the link
        // The link sits at different levels of the toolchain path and in different letter cases.
        // debajo is whatever of that path lies below the link.
        QTest::newRow("CYGWIN") << "CYGWIN"
                                << "gcc-m68k/bin/";
        QTest::newRow("Cygwin, como en la tabla de montajes") << "Cygwin"
                                                              << "gcc-m68k/bin/";
        QTest::newRow("cygwin, como en la lista") << "cygwin"
                                                  << "gcc-m68k/bin/";
        QTest::newRow("GCC-M68K") << "cygwin/GCC-M68K"
                                  << "bin/";
        QTest::newRow("BIN") << "cygwin/gcc-m68k/BIN"
                             << "";
    }
    void enlace_en_otra_grafia() {
        // A link on drive C: in any spelling the lookup matches: neither run writes or deletes outside.
        QFETCH(QString, enlace);
        QFETCH(QString, debajo);
        raiz_prueba raiz;
        medio_normal(raiz);
        raiz.escribir("fuera/destino/" + debajo + "m68k-elf-gcc", "ajeno");
        // Makes the link's parent: the drive folder itself, or C/cygwin for the deeper rows.
        QDir().mkpath(raiz.raiz + "C/" + QFileInfo(enlace).path());
        QVERIFY(QFile::link(raiz.raiz + "fuera/destino", raiz.raiz + "C/" + enlace));
        // Taken after the link is made. From here on both runs must leave everything outside the
        // drive, HOME and the medium exactly as it is.
        const QStringList antes = intactos(raiz);
        const auto comprobar_fuera = [&] {
            QCOMPARE(intactos(raiz), antes);
            QCOMPARE(raiz.leer("fuera/destino/" + debajo + "m68k-elf-gcc"), QStringLiteral("ajeno"));
            QCOMPARE(raiz.leer("fuera/centinela.txt"), QStringLiteral("no tocar\r\n"));
        };
        {
            plataforma::mensajero_grabador grabador;
            grabador.respuesta_fija = respuesta_mensaje::si;
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            comprobar_fuera();
            // The installer ends on system.inf, before any copy.
            QCOMPARE(e.fin.size(), 1);
            QVERIFY(!e.estado().rojas[7]); // "Instalación Completa" never reached
            QCOMPARE(grabador.textos().value(0), datos_invalidos("system.inf"));
        }
        plataforma::mensajero_grabador grabador;
        grabador.respuesta_fija = respuesta_mensaje::ok;
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.medio(), carpeta);
        QVERIFY(d.abrir_y_ejecutar());
        comprobar_fuera();
    }

    // A link on drive C: that cannot be followed to its end leads outside: neither program writes, makes or
    // deletes anything through it, and each ends with the message of the check that refused it.
    void enlaces_que_no_se_resuelven_data() {
        QTest::addColumn<QString>("enlace"); // under C/
        // "larga": to folders outside whose real path passes PATH_MAX; "bucle": two links to each other;
        // "sin permiso": to a folder of the drive, behind a folder that may not be searched.
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QStringList>("mensajes"); // the last message of Brelvan and of Uninstall
        const QStringList invalidos{datos_invalidos("system.inf"),
                                    datos_invalidos("system.inf", "desinstalación")};
        // The toolchain folder leads through a chain of folders whose real path is longer than
        // PATH_MAX.
        QTest::newRow("cadena larga en la carpeta de las herramientas") << "cygwin"
                                                                        << "larga" << invalidos;
        // When the long chain is on the install folder's own path, validation refuses it before
        // any list is read.
        QTest::newRow("cadena larga en la carpeta de instalación")
            << "ARCHIVOS DE PROGRAMA"
            << "larga"
            << QStringList{"La ruta especificada no es válida, el programa de instalación se cerrará",
                           "La ruta especificada no es válida, el programa de desinstalación se cerrará"};
        QTest::newRow("bucle") << "cygwin"
                               << "bucle" << invalidos;
        // CI runs as root: the folder that may not be searched is staged through the platform layer.
        QTest::newRow("sin permiso") << "cygwin"
                                     << "sin permiso" << invalidos;
    }
    void enlaces_que_no_se_resuelven() {
        QFETCH(QString, enlace);
        QFETCH(QString, forma);
        QFETCH(QStringList, mensajes);
        // Each program runs on a fresh root, so the uninstaller meets the same setup the installer
        // did.
        for (const bool instalador : {true, false}) {
            raiz_prueba raiz;
            medio_normal(raiz);
            std::optional<prueba::cadena_larga> larga;
            if (forma == "larga") {
                // The link name must be free before the long chain is made there.
                QVERIFY(!raiz.existe("C/" + enlace));
                larga.emplace(raiz.raiz + "fuera", raiz.raiz + "C/" + enlace);
                QVERIFY2(larga->valida(), "No se puede hacer la cadena de carpetas larga");
                QVERIFY(larga->escribir("gcc-m68k/bin/m68k-elf-gcc", "ajeno"));
            } else if (forma == "bucle") {
                // Two links pointing at each other, so following either one never ends.
                QVERIFY(QFile::link(raiz.raiz + "C/vuelta", raiz.raiz + "C/" + enlace));
                QVERIFY(QFile::link(raiz.raiz + "C/" + enlace, raiz.raiz + "C/vuelta"));
            } else {
                QDir().mkpath(raiz.raiz + "C/real/gcc-m68k/bin");
                QVERIFY(QFile::link(raiz.raiz + "C/real", raiz.raiz + "C/" + enlace));
                plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::resolver_enlace,
                                                        enlace, plataforma::error_acceso);
            }
            const QStringList fuera_antes = intactos(raiz);
            // The far chain's content before the run, compared again after it.
            const QStringList lejos_antes = larga ? larga->contenido() : QStringList();
            plataforma::mensajero_grabador grabador;
            grabador.respuesta_fija = instalador ? respuesta_mensaje::si : respuesta_mensaje::ok;
            std::unique_ptr<ejecucion_base> e;
            if (instalador)
                e = std::make_unique<ejecucion_prueba<ejecucion_instalacion>>(raiz.medio(), carpeta);
            else
                e = std::make_unique<ejecucion_prueba<ejecucion_desinstalacion>>(raiz.medio(), carpeta);
            QSignalSpy fin(e.get(), &ejecucion_base::terminar_programa);
            // When validation refuses the path it ends the program itself, so ejecutar is skipped.
            if (e->validar_ruta_instalacion())
                e->ejecutar();
            if (larga)
                QCOMPARE(larga->contenido(), lejos_antes);
            QCOMPARE(intactos(raiz), fuera_antes);
            const QStringList textos = grabador.textos();
            // value gives an empty string when no box came, so the comparison fails cleanly.
            QCOMPARE(textos.value(textos.size() - 1), mensajes[instalador ? 0 : 1]);
            QCOMPARE(fin.size(), 1);
        }
    }

    void carpeta_de_sistema_que_es_la_unidad() {
        // A folder of system.inf that is drive C: itself through a link makes no root of the whole drive.
        raiz_prueba raiz;
        medio_normal(raiz);
        // A file of the user's outside every listed folder, which the uninstaller must keep.
        raiz.escribir("C/Datos/MAIN.C", "mio");
        // C/raiz is the drive itself, reached through a link; system.inf names it as "C:\RAIZ".
        QVERIFY(QFile::link(raiz.raiz + "C", raiz.raiz + "C/raiz"));
        raiz.escribir_lista("system.inf", {"C:\\cygwin\\gcc-m68k\\bin", "C:\\RAIZ"});
        // A toolchain record with destination C:\Datos, valid only if the linked drive root had
        // become a root.
        raiz.escribir_lista("config_Cyg.inf", {"cabecera", "\"SOURCE\\\",\"C:\\Datos\\\",\"MAIN.C\",\"1\""});
        {
            plataforma::mensajero_grabador grabador;
            grabador.respuesta_fija = respuesta_mensaje::si;
            ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
            QVERIFY(e.abrir_y_ejecutar());
            // The installer refuses system.inf before any copy.
            QCOMPARE(grabador.textos().value(0), datos_invalidos("system.inf"));
            QCOMPARE(e.fin.size(), 1);
        }
        plataforma::mensajero_grabador grabador;
        grabador.respuesta_fija = respuesta_mensaje::ok;
        ejecucion_prueba<ejecucion_desinstalacion> d(raiz.medio(), carpeta);
        QVERIFY(d.abrir_y_ejecutar());
        // The uninstaller refuses the record, so the user's MAIN.C stays.
        QCOMPARE(grabador.textos().value(0), faltan + "MAIN.C" + faltan_borrado);
        QCOMPARE(raiz.leer("C/Datos/MAIN.C"), QStringLiteral("mio"));
    }

    void fichero_en_carpeta_de_otra_grafia() {
        // The toolchain folder already on the drive as "Cygwin": its file is found, so the run asks first.
        raiz_prueba raiz;
        medio_normal(raiz);
        // The toolchain folder already exists, spelled with capitals, and holds the user's copy.
        raiz.escribir("C/Cygwin/gcc-m68k/bin/m68k-elf-gcc", "mio");
        plataforma::mensajero_grabador grabador;
        // "No" keeps the user's file, and the lower-case folder must not be made beside it.
        grabador.respuesta_fija = respuesta_mensaje::no;
        ejecucion_prueba<ejecucion_instalacion> e(raiz.medio(), carpeta);
        QVERIFY(e.abrir_y_ejecutar());
        QVERIFY2(grabador.textos().contains("El archivo: m68k-elf-gcc" + ya_existe),
                 qPrintable(grabador.textos().join('\n')));
        QCOMPARE(raiz.leer("C/Cygwin/gcc-m68k/bin/m68k-elf-gcc"), QStringLiteral("mio"));
        QVERIFY(!raiz.existe("C/cygwin"));
        QCOMPARE(e.estado().lineas[7], QStringLiteral("Instalación Completa"));
    }

    void cancelar_mientras_se_quitan_carpetas() {
        // "Cancelar" while the absolute folders go ends that step only; the run goes on and completes.
        raiz_prueba raiz;
        medio_normal(raiz);
        // Two absolute folders for the uninstaller's folder step, both present.
        raiz.escribir_lista("system.inf", {"C:\\a", "C:\\b"});
        QDir().mkpath(raiz.raiz + "C/a");
        QDir().mkpath(raiz.raiz + "C/b");
        plataforma::mensajero_grabador grabador;
        ejecucion_desinstalacion d(raiz.medio(), carpeta);
        QVERIFY(d.validar_ruta_instalacion());
        bool pulsado = false;
        connect(&d, &ejecucion_base::cambiado, this, [&] {
            if (d.estado().rojas[3] && !pulsado) {
                pulsado = true;
                QTimer::singleShot(0, &d, &ejecucion_base::cancelar); // pressed while the step runs
            }
        });
        d.ejecutar();
        QVERIFY(pulsado);
        // The first folder went before the cancel was handled, and the second stayed. The run
        // still ended "Completa".
        QVERIFY(!raiz.existe("C/a"));
        QVERIFY(raiz.existe("C/b"));
        QCOMPARE(d.estado().lineas[5], QStringLiteral("Desinstalación Completa"));
    }

    void se_conserva_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("cygwin");
        QTest::addColumn<bool>("conservado");
        // With the toolchain flag, .dll, .OCX and names ending in "DLL" even without a dot are
        // kept, while other toolchain files go.
        QTest::newRow("dll cygwin") << "cygwin1.dll" << true << true;
        QTest::newRow("DLL sin punto cygwin") << "LIBDLL" << true << true;
        QTest::newRow("ocx") << "a.OCX" << true << true;
        QTest::newRow("otro cygwin") << "gcc" << true << false;
        // Without the flag, a name ending in "DLL" is deleted, while .inf lists in any case and
        // uninstall.exe are kept.
        QTest::newRow("DLL sin punto IDE") << "LIBDLL" << false << false;
        QTest::newRow("inf minúscula") << "config.inf" << false << true;
        QTest::newRow("uninstall.exe") << "uninstall.exe" << false << true;
        QTest::newRow("programa") << "IDE" << false << false;
        // A two-letter name is not taken as ending in "DLL".
        QTest::newRow("corto") << "LL" << true << false;
    }
    void se_conserva() {
        QFETCH(QString, nombre);
        QFETCH(bool, cygwin);
        QFETCH(bool, conservado);
        QCOMPARE(ejecucion_desinstalacion::se_conserva(nombre, cygwin), conservado);
    }
};

// Runs without a GUI: each message box goes through the recorder, and no window is ever shown.
QTEST_GUILESS_MAIN(test_ejecuciones)
#include "test_ejecuciones.moc"
