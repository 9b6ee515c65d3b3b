// The window kit of the platform layer: twips, single-instance windows, where windows open, the folder
// browser and the shell open, on the offscreen platform with real folders.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "colocacion.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "gshell.h"
#include "mensajero_grabador.h"
#include "navegador_carpetas.h"
#include "teclas_ventanas.h"
#include "twips.h"
#include "unidad_c_prueba.h"
#include "ventana_unica.h"

using namespace plataforma;

namespace {

// A window whose close can be refused, as a document with unsaved changes refuses it.
class ventana_prueba : public QWidget {
public:
    bool negarse = false;

protected:
    void closeEvent(QCloseEvent* evento) override { evento->setAccepted(!negarse); }
};

QStringList textos(const QListWidget* lista) {
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t.append(lista->item(i)->text());
    return t;
}

} // namespace

class test_ventanas_plataforma : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<prueba::unidad_c_prueba> unidad_c; // a folder called C, as the injected faults name it
    std::unique_ptr<mensajero_grabador> mensajes;
    QString unidad; // stands for drive C:

    static QComboBox* unidades(navegador_carpetas& n) {
        return n.findChild<QComboBox*>(QStringLiteral("Drive"));
    }
    static QListWidget* carpetas(navegador_carpetas& n) {
        return n.findChild<QListWidget*>(QStringLiteral("Dir_folder"));
    }
    static QListWidget* ficheros(navegador_carpetas& n) {
        return n.findChild<QListWidget*>(QStringLiteral("ficheros"));
    }

