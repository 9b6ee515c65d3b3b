// The help index and topics: group nodes, keys of equal titles, the kinds of topic, and the kit's own help.
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "documento_rtf.h"
#include "ficheros_prueba.h"
#include "indice_ayuda.h"
#include "lectura_rtf.h"

using namespace ayuda;

class test_ayuda : public QObject {
    Q_OBJECT

    prueba::entorno_prueba e;
    QString carpeta() const { return e.ruta() + QLatin1Char('/'); }

private slots:
    void init() { QVERIFY(e.preparar()); }

    // Each index line holds group, title and file, quoted or not; the blank line is skipped. A new
    // group node starts whenever the group differs from the line before, so the second run of "A"
    // is a separate node. Group and topic keys are the title, "_ " and a count: groups are counted
    // 1, 2, 3, and topics across the whole index, so the two "Tres, con coma" topics are 3 and 4.
    void grupos_alternos_y_titulos_iguales() {
        prueba::escribir(carpeta() + QStringLiteral("ayuda.nva"),
                         "\"A\",\"Uno\",\"uno.rtf\"\r\n"
                         "B, Dos, dos.txt\r\n"
                         "\r\n"
                         "\"A\",\"Tres, con coma\",\"tres.doc\"\r\n"
                         "\"A\",\"Tres, con coma\",\"otro.rtf\"\r\n");
        const QList<grupo_ayuda> grupos = leer_indice_ayuda(carpeta());
        QCOMPARE(grupos.size(), 3); // A, B, then A again as a node of its own
        QCOMPARE(grupos[0].titulo, QStringLiteral("A"));
        QCOMPARE(grupos[0].clave, QStringLiteral("A_ 1"));
        QCOMPARE(grupos[1].clave, QStringLiteral("B_ 2"));
        QCOMPARE(grupos[1].temas.first().titulo, QStringLiteral("Dos"));
        QCOMPARE(grupos[1].temas.first().archivo, QStringLiteral("dos.txt"));
        QCOMPARE(grupos[2].clave, QStringLiteral("A_ 3"));
        QCOMPARE(grupos[2].temas.size(), 2);
        // The comma inside the quotes stays in the title, and the equal titles are told apart only
        // by their count.
        QCOMPARE(grupos[2].temas[0].clave, QStringLiteral("Tres, con coma_ 3"));
        QCOMPARE(grupos[2].temas[1].clave, QStringLiteral("Tres, con coma_ 4"));
        QCOMPARE(grupos[2].temas[1].archivo, QStringLiteral("otro.rtf"));
        // A folder with no index gives an empty list, with no error.
        QVERIFY(leer_indice_ayuda(carpeta() + QStringLiteral("no/")).isEmpty());
    }

    // Only the extensions .rtf and .txt, in any letter case, open in the panel; "rtf" alone has no
    // extension, so it is not a panel topic.
    void clases_de_tema_data() {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<bool>("en_panel");
        QTest::newRow("rtf en minusculas") << "tema.rtf" << true;
        QTest::newRow("RTF") << "TEMA.RTF" << true;
        QTest::newRow("txt") << "leeme.Txt" << true;
        QTest::newRow("documento") << "manual.pdf" << false;
        QTest::newRow("pagina") << "indice.html" << false;
        QTest::newRow("sin extension") << "rtf" << false;
    }
    void clases_de_tema() {
        QFETCH(QString, archivo);
        QFETCH(bool, en_panel);
        QCOMPARE(clase_tema(archivo) == clase_de_tema::en_panel, en_panel);
    }

