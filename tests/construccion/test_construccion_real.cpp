// Real builds of the kit's projects with the m68k cross compiler, run from the build logic's argument lists.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "herramientas_prueba.h"
#include "nombres_construccion.h"
#include "ordenes.h"
#include "texto_sh.h"
#include "unidad_c_prueba.h"

using namespace construccion;

namespace {

// Vector number and the routine it must point at.
using tabla_vectores = QList<QPair<int, QString>>;

const QString datos_kit = QStringLiteral(NORVESSA_SOURCE_DIR "/kit_data/");

struct resultado_programa {
    int codigo = -1;
    QByteArray salida;
};

resultado_programa ejecutar(const QString& programa, const QStringList& argumentos,
                            const QString& carpeta = QString()) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

// The bytes of an S-record file's data records, by address.
QMap<quint32, quint8> memoria_srec(const QString& ruta, quint32* primera) {
    QMap<quint32, quint8> memoria;
    *primera = 0xFFFFFFFF;
    for (const QString& l :
         prueba::leer_lineas(ruta).join('\n').split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts)) {
        const int largo_direccion = l.startsWith("S1")   ? 2
                                    : l.startsWith("S2") ? 3
                                    : l.startsWith("S3") ? 4
                                                         : 0;
        if (largo_direccion == 0)
            continue;
        const QByteArray bytes = QByteArray::fromHex(l.mid(2).toLatin1());
        quint32 direccion = 0;
        for (int i = 1; i <= largo_direccion; ++i)
            direccion = direccion << 8 | quint8(bytes[i]);
        if (*primera == 0xFFFFFFFF)
            *primera = direccion;
        for (int i = 1 + largo_direccion; i < bytes.size() - 1; ++i)
            memoria[direccion++] = quint8(bytes[i]);
    }
    return memoria;
}

quint32 largo_en(const QMap<quint32, quint8>& memoria, quint32 direccion) {
    quint32 v = 0;
    for (quint32 i = 0; i < 4; ++i)
        v = v << 8 | memoria.value(direccion + i);
    return v;
}

} // namespace

class test_construccion_real : public QObject {
    Q_OBJECT

    // A drive C: with no m68k-elf toolchain, so that Debian's compiler builds.
    prueba::unidad_c_prueba unidad_c_;

private slots:
    void initTestCase() {
        QVERIFY(unidad_c_.valida());
        const herramienta_encontrada gcc =
            buscar_herramienta(tipo_herramienta::gcc, QProcessEnvironment::systemEnvironment(), QString());
        QVERIFY2(!gcc.programa.isEmpty(), "m68k-linux-gnu-gcc no está en el PATH");
    }

    // The kit's project files agree with each other and with the build's defaults.
    void datos_del_kit() {
        const QStringList defecto{"-m5200 -mmac", "-w",    "-O0",        "MAIN.C",   "MAIN.S19",
                                  "MAIN.ELF",     "False", "MCF521x.ld", "ERROR.LOG"};
        QCOMPARE(prueba::leer_lineas(datos_kit + "SOURCE/SETTINGS.NVS").mid(0, 9), defecto);
        QCOMPARE(prueba::leer_lineas(datos_kit + "PLANTILLAS/PARPADEO/SETTINGS.NVS").mid(0, 9), defecto);
        for (const QString& l : prueba::leer_lineas(datos_kit + "FICHEROS.NVF")) {
            const QString nombre = l.mid(1, l.size() - 2);
            QVERIFY2(QFile::exists(datos_kit + "SOURCE/" + nombre), qPrintable(nombre));
        }
        QVERIFY(QFile::exists(datos_kit + "SOURCE/INCLUDES.NVI"));
        const QStringList plantillas = prueba::leer_lineas(datos_kit + "TEMPLATES.NVT");
        QCOMPARE(plantillas.first(), QStringLiteral("\"Proyecto en blanco\",0,\"\""));
        for (const QString& p : plantillas.mid(1)) {
            const QString ruta = p.section(',', 2).remove('"');
            QVERIFY2(QFile::exists(datos_kit + ruta), qPrintable(ruta));
            const QString carpeta = datos_kit + ruta.left(ruta.lastIndexOf('/') + 1);
            for (const QString& miembro : prueba::leer_lineas(datos_kit + ruta))
                QVERIFY2(QFile::exists(carpeta + miembro), qPrintable(miembro));
        }
    }