private slots:
    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        unidad_c = std::make_unique<prueba::unidad_c_prueba>(tmp->path() + QStringLiteral("/C/"));
        unidad = unidad_c->ruta();
        for (const char* c : {"b", "A/dentro"})
            QVERIFY(QDir().mkpath(unidad + QLatin1String(c)));
        for (const char* f : {"x.H", "y.h", "z.c", "sin_extension", "A/w.h"})
            QVERIFY(prueba::escribir(unidad + QLatin1String(f), QByteArray()));
        mensajes = std::make_unique<mensajero_grabador>();
    }

    void cleanup() {
        quitar_fallos_para_pruebas();
        mensajes.reset();
        unidad_c.reset();
        tmp.reset();
    }

    void twips_segun_los_puntos_por_pulgada() {
        const double ppp = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        QCOMPARE(twips_a_pixeles(1440), qRound(ppp));
        QCOMPARE(twips_a_pixeles(1575), qRound(1575 * ppp / 1440));
        QCOMPARE(twips_a_pixeles(0), 0);
        QCOMPARE(qRound(pixeles_a_twips(twips_a_pixeles(2880))), 2880);
        if (qFuzzyCompare(ppp, 96.0)) // the screens the windows were drawn for: 15 twips a pixel
            QCOMPARE(twips_a_pixeles(15), 1);
    }

    void ventana_unica_se_crea_una_vez_y_se_olvida_al_cerrar() {
        ventana_unica<ventana_prueba> unica;
        QVERIFY(!unica.ventana());
        int creadas = 0;
        auto crear = [&creadas] {
            ++creadas;
            return new ventana_prueba;
        };
        ventana_prueba* primera = unica.mostrar(crear);
        QVERIFY(primera && primera->isVisible());
        QVERIFY(primera->testAttribute(Qt::WA_DeleteOnClose));
        primera->hide();
        QCOMPARE(unica.mostrar(crear), primera); // brought forward, not made again
        QVERIFY(primera->isVisible());
        QCOMPARE(creadas, 1);

        QPointer<ventana_prueba> vigilada(primera);
        primera->close(); // its own Salir
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vigilada);
        QVERIFY(!unica.ventana());

        ventana_prueba* segunda = unica.mostrar(crear);
        QCOMPARE(creadas, 2);
        segunda->negarse = true;
        unica.cerrar();
        QCOMPARE(unica.ventana(), segunda); // it refused: still loaded
        segunda->negarse = false;
        vigilada = segunda;
        unica.cerrar();
        QVERIFY(!unica.ventana()); // unloaded at once, deleted at the next turn of the loop
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vigilada);
    }

    // A window placed by the kit opens centred over its owner, moved only as far as keeps it on the screen,
    // at least as wide as its title; later showings leave it where the user put it.
    void colocar_al_mostrar_data() {
        QTest::addColumn<QPoint>("lugar_dueno"); // from the screen's top left corner
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("en medio") << QPoint(100, 80) << QSize(200, 120);
        QTest::newRow("más ancha que su dueño") << QPoint(100, 80) << QSize(560, 120);
        QTest::newRow("dueño en el borde derecho") << QPoint(-1, 80) << QSize(200, 120);
        QTest::newRow("dueño en la esquina de arriba") << QPoint(0, 0) << QSize(200, 400);
    }
    void colocar_al_mostrar() {
        QFETCH(QPoint, lugar_dueno);
        QFETCH(QSize, tamano);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget dueno;
        dueno.resize(400, 300);
        dueno.move(area.topLeft() +
                   (lugar_dueno.x() < 0 ? QPoint(area.width() - 250, lugar_dueno.y()) : lugar_dueno));
        dueno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dueno));

        QWidget ventana(&dueno, Qt::Window);
        ventana.setWindowTitle(QStringLiteral("Opciones del puerto serial"));
        ventana.resize(tamano);
        plataforma::colocar_al_mostrar(ventana);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        // The window applies ancho_para_titulo; whether that is wide enough for the window manager's title
        // font is not seen here (the rule only estimates that font).
        QCOMPARE(ventana.width(), qMax(tamano.width(), plataforma::ancho_para_titulo(ventana.windowTitle())));
        QCOMPARE(ventana.height(), tamano.height());

        const QRect marco = ventana.frameGeometry();
        QRect centrada(QPoint(), marco.size());
        centrada.moveCenter(dueno.frameGeometry().center());
        QRect esperada = centrada;
        esperada.moveRight(qMin(esperada.right(), area.right()));
        esperada.moveBottom(qMin(esperada.bottom(), area.bottom()));
        esperada.moveLeft(qMax(esperada.left(), area.left()));
        esperada.moveTop(qMax(esperada.top(), area.top()));
        QVERIFY2((marco.topLeft() - esperada.topLeft()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("(%1, %2), se esperaba (%3, %4)")
                                .arg(marco.x())
                                .arg(marco.y())
                                .arg(esperada.x())
                                .arg(esperada.y())));
        QVERIFY(area.contains(marco) || marco.width() > area.width() || marco.height() > area.height());

        const QPoint puesta = area.topLeft() + QPoint(5, 5);
        ventana.move(puesta);
        ventana.hide();
        ventana.show();
        QCOMPARE(ventana.pos(), puesta);
    }

    void navegador_abre_en_la_unidad_c_y_baja_por_sus_carpetas() {
        navegador_carpetas n;
        QCOMPARE(n.unidad(), QStringLiteral("C:"));
        QCOMPARE(n.carpeta(), unidad);
        QCOMPARE(textos(carpetas(n)), (QStringList{"C:", "  A", "  b"}));
        QVERIFY(!ficheros(n));
        QCOMPARE(n.fichero(), QString());

        QSignalSpy cambios(&n, &navegador_carpetas::carpeta_cambiada);
        emit carpetas(n)->itemActivated(carpetas(n)->item(1));
        QCOMPARE(n.carpeta(), unidad + QStringLiteral("A/"));
        QCOMPARE(cambios.size(), 1);
        QCOMPARE(cambios.first().first().toString(), unidad + QStringLiteral("A/"));
        // The chain stops at the drive's root: nothing above the folder that stands for C: shows.
        QCOMPARE(textos(carpetas(n)), (QStringList{"C:", "  A", "    dentro"}));
        QCOMPARE(carpetas(n)->currentRow(), 1);
        emit carpetas(n)->itemActivated(carpetas(n)->item(0));
        QCOMPARE(n.carpeta(), unidad);

        QVERIFY(!n.fijar_carpeta(unidad + QStringLiteral("no_existe")));
        QVERIFY(!n.fijar_carpeta(unidad + QStringLiteral("x.H"))); // a file is no folder
        QCOMPARE(n.carpeta(), unidad);
        QCOMPARE(cambios.size(), 2);

        QVERIFY(n.fijar_carpeta(QDir::rootPath()));
        QCOMPARE(n.unidad(), QStringLiteral("/"));
        QCOMPARE(unidades(n)->currentIndex(), 1);
        QVERIFY(n.fijar_carpeta(unidad + QStringLiteral("b"))); // without separator: it is added
        QCOMPARE(n.carpeta(), unidad + QStringLiteral("b/"));
        QCOMPARE(n.unidad(), QStringLiteral("C:"));
        QVERIFY(mensajes->mostrados.isEmpty());
    }

    void ficheros_por_patron_data() {
        QTest::addColumn<QString>("patron");
        QTest::addColumn<QStringList>("nombres");
        QTest::newRow("sin mirar mayúsculas") << "*.h" << QStringList{"x.H", "y.h"};
        QTest::newRow("*.* son todos, también sin extensión")
            << "*.*" << QStringList{"sin_extension", "x.H", "y.h", "z.c"};
        QTest::newRow("varios patrones") << "*.c; *.h" << QStringList{"x.H", "y.h", "z.c"};
        QTest::newRow("ninguno") << "*.a" << QStringList{};
    }

    void ficheros_por_patron() {
        QFETCH(QString, patron);
        QFETCH(QStringList, nombres);
        navegador_carpetas n({true, QStringLiteral("*.lib")});
        QVERIFY(ficheros(n));
        QCOMPARE(ficheros(n)->count(), 0);
        n.fijar_patron(patron);
        QCOMPARE(textos(ficheros(n)), nombres);
    }

    void fichero_elegido_y_activado() {
        navegador_carpetas n({true, QStringLiteral("*.h")});
        QSignalSpy activados(&n, &navegador_carpetas::fichero_activado);
        ficheros(n)->setCurrentRow(1);
        QCOMPARE(n.fichero(), QStringLiteral("y.h"));
        emit ficheros(n)->itemActivated(ficheros(n)->item(0));
        QCOMPARE(activados.size(), 1);
        QCOMPARE(activados.first().first().toString(), QStringLiteral("x.H"));
        QVERIFY(n.fijar_carpeta(unidad + QStringLiteral("A"))); // the files follow the folder
        QCOMPARE(textos(ficheros(n)), QStringList{QStringLiteral("w.h")});
        QCOMPARE(n.fichero(), QString());
    }

    // A drive that cannot be read: its folder is missing, or a test fails its read (the tests run as
    // root). The drive list returns to the drive shown before.
    void unidad_que_no_esta_lista_data() {
        QTest::addColumn<bool>("falta");
        QTest::addColumn<bool>("avisar");
        QTest::newRow("carpeta de C: ausente") << true << true;
        QTest::newRow("lectura fallida") << false << true;
        QTest::newRow("sin aviso, como en la instalación") << false << false;
    }

    void unidad_que_no_esta_lista() {
        QFETCH(bool, falta);
        QFETCH(bool, avisar);
        std::optional<prueba::unidad_c_prueba> sin_unidad;
        if (falta)
            sin_unidad.emplace(tmp->path() + QStringLiteral("/no_hay_unidad/"));
        opciones_navegador opciones;
        opciones.avisar_unidad_no_lista = avisar;
        navegador_carpetas n(opciones);
        if (falta) {
            QCOMPARE(n.unidad(), QStringLiteral("/")); // opens on the system's root instead
        } else {
            QVERIFY(n.fijar_carpeta(QDir::rootPath()));
            inyectar_fallo_para_pruebas(operacion_sistema::leer_carpeta, QStringLiteral("C"), 21);
        }
        const QString antes = n.carpeta();
        QSignalSpy cambios(&n, &navegador_carpetas::carpeta_cambiada);
        unidades(n)->setCurrentIndex(0);
        QCOMPARE(mensajes->textos(),
                 avisar ? QStringList{QStringLiteral("La unidad no está lista")} : QStringList());
        if (avisar) {
            QCOMPARE(mensajes->mostrados[0].titulo, QStringLiteral("Error al leer unidad"));
            QCOMPARE(mensajes->mostrados[0].estilo, estilo_mensaje::critico);
            QCOMPARE(mensajes->mostrados[0].botones, botones_mensaje::ok);
        }
        QCOMPARE(unidades(n)->currentIndex(), 1);
        QCOMPARE(n.unidad(), QStringLiteral("/"));
        QCOMPARE(n.carpeta(), antes);
        QCOMPARE(cambios.size(), 0);
    }

    void gshell_sin_fichero() { QVERIFY(!GShell("/no/existe/fichero.xyz")); }

    // Once the program keeps Alt from its text controls, a key pressed with Alt and without Ctrl types
    // nothing in them; AltGr, which X11 gives with no Alt and Windows as Ctrl+Alt, types its character.
    void alt_no_escribe_data() {
        QTest::addColumn<bool>("linea"); // a line edit; else a text edit
        QTest::addColumn<char>("caracter");
        QTest::addColumn<Qt::KeyboardModifiers>("teclas");
        QTest::addColumn<QString>("queda");
        QTest::newRow("línea: Alt+Y") << true << 'y' << Qt::KeyboardModifiers(Qt::AltModifier) << "ab";
        QTest::newRow("texto: Alt+Mayúsculas+Q")
            << false << 'Q' << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << "ab";
        QTest::newRow("línea: AltGr en X11") << true << '@' << Qt::KeyboardModifiers() << "ab@";
        QTest::newRow("texto: AltGr en Windows")
            << false << '@' << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << "ab@";
    }

    void alt_no_escribe() {
        QFETCH(bool, linea);
        QFETCH(char, caracter);
        QFETCH(Qt::KeyboardModifiers, teclas);
        QFETCH(QString, queda);
        plataforma::alt_no_escribe(*qApp);
        QLineEdit una_linea(QStringLiteral("ab"));
        QPlainTextEdit texto(QStringLiteral("ab"));
        texto.moveCursor(QTextCursor::End);
        QWidget* control = linea ? static_cast<QWidget*>(&una_linea) : &texto;
        QTest::keyClick(control, caracter, teclas);
        QCOMPARE(linea ? una_linea.text() : texto.toPlainText(), queda);
    }

    // A menu keeps Alt with a letter: an open menu picks its entry by it.
    void menu_abierto_elige_con_alt() {
        plataforma::alt_no_escribe(*qApp);
        QMenu menu;
        QAction* guardar = menu.addAction(QStringLiteral("&Guardar"));
        const QSignalSpy elegida(guardar, &QAction::triggered);
        menu.popup(QGuiApplication::primaryScreen()->availableGeometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, 'g', Qt::AltModifier);
        QCOMPARE(elegida.count(), 1);
    }
};

QTEST_MAIN(test_ventanas_plataforma)
#include "test_ventanas_plataforma.moc"