    // Three topic files: well-formed rich text with a color table, rich text that never closes,
    // and plain text with CRLF line ends.
    void carga_de_temas() {
        prueba::escribir(
            carpeta() + QStringLiteral("Tema.RTF"),
            "{\\rtf1\\ansi\\ansicpg1252{\\colortbl;\\red0\\green0\\blue128;}{\\b\\cf1 T\\'edtulo}\\par "
            "texto}");
        prueba::escribir(carpeta() + QStringLiteral("roto.rtf"), "{\\rtf1 sin cerrar");
        prueba::escribir(carpeta() + QStringLiteral("llano.txt"), "línea 1\r\nlínea 2\r\n");
        QTextDocument d;
        // The topic is asked for as "tema.rtf" while the file on disk is "Tema.RTF", so the lookup
        // must ignore letter case.
        QVERIFY(cargar_tema(carpeta(), QStringLiteral("tema.rtf"), d));
        QCOMPARE(d.toPlainText(), QStringLiteral("Título\ntexto"));
        QTextCursor c(&d);
        // Position 1 lies inside the title, which is bold and uses \cf1, the second color table
        // entry (0,0,128).
        c.setPosition(1);
        QVERIFY(c.charFormat().fontWeight() == QFont::Bold);
        QCOMPARE(c.charFormat().foreground().color(), QColor(0, 0, 128));
        // A file that does not parse as rich text still loads with true and shows its raw bytes as
        // text.
        QVERIFY(cargar_tema(carpeta(), QStringLiteral("roto.rtf"), d));
        QCOMPARE(d.toPlainText(), QStringLiteral("{\\rtf1 sin cerrar"));
        QVERIFY(cargar_tema(carpeta(), QStringLiteral("llano.txt"), d));
        // Each CRLF becomes a single newline in the document.
        QCOMPARE(d.toPlainText(), QStringLiteral("línea 1\nlínea 2\n"));
        // A missing file gives false and leaves the document as the previous load left it.
        QVERIFY(!cargar_tema(carpeta(), QStringLiteral("falta.rtf"), d));
        QCOMPARE(d.toPlainText(), QStringLiteral("línea 1\nlínea 2\n"));
    }

    // The help the kit ships: every topic of its index is there and reads as rich text.
    void ayuda_del_kit() {
        const QString carpeta = carpeta_ayuda(QStringLiteral(NORVESSA_PROGRAM_DIR "/"));
        const QList<grupo_ayuda> grupos = leer_indice_ayuda(carpeta);
        QVERIFY(grupos.size() >= 5);
        // The list starts with presentacion, then takes the file of every topic in every group, so
        // each one is opened and parsed.
        QStringList archivos{presentacion};
        for (const grupo_ayuda& g : grupos)
            for (const tema_ayuda& t : g.temas)
                archivos.append(t.archivo);
        // These are lower bounds: an index that reads short, or a topic with 300 characters of
        // text or fewer, fails the test.
        QVERIFY(archivos.size() >= 8);
        for (const QString& a : archivos) {
            QFile f(carpeta + a);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(a));
            editor::documento_rtf rtf;
            // Each file must parse with the editor's own rich text reader, not merely exist.
            QVERIFY2(editor::leer_rtf(f.readAll(), rtf), qPrintable(a));
            QVERIFY2(rtf.texto.size() > 300, qPrintable(a));
        }
    }

    // What the kit's help tells a new user matches what the kit does.
    void ayuda_del_kit_al_dia_data() {
        // Each row names a topic, a phrase it must contain and a phrase it must not contain; an
        // empty "no_dice" skips the second check.
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("dice");
        QTest::addColumn<QString>("no_dice");
        QTest::newRow("el instalador no copia el compilador") << "instalacion.rtf"
                                                              << "viene de los paquetes del sistema"
                                                              << "el árbol del compilador";
        QTest::newRow("el puerto se elige en Zentaro") << "zentaro.rtf"
                                                       << "Opciones > Puerto Serial"
                                                       << "El puerto y su velocidad están en SETTINGS.TXT";
        QTest::newRow("la ventana del registro sigue a la compilación")
            << "compilar.rtf"
            << "queda vacía cuando la compilación no deja mensajes"
            << "";
    }
    void ayuda_del_kit_al_dia() {
        QFETCH(QString, archivo);
        QFETCH(QString, dice);
        QFETCH(QString, no_dice);
        QFile f(carpeta_ayuda(QStringLiteral(NORVESSA_PROGRAM_DIR "/")) + archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        editor::documento_rtf rtf;
        QVERIFY(editor::leer_rtf(f.readAll(), rtf));
        // simplified() turns line breaks and runs of blanks into single spaces, so a phrase that
        // wraps across lines in the file still matches.
        const QString texto = rtf.texto.simplified();
        // On failure the whole topic text is printed, to show what it says instead.
        QVERIFY2(texto.contains(dice), qPrintable(texto));
        if (!no_dice.isEmpty())
            QVERIFY2(!texto.contains(no_dice), qPrintable(texto));
    }
};

QTEST_MAIN(test_ayuda)
#include "test_ayuda.moc"
