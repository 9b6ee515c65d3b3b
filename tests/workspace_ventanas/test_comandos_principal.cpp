// The main window's commands: command sets, edit commands, windows, panels, splitter, exit, waits and dots.
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "delimitador.h"
#include "esperas.h"
#include "principal_de_prueba.h"
#include "procesador.h"
#include "ritmo_prueba.h"

using ventanas_editor::procesador;
using ventanas_ide::marco_principal;
using ventanas_ide::MDIform_ini;
using entrada_menu = marco_principal::entrada;

namespace {

// Stands for a document whose close prompt the user cancels.
class cierre_cancelado : public QObject {
public:
    // Every Close event is ignored and filtered out, so the watched document never runs its own
    // close and stays open, as if its save question had been cancelled. Other events pass on.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::Close)
            return false;
        evento->ignore();
        return true;
    }
};

// A mouse event on the splitter at `x` pixels from its left edge, with the left button.
void raton(QWidget* control, QEvent::Type tipo, int x) {
    // Y is fixed at 1, and the global point comes from the control. On release no button is held;
    // on press and move the left one is. sendEvent delivers the event at once, so widths can be
    // checked right after each call.
    const QPointF punto(x, 1);
    QMouseEvent evento(tipo, punto, control->mapToGlobal(punto), Qt::LeftButton,
                       tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &evento);
}

} // namespace

class test_comandos_principal : public QObject, ventanas_ide::principal_de_prueba {
    Q_OBJECT

    procesador* abrir(const QString& titulo, const QString& texto = QString()) {
        // Creates a document over the main window with the given title and text, and shows it at
        // once.
        auto* d = new procesador(*w);
        d->setWindowTitle(titulo);
        d->RTB->setPlainText(texto);
        d->marcar_guardado(); // a document as loaded: closing it asks nothing
        d->mostrar();
        return d;
    }

    QString texto_portapapeles() const { return QGuiApplication::clipboard()->text(); }

    // Runs a command by triggering its action directly.
    void elegir(entrada_menu entrada) { acceso(*w).accion(entrada)->trigger(); }

private slots:
    void init() {
        // The waits are reset before the main window opens and again after it closes, so each test
        // starts from the same state.
        plataforma::reiniciar_esperas_para_pruebas();
        // The test documents are never saved: their close prompts are answered No.
        QVERIFY(abrir_principal(plataforma::respuesta_mensaje::no));
    }

    void cleanup() {
        cerrar_principal();
        plataforma::reiniciar_esperas_para_pruebas();
    }

    void los_comandos_de_texto_siguen_a_los_documentos() {
        const QColor cara = w->style()->standardPalette().color(QPalette::Button);
        // Buttons 2 to 6 follow whether any document is open, and their colour shows it: 0xC0C0C0
        // when on, the style's standard button colour when off. Button 7 and compile stay off,
        // since no project is open.
        auto comprobar = [&](bool activos) {
            for (int i = 2; i <= 6; ++i) {
                QCOMPARE(acceso(*w).barra(i)->isEnabled(), activos);
                QCOMPARE(acceso(*w).barra(i)->palette().color(QPalette::Button),
                         activos ? QColor(0xC0C0C0) : cara);
            }
            for (entrada_menu e : ventanas_ide::menus_principal::entradas_texto())
                QCOMPARE(acceso(*w).accion(e)->isEnabled(), activos);
            QVERIFY(!acceso(*w).barra(7)->isEnabled());
            QVERIFY(!acceso(*w).accion(entrada_menu::menu_compilar_)->isEnabled());
        };
        comprobar(false);
        procesador* a = abrir(QStringLiteral("/p/A.C"));
        comprobar(true);
        procesador* b = abrir(QStringLiteral("/p/B.C"));
        // Closing one of two documents keeps the text set on. Closing the last one turns it off
        // and leaves only the main window among the loaded windows.
        QVERIFY(w->cerrar_ventana(a));
        comprobar(true);
        QVERIFY(w->cerrar_ventana(b));
        comprobar(false);
        QCOMPARE(int(w->ventanas_cargadas().size()), 1);
        abrir(QStringLiteral("Fichero (1)"));
        comprobar(true);
    }

