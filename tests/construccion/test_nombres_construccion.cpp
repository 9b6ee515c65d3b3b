// The names the build takes from the settings: refused with a clear message before anything runs.
#include <QTemporaryDir>
#include <QtTest>

#include "nombres_construccion.h"

using namespace construccion;

// Data-driven test of comprobar_nombres, nombre_libreria_propia and nombre_salida. Each comprobar
// row changes one setting and expects the whole message, word for word. An empty expected message
// means the names are accepted.
class test_nombres_construccion : public QObject {
    Q_OBJECT

private slots:
    // Each row names the setting to fill ("s19", "elf", "errores", "script" or "libreria"), the
    // value put there, and the exact text comprobar_nombres must return.
    void comprobar_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensaje");

        // Every "not valid" message ends with this tail, which closes the quote opened before the
        // value and then states the rules. So each expected text is prefix + value + cola. For
        // "out/MAIN.S19" that reads …no es válido: "out/MAIN.S19". followed by the advice.
        const QString cola = QStringLiteral("\".\nEscriba solo el nombre de un fichero, sin carpetas, sin "
                                            "\"..\", sin caracteres de control y sin "
                                            "\"-\" ni \"@\" al principio.");
        const QString s19 = QStringLiteral("Imposible compilar: el nombre del fichero S19 no es válido: \"");
        // An empty campo matches no branch in comprobar(), so this row checks that the untouched
        // default settings pass.
        QTest::newRow("valores por defecto") << ""
                                             << ""
                                             << "";
        // Blanks, ';', '$' and parentheses are accepted in a name. Only folders, "..", control
        // characters and a leading '-' or '@' are refused.
        QTest::newRow("nombre con blancos y simbolos") << "s19"
                                                       << "mi salida; $(x).s19"
                                                       << "";
        // ".." is refused as a whole name (the "subir de carpeta" row) but not as a piece inside a
        // longer one.
        QTest::newRow("dos puntos seguidos dentro del nombre") << "s19"
                                                               << "a..s19"
                                                               << "";
        // Both '/' and '\\' count as folder separators, so a Windows-style path is refused too.
        QTest::newRow("carpeta") << "s19"
                                 << "out/MAIN.S19" << s19 + "out/MAIN.S19" + cola;
        QTest::newRow("carpeta de Windows") << "s19"
                                            << "out\\MAIN.S19" << s19 + "out\\MAIN.S19" + cola;
        QTest::newRow("ruta absoluta") << "s19"
                                       << "/etc/passwd" << s19 + "/etc/passwd" + cola;
        QTest::newRow("subir de carpeta") << "s19"
                                          << ".." << s19 + ".." + cola;
        // A leading '-' could be taken by the tool as an option. A leading '@' is gcc's syntax for
        // a file of arguments. An '@' elsewhere is accepted, as the "arroba dentro del nombre" row
        // shows.
        QTest::newRow("guion al principio") << "s19"
                                            << "-oMAIN" << s19 + "-oMAIN" + cola;
        QTest::newRow("arroba al principio, fichero de argumentos de gcc")
            << "s19"
            << "@MAIN.S19" << s19 + "@MAIN.S19" + cola;
        QTest::newRow("arroba dentro del nombre") << "s19"
                                                  << "MAIN@2.S19"
                                                  << "";
        // With an empty value nothing sits between the quotes, since the message is s19 + "" +
        // cola.
        QTest::newRow("vacio") << "s19"
                               << "" << s19 + cola;
        QTest::newRow("solo blancos") << "s19"
                                      << "   " << s19 + "   " + cola;
        // The tab is shown as '?' in the message, so control characters never reach the text raw.
        // The value itself is still "MAIN\tS19".
        QTest::newRow("caracter de control se muestra como ?") << "s19"
                                                               << "MAIN\tS19" << s19 + "MAIN?S19" + cola;
        // The same rules apply to the ELF name, the error file and the linker script. Only the
        // noun in the message changes.
        QTest::newRow("ELF") << "elf"
                             << "../MAIN.ELF"
                             << "Imposible compilar: el nombre del fichero ELF no es válido: \"../MAIN.ELF" +
                                    cola;
        QTest::newRow("fichero de errores")
            << "errores"
            << "-"
            << "Imposible compilar: el nombre del fichero de errores no es válido: \"-" + cola;
        QTest::newRow("ELF con arroba")
            << "elf"
            << "@x"
            << "Imposible compilar: el nombre del fichero ELF no es válido: \"@x" + cola;
        QTest::newRow("script del enlazador")
            << "script"
            << "../x.ld"
            << "Imposible compilar: el nombre del script del enlazador no es válido: \"../x.ld" + cola;
        QTest::newRow("script del enlazador con arroba")
            << "script"
            << "@x.ld"
            << "Imposible compilar: el nombre del script del enlazador no es válido: \"@x.ld" + cola;
        // The second kind of refusal: an output named like a project file would overwrite it.
        // "main.c" matches carpeta + "MAIN.C" in files_to_compile, so the match ignores case.
        QTest::newRow("salida con el nombre de una fuente")
            << "errores"
            << "main.c"
            << "Imposible compilar: el nombre del fichero de errores (\"main.c\") es el de un fichero del "
               "proyecto, "
               "que se borraría al compilar.";
        // "MCF521X.LD" is in neither list, yet it is refused. It matches the linker script
        // setting, left at its default, regardless of case.
        QTest::newRow("salida con el nombre del script")
            << "s19"
            << "MCF521X.LD"
            << "Imposible compilar: el nombre del fichero S19 (\"MCF521X.LD\") es el de un fichero del "
               "proyecto, "
               "que se borraría al compilar.";
        // "UART.C" passes because that source is "/otra/UART.C", outside carpeta. Only names
        // inside the project folder can be overwritten.
        QTest::newRow("nombre de una fuente de otra carpeta") << "elf"
                                                              << "UART.C"
                                                              << "";
        // Builds the "project file" message from the setting's noun phrase and the value as typed,
        // so the rows below only supply those two.
        const auto del_proyecto = [](const char* que, const QString& valor) {
            return "Imposible compilar: el nombre " + QString(que) + " (\"" + valor +
                   "\") es el de un fichero del proyecto, que se borraría al compilar.";
        };
        // Each name differs in case from its entry in ficheros (e.g. "demo.NVP" against carpeta +
        // "DEMO.NVP"), yet every one is refused.
        for (const char* valor : {"demo.NVP", "settings.nvs", "INCLUDES.NVI", "LIBRERIA.NVL", "libprop.nvl",
                                  "VISTAS.NVV", "leeme.txt"})
            QTest::newRow(valor) << "s19" << valor << del_proyecto("del fichero S19", valor);
        QTest::newRow("log con el nombre de un miembro")
            << "errores"
            << "Leeme.Txt" << del_proyecto("del fichero de errores", "Leeme.Txt");
        // "SPI.C" is listed with no folder and is taken as lying in the project folder, so "spi.c"
        // collides.
        QTest::newRow("ELF con el nombre de una fuente escrita en forma relativa")
            << "elf"
            << "spi.c" << del_proyecto("del fichero ELF", "spi.c");
        // "/otra/NOTAS.TXT" is outside carpeta, so the same name is allowed for an output.
        QTest::newRow("miembro de otra carpeta") << "s19"
                                                 << "NOTAS.TXT"
                                                 << "";
        // An own library must be lib<name>.a with a non-empty name. "lib.a" has nothing between
        // the parts, and "libx" lacks ".a".
        QTest::newRow("libreria propia sin nombre") << "libreria"
                                                    << "lib.a"
                                                    << "Imposible compilar: la librería propia \"lib.a\" no "
                                                       "tiene un nombre de la forma lib<nombre>.a.";
        QTest::newRow("libreria propia corta") << "libreria"
                                               << "libx"
                                               << "Imposible compilar: la librería propia \"libx\" no tiene "
                                                  "un nombre de la forma lib<nombre>.a.";
        QTest::newRow("libreria propia valida") << "libreria"
                                                << "libm.a"
                                                << "";
    }
    // Builds a fresh temporary project, puts the row's value into the single setting campo names,
    // and compares the full message. Each row starts again from default settings.
    void comprobar() {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QTemporaryDir dir;
        const QString carpeta = dir.path() + "/";
        ajustes_construccion ajustes;
        listas_construccion listas;
        // One source is inside carpeta and one is elsewhere, so rows can show that only
        // same-folder names collide.
        listas.files_to_compile = QStringList{carpeta + "MAIN.C", "/otra/UART.C"};
        // As proyecto_actual::ficheros() lists them.
        const QStringList ficheros{
            carpeta + "DEMO.NVP",     carpeta + "SETTINGS.NVS", carpeta + "INCLUDES.NVI",
            carpeta + "LIBRERIA.NVL", carpeta + "LIBPROP.NVL",  carpeta + "VISTAS.NVV",
            carpeta + "LEEME.TXT",    "/otra/NOTAS.TXT",        "SPI.C"};
        // An unknown or empty campo sets nothing, leaving every setting at its default.
        if (campo == "s19")
            ajustes.fichero_s19 = valor;
        else if (campo == "elf")
            ajustes.fichero_elf = valor;
        else if (campo == "errores")
            ajustes.fichero_errores = valor;
        else if (campo == "script")
            ajustes.script_enlazador = valor;
        else if (campo == "libreria")
            listas.libp_to_compile = QStringList{valor};
        // QTEST compares the result with the row's "mensaje" column, so an accepted name must give
        // exactly an empty string.
        QTEST(comprobar_nombres(ajustes, listas, carpeta, ficheros), "mensaje");
    }

    // nombre_libreria_propia keeps what lies between "lib" and ".a": "libuser.a" gives "user" and
    // "libm.a" gives "m". An empty result marks a name that comprobar refuses.
    void nombres_derivados_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("libuser.a") << "libuser.a"
                                   << "user";
        QTest::newRow("libm.a") << "libm.a"
                                << "m";
        QTest::newRow("lib.a") << "lib.a"
                               << "";
        QTest::newRow("libx") << "libx"
                              << "";
    }
    void nombres_derivados() {
        QFETCH(QString, fichero);
        QTEST(nombre_libreria_propia(fichero), "nombre");
    }

    // With the defaults the output is "SALIDA.O". With the debug ELF on, it is the ELF name
    // upper-cased, so "prog.elf" gives "PROG.ELF".
    void nombre_de_la_salida() {
        ajustes_construccion ajustes;
        QCOMPARE(nombre_salida(ajustes), QStringLiteral("SALIDA.O"));
        ajustes.fichero_elf = "prog.elf";
        ajustes.crear_elf_depuracion = true;
        QCOMPARE(nombre_salida(ajustes), QStringLiteral("PROG.ELF"));
    }
};

QTEST_GUILESS_MAIN(test_nombres_construccion)
#include "test_nombres_construccion.moc"
