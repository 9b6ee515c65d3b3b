// The open-file routine and the path splitter, on real files in a temporary folder.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ficheros_prueba.h"
#include "mensajero_grabador.h"
#include "rutinas_internas.h"

using namespace rutinas;

class test_rutinas : public QObject {
    Q_OBJECT

private slots:
    // Each row creates `en_disco` (if not empty) below a fresh temporary folder, then opens
    // `nombre` in folder `carpeta_extra` with the mode whose name the row gives (0 read, 1 write,
    // 2 append), and expects the result and at most one shown message.
    void abrir_data() {
        QTest::addColumn<QString>("en_disco");
        QTest::addColumn<QString>("carpeta_extra"); // appended to the temp folder, as the caller writes it
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("resultado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin mayusculas encuentra A.TXT") << "A.TXT"
                                                        << "/"
                                                        << "a.txt" << 0 << true << "";
        QTest::newRow("falta, lectura: falso y callado") << ""
                                                         << "/"
                                                         << "a.txt" << 0 << false << "";
        QTest::newRow("falta, anadir: falso y callado") << ""
                                                        << "/"
                                                        << "a.txt" << 2 << false << "";
        QTest::newRow("falta, escritura: se crea") << ""
                                                   << "/"
                                                   << "a.txt" << 1 << true << "";
        // With no separator the folder string ends in the temporary folder's own name, so the file
        // inside it is not found: the routine joins folder and name as given.
        QTest::newRow("sin separador no se inserta") << "a.txt"
                                                     << ""
                                                     << "a.txt" << 0 << false << "";
        // A name holding a folder part is not found for reading even when that file exists, yet
        // writing to it succeeds and leaves it empty.
        QTest::newRow("parte de carpeta nunca existe") << "sub/a.txt"
                                                       << "/"
                                                       << "sub/a.txt" << 0 << false << "";
        QTest::newRow("parte de carpeta se escribe") << "sub/a.txt"
                                                     << "/"
                                                     << "sub/a.txt" << 1 << true << "";
        // `%1` is filled with the temporary folder path when compared.
        QTest::newRow("carpeta que no existe: 76")
            << ""
            << "/no/existe/"
            << "a.txt" << 1 << false
            << "Se ha producido el siguiente error:  76, al intentar abrir el fichero: %1/no/existe/a.txt";
    }
    void abrir() {
        QFETCH(QString, en_disco);
        QFETCH(QString, carpeta_extra);
        QFETCH(QString, nombre);
        QFETCH(int, modo);
        QFETCH(bool, resultado);
        QFETCH(QString, mensaje);
        QTemporaryDir tmp;
        // Collects every message the routine shows, so silent failures can be told from reported
        // ones.
        plataforma::mensajero_grabador grabador;
        if (!en_disco.isEmpty()) {
            // Makes the parent folder first, so rows like "sub/a.txt" have somewhere to write.
            QDir(tmp.path()).mkpath(QFileInfo(tmp.path() + "/" + en_disco).path());
            // Lines end in CRLF, which the read check expects stripped.
            prueba::escribir(tmp.path() + "/" + en_disco, "uno\r\ndos\r\n");
        }
        fichero_texto f;
        QCOMPARE(abrir_fichero(tmp.path() + carpeta_extra, nombre, f, modo), resultado);
        if (resultado && modo == modo_lectura)
            QCOMPARE(f.lineas(), QStringList({"uno", "dos"}));
        if (resultado && modo == modo_escritura) {
            // The file must be closed before its size is checked.
            QVERIFY(f.cerrar());
            QCOMPARE(QFileInfo(tmp.path() + carpeta_extra + nombre).size(), 0); // created or truncated
        }
        if (mensaje.isEmpty()) {
            QVERIFY(grabador.mostrados.isEmpty());
        } else {
            QCOMPARE(grabador.mostrados.size(), 1);
            QCOMPARE(grabador.mostrados[0].texto, mensaje.arg(tmp.path()));
            QCOMPARE(grabador.mostrados[0].titulo, QString("Atención"));
            QVERIFY(grabador.mostrados[0].estilo == plataforma::estilo_mensaje::critico);
        }
    }

