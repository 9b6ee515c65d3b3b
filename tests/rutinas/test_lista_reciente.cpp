// The recent lists through the forms that configure them: the IDE's two ("MENU_IDE_P.TXT", "MENU_IDE_F.TXT":
// every field of a line an entry, a new entry appended to the file, the whole path in the caption) and
// Zentaro's ("MENU.TXT": the first field of a line, the list written anew, a long path shortened). Every case
// runs on each list, with what each must give where the forms differ: reading, adding, the ten-entry limit,
// failed writes (a full disk for real), paths a quoted line cannot hold, and the menu captions.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <array>

#include "ficheros_prueba.h"
#include "limite_tamano.h"
#include "recientes_ide.h"
#include "recientes_programador.h"

using rutinas::lista_reciente;

namespace {

struct lista_prueba {
    const char* nombre;
    rutinas::forma_lista_reciente forma;
    bool ide; // the IDE's form, else Zentaro's
};

const std::array<lista_prueba, 3>& listas() {
    static const std::array<lista_prueba, 3> todas{{
        {"proyectos", forma_proyectos_recientes(), true},
        {"ficheros", forma_ficheros_recientes(), true},
        {"Zentaro", programador::forma_recientes(true), false},
    }};
    return todas;
}

// A row of the running data function for list `i`, named after the list and the case; the list's index is its
// first value (column "lista").
QTestData& fila(int i, const char* caso) {
    return QTest::addRow("%s: %s", listas()[i].nombre, caso) << i;
}

// One row for each list, for a test with no other column.
void una_fila_por_lista() {
    QTest::addColumn<int>("lista");
    for (int i = 0; i < int(listas().size()); ++i)
        QTest::addRow("%s", listas()[i].nombre) << i;
}

// What list `i` must give: `ide` for the IDE's form, `zentaro` for Zentaro's.
template <typename T> T segun(int i, const T& ide, const T& zentaro) {
    return listas()[i].ide ? ide : zentaro;
}

QStringList entrecomilladas(const QStringList& rutas) {
    QStringList lineas;
    for (const QString& r : rutas)
        lineas.append('"' + r + '"');
    return lineas;
}

QStringList rutas(int desde, int hasta) {
    QStringList r;
    for (int i = desde; i <= hasta; ++i)
        r.append(QStringLiteral("/datos/prog%1.s19").arg(i));
    return r;
}

} // namespace

class test_lista_reciente : public QObject {
    Q_OBJECT

    prueba::entorno_prueba entorno_;
    QString carpeta_;

    // The list of the running row, kept in the test's folder, and its file.
    static const lista_prueba& de_la_fila() {
        QFETCH(int, lista);
        return listas()[lista];
    }
    lista_reciente lista_de_la_fila(const QString& carpeta = QString()) const {
        return lista_reciente(de_la_fila().forma, carpeta.isEmpty() ? carpeta_ : carpeta);
    }
    QString fichero() const { return carpeta_ + de_la_fila().forma.nombre_fichero; }

private slots:
    void init() {
        QVERIFY(entorno_.preparar());
        carpeta_ = entorno_.ruta() + QLatin1Char('/');
    }

