// Build settings "SETTINGS.NVS" and the path-list files of a project folder.
#include <QTemporaryDir>
#include <QtTest>

#include "ajustes_construccion.h"
#include "ficheros_prueba.h"

class test_ajustes_construccion : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(entorno_.preparar());
        carpeta_ = entorno_.ruta() + QLatin1Char('/');
    }
    void cleanup() { QCOMPARE(entorno_.grabador->textos(), QStringList()); }

    void sin_fichero_valen_los_valores_por_defecto() {
        const lectura_settings leido = leer_settings_proy(carpeta_);
        QCOMPARE(leido.ajustes, ajustes_construccion());
        QCOMPARE(leido.files_to_compile, QStringList());
        QVERIFY(!leido.existe);
        QCOMPARE(leido.lineas_ajustes, 0);
        QCOMPARE(leido.lineas_ilegibles, QList<int>());
    }

    void lectura_linea_a_linea_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("optimizar");
        QTest::addColumn<bool>("elf");
        QTest::addColumn<QString>("errores");
        QTest::addColumn<QStringList>("fuentes");
        QTest::addColumn<int>("lineas_ajustes");
        QTest::addColumn<QList<int>>("ilegibles");
        const QByteArray seis = "-m5200\r\n-Wall\r\n";
        QTest::newRow("nueve lineas, sin fuentes")
            << QByteArray(seis + " -O2\r\nM.C\r\nM.S19\r\nM.ELF\r\nFalse\r\nx.ld\r\nE.LOG\r\n") << " -O2"
            << false << "E.LOG" << QStringList() << 9 << QList<int>();
        QTest::newRow("undecima en blanco da una entrada vacia")
            << QByteArray(
                   seis +
                   "-O1\r\nM.C\r\nM.S19\r\nM.ELF\r\nFalse\r\nx.ld\r\nE.LOG\r\n/p/MAIN.C\r\n\r\n/p/B.C\r\n")
            << "-O1" << false << "E.LOG" << QStringList{"/p/MAIN.C", "", "/p/B.C"} << 9 << QList<int>();
        QTest::newRow("Falso es falso") << QByteArray(seis + "-O0\r\na\r\nb\r\nc\r\nFalso\r\n") << "-O0"
                                        << false << "ERROR.LOG" << QStringList() << 7 << QList<int>();
        QTest::newRow("false en minusculas es falso")
            << QByteArray(seis + "-O0\r\na\r\nb\r\nc\r\nfalse\r\n") << "-O0" << false << "ERROR.LOG"
            << QStringList() << 7 << QList<int>();
        QTest::newRow("septima en blanco es falsa e ilegible")
            << QByteArray(seis + "-O0\r\na\r\nb\r\nc\r\n\r\nx.ld\r\n") << "-O0" << false << "ERROR.LOG"
            << QStringList() << 8 << QList<int>{7};
        QTest::newRow("fichero corto deja el resto por defecto")
            << QByteArray(seis) << "-O0" << false << "ERROR.LOG" << QStringList() << 2 << QList<int>();
        QTest::newRow("fines de linea LF") << QByteArray("a\nb\n-O3\nd\ne\nf\nTrue\nh\ni\n/p/X.C\n") << "-O3"
                                           << true << "i" << QStringList{"/p/X.C"} << 9 << QList<int>();
    }
    void lectura_linea_a_linea() {
        QFETCH(QByteArray, contenido);
        prueba::escribir(carpeta_ + "SETTINGS.NVS", contenido);
        const lectura_settings leido = leer_settings_proy(carpeta_);
        QVERIFY(leido.existe);
        QTEST(leido.ajustes.opcion_optimizar, "optimizar");
        QTEST(leido.ajustes.crear_elf_depuracion, "elf");
        QTEST(leido.ajustes.fichero_errores, "errores");
        QTEST(leido.files_to_compile, "fuentes");
        QTEST(leido.lineas_ajustes, "lineas_ajustes");
        QTEST(leido.lineas_ilegibles, "ilegibles");
    }

    void ida_y_vuelta_data() {
        QTest::addColumn<bool>("elf");
        QTest::newRow("depuracion falsa") << false;
        QTest::newRow("depuracion verdadera") << true;
    }
    void ida_y_vuelta() {
        QFETCH(bool, elf);
        ajustes_construccion ajustes;
        ajustes.parametros_gcc = QStringLiteral("-m5200");
        ajustes.opcion_warnings = QStringLiteral("-Wall");
        ajustes.opcion_optimizar = QStringLiteral(" -O2");
        ajustes.fichero_principal = QStringLiteral("APP.C");
        ajustes.fichero_s19 = QStringLiteral("APP.S19");
        ajustes.fichero_elf = QStringLiteral("APP.ELF");
        ajustes.crear_elf_depuracion = elf;
        ajustes.script_enlazador = QStringLiteral("otro.ld");
        ajustes.fichero_errores = QStringLiteral("ERR.LOG");
        const QStringList enlace{"/p/MAIN.C", "UART.C", "", " /lib/otro.c "};
        QVERIFY(guardar_settings_proy(carpeta_, ajustes, enlace));

        const QStringList lineas = prueba::leer_lineas(carpeta_ + "SETTINGS.NVS");
        QCOMPARE(lineas.value(6), elf ? QStringLiteral("True") : QStringLiteral("False"));
        QCOMPARE(lineas.mid(9), enlace);

        const lectura_settings leido = leer_settings_proy(carpeta_);
        QCOMPARE(leido.ajustes, ajustes);
        QCOMPARE(leido.files_to_compile, enlace);
        QCOMPARE(leido.lineas_ilegibles, QList<int>());
    }

    void listas_de_rutas() {
        prueba::escribir(carpeta_ + "INCLUDES.NVI", "   \r\n  /opt/inc  \r\n\r\n/usr/h\r\n");
        prueba::escribir(carpeta_ + "libreria.nvl", "/opt/lib\n");
        prueba::escribir(carpeta_ + "LIBPROP.NVL", " libuart.a\r\nlibspi.a");
        QCOMPARE(leer_lista_rutas(carpeta_, tipo_lista::includes), (QStringList{"/opt/inc", "/usr/h"}));
        QCOMPARE(leer_lista_rutas(carpeta_, tipo_lista::librerias), QStringList{"/opt/lib"});
        QCOMPARE(leer_lista_rutas(carpeta_, tipo_lista::lib_propias), (QStringList{"libuart.a", "libspi.a"}));

        QTemporaryDir vacia;
        QCOMPARE(leer_lista_rutas(vacia.path() + QLatin1Char('/'), tipo_lista::librerias), QStringList());
    }

    void copiar_includes_anade_la_carpeta_nueva() {
        const QString origen = carpeta_ + "SOURCE/";
        prueba::escribir(origen + "INCLUDES.NVI", "/opt/m68k/include\r\n  /opt/otro \r\n");
        const QString nueva = carpeta_ + "P1";
        QVERIFY(QDir().mkpath(nueva));
        QVERIFY(copiar_includes(origen, nueva));
        QCOMPARE(prueba::leer_lineas(nueva + "/INCLUDES.NVI"),
                 (QStringList{"/opt/m68k/include", "  /opt/otro ", nueva}));

        // A source list in Windows-1252 gives a list in Windows-1252.
        prueba::escribir(origen + "INCLUDES.NVI", "/opt/a\xf1o\r\n");
        QVERIFY(copiar_includes(origen, nueva));
        QCOMPARE(prueba::leer(nueva + "/INCLUDES.NVI"), "/opt/a\xf1o\r\n" + nueva.toLatin1() + "\r\n");

        // Without a source list nothing is written.
        const QString otra = carpeta_ + "P2";
        QVERIFY(QDir().mkpath(otra));
        QVERIFY(copiar_includes(carpeta_ + "NADA/", otra));
        QVERIFY(!QFileInfo::exists(otra + "/INCLUDES.NVI"));
    }

private:
    prueba::entorno_prueba entorno_;
    QString carpeta_;
};

QTEST_GUILESS_MAIN(test_ajustes_construccion)
#include "test_ajustes_construccion.moc"
