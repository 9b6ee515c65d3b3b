// New projects: the template list, the blank project from "SOURCE", example templates, refused names.
#include <QTemporaryDir>
#include <QtTest>

#include "ajustes_construccion.h"
#include "ficheros_prueba.h"
#include "mensajes.h"
#include "nuevo_proyecto.h"
#include "plantillas.h"
#include "proyecto.h"
#include "rutas.h"

namespace {

// Message expected when the project folder cannot be made; nombres_rechazados gets it with a
// folder that already exists.
const QString fallo_creacion = QStringLiteral(
    "Ha fallado la creación de la carpeta, revise que no utilice símbolos reservados como *,\\");

// Files and folders sorted by name, leaving out . and .., so a test can compare a folder's whole
// contents, subfolders included.
QStringList ficheros_en(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class test_nuevo_proyecto : public QObject {
    Q_OBJECT

private slots:
    // programa_ holds a small kit and base_ is where projects are made, both inside a fresh
    // environment.
    void init() {
        QVERIFY(entorno_.preparar());
        programa_ = entorno_.ruta() + "/programa/";
        base_ = entorno_.ruta() + "/trabajo";
        QVERIFY(QDir().mkpath(base_));
        // A small kit: the blank project in SOURCE and one example template.
        const QString source = programa_ + "SOURCE/";
        // Entries are split by commas across lines, quoted or not; the blank last line adds
        // nothing, which gives the five names checked in proyecto_en_blanco.
        prueba::escribir_lineas(programa_ + "FICHEROS.NVF", {"\"PLANTILLA.NVP\",\"MAIN.C\"",
                                                             "startup.s, MCF521x.ld", "SETTINGS.NVS", ""});
        // The names in SOURCE differ in case from the list (main.c against MAIN.C, STARTUP.S
        // against startup.s), so copying must find files whatever their case and name the copies
        // as the list spells them.
        prueba::escribir_lineas(source + "PLANTILLA.NVP", {"MAIN.C", "startup.s"});
        prueba::escribir_lineas(source + "main.c", {"int main(void) { for (;;) ; }"});
        prueba::escribir_lineas(source + "STARTUP.S", {"_start: bra _start"});
        prueba::escribir_lineas(source + "MCF521x.ld", {"MEMORY {}"});
        prueba::escribir_lineas(source + "SETTINGS.NVS",
                                {"-m5200 -mmac", "-w", "-O1", "MAIN.C", "MAIN.S19", "MAIN.ELF", "False",
                                 "MCF521x.ld", "ERROR.LOG", "startup.s", "MAIN.C"});
        prueba::escribir_lineas(source + "INCLUDES.NVI", {"/opt/m68k/include"});
        const QString led = programa_ + "EJEMPLOS/LED/";
        // The member list holds a path outside the template folder, "../fuera.c".
        prueba::escribir_lineas(led + "LED.NVP", {"LED.C", "LED.H", "../fuera.c"});
        prueba::escribir_lineas(led + "LED.C", {"#include \"LED.H\""});
        prueba::escribir_lineas(led + "LED.H", {"#define LED 1"});
        prueba::escribir_lineas(led + "CRT0.S", {"_start:"});
        prueba::escribir_lineas(led + "MCF521x.ld", {"MEMORY {}"});
        prueba::escribir_lineas(led + "LEEME.TXT", {"Parpadeo de un LED"});
        // The sources mix a full path into the template folder, a bare name, a blank entry, an
        // absolute path elsewhere and a relative path into a subfolder, each traced in
        // desde_una_plantilla_de_ejemplo.
        prueba::escribir_lineas(led + "SETTINGS.NVS",
                                {"-m5200", "-Wall", "-O2", "LED.C", "LED.S19", "LED.ELF", "False",
                                 "MCF521x.ld", "ERROR.LOG", led + "CRT0.S", "LED.C", "", "/lib/otro.c",
                                 "sub/x.c"});
        prueba::escribir_lineas(led + "INCLUDES.NVI", {"/opt/m68k/include"});
        // A file in the template folder that desde_una_plantilla_de_ejemplo expects to be missing
        // from the new project.
        prueba::escribir_lineas(led + "NO_SE_COPIA.TXT", {"x"});
        // The blank project has icon 0 and no path; the example gives its path with backslashes.
        prueba::escribir_lineas(programa_ + "TEMPLATES.NVT",
                                {"\"Proyecto en blanco\",0,\"\"", "\"LED\",3,\"EJEMPLOS\\LED\\LED.NVP\""});
    }

    void cargar_plantillas_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QList<int>>("iconos");
        QTest::addColumn<QStringList>("rutas"); // relative to the program folder
        // The expected paths are relative to programa_ and always use forward slashes, whichever
        // separator the file used.
        QTest::newRow("completo")
            << QByteArray("\"Proyecto en blanco\",0,\"\"\r\n\"LED\",3,\"EJEMPLOS/LED/LED.NVP\"\r\n")
            << QStringList{"Proyecto en blanco", "LED"} << QList<int>{0, 3}
            << QStringList{"", "EJEMPLOS/LED/LED.NVP"};
        // "LED,7" lacks its path and drops out without taking fields from the "Otro" line, which
        // is read whole.
        QTest::newRow("campos que faltan no corren al siguiente registro")
            << QByteArray("\"Proyecto en blanco\"\r\nLED,7\r\n\"Otro\",2,\"EJEMPLOS\\LED\\LED.NVP\"\r\n")
            << QStringList{"Proyecto en blanco", "Otro"} << QList<int>{0, 2}
            << QStringList{"", "EJEMPLOS/LED/LED.NVP"};
        // A record with no name or a blank one is skipped; an icon of 999 or "abc" becomes 0; the
        // lower-case path resolves to the folder as spelled on disk.
        QTest::newRow("sin nombre se salta, icono malo es 0")
            << QByteArray(",1,x.nvp\r\n\"  \",2,y\r\n\r\nBlanco,999\r\nLED,abc,ejemplos/led/led.nvp\r\n")
            << QStringList{"Blanco", "LED"} << QList<int>{0, 0} << QStringList{"", "EJEMPLOS/LED/LED.NVP"};
        QTest::newRow("vacio") << QByteArray() << QStringList() << QList<int>() << QStringList();
    }
    void cargar_plantillas() {
        QFETCH(QByteArray, contenido);
        QFETCH(QStringList, nombres);
        QFETCH(QList<int>, iconos);
        QFETCH(QStringList, rutas);
        prueba::escribir(programa_ + "TEMPLATES.NVT", contenido);
        // The leading :: picks the free function, since this test slot has the same name.
        const QList<plantilla_proyecto> plantillas = ::cargar_plantillas(programa_);
        QCOMPARE(plantillas.size(), nombres.size());
        for (int i = 0; i < plantillas.size(); ++i) {
            QCOMPARE(plantillas[i].nombre, nombres[i]);
            QCOMPARE(plantillas[i].icono, iconos[i]);
            QCOMPARE(plantillas[i].ruta, programa_ + rutas[i]); // found whatever its letter case
        }
    }

    // With no TEMPLATES.NVT the list is empty and no message is shown. es_proyecto_en_blanco
    // ignores letter case and surrounding blanks.
    void sin_lista_de_plantillas() {
        QVERIFY(QFile::remove(programa_ + "TEMPLATES.NVT"));
        QCOMPARE(::cargar_plantillas(programa_), QList<plantilla_proyecto>());
        QVERIFY(es_proyecto_en_blanco("  proyecto EN blanco "));
        QVERIFY(!es_proyecto_en_blanco("LED"));
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    void proyecto_en_blanco() {
        QCOMPARE(leer_ficheros_plantilla(programa_),
                 (QStringList{"PLANTILLA.NVP", "MAIN.C", "startup.s", "MCF521x.ld", "SETTINGS.NVS"}));
        // Arguments are kit folder, base, folder name and project name; the result is the new
        // project file. The name is upper-cased, so "demo" gives DEMO.NVP.
        const QString ruta = crear_proyecto_nuevo(programa_, base_, "P1", "demo");
        const QString p1 = base_ + "/P1/";
        QCOMPARE(entorno_.grabador->textos(), QStringList());
        QCOMPARE(ruta, p1 + "DEMO.NVP");
        // PLANTILLA.NVP becomes DEMO.NVP and INCLUDES.NVI is written too. Each copy takes the
        // list's spelling, even though SOURCE spells startup.s as STARTUP.S.
        QCOMPARE(ficheros_en(p1), (QStringList{"DEMO.NVP", "INCLUDES.NVI", "MAIN.C", "MCF521x.ld",
                                               "SETTINGS.NVS", "startup.s"}));
        QCOMPARE(prueba::leer(p1 + "startup.s"), prueba::leer(programa_ + "SOURCE/STARTUP.S"));
        const QStringList settings = prueba::leer_lineas(p1 + "SETTINGS.NVS");
        QCOMPARE(settings.value(2), QStringLiteral("-O1"));
        // The bare source names from index 9 on become full paths in the new folder, spelled as
        // the member list spells them.
        QCOMPARE(settings.mid(9), (QStringList{p1 + "startup.s", p1 + "MAIN.C"}));
        // The kit's include path is kept, and the new folder is added last, without a trailing
        // slash.
        QCOMPARE(prueba::leer_lineas(p1 + "INCLUDES.NVI"), (QStringList{"/opt/m68k/include", base_ + "/P1"}));

        // Opening the project reads back what creation wrote: the members from DEMO.NVP, the new
        // folder as last include, and the sources from the settings.
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(ruta));
        QCOMPARE(proyecto.nombres(), (QStringList{"MAIN.C", "startup.s"}));
        QCOMPARE(proyecto.listas().incl_to_compile.last(), base_ + "/P1");
        QCOMPARE(proyecto.listas().files_to_compile, settings.mid(9));
        // The kit's own files are left as they were.
        QCOMPARE(ficheros_en(programa_ + "SOURCE"),
                 (QStringList{"INCLUDES.NVI", "MCF521x.ld", "PLANTILLA.NVP", "SETTINGS.NVS", "STARTUP.S",
                              "main.c"}));
    }

    void fichero_de_la_lista_que_falta() {
        QVERIFY(QFile::remove(programa_ + "SOURCE/main.c"));
        // base_ is passed with a trailing slash here and without one elsewhere; both give the same
        // project path.
        const QString ruta = crear_proyecto_nuevo(programa_, base_ + "/", "P1", "demo");
        QCOMPARE(ruta, base_ + "/P1/DEMO.NVP");
        // A listed file that is missing does not stop the creation: one warning names it and the
        // source folder, and the other files are still copied.
        QCOMPARE(entorno_.grabador->textos(),
                 QStringList{"El fichero: MAIN.Cno se encuentra en: " + programa_ + "SOURCE/"});
        QCOMPARE(entorno_.grabador->mostrados.first().titulo, QStringLiteral("Atención"));
        QVERIFY(QFileInfo::exists(base_ + "/P1/startup.s"));
    }

    // With no FICHEROS.NVF the project file is empty and the settings have nine lines, so they
    // list no source. The project opens with no members and no message.
    void sin_lista_de_ficheros_queda_un_proyecto_vacio() {
        QVERIFY(QFile::remove(programa_ + "FICHEROS.NVF"));
        const QString ruta = crear_proyecto_nuevo(programa_, base_, "P1", "demo");
        const QString p1 = base_ + "/P1/";
        QCOMPARE(ruta, p1 + "DEMO.NVP");
        QCOMPARE(ficheros_en(p1), (QStringList{"DEMO.NVP", "INCLUDES.NVI", "SETTINGS.NVS"}));
        QCOMPARE(prueba::leer(p1 + "DEMO.NVP"), QByteArray());
        QCOMPARE(prueba::leer_lineas(p1 + "SETTINGS.NVS").size(), 9);
        proyecto_actual proyecto(programa_);
        QVERIFY(proyecto.abrir(ruta));
        QCOMPARE(proyecto.nombres(), QStringList());
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    void desde_una_plantilla_de_ejemplo() {
        const QList<plantilla_proyecto> plantillas = ::cargar_plantillas(programa_);
        QCOMPARE(plantillas.size(), 2);
        const QString led = programa_ + "EJEMPLOS/LED/";
        const QStringList antes = ficheros_en(led);
        // plantillas[1] is LED, read from TEMPLATES.NVT; the project file takes the new name
        // BLINK.NVP.
        const QString ruta = crear_proyecto_nuevo(programa_, base_, "Parpadeo", "blink", plantillas[1].ruta);
        const QString p = base_ + "/Parpadeo/";
        QCOMPARE(ruta, p + "BLINK.NVP");
        // The member with a folder part is not copied into the flat new folder, and nothing else is.
        QCOMPARE(ficheros_en(p), (QStringList{"BLINK.NVP", "CRT0.S", "INCLUDES.NVI", "LED.C", "LED.H",
                                              "LEEME.TXT", "MCF521x.ld", "SETTINGS.NVS"}));
        QCOMPARE(prueba::leer_lineas(p + "BLINK.NVP"), (QStringList{"LED.C", "LED.H", "../fuera.c"}));
        // Sources of the template's folder, named bare or in full, and relative paths now point into the new
        // folder; a blank entry or a path elsewhere is not spoilt by a prefix.
        const QStringList settings = prueba::leer_lineas(p + "SETTINGS.NVS");
        QCOMPARE(settings.value(2), QStringLiteral("-O2"));
        // CRT0.S, given in full, and LED.C, given bare, both become p + name; "" and /lib/otro.c
        // stay as they were; sub/x.c becomes p + "sub/x.c" though no such file is copied.
        QCOMPARE(settings.mid(9), (QStringList{p + "CRT0.S", p + "LED.C", "", "/lib/otro.c", p + "sub/x.c"}));
        QCOMPARE(prueba::leer_lineas(p + "INCLUDES.NVI"),
                 (QStringList{"/opt/m68k/include", base_ + "/Parpadeo"}));
        // The template folder is left as it was, with nothing added or removed.
        QCOMPARE(ficheros_en(led), antes);
        QVERIFY(!QFileInfo::exists(base_ + "/fuera.c"));
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // The template's settings reach the new project as they were read: line 7 is written as the value every
    // reader of the kit takes from it.
    void linea_7_de_la_plantilla_data() {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("escrita");
        QTest::newRow("false") << "false"
                               << "False";
        QTest::newRow("FALSO") << "FALSO"
                               << "False";
        QTest::newRow("0") << "0"
                           << "False";
        QTest::newRow("nan") << "nan"
                             << "False";
        QTest::newRow("en blanco") << ""
                                   << "False";
        QTest::newRow("true") << "true"
                              << "True";
        QTest::newRow("-2.5") << "-2.5"
                              << "True";
    }
    void linea_7_de_la_plantilla() {
        QFETCH(QString, linea);
        QFETCH(QString, escrita);
        for (const QString& settings :
             {programa_ + "SOURCE/SETTINGS.NVS", programa_ + "EJEMPLOS/LED/SETTINGS.NVS"}) {
            QStringList lineas = prueba::leer_lineas(settings);
            lineas[6] = linea;
            prueba::escribir_lineas(settings, lineas);
        }
        const QString blanco = crear_proyecto_nuevo(programa_, base_, "P1", "demo");
        const QString ejemplo =
            crear_proyecto_nuevo(programa_, base_, "P2", "demo", programa_ + "EJEMPLOS/LED/LED.NVP");
        QCOMPARE(entorno_.grabador->textos(), QStringList());
        for (const QString& ruta : {blanco, ejemplo}) {
            QVERIFY(!ruta.isEmpty());
            QCOMPARE(prueba::leer_lineas(plataforma::carpeta_de(ruta) + "SETTINGS.NVS").value(6), escrita);
            proyecto_actual proyecto(programa_);
            QVERIFY(proyecto.abrir(ruta));
            // The flag the opened project reads agrees with the word written.
            QCOMPARE(proyecto.ajustes().crear_elf_depuracion, escrita == QLatin1String("True"));
        }
    }

    void nombres_rechazados_data() {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("proyecto");
        QTest::addColumn<QString>("mensaje");
        // The folder and project messages differ only in what they name; the folder name is
        // checked first, so a bad folder with a good project name gives carpeta_mala.
        const QString carpeta_mala =
            QStringLiteral("El nombre de la carpeta no es válido: escriba un solo nombre, "
                           "sin \"/\" ni \"\\\", distinto de \"..\" y sin caracteres de "
                           "control");
        const QString proyecto_malo =
            QStringLiteral("El nombre del proyecto no es válido: escriba un solo nombre, "
                           "sin \"/\" ni \"\\\", distinto de \"..\" y sin caracteres de "
                           "control");
        QTest::newRow("carpeta con separador") << "a/b"
                                               << "demo" << carpeta_mala;
        QTest::newRow("carpeta que sube") << ".."
                                          << "demo" << carpeta_mala;
        QTest::newRow("carpeta punto") << "."
                                       << "demo" << carpeta_mala;
        QTest::newRow("carpeta con barra invertida") << "a\\b"
                                                     << "demo" << carpeta_mala;
        QTest::newRow("carpeta con tabulador") << "a\tb"
                                               << "demo" << carpeta_mala;
        QTest::newRow("proyecto que sube") << "P1"
                                           << "../../x" << proyecto_malo;
        QTest::newRow("proyecto punto punto") << "P1"
                                              << ".." << proyecto_malo;
        QTest::newRow("proyecto con salto de linea") << "P1"
                                                     << "a\nb" << proyecto_malo;
        // A blank folder or project name is refused with no message at all.
        QTest::newRow("carpeta en blanco") << "   "
                                           << "demo" << QString();
        QTest::newRow("proyecto en blanco") << "P1"
                                            << "" << QString();
        QTest::newRow("carpeta que ya existe") << "YA"
                                               << "demo" << fallo_creacion;
    }
    void nombres_rechazados() {
        QFETCH(QString, carpeta);
        QFETCH(QString, proyecto);
        QFETCH(QString, mensaje);
        // YA exists before every row. A refused name must leave base_ holding only an empty YA and
        // the environment holding only its two folders, so "../../x" made nothing outside either.
        QVERIFY(QDir().mkpath(base_ + "/YA"));
        QCOMPARE(crear_proyecto_nuevo(programa_, base_, carpeta, proyecto), QString());
        QCOMPARE(ficheros_en(base_), QStringList{"YA"});
        QCOMPARE(ficheros_en(base_ + "/YA"), QStringList());
        QCOMPARE(ficheros_en(entorno_.ruta()), (QStringList{"programa", "trabajo"}));
        QCOMPARE(entorno_.grabador->textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (!mensaje.isEmpty()) {
            // Both kinds of refusal with a message share this title and critical style.
            QCOMPARE(entorno_.grabador->mostrados.first().titulo, QStringLiteral("Error al crear carpeta"));
            QCOMPARE(entorno_.grabador->mostrados.first().estilo, plataforma::estilo_mensaje::critico);
        }
    }

    // The folder the project is made in enters its settings, its include list and the recent list, one line
    // each: a double quote or a line break in it is refused, and nothing is made.
    void carpeta_con_comillas_o_saltos_data() {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("comillas") << "tra\"bajo";
        QTest::newRow("salto de línea") << "tra\nbajo";
        QTest::newRow("retorno") << "tra\rbajo";
    }
    // Here the quote or line break is in the base folder, not in the names. The refusal makes
    // nothing inside it, and the message ends with that base path.
    void carpeta_con_comillas_o_saltos() {
        QFETCH(QString, nombre);
        const QString base = entorno_.ruta() + "/" + nombre + "/";
        QVERIFY(QDir().mkpath(base));
        QCOMPARE(crear_proyecto_nuevo(programa_, base, "P1", "demo"), QString());
        QCOMPARE(ficheros_en(base), QStringList());
        QCOMPARE(
            entorno_.grabador->textos(),
            QStringList{QStringLiteral("El nombre no puede contener comillas ni saltos de línea: ") + base});
    }

    // An empty result means the name is accepted. With false as second argument, a blank name
    // gives no reason.
    void nombre_comprobado_antes_de_preguntar_el_proyecto() {
        QVERIFY(!motivo_nombre_no_valido("x/y", true).isEmpty());
        QVERIFY(motivo_nombre_no_valido("Mi proyecto (2)", true).isEmpty());
        QVERIFY(motivo_nombre_no_valido("  ", false).isEmpty());
    }

    // The kit's real data as the build puts it beside the programs: the blank project and every example
    // template.
    void datos_reales_del_kit() {
        // Needs the kit data beside the built programs; the message says which target provides it.
        const QString programa = QStringLiteral(NORVESSA_PROGRAM_DIR "/");
        QVERIFY2(QFileInfo::exists(programa + "TEMPLATES.NVT") &&
                     QFileInfo::exists(programa + "FICHEROS.NVF") && QFileInfo(programa + "SOURCE").isDir(),
                 "the build folder holds no kit data: build the kit_data target");
        const QList<plantilla_proyecto> plantillas = ::cargar_plantillas(programa);
        QVERIFY(!plantillas.isEmpty());
        // The first template must be the blank project, so it is created with no template path and
        // each later one with its own.
        QVERIFY(es_proyecto_en_blanco(plantillas.first().nombre));
        for (int i = 0; i < plantillas.size(); ++i) {
            const QString carpeta = QStringLiteral("P%1").arg(i);
            const QString ruta = crear_proyecto_nuevo(programa, base_, carpeta, "demo",
                                                      i == 0 ? QString() : plantillas[i].ruta);
            QCOMPARE(entorno_.grabador->textos(), QStringList());
            QCOMPARE(ruta, base_ + "/" + carpeta + "/DEMO.NVP");
            proyecto_actual proyecto(programa);
            QVERIFY(proyecto.abrir(ruta));
            QVERIFY2(!proyecto.nombres().isEmpty(), qPrintable(plantillas[i].nombre));
            // Every member and source of the new project exists, and so does the linker script
            // named in its settings, inside the new folder.
            for (const QString& miembro : proyecto.direcciones())
                QVERIFY2(QFileInfo::exists(miembro), qPrintable(miembro));
            for (const QString& fuente : proyecto.listas().files_to_compile)
                QVERIFY2(QFileInfo::exists(fuente), qPrintable(fuente));
            QVERIFY(QFileInfo::exists(base_ + "/" + carpeta + "/" + proyecto.ajustes().script_enlazador));
        }
    }

private:
    prueba::entorno_prueba entorno_;
    QString programa_;
    QString base_;
};

QTEST_GUILESS_MAIN(test_nuevo_proyecto)
#include "test_nuevo_proyecto.moc"
