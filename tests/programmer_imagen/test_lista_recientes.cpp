// The recent image files: reading "MENU.TXT", adding paths, the full list, and the menu captions.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ficheros_prueba.h"
#include "limite_tamano.h"
#include "mensajero_grabador.h"
#include "recientes_programador.h"

using namespace programador;
using prueba::escribir;
using prueba::leer;
using rutinas::lista_reciente;

namespace {

const QString nombre_fichero = QStringLiteral("MENU.TXT");

// Zentaro's list, which creates "MENU.TXT".
lista_reciente lista_recientes(const QString& carpeta = QString()) {
    return lista_reciente(forma_recientes(true), carpeta);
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
        lista_reciente l = lista_recientes(carpeta());
        l.cargar();
        QCOMPARE(l.entradas(), esperadas);
        QCOMPARE(l.cantidad(), esperadas.size());
        QVERIFY(grabador_.mostrados.isEmpty());
    }

    void sin_fichero() {
        lista_reciente l = lista_recientes(carpeta());
        l.cargar();
        QCOMPARE(l.cantidad(), 0);
        QVERIFY(grabador_.mostrados.isEmpty());

        // The first file opened creates it.
        QVERIFY(l.anadir(ruta_n(1)));
        QCOMPARE(leer(carpeta() + nombre_fichero), "\"" + ruta_n(1).toUtf8() + "\"\r\n");
        QCOMPARE(l.titulo_entrada(1), QStringLiteral("&1 ") + ruta_n(1));
    }

    void ruta_ya_listada_no_cambia_nada() {
        const QString menu = carpeta() + QStringLiteral("MENU.TXT");
        const QByteArray contenido("\"/a/uno.s19\"\r\n\r\n\"/b/dos.s19\"\r\n");
        QVERIFY(escribir(menu, contenido));
        lista_reciente l = lista_recientes(carpeta());
        l.cargar();
        QVERIFY(!l.anadir(QStringLiteral("/b/dos.s19")));
        QCOMPARE(leer(menu), contenido);

        // Another case is another path.
        QVERIFY(l.anadir(QStringLiteral("/B/DOS.S19")));
        QCOMPARE(l.entradas(), (QStringList{"/a/uno.s19", "/b/dos.s19", "/B/DOS.S19"}));
        QCOMPARE(leer(menu), QByteArray("\"/a/uno.s19\"\r\n\"/b/dos.s19\"\r\n\"/B/DOS.S19\"\r\n"));
    }

    void la_undecima_quita_la_mas_antigua() {
        lista_reciente l = lista_recientes(carpeta());
        for (int i = 1; i <= 10; ++i)
            QVERIFY(l.anadir(ruta_n(i)));
        QVERIFY(l.anadir(ruta_n(11)));
        QStringList esperadas;
        for (int i = 2; i <= 11; ++i)
            esperadas << ruta_n(i);
        QCOMPARE(l.entradas(), esperadas);
        QCOMPARE(l.entrada(10), ruta_n(11));
        QCOMPARE(l.titulo_entrada(10), QStringLiteral("&10 ") + ruta_n(11));

        const QByteArray fichero = leer(carpeta() + nombre_fichero);
        QCOMPARE(fichero.count("\r\n"), 10);
        lista_reciente releida = lista_recientes(carpeta());
        releida.cargar();
        QCOMPARE(releida.entradas(), esperadas);
    }

    // When "MENU.TXT" cannot be written the list stays as the file is; the open-file routine says why.
    void fallo_al_escribir() {
        const QString falta = carpeta() + QStringLiteral("no_existe/");
        lista_reciente l = lista_recientes(falta);
        QVERIFY(!l.anadir(ruta_n(1)));
        QCOMPARE(l.cantidad(), 0);
        QCOMPARE(grabador_.textos(),
                 QStringList{QStringLiteral(
                                 "Se ha producido el siguiente error:  76, al intentar abrir el fichero: ") +
                             falta + QStringLiteral("MENU.TXT")});
    }

    // A full disk, for real: the new entry leaves the list again, and a full list keeps its oldest entry.
    void disco_lleno_deja_la_lista_data() {
        QTest::addColumn<int>("antes");
        QTest::newRow("lugar libre") << 2;
        QTest::newRow("lista llena") << 10;
    }
    void disco_lleno_deja_la_lista() {
        QFETCH(int, antes);
        lista_reciente l = lista_recientes(carpeta());
        for (int i = 1; i <= antes; ++i)
            QVERIFY(l.anadir(ruta_n(i)));
        const QStringList entradas = l.entradas();
        const QByteArray fichero = leer(carpeta() + nombre_fichero);
        {
            limite_tamano_fichero lleno(fichero.size());
            QVERIFY2(lleno.activo(), "no se puede limitar el tamaño de los ficheros");
            QVERIFY(!l.anadir(ruta_n(99)));
        }
        QCOMPARE(l.entradas(), entradas);
        QCOMPARE(leer(carpeta() + nombre_fichero), fichero);
        QCOMPARE(
            grabador_.textos(),
            QStringList{
                QStringLiteral("Se ha producido el siguiente error:  61, al intentar escribir el fichero: ") +
                carpeta() + nombre_fichero});

        // With room again the same path is added, as new.
        QVERIFY(l.anadir(ruta_n(99)));
        lista_reciente releida = lista_recientes(carpeta());
        releida.cargar();
        QCOMPARE(releida.entradas(), l.entradas());
        QCOMPARE(releida.entrada(releida.cantidad()), ruta_n(99));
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
        lista_reciente l = lista_recientes(carpeta());
        for (int k = 1; k < entrada; ++k)
            QVERIFY(l.anadir(ruta_n(k)));
        QVERIFY(l.anadir(ruta));
        QCOMPARE(l.titulo_entrada(entrada), titulo);
        QCOMPARE(l.titulo_entrada(entrada + 1), QString());
    }
};

QTEST_GUILESS_MAIN(test_lista_recientes)
#include "test_lista_recientes.moc"