    // Reading a file, whatever the case of its name: quoted paths may hold commas; blank lines and empty
    // fields are passed over, and fields after the tenth are ignored.
    void cargar_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QStringList>("entradas");
        for (int i = 0; i < int(listas().size()); ++i) {
            fila(i, "comas dentro de las comillas") << QByteArray("\"/p/a,b/X.NVP\"\r\n\"/p/c, d.c\"\r\n")
                                                    << QStringList{"/p/a,b/X.NVP", "/p/c, d.c"};
            fila(i, "linea en blanco y de espacios")
                << QByteArray("\"/p/A\"\r\n\r\n    \r\n\"/p/B\"\r\n") << QStringList{"/p/A", "/p/B"};
            fila(i, "lineas sin ruta")
                << QByteArray("\r\n  \r\n\"\"\r\n\"/d/cuatro.s19\"\r\n") << QStringList{"/d/cuatro.s19"};
            // Every field of a line, or only the first.
            fila(i, "sin comillas la coma parte")
                << QByteArray(" /p/A , /p/B\n") << segun(i, QStringList{"/p/A", "/p/B"}, QStringList{"/p/A"});
            fila(i, "sin comillas hasta la coma")
                << QByteArray("/c/tres.s19,resto\n")
                << segun(i, QStringList{"/c/tres.s19", "resto"}, QStringList{"/c/tres.s19"});
            // Blanks inside the quotes: dropped, or kept as written.
            fila(i, "blancos dentro de comillas")
                << QByteArray("\"  /p/A  \"\r\n") << segun(i, QStringList{"/p/A"}, QStringList{"  /p/A  "});
            fila(i, "vacio") << QByteArray() << QStringList();
            fila(i, "trece lineas dan diez")
                << QByteArray(entrecomilladas(rutas(1, 13)).join("\r\n").toUtf8()) << rutas(1, 10);
        }
    }
    void cargar() {
        QFETCH(QByteArray, contenido);
        QFETCH(QStringList, entradas);
        prueba::escribir(carpeta_ + de_la_fila().forma.nombre_fichero.toLower(), contenido);
        lista_reciente lista = lista_de_la_fila();
        lista.cargar();
        QCOMPARE(lista.entradas(), entradas);
        QCOMPARE(lista.cantidad(), entradas.size());
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // Without a file the list starts empty and without a word; the first path added creates the file. A path
    // listed already changes nothing (it is not even moved), and another spelling is another path.
    void sin_fichero_y_repetidas_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<QString>("titulo");
        for (int i = 0; i < int(listas().size()); ++i)
            fila(i, "sin fichero") << segun(i, u"& 1 /p/A.NVP"_qs, u"&1 /p/A.NVP"_qs);
    }
    void sin_fichero_y_repetidas() {
        lista_reciente lista = lista_de_la_fila();
        lista.cargar();
        QCOMPARE(lista.cantidad(), 0);
        QVERIFY(lista.anadir("/p/A.NVP"));
        QCOMPARE(prueba::leer(fichero()), QByteArray("\"/p/A.NVP\"\r\n"));
        QTEST(lista.titulo_entrada(1), "titulo");
        QVERIFY(lista.anadir("/p/B.NVP"));
        QVERIFY(!lista.anadir("/p/A.NVP"));
        QVERIFY(lista.anadir("/p/a.nvp"));
        QVERIFY(!lista.anadir(QString()));
        QCOMPARE(lista.entradas(), (QStringList{"/p/A.NVP", "/p/B.NVP", "/p/a.nvp"}));
        QCOMPARE(prueba::leer_lineas(fichero()), entrecomilladas(lista.entradas()));
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // Adding to a file that is there. A path it lists changes neither the list nor the file. A new one: the
    // IDE appends its line, after a line end where the last line has none (else the next start would read
    // both paths as one), in the file's own encoding, unless that encoding would not bring every entry back
    // as written: then the whole list is written anew in UTF-8. Zentaro writes the whole list anew, in UTF-8.
    // Either way the next start reads the list back.
    void anadir_a_un_fichero_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("nueva");
        QTest::addColumn<QByteArray>("esperado");
        for (int i = 0; i < int(listas().size()); ++i) {
            fila(i, "sin fin de línea")
                << QByteArray("\"/p/A\"") << u"/p/B"_qs << QByteArray("\"/p/A\"\r\n\"/p/B\"\r\n");
            fila(i, "CR LF") << QByteArray("\"/p/A\"\r\n") << u"/p/B"_qs
                             << QByteArray("\"/p/A\"\r\n\"/p/B\"\r\n");
            fila(i, "LF") << QByteArray("\"/p/A\"\n") << u"/p/B"_qs
                          << segun(i, QByteArray("\"/p/A\"\n\"/p/B\"\r\n"),
                                   QByteArray("\"/p/A\"\r\n\"/p/B\"\r\n"));
            fila(i, "vacio") << QByteArray() << u"/p/B"_qs << QByteArray("\"/p/B\"\r\n");
            fila(i, "línea en blanco, otra caja")
                << QByteArray("\"/a/uno.s19\"\r\n\r\n\"/b/dos.s19\"\r\n") << u"/B/DOS.S19"_qs
                << segun(i, QByteArray("\"/a/uno.s19\"\r\n\r\n\"/b/dos.s19\"\r\n\"/B/DOS.S19\"\r\n"),
                         QByteArray("\"/a/uno.s19\"\r\n\"/b/dos.s19\"\r\n\"/B/DOS.S19\"\r\n"));
            fila(i, "Windows-1252") << QByteArray("\"/p/A\xF1o\"\r\n") << u"/p/Ni\u00F1o"_qs
                                    << segun(i, QByteArray("\"/p/A\xF1o\"\r\n\"/p/Ni\xF1o\"\r\n"),
                                             QByteArray("\"/p/A\xC3\xB1o\"\r\n\"/p/Ni\xC3\xB1o\"\r\n"));
            fila(i, "Windows-1252 con una entrada que no cabe")
                << QByteArray("\"/p/A\xF1o\"\r\n") << u"/p/\u2192"_qs
                << QByteArray("\"/p/A\xC3\xB1o\"\r\n\"/p/\xE2\x86\x92\"\r\n");
            fila(i, "UTF-8 con marca")
                << QByteArray("\xEF\xBB\xBF\"/p/A\xC3\xB1o\"\r\n") << u"/p/\u2192"_qs
                << segun(i, QByteArray("\xEF\xBB\xBF\"/p/A\xC3\xB1o\"\r\n\"/p/\xE2\x86\x92\"\r\n"),
                         QByteArray("\"/p/A\xC3\xB1o\"\r\n\"/p/\xE2\x86\x92\"\r\n"));
        }
    }
    void anadir_a_un_fichero() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, nueva);
        prueba::escribir(fichero(), contenido);
        lista_reciente lista = lista_de_la_fila();
        lista.cargar();
        const QStringList cargadas = lista.entradas();
        for (const QString& ruta : cargadas)
            QVERIFY(!lista.anadir(ruta));
        QCOMPARE(lista.entradas(), cargadas);
        QCOMPARE(prueba::leer(fichero()), contenido);
        QVERIFY(lista.anadir(nueva));
        QCOMPARE(lista.entradas(), cargadas + QStringList{nueva});
        QTEST(prueba::leer(fichero()), "esperado");
        lista_reciente releida = lista_de_la_fila();
        releida.cargar();
        QCOMPARE(releida.entradas(), lista.entradas());
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // The eleventh path drops the oldest and becomes entry 10; the file holds the ten, and is read back.
    void la_undecima_quita_la_mas_antigua_data() { una_fila_por_lista(); }
    void la_undecima_quita_la_mas_antigua() {
        lista_reciente lista = lista_de_la_fila();
        for (const QString& r : rutas(1, 10))
            QVERIFY(lista.anadir(r));
        QCOMPARE(lista.entradas(), rutas(1, 10));
        QCOMPARE(prueba::leer_lineas(fichero()), entrecomilladas(rutas(1, 10)));
        QVERIFY(!lista.anadir(rutas(1, 1).first()));
        QVERIFY(lista.anadir(rutas(11, 11).first()));
        QCOMPARE(lista.entradas(), rutas(2, 11));
        QCOMPARE(lista.entrada(10), rutas(11, 11).first());
        QCOMPARE(prueba::leer_lineas(fichero()), entrecomilladas(rutas(2, 11)));

        lista_reciente releida = lista_de_la_fila();
        releida.cargar();
        QCOMPARE(releida.entradas(), rutas(2, 11));
    }

    // A file of more than ten lines loads ten; the next path writes the full list anew, ten lines.
    void lista_larga_se_recorta_al_anadir_data() { una_fila_por_lista(); }
    void lista_larga_se_recorta_al_anadir() {
        prueba::escribir_lineas(fichero(), entrecomilladas(rutas(1, 13)));
        lista_reciente lista = lista_de_la_fila();
        lista.cargar();
        QVERIFY(lista.anadir("/nuevo.s19"));
        QCOMPARE(prueba::leer_lineas(fichero()), entrecomilladas(rutas(2, 10) << "/nuevo.s19"));
    }

    // One file, never a second spelling of it, with every entry.
    void fichero_con_otra_caja_no_pierde_entradas_data() { una_fila_por_lista(); }
    void fichero_con_otra_caja_no_pierde_entradas() {
        const QString otra_caja = de_la_fila().forma.nombre_fichero.toLower();
        prueba::escribir_lineas(carpeta_ + otra_caja, entrecomilladas({"/p/A", "/p/B"}));
        lista_reciente lista = lista_de_la_fila();
        lista.cargar();
        QVERIFY(lista.anadir("/p/C"));
        QCOMPARE(QDir(carpeta_).entryList(QDir::Files), QStringList{otra_caja});
        QCOMPARE(prueba::leer_lineas(carpeta_ + otra_caja), entrecomilladas({"/p/A", "/p/B", "/p/C"}));
    }

    // When the file cannot be written the list stays as the file is, and the open-file routine says why: a
    // missing folder on the first path, a folder in the way of the file when the full list is written anew.
    void fallo_al_escribir_deja_la_lista_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("antes");
        QTest::addColumn<QString>("mensaje"); // %1: the list's file
        for (int i = 0; i < int(listas().size()); ++i) {
            fila(i, "falta la carpeta") << 0
                                        << u"Se ha producido el siguiente error:  76, al intentar abrir el "
                                           "fichero: %1"_qs;
            fila(i, "una carpeta en lugar del fichero")
                << 10 << u"Se ha producido el siguiente error:  75, al intentar abrir el fichero: %1"_qs;
        }
    }
    void fallo_al_escribir_deja_la_lista() {
        QFETCH(int, antes);
        QFETCH(QString, mensaje);
        const QString carpeta = antes == 0 ? carpeta_ + QStringLiteral("no_existe/") : carpeta_;
        lista_reciente lista = lista_de_la_fila(carpeta);
        for (const QString& r : rutas(1, antes))
            QVERIFY(lista.anadir(r));
        const QString ruta = carpeta + de_la_fila().forma.nombre_fichero;
        if (antes > 0) {
            QVERIFY(QFile::remove(ruta));
            QVERIFY(QDir().mkpath(ruta));
        }
        QVERIFY(!lista.anadir("/otro.s19"));
        QCOMPARE(lista.entradas(), rutas(1, antes));
        QCOMPARE(entorno_.grabador->textos(), QStringList{mensaje.arg(ruta)});
    }

    // A full disk, for real: the new entry leaves the list again, the file stays as it was, and a full list
    // keeps its oldest entry. With room again the same path is added, as new.
    void disco_lleno_deja_la_lista_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("antes");
        for (int i = 0; i < int(listas().size()); ++i) {
            fila(i, "lugar libre") << 2;
            fila(i, "lista llena") << 10;
        }
    }
    void disco_lleno_deja_la_lista() {
        QFETCH(int, antes);
        lista_reciente lista = lista_de_la_fila();
        for (const QString& r : rutas(1, antes))
            QVERIFY(lista.anadir(r));
        const QByteArray contenido = prueba::leer(fichero());
        {
            limite_tamano_fichero lleno(contenido.size());
            QVERIFY2(lleno.activo(), "no se puede limitar el tamaño de los ficheros");
            QVERIFY(!lista.anadir(rutas(99, 99).first()));
        }
        QCOMPARE(lista.entradas(), rutas(1, antes));
        QCOMPARE(prueba::leer(fichero()), contenido);
        QCOMPARE(entorno_.grabador->textos(),
                 QStringList{"Se ha producido el siguiente error:  61, al intentar escribir el fichero: " +
                             fichero()});

        QVERIFY(lista.anadir(rutas(99, 99).first()));
        lista_reciente releida = lista_de_la_fila();
        releida.cargar();
        QCOMPARE(releida.entradas(), lista.entradas());
        QCOMPARE(releida.entrada(releida.cantidad()), rutas(99, 99).first());
    }

    // Such a path reaches a list only another way than a dialog, which refuses it (a project member): it is
    // left out without a word, since the quoted line would cut it.
    void ruta_con_comillas_o_salto_se_deja_fuera_data() { una_fila_por_lista(); }
    void ruta_con_comillas_o_salto_se_deja_fuera() {
        lista_reciente lista = lista_de_la_fila();
        QVERIFY(lista.anadir("/p/A.C"));
        const QByteArray contenido = prueba::leer(fichero());
        for (const char* ruta : {"/p/a\"b.c", "/p/a\nb.c", "/p/a\rb.c"})
            QVERIFY2(!lista.anadir(QString::fromUtf8(ruta)), ruta);
        QCOMPARE(lista.entradas(), QStringList{"/p/A.C"});
        QCOMPARE(prueba::leer(fichero()), contenido);
        QCOMPARE(entorno_.grabador->textos(), QStringList());
    }

    // The caption of entry k: the IDE shows "& k " and the whole path, Zentaro "&k " and the path, shortened
    // from 24 characters on; every "&" of the path is doubled. The next, free entry has none.
    void titulos_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("titulo");
        const QString r60 = QStringLiteral("/home/ana/proyectos/controlador_motor/ver_3/pruebas/MAIN.S19");
        for (int i = 0; i < int(listas().size()); ++i) {
            const QString marca = segun(i, u"& "_qs, u"&"_qs);
            fila(i, "15 caracteres") << 1 << "/datos/main.s19" << marca + "1 /datos/main.s19";
            fila(i, "22 caracteres") << 9 << "/datos/placa1/main.s19" << marca + "9 /datos/placa1/main.s19";
            fila(i, "60 caracteres") << 10 << r60 << marca + "10 " + segun(i, r60, "/ho..." + r60.right(24));
            fila(i, "con ampersand") << 2 << "/d/a&b.s19" << marca + "2 /d/a&&b.s19";
        }
    }
    void titulos() {
        QFETCH(int, entrada);
        QFETCH(QString, ruta);
        lista_reciente lista = lista_de_la_fila();
        for (int k = 1; k < entrada; ++k)
            QVERIFY(lista.anadir(rutas(k, k).first()));
        QVERIFY(lista.anadir(ruta));
        QTEST(lista.titulo_entrada(entrada), "titulo");
        QCOMPARE(lista.titulo_entrada(entrada + 1), QString());
    }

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
};

QTEST_GUILESS_MAIN(test_lista_reciente)
#include "test_lista_reciente.moc"
