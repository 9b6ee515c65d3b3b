// The Windows text of "RUNGCC.BAT" and "RUNOBJCOPY.BAT" for the build's documented examples.
#include <QtTest>

#include "textos_windows.h"

using namespace construccion;

Q_DECLARE_METATYPE(ajustes_construccion)
Q_DECLARE_METATYPE(listas_construccion)

namespace {

// The short forms the system would give: long components shortened, a missing file has none.
QString forma_corta(const QString& ruta) {
    // Any path not in the table gives an empty string, which is how a file without a short form,
    // such as "C:\\P\\FALTA.C", is modelled. Paths whose components are all 8 characters or fewer
    // map to themselves.
    static const QHash<QString, QString> cortas = {
        {QStringLiteral("C:\\P\\MAIN.C"), QStringLiteral("C:\\P\\MAIN.C")},
        {QStringLiteral("C:\\P\\UART.C"), QStringLiteral("C:\\P\\UART.C")},
        {QStringLiteral("C:\\Proyectos\\Motor\\MAIN.C"), QStringLiteral("C:\\PROYEC~1\\Motor\\MAIN.C")},
        {QStringLiteral("C:\\Archivos de programa\\inc"), QStringLiteral("C:\\ARCHIV~1\\inc")},
        {QStringLiteral("C:\\Archivos de programa\\lib"), QStringLiteral("C:\\ARCHIV~1\\lib")},
    };
    return cortas.value(ruta);
}

// The fixed tail after the script: -nostartfiles and the two -L folders. The doubled blank before
// the second folder is part of the expected text.
const QString fijo_enlace =
    QStringLiteral(" -nostartfiles -Xlinker -L -Xlinker C:\\cygwin\\gcc-m68k\\m68k-elf\\lib\\m5200"
                   "\\mhwdiv -Xlinker -L -Xlinker  C:\\cygwin\\gcc-m68k\\lib\\gcc-lib\\m68k-elf"
                   "\\2.95.2\\m5200\\mhwdiv ");

} // namespace

class test_textos_windows : public QObject {
    Q_OBJECT

private slots:
    // Each row gives settings, lists and the exact second line of RUNGCC.BAT. The first line, the
    // path, is the same for all rows and is checked in rungcc.
    void rungcc_data() {
        QTest::addColumn<ajustes_construccion>("ajustes");
        QTest::addColumn<listas_construccion>("listas");
        QTest::addColumn<QString>("gcc");

        // The default line starts with -m5200 -mmac, -w, -O0 and "-T MCF521x.ld", and ends with
        // "-o Salida.o 2> ERROR.LOG".
        const QString inicio = QStringLiteral("m68k-elf-gcc.exe -m5200 -mmac -w -O0 -T MCF521x.ld");
        listas_construccion main_c;
        main_c.files_to_compile = QStringList{QStringLiteral("C:\\P\\MAIN.C")};
        QTest::newRow("valores por defecto")
            << ajustes_construccion() << main_c
            << inicio + fijo_enlace + " C:\\P\\MAIN.C -o Salida.o 2> ERROR.LOG";

        ajustes_construccion elf;
        elf.crear_elf_depuracion = true;
        // With the debug ELF, -gdwarf-2 goes between -w and -O0 and the output is "MAIN.ELF".
        QTest::newRow("ELF de depuracion") << elf << main_c
                                           << "m68k-elf-gcc.exe -m5200 -mmac -w -gdwarf-2 -O0 -T MCF521x.ld" +
                                                  fijo_enlace + " C:\\P\\MAIN.C -o MAIN.ELF 2> ERROR.LOG";

        listas_construccion largas;
        largas.files_to_compile = QStringList{QStringLiteral("C:\\Proyectos\\Motor\\MAIN.C")};
        // "Proyectos" has 9 characters, so the source is written as forma_corta gives it:
        // "C:\\PROYEC~1\\Motor\\MAIN.C".
        QTest::newRow("sin ELF toda fuente va en forma corta")
            << ajustes_construccion() << largas
            << inicio + fijo_enlace + " C:\\PROYEC~1\\Motor\\MAIN.C -o Salida.o 2> ERROR.LOG";
        QTest::newRow("con ELF solo la fuente con componentes largos")
            << elf << largas
            << "m68k-elf-gcc.exe -m5200 -mmac -w -gdwarf-2 -O0 -T MCF521x.ld" + fijo_enlace +
                   " C:\\PROYEC~1\\Motor\\MAIN.C -o MAIN.ELF 2> ERROR.LOG";

        listas_construccion ausente;
        ausente.files_to_compile =
            QStringList{QStringLiteral("C:\\P\\FALTA.C"), QStringLiteral("C:\\P\\UART.C")};
        // FALTA.C has no short form and contributes an empty word, which leaves two blanks before
        // "C:\\P\\UART.C".
        QTest::newRow("fuente sin forma corta deja un blanco")
            << ajustes_construccion() << ausente
            << inicio + fijo_enlace + "  C:\\P\\UART.C -o Salida.o 2> ERROR.LOG";

        listas_construccion carpetas = main_c;
        carpetas.incl_to_compile =
            QStringList{QStringLiteral("C:\\Archivos de programa\\inc"), QStringLiteral("C:\\mis inc\\h")};
        carpetas.libs_to_compile =
            QStringList{QStringLiteral("C:\\Archivos de programa\\lib"), QStringLiteral("C:\\lib")};
        // Include and library folders become -I and -L entries placed before the fixed tail. They
        // are shortened only when a component exceeds 8 characters, and "mis inc" keeps its blank,
        // unquoted.
        QTest::newRow("carpetas con y sin componentes largos")
            << ajustes_construccion() << carpetas
            << inicio + " -IC:\\ARCHIV~1\\inc -IC:\\mis inc\\h -LC:\\ARCHIV~1\\lib -LC:\\lib" + fijo_enlace +
                   " C:\\P\\MAIN.C -o Salida.o 2> ERROR.LOG";

        listas_construccion propias = main_c;
        propias.libp_to_compile = QStringList{QStringLiteral("libuser.a"), QStringLiteral("libm.a"),
                                              QStringLiteral("libArchivosLargos.a")};
        // Own libraries lib<name>.a become -l<name> after the sources, and long names are kept
        // whole.
        QTest::newRow("librerias propias")
            << ajustes_construccion() << propias
            << inicio + fijo_enlace + " C:\\P\\MAIN.C -luser -lm -lArchivosLargos -o Salida.o 2> ERROR.LOG";

        ajustes_construccion propios;
        propios.parametros_gcc = QStringLiteral("-m5307");
        propios.opcion_warnings = QStringLiteral("-Wall");
        propios.opcion_optimizar = QStringLiteral("-O2");
        propios.script_enlazador = QStringLiteral("RAM.LD");
        propios.fichero_errores = QStringLiteral("Fallos.txt");
        propios.fichero_elf = QStringLiteral("prog.elf");
        propios.crear_elf_depuracion = true;
        listas_construccion dos;
        dos.files_to_compile = QStringList{QStringLiteral("C:\\P\\MAIN.C"), QStringLiteral("C:\\P\\UART.C")};
        // Every setting is replaced, and the two sources keep their order. Here the ELF name
        // "prog.elf" is used exactly as typed.
        QTest::newRow("ajustes propios y dos fuentes en orden")
            << propios << dos
            << "m68k-elf-gcc.exe -m5307 -Wall -gdwarf-2 -O2 -T RAM.LD" + fijo_enlace +
                   " C:\\P\\MAIN.C C:\\P\\UART.C -o prog.elf 2> Fallos.txt";
    }
    void rungcc() {
        QFETCH(ajustes_construccion, ajustes);
        QFETCH(listas_construccion, listas);
        const QStringList texto =
            texto_rungcc_windows(ajustes, listas, QStringLiteral("C:\\P\\"), forma_corta);
        QCOMPARE(texto.size(), 2);
        // The project folder "C:\\P\\" sits in the path between the toolchain's bin and its
        // gcc-lib folder.
        QCOMPARE(texto[0],
                 QStringLiteral("path=C:\\cygwin\\gcc-m68k\\bin;C:\\P\\;C:\\cygwin\\gcc-m68k\\lib\\gcc-lib"
                                "\\m68k-elf\\2.95.2;C:\\cygwin\\gcc-m68k\\m68k-elf\\bin"));
        QTEST(texto[1], "gcc");
    }