    void los_comandos_de_proyecto_siguen_al_proyecto_abierto() {
        acceso(*w).activar_opciones(); // no project: nothing
        QVERIFY(!acceso(*w).barra(7)->isEnabled());
        QTemporaryDir carpeta;
        // An empty file named like a project is enough for abrir to succeed.
        const QString demo = carpeta.path() + QStringLiteral("/DEMO.NVP");
        QFile fichero(demo);
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        fichero.close();
        QVERIFY(acceso(*w).proyecto().abrir(demo));
        // Now every project entry and buttons 7 and 8 are on, and button 8 takes the on colour.
        acceso(*w).activar_opciones();
        for (entrada_menu e : ventanas_ide::menus_principal::entradas_proyecto())
            QVERIFY2(acceso(*w).accion(e)->isEnabled(), qPrintable(acceso(*w).accion(e)->text()));
        QVERIFY(acceso(*w).barra(7)->isEnabled());
        QVERIFY(acceso(*w).barra(8)->isEnabled());
        QCOMPARE(acceso(*w).barra(8)->palette().color(QPalette::Button), QColor(0xC0C0C0));
        QVERIFY(!acceso(*w)
                     .accion(entrada_menu::menu_cortar)
                     ->isEnabled());       // the text set does not follow the project
        acceso(*w).des_activar_opciones(); // a project is open: nothing
        QVERIFY(acceso(*w).barra(8)->isEnabled());
        // A build in progress turns compile and button 7 off but leaves button 8 on. Ending the
        // build turns compile back on.
        acceso(*w).marco().fijar_construccion_en_curso(true);
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_compilar_)->isEnabled());
        QVERIFY(!acceso(*w).barra(7)->isEnabled());
        QVERIFY(acceso(*w).barra(8)->isEnabled());
        acceso(*w).marco().fijar_construccion_en_curso(false);
        QVERIFY(acceso(*w).accion(entrada_menu::menu_compilar_)->isEnabled());
        acceso(*w).proyecto().cerrar();
        // With the project closed, des_activar_opciones turns every project entry and button 7
        // off.
        acceso(*w).des_activar_opciones();
        for (entrada_menu e : ventanas_ide::menus_principal::entradas_proyecto())
            QVERIFY(!acceso(*w).accion(e)->isEnabled());
        QVERIFY(!acceso(*w).barra(7)->isEnabled());
    }

    void eliminar_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<int>("cursor");
        // The control holds one separator per line end: the file's CR LF pair goes with one deletion.
        QTest::newRow("antes del fin de linea") << "ab\ncd" << 2 << 2 << "abcd" << 2;
        QTest::newRow("un caracter") << "abc" << 1 << 1 << "ac" << 1;
        // At the end there is nothing after the caret to delete, so the text stays the same and
        // the caret stays at 5.
        QTest::newRow("al final no hace nada") << "ab\ncd" << 5 << 5 << "ab\ncd" << 5;
        QTest::newRow("texto vacio") << "" << 0 << 0 << "" << 0;
        // A selection is deleted whole, and the caret lands where the selection began.
        QTest::newRow("seleccion") << "abcdef" << 1 << 4 << "aef" << 1;
        QTest::newRow("seleccion hasta el final") << "abcdef" << 3 << 6 << "abc" << 3;
        QTest::newRow("linea vacia") << "a\n\nb" << 2 << 2 << "a\nb" << 2;
        QTest::newRow("cr lf tal como viene del fichero") << "a\r\nb" << 1 << 1 << "ab" << 1;
    }

    void eliminar() {
        QFETCH(QString, texto);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, queda);
        QFETCH(int, cursor);
        procesador* d = abrir(QStringLiteral("/p/A.C"), texto);
        // The anchor goes at desde and the caret at hasta, so equal values mean no selection.
        QTextCursor c(d->RTB->document());
        c.setPosition(desde);
        c.setPosition(hasta, QTextCursor::KeepAnchor);
        d->RTB->setTextCursor(c);
        elegir(entrada_menu::menu_eliminar);
        QCOMPARE(d->RTB->toPlainText(), queda);
        QCOMPARE(d->RTB->textCursor().position(), cursor);
    }

    void portapapeles_data() {
        QTest::addColumn<bool>("cortar");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("en_portapapeles");
        QTest::addColumn<QString>("queda");
        // Positions 1 to 4 of ab, line end, cd select b, the line end and c.
        QTest::newRow("copiar seleccion") << false << 1 << 4 << "b\nc"
                                          << "ab\ncd";
        QTest::newRow("copiar sin seleccion no cambia nada") << false << 2 << 2 << "previo"
                                                             << "ab\ncd";
        QTest::newRow("cortar seleccion") << true << 1 << 4 << "b\nc"
                                          << "ad";
        // Cut with no selection empties the clipboard and leaves the text as it was.
        QTest::newRow("cortar sin seleccion deja texto vacio") << true << 2 << 2 << ""
                                                               << "ab\ncd";
    }

    void portapapeles() {
        QFETCH(bool, cortar);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, en_portapapeles);
        QFETCH(QString, queda);
        procesador* d = abrir(QStringLiteral("/p/A.C"), QStringLiteral("ab\ncd"));
        // The clipboard is filled first, so a command that leaves it alone can be told apart from
        // one that writes to it.
        QGuiApplication::clipboard()->setText(QStringLiteral("previo"));
        QTextCursor c(d->RTB->document());
        c.setPosition(desde);
        c.setPosition(hasta, QTextCursor::KeepAnchor);
        d->RTB->setTextCursor(c);
        elegir(cortar ? entrada_menu::menu_cortar : entrada_menu::menu_copiar);
        QCOMPARE(texto_portapapeles(), en_portapapeles);
        QCOMPARE(d->RTB->toPlainText(), queda);
    }

    void los_comandos_de_texto_sin_documento_no_hacen_nada() {
        procesador* d = abrir(QStringLiteral("/p/A.C"), QStringLiteral("abc"));
        d->RTB->selectAll();
        QVERIFY(w->cerrar_ventana(d)); // closed but not yet destroyed
        QGuiApplication::clipboard()->setText(QStringLiteral("previo"));
        QVERIFY(!w->documento_activo());
        // The entries are off now; each command also checks for an active document itself.
        for (entrada_menu e :
             {entrada_menu::menu_cortar, entrada_menu::menu_copiar, entrada_menu::menu_eliminar,
              entrada_menu::menu_seleccionar_t, entrada_menu::pasar_window, entrada_menu::menu_pegar}) {
            // The entries are enabled by hand so that triggering reaches each command. A cut that
            // ran would empty the clipboard even with no selection. previo surviving shows every
            // command returned without acting, and the F2 position staying at 0 shows pasar_window
            // moved nothing.
            acceso(*w).accion(e)->setEnabled(true);
            elegir(e);
        }
        QCOMPARE(texto_portapapeles(), QStringLiteral("previo"));
        QCOMPARE(acceso(*w).posicion_ventana(), 0);
    }

    void seleccionar_todo() {
        procesador* d = abrir(QStringLiteral("/p/A.C"), QStringLiteral("ab\ncd"));
        elegir(entrada_menu::menu_seleccionar_t);
        QCOMPARE(d->RTB->textCursor().selectionStart(), 0);
        // Select all covers ab, line end, cd: positions 0 to 5.
        QCOMPARE(d->RTB->textCursor().selectionEnd(), 5);
    }

    // A toolbar button comes back enabled and takes no focus: the active document keeps it.
    void boton_de_la_barra_vuelve_activo_sin_el_foco() {
        procesador* d = abrir(QStringLiteral("/p/A.C"), QStringLiteral("abc"));
        d->RTB->selectAll();
        QCOMPARE(QApplication::focusWidget(), d->RTB);
        // The click clears this status text. Button 4 copies here, so the clipboard ends up
        // holding the selected abc.
        w->mostrar_mensaje(QStringLiteral("Compilando"));
        QTest::mouseClick(acceso(*w).barra(4), Qt::LeftButton);
        QCOMPARE(texto_portapapeles(), QStringLiteral("abc"));
        QVERIFY(acceso(*w).mesaje()->text().isEmpty());
        QVERIFY(acceso(*w).barra(4)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), d->RTB);
    }

    // A command that opens a document, or brings an open one forward, leaves the focus in it, so that
    // typing goes into the document and Enter does not run the command again.
    void documento_de_la_barra_recibe_el_foco_data() {
        QTest::addColumn<int>("boton");
        QTest::addColumn<bool>("ya_abierto");
        QTest::newRow("Nuevo fichero") << 0 << false;
        QTest::newRow("Abrir un fichero") << 1 << false;
        QTest::newRow("Abrir un fichero ya abierto") << 1 << true;
    }
    void documento_de_la_barra_recibe_el_foco() {
        QFETCH(int, boton);
        QFETCH(bool, ya_abierto);
        QTemporaryDir carpeta;
        const QString fichero = carpeta.path() + QStringLiteral("/B.C");
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("int b;\r\n");
        f.close();
        // The file dialog is replaced: opening returns B.C at once, and saving returns an empty
        // path.
        acceso(*w).documentos().dialogo_ficheros = [fichero](bool guardar, const QString&) {
            return guardar ? QString() : fichero;
        };
        // When ya_abierto is set, B.C is loaded first, so the open button only brings it forward
        // over A.
        if (ya_abierto)
            w->abre_este_fichero(fichero, 1);
        procesador* a = abrir(QStringLiteral("/p/A.C"));
        w->area_de_documentos()->setActiveSubWindow(a->marco());
        acceso(*w).barra(boton)->click();
        procesador* d = w->documento_activo();
        QVERIFY(d && d != a);
        QCOMPARE(QApplication::focusWidget(), d->RTB);
        const int documentos = int(w->documentos().size());
        // x and Return go to the focus widget. The x lands in the document, and the unchanged
        // count shows Return did not run the command a second time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(d->RTB->toPlainText().contains(QLatin1Char('x')));
        QCOMPARE(w->documentos().size(), documentos);
    }

    void f2_recorre_las_ventanas_en_orden_de_carga() {
        procesador* a = abrir(QStringLiteral("/p/A.C"));
        procesador* b = abrir(QStringLiteral("/p/B.C"));
        procesador* c = abrir(QStringLiteral("/p/C.C"));
        w->area_de_documentos()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
        QCOMPARE(w->documento_activo(), b);
        // F2 walks its own position through the windows in load order, not from the active window.
        // With b active the first press still goes to a, then b, then c, and wraps to a, which
        // leaves the position at 1.
        for (procesador* esperado : {a, b, c, a}) {
            elegir(entrada_menu::pasar_window);
            QCOMPARE(w->documento_activo(), esperado);
        }
        QCOMPARE(acceso(*w).posicion_ventana(), 1);
    }

    void cerrar_todas_sigue_aunque_una_ventana_no_se_cierre() {
        abrir(QStringLiteral("/p/A.C"));
        procesador* b = abrir(QStringLiteral("/p/B.C"));
        abrir(QStringLiteral("/p/C.C"));
        cierre_cancelado cancelar;
        b->installEventFilter(&cancelar);
        // Close all goes on past b, whose close is refused. Only b remains, the F2 position
        // returns to 0, and the text set stays on for b.
        elegir(entrada_menu::menu_cerrar_all);
        QCOMPARE(w->documentos(), QList<procesador*>{b});
        QCOMPARE(acceso(*w).posicion_ventana(), 0);
        QVERIFY(acceso(*w).accion(entrada_menu::menu_cortar)->isEnabled());
        b->removeEventFilter(&cancelar);
        acceso(*w).panel().anadir_fichero_proyecto(QStringLiteral("/p/MAIN.C"));
        // limpiar_proyecto closes the remaining document now that nothing refuses. It also empties
        // the tree and the project's addresses, and turns the text set off.
        acceso(*w).limpiar_proyecto();
        QVERIFY(w->documentos().isEmpty());
        QCOMPARE(acceso(*w).arbol()->topLevelItemCount(), 0);
        QVERIFY(acceso(*w).proyecto().direcciones().isEmpty());
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_cortar)->isEnabled());
        // After closing everything the next F2 reaches the first window loaded after the main window.
        procesador* d = abrir(QStringLiteral("/p/D.C"));
        abrir(QStringLiteral("/p/E.C"));
        elegir(entrada_menu::pasar_window);
        QCOMPARE(w->documento_activo(), d);
    }

    void salir_data() {
        QTest::addColumn<bool>("modificado");
        QTest::addColumn<bool>("cancela");
        QTest::addColumn<bool>("termina");
        // Unmodified: the canceller is installed but never reached, since only the modified
        // document goes through its close.
        QTest::newRow("sin cambios termina sin preguntar") << false << true << true;
        QTest::newRow("modificado, cierre aceptado") << true << false << true;
        // Modified and refused: the exit stops, b stays open, and the exit button is on again.
        QTest::newRow("modificado, cierre cancelado") << true << true << false;
    }

    void salir() {
        QFETCH(bool, modificado);
        QFETCH(bool, cancela);
        QFETCH(bool, termina);
        procesador* a = abrir(QStringLiteral("/p/A.C"));
        QPointer<procesador> b = abrir(QStringLiteral("/p/B.C"));
        b->si_cambio = modificado;
        cierre_cancelado cancelar;
        if (cancela)
            b->installEventFilter(&cancelar);
        // Button 9 is the exit.
        acceso(*w).barra(9)->click();
        QCOMPARE(plataforma::programa_terminando(), termina);
        // Only the modified document goes through its close; the unmodified one is left alone.
        QCOMPARE(w->documentos().contains(a), true);
        // b leaves the list only when it was modified and its close went through.
        QCOMPARE(w->documentos().contains(b.data()), !modificado || cancela);
        if (!termina) {
            QVERIFY(acceso(*w).barra(9)->isEnabled());
            elegir(entrada_menu::menu_salir); // the menu entry asks again, and the program goes on
            QVERIFY(!plataforma::programa_terminando());
            QVERIFY(w->documentos().contains(b.data()));
        }
        // Once b has been closed, the QPointer is null and there is no filter left to remove.
        if (b)
            b->removeEventFilter(&cancelar);
    }

    void salir_detiene_la_espera_en_curso() {
        bool volvio = true;
        // The exit is chosen 20 ms into the wait, from the event loop that the wait keeps running.
        QTimer::singleShot(20, w.get(), [&] { elegir(entrada_menu::menu_salir); });
        volvio = acceso(*w).marco().esperar_time_wait_5();
        // Interrupted by the exit, the wait returns false and its timer is stopped.
        QVERIFY(!volvio);
        QVERIFY(plataforma::programa_terminando());
        QVERIFY(!acceso(*w).time_wait_5()->isActive());
    }

    void la_pausa_vuelve_tras_su_tic_aunque_lleguen_eventos() {
        const prueba::ritmo_prueba ritmo(0.05); // 2000 ms become 100 ms
        MDIform_ini corta;
        int eventos = 0;
        QTimer latido;
        connect(&latido, &QTimer::timeout, [&] { ++eventos; });
        latido.start(5);
        QElapsedTimer reloj;
        reloj.start();
        // The pause returns true when its own tick ends it. The 5 ms heartbeat keeps counting
        // meanwhile, so events run during the pause.
        QVERIFY(acceso(corta).marco().esperar_time_wait_5());
        const qint64 transcurrido = reloj.elapsed();
        QVERIFY2(transcurrido >= 99, qPrintable(QString::number(transcurrido)));
        QVERIFY(eventos >= 3); // window events ran during the pause
        QVERIFY(acceso(corta).espera_disparada());
        QVERIFY(!acceso(corta).time_wait_5()->isActive());
    }

    void puntos_de_progreso_data() {
        QTest::addColumn<int>("cuenta_inicial");
        QTest::addColumn<QStringList>("textos");
        // Each tick adds a dot to the caption as it stands, and the count decides when the caption
        // goes back to the base. From 0, four ticks give four dots and the fifth gives the bare T.
        QTest::newRow("desde cero") << 0 << QStringList{"T.", "T..", "T...", "T....", "T", "T."};
        // From a count of 3, the first tick reaches the limit with one dot, and the next returns
        // to T.
        QTest::newRow("segunda compilacion con tres tics") << 3 << QStringList{"T.", "T", "T."};
    }

    void puntos_de_progreso() {
        QFETCH(int, cuenta_inicial);
        QFETCH(QStringList, textos);
        // The dots start from the status text as it stands, and stop at once here.
        w->mostrar_mensaje(QStringLiteral("T"));
        acceso(*w).marco().puntos_de_progreso(true);
        acceso(*w).marco().puntos_de_progreso(false);
        // The count is set after start and stop, so only the ticks below change it.
        acceso(*w).cuenta_puntos() = static_cast<quint8>(cuenta_inicial);
        for (const QString& esperado : textos) {
            acceso(*w).ver_vivo_Timer();
            QCOMPARE(acceso(*w).mesaje()->text(), esperado);
        }
    }

    void puntos_de_progreso_con_el_temporizador() {
        const prueba::ritmo_prueba ritmo(0.01);
        MDIform_ini corta;
        const QString base = QStringLiteral("Compilando en /p/");
        corta.mostrar_mensaje(base);
        acceso(corta).marco().puntos_de_progreso(true);
        QVERIFY(acceso(corta).ver_vivo()->isActive());
        // QTRY waits for at least two ticks of the running timer before stopping it.
        QTRY_VERIFY(acceso(corta).cuenta_puntos() >= 2);
        acceso(corta).marco().puntos_de_progreso(false);
        QVERIFY(!acceso(corta).ver_vivo()->isActive());
        // Whenever it stops, the caption is the base text with one dot per tick since the last return.
        QCOMPARE(acceso(corta).mesaje()->text(),
                 base + QString(acceso(corta).cuenta_puntos(), QLatin1Char('.')));
    }

    void delimitador_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("arbol");
        QTest::addColumn<double>("izquierda");
        QTest::addColumn<double>("panel");
        // Splitter at Left 2760 of a panel 2910 wide with the tree 2740 wide.
        QTest::newRow("a la derecha") << 500.0 << 3240.0 << 3260.0 << 3410.0;
        // With x = -500, tree and panel lose 500 each, giving 2240 and 2410, while the left edge
        // stays at 2760.
        QTest::newRow("a la izquierda: el delimitador usa el ancho anterior")
            << -500.0 << 2240.0 << 2760.0 << 2410.0;
    }

    void delimitador() {
        QFETCH(double, x);
        QFETCH(double, arbol);
        QFETCH(double, izquierda);
        QFETCH(double, panel);
        const ventanas_ide::medidas_delimitador despues =
            ventanas_ide::mover_delimitador({2740, 2760, 2910}, x);
        QCOMPARE(despues, (ventanas_ide::medidas_delimitador{arbol, izquierda, panel}));
    }

    void arrastre_del_delimitador_en_la_ventana() {
        // At 15 twips a pixel: the dead zone of 20 twips either side is one pixel.
        QWidget* delimitador = acceso(*w).delimitador();
        QWidget* panel = acceso(*w).work_space();
        const int ancho = panel->width();
        // A move before any press changes nothing.
        raton(delimitador, QEvent::MouseMove, 20); // no drag in progress
        QCOMPARE(panel->width(), ancho);
        raton(delimitador, QEvent::MouseButtonPress, 0);
        raton(delimitador, QEvent::MouseMove, 1); // dead zone
        raton(delimitador, QEvent::MouseMove, -1);
        QCOMPARE(panel->width(), ancho);
        raton(delimitador, QEvent::MouseMove, 20);
        // Past the dead zone, the panel grows by the full 20 pixels moved.
        QCOMPARE(panel->width(), ancho + 20);
        raton(delimitador, QEvent::MouseMove, 20); // same X as the last move: ignored
        QCOMPARE(panel->width(), ancho + 20);
        raton(delimitador, QEvent::MouseButtonRelease, 20);
        // On release, the splitter is placed 10 pixels inside the panel's right edge.
        QCOMPARE(delimitador->x(), panel->width() - 10);
        raton(delimitador, QEvent::MouseMove, 40); // the drag has ended
        QCOMPARE(panel->width(), ancho + 20);
        // The tree's and the splitter's heights follow the panel, and QTRY gives the tree's resize
        // time to arrive.
        QTRY_COMPARE(acceso(*w).arbol()->height(), panel->height());
        QCOMPARE(delimitador->height(), panel->height());
    }

    void paneles_y_sus_marcas() {
        // Each panel's check mark follows the panel whichever command changed it. The hide command
        // clears the toolbar's mark, and mostrar_barra_info sets the info mark again.
        elegir(entrada_menu::menu_ocultar_barradeherra);
        QVERIFY(acceso(*w).barra_herramientas()->isHidden());
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_barra)->isChecked());
        elegir(entrada_menu::menu_barra);
        QVERIFY(!acceso(*w).barra_herramientas()->isHidden());
        QVERIFY(acceso(*w).accion(entrada_menu::menu_barra)->isChecked());
        elegir(entrada_menu::menu_info);
        QVERIFY(acceso(*w).barra_info()->isHidden());
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_info)->isChecked());
        acceso(*w).marco().mostrar_barra_info();
        QVERIFY(!acceso(*w).barra_info()->isHidden());
        QVERIFY(acceso(*w).accion(entrada_menu::menu_info)->isChecked());
        // Hiding the work space clears the mark of menu_espacio_dt, a different entry from the one
        // triggered.
        elegir(entrada_menu::menu_ocultar_esp);
        QVERIFY(acceso(*w).work_space()->isHidden());
        QVERIFY(!acceso(*w).accion(entrada_menu::menu_espacio_dt)->isChecked());
    }

    void fuente_del_editor() {
        procesador* d = abrir(QStringLiteral("/p/A.C"), QStringLiteral("int a;\nint b;"));
        QTextCursor c(d->RTB->document());
        // The caret at 9 sits in the second line. The font change must keep the caret there, along
        // with the text and editability.
        c.setPosition(9);
        d->RTB->setTextCursor(c);
        QFont fuente(QStringLiteral("Monospace"));
        fuente.setPointSize(12);
        acceso(*w).edicion().aplicar_fuente_editor(fuente);
        QCOMPARE(w->fuente_documentos(), fuente.family());
        // The size is stored as the text 12, and the family as the font's own.
        QCOMPARE(w->tamano_fuente_documentos(), QStringLiteral("12"));
        QCOMPARE(d->RTB->font().pointSize(), 12);
        // The two auxiliary documents take the new size as their default font too.
        QCOMPARE(d->var_rtb->defaultFont().pointSize(), 12);
        QCOMPARE(d->aux_rtb->defaultFont().pointSize(), 12);
        QCOMPARE(d->RTB->toPlainText(), QStringLiteral("int a;\nint b;"));
        QCOMPARE(d->RTB->textCursor().position(), 9);
        QVERIFY(!d->RTB->isReadOnly());
    }

    void ventana_busqueda_y_lista_de_ventanas() {
        abrir(QStringLiteral("/p/A.C"));
        procesador* b = abrir(QStringLiteral("/p/B.C"), QStringLiteral("hola"));
        // Lookup by title gives B's index, 2, among the loaded windows. The lookup matches case,
        // so /P/B.C gives -1.
        QCOMPARE(w->busca_vent_act(QStringLiteral("/p/B.C")), qint16(2));
        QCOMPARE(w->busca_vent_act(QStringLiteral("/P/B.C")), qint16(-1));
        QCOMPARE(acceso(*w).ventanas().indice_encontrado(), qint16(-1));
        // Replace sets replace mode and targets the active document, b.
        elegir(entrada_menu::menu_reemplazar);
        QVERIFY(w->busqueda().modo_reemplazo);
        QCOMPARE(w->busqueda().ventana_busqueda.data(), b);
        QVERIFY(acceso(*w).barra(6)->isEnabled());
        QMenu* menu_ventana = acceso(*w).menu_ventana();
        menu_ventana->popup(QPoint(0, 0)); // lists the open windows under "Ventanas activas..."
        QStringList entradas;
        const QList<QAction*> acciones = menu_ventana->actions();
        // The entries after Ventanas activas... are the open documents, numbered with an
        // accelerator in load order.
        for (int i = acciones.indexOf(acceso(*w).accion(entrada_menu::menu_ventanas)) + 1;
             i < acciones.size(); ++i)
            entradas << acciones[i]->text();
        menu_ventana->hide();
        QCOMPARE(entradas, (QStringList{"&1 /p/A.C", "&2 /p/B.C"}));
    }
};

QTEST_MAIN(test_comandos_principal)
#include "test_comandos_principal.moc"