    void construir_data() {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<bool>("elf");
        QTest::addColumn<QString>("opciones");
        QTest::addColumn<tabla_vectores>("vectores");
        const tabla_vectores blanco{{1, "_inicio"},
                                    {2, "excepcion_no_tratada"},
                                    {119, "excepcion_no_tratada"},
                                    {255, "excepcion_no_tratada"}};
        QTest::newRow("proyecto en blanco") << "SOURCE" << false << "-w -O0" << blanco;
        QTest::newRow("proyecto en blanco, ELF de depuracion") << "SOURCE" << true << "-w -O0" << blanco;
        QTest::newRow("proyecto en blanco, -Wall -O2 sin avisos")
            << "SOURCE" << false << "-Wall -O2" << blanco;
        const tabla_vectores pit{{1, "_inicio"},
                                 {118, "excepcion_no_tratada"},
                                 {119, "interrupcion_pit0"},
                                 {120, "excepcion_no_tratada"}};
        QTest::newRow("plantilla de parpadeo") << "PLANTILLAS/PARPADEO" << false << "-w -O0" << pit;
        QTest::newRow("plantilla de parpadeo, -Wall -O2 sin avisos")
            << "PLANTILLAS/PARPADEO" << false << "-Wall -O2" << pit;
    }
    void construir() {
        QFETCH(QString, origen);
        QFETCH(bool, elf);
        QFETCH(QString, opciones);
        QFETCH(tabla_vectores, vectores);

        // A project folder whose name holds blanks, quotes and a command that must never run.
        QTemporaryDir raiz;
        const QString carpeta = raiz.path() + "/mi proyecto; $(touch marcador) 'x'/";
        QVERIFY(prueba::copiar_carpeta(datos_kit + origen, carpeta));

        // The settings and link order as a new project gets them: the template's names in the new folder.
        ajustes_construccion ajustes;
        ajustes.crear_elf_depuracion = elf;
        ajustes.opcion_warnings = opciones.section(' ', 0, 0);
        ajustes.opcion_optimizar = opciones.section(' ', 1, 1);
        listas_construccion listas;
        for (const QString& fuente : prueba::leer_lineas(carpeta + "SETTINGS.NVS").mid(9))
            listas.files_to_compile.append(carpeta + fuente);
        listas.incl_to_compile = QStringList{carpeta.chopped(1)};
        // No output of the defaults carries the name of a file the template brings.
        QCOMPARE(comprobar_nombres(ajustes, listas, carpeta, QDir(carpeta).entryList(QDir::Files)),
                 QString());

        orden_herramienta gcc = orden_gcc(ajustes, listas, carpeta, QProcessEnvironment::systemEnvironment());
        gcc.argumentos.append("-Wl,-Map=salida.map");
        QProcess compilacion;
        preparar_proceso(compilacion, gcc);
        compilacion.start();
        QVERIFY(compilacion.waitForFinished(60000));
        QCOMPARE(compilacion.exitCode(), 0);
        QCOMPARE(prueba::leer_lineas(gcc.ruta_errores()).join('\n'), QString());

        const orden_herramienta objcopy =
            orden_objcopy(ajustes, carpeta, QProcessEnvironment::systemEnvironment());
        QProcess conversion;
        preparar_proceso(conversion, objcopy);
        conversion.start();
        QVERIFY(conversion.waitForFinished(60000));
        QCOMPARE(conversion.exitCode(), 0);
        QCOMPARE(QFileInfo(carpeta + "ERROR_19.LOG").size(), qint64(0));
        const QString elf_salida = carpeta + objcopy.argumentos[2];
        QVERIFY(QFile::exists(elf_salida));

        // srecord accepts the file, and the image leaves the flash configuration field empty.
        const resultado_programa info = ejecutar("srec_info", {carpeta + "MAIN.S19"});
        QCOMPARE(info.codigo, 0);
        const QRegularExpression rango("([0-9A-F]{4,8}) - ([0-9A-F]{4,8})");
        bool hay_datos = false;
        for (auto m = rango.globalMatch(QString::fromLatin1(info.salida)); m.hasNext();) {
            const QRegularExpressionMatch r = m.next();
            const quint32 desde = r.captured(1).toUInt(nullptr, 16),
                          hasta = r.captured(2).toUInt(nullptr, 16);
            QVERIFY2(hasta < 0x400 || desde > 0x41F, qPrintable(r.captured(0)));
            QVERIFY(hasta < 0x40000);
            hay_datos = true;
        }
        QVERIFY2(hay_datos, info.salida.constData());

        // The vector table at address 0: the initial stack at the end of the SRAM, the start in the flash
        // after the configuration field, and the vectors on the routines they name.
        quint32 primera = 0;
        const QMap<quint32, quint8> memoria = memoria_srec(carpeta + "MAIN.S19", &primera);
        QCOMPARE(primera, quint32(0));
        QCOMPARE(largo_en(memoria, 0), quint32(0x20008000));
        const resultado_programa nm = ejecutar("m68k-linux-gnu-nm", {elf_salida});
        QCOMPARE(nm.codigo, 0);
        QHash<QString, quint32> simbolos;
        for (const QString& l : QString::fromLatin1(nm.salida).split('\n', Qt::SkipEmptyParts))
            simbolos.insert(l.section(' ', 2), l.section(' ', 0, 0).toUInt(nullptr, 16));
        QVERIFY(largo_en(memoria, 4) >= 0x420);
        for (const auto& [vector, rutina] : vectores) {
            QVERIFY2(simbolos.contains(rutina), qPrintable(rutina));
            QCOMPARE(largo_en(memoria, 4 * vector), simbolos.value(rutina));
        }
        // The initial values of the variables lie in the image, where the start-up copies them from.
        const quint32 datos = simbolos.value("_datos_flash");
        const quint32 largo_datos = simbolos.value("_fin_datos_ram") - simbolos.value("_datos_ram");
        for (quint32 i = 0; i < largo_datos; ++i)
            QVERIFY(memoria.contains(datos + i));

        // Nothing of the 68020 libgcc is linked, and every instruction exists on the MCF521x core.
        const QByteArray mapa = [&] {
            QFile f(carpeta + "salida.map");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(mapa.contains("libgcc.a")); // offered to the linker, and nothing taken from it
        QVERIFY2(!mapa.contains("Archive member included"), mapa.constData());
        const resultado_programa desensamblado =
            ejecutar("m68k-linux-gnu-objdump", {"-d", "-m", "m68k:521x", "-j", ".text", elf_salida});
        QCOMPARE(desensamblado.codigo, 0);
        QVERIFY(desensamblado.salida.contains("<main>:"));
        QVERIFY2(!desensamblado.salida.contains(".short") && !desensamblado.salida.contains("(bad)"),
                 desensamblado.salida.constData());

        // The batch file reruns the same build: sh gives the same image again.
        QFile bat(carpeta + rungcc);
        QVERIFY(bat.open(QIODevice::WriteOnly));
        bat.write(contenido_sh(texto_sh(gcc)));
        bat.close();
        QFile salida(elf_salida);
        QVERIFY(salida.open(QIODevice::ReadOnly));
        const QByteArray primera_vez = salida.readAll();
        salida.close();
        QVERIFY(QFile::remove(elf_salida));
        QCOMPARE(ejecutar("/bin/sh", {carpeta + rungcc}, raiz.path()).codigo, 0);
        QVERIFY(salida.open(QIODevice::ReadOnly));
        QCOMPARE(salida.readAll(), primera_vez);

        QCOMPARE(prueba::ficheros_llamados(raiz.path(), QStringLiteral("marcador")), QStringList());
    }
};

QTEST_GUILESS_MAIN(test_construccion_real)
#include "test_construccion_real.moc"