    void escritura_y_anadido() {
        QTemporaryDir tmp;
        const QString carpeta = tmp.path() + "/";
        prueba::escribir(carpeta + "Lista.txt", "viejo\n");
        // The differently cased name reaches the existing file, and its old content "viejo" is
        // replaced, not kept.
        QVERIFY(escribir_lineas_fichero(carpeta, "LISTA.TXT", {"á", "b"}));
        // Written to the existing spelling, never a second file.
        QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList({"Lista.txt"}));
        fichero_texto f;
        QVERIFY(abrir_fichero(carpeta, "lista.txt", f, modo_anadir));
        f.escribir_linea("c");
        QVERIFY(f.cerrar());
        QFile leido(carpeta + "Lista.txt");
        QVERIFY(leido.open(QIODevice::ReadOnly));
        // The line "á" as UTF-8, then "b" and the appended "c", each ending in CRLF.
        QCOMPARE(leido.readAll(), QByteArray("\xc3\xa1\r\nb\r\nc\r\n"));
    }

    // Lines written without calling `cerrar` must not reach the disk: leaving scope abandons the
    // write and the old content stays.
    void escritura_abandonada_no_toca_el_fichero() {
        QTemporaryDir tmp;
        const QString carpeta = tmp.path() + "/";
        prueba::escribir(carpeta + "a.txt", "guardado\r\n");
        {
            fichero_texto f;
            QVERIFY(abrir_fichero(carpeta, "a.txt", f, modo_escritura));
            f.escribir_linea("a medias");
        }
        QCOMPARE(leer_lineas_fichero(carpeta, "a.txt"), QStringList({"guardado"}));
    }

    void separar_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QStringList>("esperados");
        // Ends are 1-based positions just past each token in the path with its outer blanks
        // removed; "  a/ /b  " becomes "a/ /b", so "a" ends at 2 and "b" at 6, and the blank
        // segment is dropped.
        QTest::addColumn<QList<int>>("fines");
        QTest::newRow("separador doble")
            << "/dir//sub/file.c" << QStringList({"dir", "sub", "file.c"}) << QList<int>({5, 10, 17});
        QTest::newRow("como unidad") << "C:/dir//sub/file.c" << QStringList({"C:", "dir", "sub", "file.c"})
                                     << QList<int>({3, 7, 12, 19});
        QTest::newRow("segmento de blancos") << "  a/ /b  " << QStringList({"a", "b"}) << QList<int>({2, 6});
        QTest::newRow("vacio") << "" << QStringList() << QList<int>();
        QTest::newRow("solo separador") << "/" << QStringList() << QList<int>();
    }
    void separar() {
        QFETCH(QString, ruta);
        QFETCH(QStringList, esperados);
        QFETCH(QList<int>, fines);
        // A five-token split first fills `tokens` and `fin_tokens` up to index 5, so the later
        // checks show that a shorter split only updates `num_tokens` and the entries it needs.
        separar_ruta("/x/y/z/w/v"); // leaves entries that a shorter split must not disturb
        separar_ruta(ruta);
        QCOMPARE(num_tokens, esperados.size());
        // Tokens are stored from index 1, while the expected lists start at 0.
        for (int k = 1; k <= num_tokens; ++k) {
            QCOMPARE(tokens[k], esperados[k - 1]);
            QCOMPARE(fin_tokens[k], fines[k - 1]);
        }
        // An empty or separator-only path yields zero tokens yet leaves the earlier "x" at index
        // 1.
        if (esperados.isEmpty())
            QCOMPARE(tokens[1], QString("x")); // earlier entries stay in the array
    }
};

QTEST_GUILESS_MAIN(test_rutinas)
#include "test_rutinas.moc"
