// Document files on disk: encodings and line ends kept over a save, the colour cache beside each file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "documento_rtf.h"
#include "ficheros_documento.h"
#include "ficheros_prueba.h"

using namespace editor;

using prueba::escribir;
using prueba::leer;

class test_ficheros_documento : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;
    QString ruta(const char* nombre) const { return carpeta.filePath(QString::fromLatin1(nombre)); }

    // `bytes` on disk, read back as a document; the read's error number is 0 when it went well.
    struct lectura_de_disco {
        int error = -1;
        QString texto;
        formato_documento formato;
    };
    lectura_de_disco leer_de_disco(const QByteArray& bytes) const {
        lectura_de_disco l;
        if (escribir(ruta("documento.c"), bytes))
            l.error = leer_documento(ruta("documento.c"), l.texto, l.formato);
        return l;
    }

private slots:
    void initTestCase() { QVERIFY(carpeta.isValid()); }

    // A file read and written back unchanged keeps its bytes: encoding, mark and line ends.
    void ida_y_vuelta_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("UTF-8 con CR LF")
            << QByteArray("int a; // año\r\nb\r\n") << u"int a; // año\nb\n"_qs << true;
        QTest::newRow("UTF-8 con marca y LF") << QByteArray("\xEF\xBB\xBFx\ny") << u"x\ny"_qs << true;
        QTest::newRow("Windows-1252 con CR") << QByteArray("a\xF1o\r5 \x80") << u"año\n5 €"_qs << false;
        QTest::newRow("vacío") << QByteArray() << QString() << true;
    }
    void ida_y_vuelta() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QFETCH(bool, utf8);
        lectura_de_disco leido = leer_de_disco(bytes);
        QCOMPARE(leido.error, 0);
        QCOMPARE(leido.texto, texto);
        QCOMPARE(leido.formato.utf8, utf8);
        QCOMPARE(bytes_documento(leido.texto, leido.formato), bytes);
    }

    // Mixed line ends stay as they were, line by line, over edits; a line the user adds takes the first one.
    void fines_de_linea_mezclados_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("editado");
        QTest::addColumn<QByteArray>("guardado");
        const QByteArray mezcla("a\r\nb\nc\rd\n");
        QTest::newRow("sin cambios") << mezcla << u"a\nb\nc\nd\n"_qs << mezcla;
        QTest::newRow("linea editada") << mezcla << u"a\nbx\nc\nd\n"_qs << QByteArray("a\r\nbx\nc\rd\n");
        QTest::newRow("linea anadida en medio")
            << mezcla << u"a\nb\nnueva\nc\nd\n"_qs << QByteArray("a\r\nb\nnueva\r\nc\rd\n");
        QTest::newRow("linea partida")
            << mezcla << u"a\nb1\nb2\nc\nd\n"_qs << QByteArray("a\r\nb1\nb2\r\nc\rd\n");
        QTest::newRow("linea borrada") << mezcla << u"a\nc\nd\n"_qs << QByteArray("a\r\nc\rd\n");
        QTest::newRow("lineas al final")
            << QByteArray("a\nb\r\nc") << u"a\nb\nc\nd\ne"_qs << QByteArray("a\nb\r\nc\nd\ne");
        QTest::newRow("lineas al principio")
            << mezcla << u"x\ny\na\nb\nc\nd\n"_qs << QByteArray("x\r\ny\r\na\r\nb\nc\rd\n");
        QTest::newRow("primer fin CR")
            << QByteArray("a\rb\r\n") << u"a\nb\nc\n"_qs << QByteArray("a\rb\r\nc\r");
        QTest::newRow("todo borrado") << mezcla << QString() << QByteArray();
    }
    void fines_de_linea_mezclados() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, editado);
        QFETCH(QByteArray, guardado);
        lectura_de_disco leido = leer_de_disco(bytes);
        QCOMPARE(leido.error, 0);
        QCOMPARE(leido.texto.count(QLatin1Char('\r')), 0);
        QCOMPARE(bytes_documento(editado, leido.formato), guardado);
        // What was written is the new starting point: saving again changes nothing.
        QCOMPARE(bytes_documento(editado, leido.formato), guardado);
    }

    // A character Windows-1252 cannot hold turns the document into UTF-8 rather than into "?".
    void caracter_fuera_de_windows_1252() {
        formato_documento formato;
        formato.utf8 = false;
        formato.fin_linea = "\n";
        QCOMPARE(bytes_documento(u"a ? b"_qs, formato), QByteArray("a ? b"));
        QVERIFY(!formato.utf8);
        QCOMPARE(bytes_documento(u"a → b"_qs, formato), QByteArray("a \xE2\x86\x92 b"));
        QVERIFY(formato.utf8);
    }

    // A Windows-1252 document keeps its bytes as they are, also when they happen to be valid UTF-8 once the
    // only byte that was not is gone: its files of names and values switch to UTF-8 then, a document does
    // not.
    void windows_1252_que_pareceria_utf8() {
        lectura_de_disco leido = leer_de_disco(QByteArray("\xC3\xA9 \xFF"));
        QCOMPARE(leido.error, 0);
        QVERIFY(!leido.formato.utf8);
        const QString editado = leido.texto.left(leido.texto.indexOf(QChar(0xFF)));
        QCOMPARE(bytes_documento(editado, leido.formato), QByteArray("\xC3\xA9 "));
        QVERIFY(!leido.formato.utf8);
    }

    void leer_lo_que_falta() {
        QString texto;
        formato_documento formato;
        QVERIFY(leer_documento(ruta("no_existe.c"), texto, formato) != 0);
    }

    // A save leaves the cache beside the document, dated as it, and the next load trusts it only so.
    void cache_al_dia() {
        QTextDocument coloreado(u"int x;"_qs);
        formato_documento formato;
        formato.fin_linea = "\n";
        const escritura_documento e = escribir_documento(ruta("c.c"), u"int x;"_qs, formato, coloreado);
        QCOMPARE(e.error, 0);
        QCOMPARE(e.error_cache, 0);
        QCOMPARE(e.cache, ruta("c.c.old"));
        QCOMPARE(leer(ruta("c.c")), QByteArray("int x;"));
        QCOMPARE(QFileInfo(e.cache).lastModified(), QFileInfo(ruta("c.c")).lastModified());

        documento_rtf leido;
        bool existia = false;
        QVERIFY(leer_cache_al_dia(ruta("c.c"), u"int x;"_qs, leido, &existia));
        QVERIFY(existia);
        QCOMPARE(leido.texto, u"int x;"_qs);
        // Another text, or another date, and the cache is passed over.
        QVERIFY(!leer_cache_al_dia(ruta("c.c"), u"int y;"_qs, leido, &existia));
        QFile cache(e.cache);
        QVERIFY(cache.open(QIODevice::Append));
        QVERIFY(cache.setFileTime(QFileInfo(ruta("c.c")).lastModified().addSecs(-60),
                                  QFileDevice::FileModificationTime));
        cache.close();
        QVERIFY(!leer_cache_al_dia(ruta("c.c"), u"int x;"_qs, leido, &existia));
        QVERIFY(existia);
        QVERIFY(!leer_cache_al_dia(ruta("sin_cache.c"), QString(), leido, &existia));
        QVERIFY(!existia);
    }

    // A cache spelt in other case is the document's cache: it is written in place, never doubled.
    void cache_en_otra_caja() {
        QVERIFY(escribir(ruta("D.C.OLD"), "viejo"));
        QTextDocument coloreado(u"x"_qs);
        formato_documento formato;
        const escritura_documento e = escribir_documento(ruta("d.c"), u"x"_qs, formato, coloreado);
        QCOMPARE(e.cache, ruta("D.C.OLD"));
        QVERIFY(!QFile::exists(ruta("d.c.old")));
        QVERIFY(leer(ruta("D.C.OLD")).startsWith("{\\rtf"));
    }

    // The cache goes beside a document only while its name, ".old" added, fits in 255 bytes; a document
    // without one is saved again and again, and that is no failure.
    void cache_de_nombres_largos_data() {
        QTest::addColumn<int>("bytes"); // of the document's name
        QTest::addColumn<bool>("con_cache");
        QTest::newRow("la cache cabe justo") << 251 << true;
        QTest::newRow("la cache no cabe") << 252 << false;
        QTest::newRow("el nombre mas largo") << 255 << false;
    }
    void cache_de_nombres_largos() {
        QFETCH(int, bytes);
        QFETCH(bool, con_cache);
        // "ñ" takes two bytes: the limit counts bytes, not characters.
        const QString nombre = QString(10, QChar(0xF1)) + QString(bytes - 22, QLatin1Char('a')) + u".c"_qs;
        QCOMPARE(QFile::encodeName(nombre).size(), bytes);
        QTemporaryDir dir;
        const QString destino = dir.filePath(nombre);
        for (int vez = 1; vez <= 3; ++vez) {
            const QString texto = u"int vez = %1;"_qs.arg(vez);
            QTextDocument coloreado(texto);
            formato_documento formato;
            const escritura_documento e = escribir_documento(destino, texto, formato, coloreado);
            QCOMPARE(e.error, 0);
            QCOMPARE(e.error_cache, 0);
            QCOMPARE(e.cache, con_cache ? destino + u".old"_qs : QString());
            QCOMPARE(leer(destino), texto.toUtf8());
        }
        QStringList esperados{nombre};
        if (con_cache)
            esperados << nombre + u".old"_qs;
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), esperados);
    }

    // A document that cannot be written leaves its format and writes no cache.
    void escritura_fallida() {
        QTextDocument coloreado(u"x\n→"_qs);
        formato_documento formato;
        formato.utf8 = false;
        const QString destino = ruta("no_hay_carpeta/e.c");
        const escritura_documento e = escribir_documento(destino, u"x\n→"_qs, formato, coloreado);
        QVERIFY(e.error != 0);
        QVERIFY(!formato.utf8);
        QVERIFY(e.cache.isEmpty());
        QVERIFY(!QFile::exists(destino + u".old"_qs));
    }
};

QTEST_MAIN(test_ficheros_documento)
#include "test_ficheros_documento.moc"