    // objcopy converts "SALIDA.O", or with the ELF on the ELF name upper-cased ("prog.elf" gives
    // "PROG.ELF"). Errors go to "ERROR_19.LOG".
    void runobjcopy_data() {
        QTest::addColumn<bool>("elf");
        QTest::addColumn<QString>("orden");
        QTest::newRow("objeto") << false << "m68k-elf-objcopy.exe -O srec SALIDA.O MAIN.S19 2> ERROR_19.LOG";
        QTest::newRow("ELF en mayusculas")
            << true << "m68k-elf-objcopy.exe -O srec PROG.ELF MAIN.S19 2> ERROR_19.LOG";
    }
    void runobjcopy() {
        QFETCH(bool, elf);
        ajustes_construccion ajustes;
        ajustes.crear_elf_depuracion = elf;
        ajustes.fichero_elf = QStringLiteral("prog.elf");
        const QStringList texto = texto_runobjcopy_windows(ajustes, QStringLiteral("C:\\P\\"));
        QCOMPARE(texto.size(), 2);
        QCOMPARE(texto[0], QStringLiteral("path=C:\\cygwin\\gcc-m68k\\bin;C:\\P\\"));
        QTEST(texto[1], "orden");
    }

    // Only a component longer than 8 characters sends the path to forma_corta, while exactly 8
    // passes unchanged. Surrounding blanks and doubled separators leave the path as given. A long
    // path with no short form gives "".
    void forma_para_gcc_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("componentes de 8 con blancos") << "C:\\mis inc\\h"
                                                      << "C:\\mis inc\\h";
        QTest::newRow("componente de 8 justos") << "C:\\12345678\\h"
                                                << "C:\\12345678\\h";
        QTest::newRow("componente de 9") << "C:\\Archivos de programa\\inc"
                                         << "C:\\ARCHIV~1\\inc";
        QTest::newRow("blancos alrededor no cuentan") << "  C:\\inc  "
                                                      << "  C:\\inc  ";
        QTest::newRow("separadores dobles") << "C:\\\\inc\\\\h"
                                            << "C:\\\\inc\\\\h";
        QTest::newRow("largo sin forma corta") << "C:\\NoExisteNada\\h"
                                               << "";
    }
    void forma_para_gcc() {
        QFETCH(QString, ruta);
        QTEST(construccion::forma_para_gcc(ruta, forma_corta), "esperada");
    }
};

QTEST_GUILESS_MAIN(test_textos_windows)
#include "test_textos_windows.moc"
