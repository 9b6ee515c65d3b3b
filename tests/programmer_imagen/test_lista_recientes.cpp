// The recent image files: reading "MENU.TXT", adding paths, the full list, and the menu captions.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ficheros_prueba.h"
#include "lista_recientes.h"
#include "mensajero_grabador.h"

using namespace programador;
using prueba::escribir;
using prueba::leer;

namespace {

QStringList entradas(const lista_recientes& l) {
    QStringList r;
    for (int k = 1; k <= lista_recientes::maximo; ++k)
        if (!l.recientes[k].isEmpty())
            r << l.recientes[k];
    return r;
}

QString ruta_n(int n) {
    return QStringLiteral("/datos/prog%1.s19").arg(n);
}

} // namespace

class test_lista_recientes : public QObject {
    Q_OBJECT
    plataforma::mensajero_grabador grabador_;
    QTemporaryDir dir_;

    QString carpeta() const { return dir_.path() + QLatin1Char('/'); }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(carpeta() + f);
        grabador_.limpiar();
    }

    void lectura_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("entrecomilladas") << QByteArray("\"/a/uno.s19\"\r\n\"/b/dos, con coma.bin\"\r\n")
                                         << QStringList{"/a/uno.s19", "/b/dos, con coma.bin"};
        QTest::newRow("sin comillas hasta la coma")
            << QByteArray("/c/tres.s19,resto\n") << QStringList{"/c/tres.s19"};
        QTest::newRow("lineas sin ruta")
            << QByteArray("\r\n  \r\n\"\"\r\n\"/d/cuatro.s19\"\r\n") << QStringList{"/d/cuatro.s19"};
        QByteArray doce;
        QStringList diez;
        for (int i = 1; i <= 12; ++i) {
            doce += '"' + ruta_n(i).toUtf8() + "\"\r\n";
            if (i <= 10)
                diez << ruta_n(i);
        }
        QTest::newRow("mas de diez") << doce << diez;
        QTest::newRow("vacio") << QByteArray() << QStringList();
    }

    void lectura() {
        QFETCH(QByteArray, contenido);
        QFETCH(QStringList, esperadas);
        QVERIFY(escribir(carpeta() + QStringLiteral("menu.txt"), contenido)); // found whatever its case
        lista_recientes l(carpeta());
        l.cargar_menu_txt();
        QCOMPARE(entradas(l), esperadas);
        QCOMPARE(l.cantidad(), esperadas.size());
        QCOMPARE(l.separadores_visibles, !esperadas.isEmpty());
        QVERIFY(grabador_.mostrados.isEmpty());
    }

    void sin_fichero() {
        lista_recientes l(carpeta());
        l.cargar_menu_txt();
        QCOMPARE(l.cantidad(), 0);
        QVERIFY(!l.separadores_visibles);
        QVERIFY(grabador_.mostrados.isEmpty());

        // The first file opened creates it.
        QVERIFY(l.agregar_reciente(ruta_n(1)));
        QCOMPARE(leer(carpeta() + lista_recientes::nombre_fichero), "\"" + ruta_n(1).toUtf8() + "\"\r\n");
        QVERIFY(l.separadores_visibles);
        QCOMPARE(l.titulo_entrada(1), QStringLiteral("&1 ") + ruta_n(1));
    }

    void ruta_ya_listada_no_cambia_nada() {
        const QString menu = carpeta() + QStringLiteral("MENU.TXT");
        const QByteArray contenido("\"/a/uno.s19\"\r\n\r\n\"/b/dos.s19\"\r\n");
        QVERIFY(escribir(menu, contenido));
        lista_recientes l(carpeta());
        l.cargar_menu_txt();
        QVERIFY(!l.agregar_reciente(QStringLiteral("/b/dos.s19")));
        QCOMPARE(leer(menu), contenido);

        // Another case is another path.
        QVERIFY(l.agregar_reciente(QStringLiteral("/B/DOS.S19")));
        QCOMPARE(entradas(l), (QStringList{"/a/uno.s19", "/b/dos.s19", "/B/DOS.S19"}));
        QCOMPARE(leer(menu), QByteArray("\"/a/uno.s19\"\r\n\"/b/dos.s19\"\r\n\"/B/DOS.S19\"\r\n"));
    }

    void la_undecima_quita_la_mas_antigua() {
        lista_recientes l(carpeta());
        for (int i = 1; i <= 10; ++i)
            QVERIFY(l.agregar_reciente(ruta_n(i)));
        QVERIFY(l.agregar_reciente(ruta_n(11)));
        QStringList esperadas;
        for (int i = 2; i <= 11; ++i)
            esperadas << ruta_n(i);
        QCOMPARE(entradas(l), esperadas);
        QCOMPARE(l.recientes[10], ruta_n(11));
        QCOMPARE(l.titulo_entrada(10), QStringLiteral("&10 ") + ruta_n(11));

        const QByteArray fichero = leer(carpeta() + lista_recientes::nombre_fichero);
        QCOMPARE(fichero.count("\r\n"), 10);
        lista_recientes releida(carpeta());
        releida.cargar_menu_txt();
        QCOMPARE(entradas(releida), esperadas);
    }

    // The list in memory changes even when the file cannot be written; the open-file routine says why.
    void fallo_al_escribir() {
        const QString falta = carpeta() + QStringLiteral("no_existe/");
        lista_recientes l(falta);
        QVERIFY(l.agregar_reciente(ruta_n(1)));
        QCOMPARE(l.cantidad(), 1);
        QCOMPARE(grabador_.textos(),
                 QStringList{QStringLiteral(
                                 "Se ha producido el siguiente error:  76, al intentar abrir el fichero: ") +
                             falta + QStringLiteral("MENU.TXT")});
    }

    void titulos_data() {
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("titulo");
        const QString r60 = QStringLiteral("/home/ana/proyectos/controlador_motor/ver_3/pruebas/MAIN.S19");
        QTest::newRow("15 caracteres") << 1 << "/datos/main.s19"
                                       << "&1 /datos/main.s19";
        QTest::newRow("22 caracteres") << 9 << "/datos/placa1/main.s19"
                                       << "&9 /datos/placa1/main.s19";
        QTest::newRow("60 caracteres") << 10 << r60 << QStringLiteral("&10 /ho...") + r60.right(24);
        QTest::newRow("con ampersand") << 2 << "/d/a&b.s19"
                                       << "&2 /d/a&&b.s19";
    }

    void titulos() {
        QFETCH(int, entrada);
        QFETCH(QString, ruta);
        QFETCH(QString, titulo);
        lista_recientes l;
        l.recientes[entrada] = ruta;
        QCOMPARE(l.titulo_entrada(entrada), titulo);
        QCOMPARE(l.titulo_entrada(entrada == 1 ? 2 : 1), QString());
    }
};

QTEST_GUILESS_MAIN(test_lista_recientes)
#include "test_lista_recientes.moc"
