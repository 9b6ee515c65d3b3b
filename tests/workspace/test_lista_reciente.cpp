// The recent lists "MENU_IDE_P.TXT" and "MENU_IDE_F.TXT": adding, the ten-entry limit, loading, menu texts.
#include <QTemporaryDir>
#include <QtTest>

#include "ficheros_prueba.h"
#include "mensajes.h"
#include "recientes_ide.h"

using rutinas::lista_reciente;

namespace {

// Wraps each path in double quotes, the form of every entry line in a list file, so expected file
// contents can be built from plain paths.
QStringList entrecomilladas(const QStringList& rutas) {
    QStringList lineas;
    for (const QString& r : rutas)
        lineas.append('"' + r + '"');
    return lineas;
}

// Paths numbered from desde to hasta inclusive; rutas(2, 11), for example, gives ten paths from
// /p/2/P.NVP to /p/11/P.NVP.
QStringList rutas(int desde, int hasta) {
    QStringList r;
    for (int i = desde; i <= hasta; ++i)
        r.append(QStringLiteral("/p/%1/P.NVP").arg(i));
    return r;
}

} // namespace

class test_lista_reciente : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh folder. carpeta_ ends in a slash, so list file names are appended
    // directly.
    void init() {
        QVERIFY(entorno_.preparar());
        carpeta_ = entorno_.ruta() + QLatin1Char('/');
    }

    void anadir_repetidas_y_caja() {
        // The project list uses MENU_IDE_P.TXT in carpeta_; loading while that file is missing
        // leaves the list empty.
        lista_reciente lista(forma_proyectos_recientes(), carpeta_);
        lista.cargar();
        // anadir returns true only when the list changes, and each change rewrites the file at
        // once, as the read-back below shows.
        QVERIFY(lista.anadir("/p/A.NVP"));
        QVERIFY(lista.anadir("/p/B.NVP"));
        QVERIFY(!lista.anadir("/p/A.NVP")); // listed already: not even moved
        QVERIFY(lista.anadir("/p/a.nvp"));  // another spelling is another path
        // An empty path is refused.
        QVERIFY(!lista.anadir(QString()));
        QCOMPARE(lista.entradas(), (QStringList{"/p/A.NVP", "/p/B.NVP", "/p/a.nvp"}));
        // The file holds exactly the entries in memory, one quoted line each, in the order they
        // were added.
        QCOMPARE(prueba::leer_lineas(carpeta_ + "MENU_IDE_P.TXT"), entrecomilladas(lista.entradas()));
        // No message was shown: the grabador records every message and has none.
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // The file list keeps at most ten entries. An eleventh new path drops the oldest (the first)
    // and goes at the end, while re-adding a listed path returns false and changes nothing.
    void decima_y_undecima() {
        lista_reciente lista(forma_ficheros_recientes(), carpeta_);
        for (const QString& r : rutas(1, 10))
            QVERIFY(lista.anadir(r));
        QCOMPARE(lista.entradas(), rutas(1, 10));
        QCOMPARE(prueba::leer_lineas(carpeta_ + "MENU_IDE_F.TXT"), entrecomilladas(rutas(1, 10)));
        QVERIFY(!lista.anadir(rutas(1, 1).first()));
        QVERIFY(lista.anadir(rutas(11, 11).first()));
        QCOMPARE(lista.entradas(), rutas(2, 11));
        QCOMPARE(prueba::leer_lineas(carpeta_ + "MENU_IDE_F.TXT"), entrecomilladas(rutas(2, 11)));

        // A second list over the same folder reads the file back, so the file alone carries the
        // state.
        lista_reciente releida(forma_ficheros_recientes(), carpeta_);
        releida.cargar();
        QCOMPARE(releida.entradas(), rutas(2, 11));
    }

    // Quoted fields keep their commas; blank and all-space lines are dropped; without quotes a
    // comma splits a line into trimmed entries; blanks inside quotes are trimmed; and of 13 lines
    // only the first ten are loaded.
    void cargar_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("entradas");
        QTest::newRow("comas dentro de las comillas") << QByteArray("\"/p/a,b/X.NVP\"\r\n\"/p/c, d.c\"\r\n")
                                                      << QStringList{"/p/a,b/X.NVP", "/p/c, d.c"};
        QTest::newRow("linea en blanco y de espacios")
            << QByteArray("\"/p/A\"\r\n\r\n    \r\n\"/p/B\"\r\n") << QStringList{"/p/A", "/p/B"};
        QTest::newRow("sin comillas la coma parte")
            << QByteArray(" /p/A , /p/B\n") << QStringList{"/p/A", "/p/B"};
        QTest::newRow("blancos dentro de comillas se quitan")
            << QByteArray("\"  /p/A  \"\r\n") << QStringList{"/p/A"};
        QTest::newRow("vacio") << QByteArray() << QStringList();
        QTest::newRow("trece lineas dan diez entradas")
            << QByteArray(entrecomilladas(rutas(1, 13)).join("\r\n").toUtf8()) << rutas(1, 10);
    }
    void cargar() {
        QFETCH(QByteArray, contenido);
        prueba::escribir(carpeta_ + "MENU_IDE_P.TXT", contenido);
        lista_reciente lista(forma_proyectos_recientes(), carpeta_);
        lista.cargar();
        QTEST(lista.entradas(), "entradas");
    }

    void lista_larga_se_recorta_al_anadir() {
        prueba::escribir_lineas(carpeta_ + "MENU_IDE_P.TXT", entrecomilladas(rutas(1, 13)));
        lista_reciente lista(forma_proyectos_recientes(), carpeta_);
        lista.cargar();
        QVERIFY(lista.anadir("/nuevo.nvp"));
        QCOMPARE(prueba::leer_lineas(carpeta_ + "MENU_IDE_P.TXT"),
                 entrecomilladas(rutas(2, 10) << "/nuevo.nvp"));
    }

    void fichero_con_otra_caja_no_pierde_entradas() {
        // Only a lower-case file exists. The list must find it whatever its letter case and
        // rewrite that same file, not create a MENU_IDE_P.TXT beside it.
        prueba::escribir_lineas(carpeta_ + "menu_ide_p.txt", entrecomilladas({"/p/A", "/p/B"}));
        lista_reciente lista(forma_proyectos_recientes(), carpeta_);
        lista.cargar();
        QVERIFY(lista.anadir("/p/C"));
        // One file, never a second spelling of it, with all three entries.
        QCOMPARE(QDir(carpeta_).entryList(QDir::Files), QStringList{"menu_ide_p.txt"});
        QCOMPARE(prueba::leer_lineas(carpeta_ + "menu_ide_p.txt"), entrecomilladas({"/p/A", "/p/B", "/p/C"}));
    }

    void fallo_al_reescribir_deja_la_lista() {
        lista_reciente lista(forma_proyectos_recientes(), carpeta_);
        // Ten entries fill the list, so the next add must drop one and rewrite the file.
        for (const QString& r : rutas(1, 10))
            lista.anadir(r);
        // A folder in the way of the list file makes the rewrite fail.
        QVERIFY(QFile::remove(carpeta_ + "MENU_IDE_P.TXT"));
        QVERIFY(QDir().mkpath(carpeta_ + "MENU_IDE_P.TXT"));
        // The failed rewrite returns false. The list in memory keeps the old ten entries, not a
        // trimmed one, and exactly one error message is shown.
        QVERIFY(!lista.anadir("/otro.nvp"));
        QCOMPARE(lista.entradas(), rutas(1, 10));
        QCOMPARE(entorno_.grabador->mostrados.size(), 1);
        QVERIFY(entorno_.grabador->textos().first().startsWith("Se ha producido el siguiente error: "));
    }

    // A last line without its line end (a file edited by hand) gets one before the new entry, so that the
    // next start reads both paths; the entry is written in the file's own encoding, and a file whose encoding
    // would not bring every entry back as written is written anew in UTF-8.
    void anadir_tras_una_ultima_linea_sin_fin_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("nueva");
        QTest::addColumn<QByteArray>("esperado");
        // The row without a line end gets CRLF added before the new line.
        QTest::newRow("sin fin de línea")
            << QByteArray("\"/p/A\"") << u"/p/B"_qs << QByteArray("\"/p/A\"\r\n\"/p/B\"\r\n");
        QTest::newRow("CR LF") << QByteArray("\"/p/A\"\r\n") << u"/p/B"_qs
                               << QByteArray("\"/p/A\"\r\n\"/p/B\"\r\n");
        // An existing LF line is kept as it is; the new line always ends in CRLF.
        QTest::newRow("LF") << QByteArray("\"/p/A\"\n") << u"/p/B"_qs << QByteArray("\"/p/A\"\n\"/p/B\"\r\n");
        QTest::newRow("vacio") << QByteArray() << u"/p/B"_qs << QByteArray("\"/p/B\"\r\n");
        // Bytes that this row names Windows-1252 are kept, and the new entry is written in the
        // same one-byte encoding.
        QTest::newRow("Windows-1252") << QByteArray("\"/p/A\xF1o\"\r\n") << u"/p/Ni\u00F1o"_qs
                                      << QByteArray("\"/p/A\xF1o\"\r\n\"/p/Ni\xF1o\"\r\n");
        // The arrow has no Windows-1252 byte, so the whole file is written again as UTF-8, with
        // the old entry recoded.
        QTest::newRow("Windows-1252 con una entrada que no cabe")
            << QByteArray("\"/p/A\xF1o\"\r\n") << u"/p/\u2192"_qs
            << QByteArray("\"/p/A\xC3\xB1o\"\r\n\"/p/\xE2\x86\x92\"\r\n");
        // A file that starts with the UTF-8 mark keeps the mark and stays UTF-8.
        QTest::newRow("UTF-8 con marca")
            << QByteArray("\xEF\xBB\xBF\"/p/A\xC3\xB1o\"\r\n") << u"/p/\u2192"_qs
            << QByteArray("\xEF\xBB\xBF\"/p/A\xC3\xB1o\"\r\n\"/p/\xE2\x86\x92\"\r\n");
    }
    void anadir_tras_una_ultima_linea_sin_fin() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, nueva);
        prueba::escribir(carpeta_ + "MENU_IDE_F.TXT", contenido);
        lista_reciente lista(forma_ficheros_recientes(), carpeta_);
        lista.cargar();
        QVERIFY(lista.anadir(nueva));
        // QTEST compares the file's raw bytes with the row's "esperado".
        QTEST(prueba::leer(carpeta_ + "MENU_IDE_F.TXT"), "esperado");
        lista_reciente releida(forma_ficheros_recientes(), carpeta_);
        releida.cargar();
        // Reading the file back gives the same entries, so whatever encoding was chosen still
        // yields every path as written.
        QCOMPARE(releida.entradas(), lista.entradas());
    }

    // Such a path reaches a list only another way than a dialog, which refuses it (a project member): it is
    // left out without a word, since the quoted line would cut it.
    void ruta_con_comillas_o_salto_se_deja_fuera() {
        lista_reciente lista(forma_ficheros_recientes(), carpeta_);
        QVERIFY(lista.anadir("/p/A.C"));
        const QByteArray fichero = prueba::leer(carpeta_ + "MENU_IDE_F.TXT");
        // Each path holds a double quote, an LF or a CR. Each is refused with no message, and the
        // file bytes stay unchanged.
        for (const char* ruta : {"/p/a\"b.c", "/p/a\nb.c", "/p/a\rb.c"})
            QVERIFY2(!lista.anadir(QString::fromUtf8(ruta)), ruta);
        QCOMPARE(lista.entradas(), QStringList{"/p/A.C"});
        QCOMPARE(prueba::leer(carpeta_ + "MENU_IDE_F.TXT"), fichero);
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // In a menu label an ampersand marks a shortcut, so texto_menu doubles every ampersand to show
    // it literally: "&&" becomes "&&&&". A long path is left whole.
    void texto_menu_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("texto");
        QTest::newRow("normal") << "/home/u/proyectos/largo/de/verdad/P.NVP"
                                << "/home/u/proyectos/largo/de/verdad/P.NVP";
        QTest::newRow("ampersand") << "/p/I&D/a&&b.c"
                                   << "/p/I&&D/a&&&&b.c";
    }
    void texto_menu() {
        QFETCH(QString, ruta);
        QTEST(lista_reciente::texto_menu(ruta), "texto");
    }

    // confirmar_proyecto_reciente takes the chosen path and the active project. It returns true
    // with no message when the file exists and is not the active project.
    void elegir_un_proyecto_reciente() {
        prueba::escribir(carpeta_ + "DEMO.NVP", "");
        const QString demo = carpeta_ + "DEMO.NVP";
        // The file test ignores letter case, as everywhere in the kit.
        QVERIFY(confirmar_proyecto_reciente(carpeta_ + "demo.nvp", QString()));
        QVERIFY(confirmar_proyecto_reciente(demo, carpeta_ + "OTRO.NVP"));
        QCOMPARE(entorno_.grabador->textos(), QStringList());

        // The grabador gives its queued answers in order: no, then yes. So two tries to reopen the
        // active project return false, then true, each after one question.
        entorno_.grabador->respuestas = {plataforma::respuesta_mensaje::no,
                                         plataforma::respuesta_mensaje::si};
        QVERIFY(!confirmar_proyecto_reciente(demo, demo));
        QVERIFY(confirmar_proyecto_reciente(demo, demo));
        QCOMPARE(entorno_.grabador->mostrados.size(), 2);
        const auto pregunta = entorno_.grabador->mostrados.first();
        QCOMPARE(pregunta.texto,
                 QStringLiteral("Está intentando reabrir el proyecto que esta acualmente activo, "
                                "desea continuar S/N?"));
        QCOMPARE(pregunta.titulo, QStringLiteral("Atención"));
        QCOMPARE(pregunta.botones, plataforma::botones_mensaje::si_no);
        QCOMPARE(pregunta.estilo, plataforma::estilo_mensaje::informacion);

        // limpiar empties the recorded messages, so the checks below see only their own.
        entorno_.grabador->limpiar();
        // A missing file and an empty path are both refused with the same critical message, one
        // each.
        QVERIFY(!confirmar_proyecto_reciente(carpeta_ + "NO_ESTA.NVP", QString()));
        QVERIFY(!confirmar_proyecto_reciente(QString(), QString()));
        const QString no_existe =
            QStringLiteral("El Proyecto que intenta abrir no existe o la ruta especificada ya no es válida");
        QCOMPARE(entorno_.grabador->textos(), (QStringList{no_existe, no_existe}));
        QCOMPARE(entorno_.grabador->mostrados.first().estilo, plataforma::estilo_mensaje::critico);
    }

private:
    // Test environment whose grabador records shown messages and answers questions.
    prueba::entorno_prueba entorno_;
    // The environment folder with a trailing slash, set in init.
    QString carpeta_;
};

QTEST_GUILESS_MAIN(test_lista_reciente)
#include "test_lista_reciente.moc"
