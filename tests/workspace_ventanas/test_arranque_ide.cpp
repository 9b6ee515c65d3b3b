// The IDE's start-up: the splash gives way to the main window, which starts with no project and no document.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "acceso_pruebas_mdiform.h"
#include "frm_presenta.h"
#include "ritmo_prueba.h"
#include "rutas.h"

using ventanas_ide::marco_principal;
using ventanas_ide::MDIform_ini;
using entrada_menu = marco_principal::entrada;

// Each test builds its own splash or main window; the main window is reached through
// MDIform_ini::instancia(), which these tests expect to be null before one is made and to be the
// window itself once it exists.
class test_arranque_ide : public QObject {
    Q_OBJECT

private slots:
    // Deletes the main window a splash opened, so the next test's check that instancia() is still
    // null right after its splash shows can hold.
    void cleanup() { delete MDIform_ini::instancia(); }

    void presentacion_se_cierra_con_su_temporizador() {
        // The splash's wait is scaled: 3000 ms × 0.01 = 30 ms, well inside QTRY_VERIFY's default
        // five-second polling.
        const prueba::ritmo_prueba ritmo(0.01); // 3000 ms become 30 ms
        ventanas_ide::frm_presenta presentacion;
        presentacion.show();
        QCOMPARE(presentacion.Label3->text(), QStringLiteral("Entorno"));
        QCOMPARE(presentacion.Label6->text(), QStringLiteral("de"));
        QCOMPARE(presentacion.Label2->text(), QStringLiteral("Desarrollo Integrado"));
        // The window is clipped to an ellipse: its centre shows, its corners do not.
        QVERIFY(presentacion.mask().contains(presentacion.rect().center()));
        QVERIFY(!presentacion.mask().contains(QPoint(1, 1)));
        // Just after show() the splash's timer has not fired, so no main window exists yet.
        QVERIFY(!MDIform_ini::instancia());
        // QTRY_VERIFY runs the event loop until the timer fires and the splash has opened and
        // shown the main window.
        QTRY_VERIFY(MDIform_ini::instancia() && MDIform_ini::instancia()->isVisible());
        QVERIFY(!presentacion.isVisible());
    }

    void clic_en_la_presentacion_abre_la_ventana_principal_enseguida() {
        ventanas_ide::frm_presenta presentacion; // its timer keeps the full 3000 ms
        presentacion.show();
        // The main window appears during the click itself, with no event loop run, so the checks
        // below need no waiting.
        QTest::mouseClick(presentacion.Label2, Qt::LeftButton);
        QVERIFY(MDIform_ini::instancia());
        QVERIFY(MDIform_ini::instancia()->isVisible());
        QVERIFY(!presentacion.isVisible());
        QVERIFY(!presentacion.tiempo->isActive()); // it will not fire afterwards
        MDIform_ini* primera = MDIform_ini::instancia();
        presentacion.close();
        QCOMPARE(MDIform_ini::instancia(), primera); // closing again makes no second main window
    }

    void ventana_principal_empieza_sin_proyecto_ni_documentos() {
        MDIform_ini w;
        QCOMPARE(MDIform_ini::instancia(), &w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Norvessa IDE"));
        // With no project, buttons 0, 1 and 9 (new file and exit, by their tooltips checked below)
        // stay enabled.
        for (int i : {0, 1, 9})
            QVERIFY2(acceso(w).barra(i)->isEnabled(), qPrintable(QString::number(i)));
        // Disabled buttons 2–8 must keep the style's standard button colour.
        const QColor cara = w.style()->standardPalette().color(QPalette::Button);
        for (int i = 2; i <= 8; ++i) {
            QVERIFY2(!acceso(w).barra(i)->isEnabled(), qPrintable(QString::number(i)));
            QCOMPARE(acceso(w).barra(i)->palette().color(QPalette::Button), cara);
        }
        for (entrada_menu e : ventanas_ide::menus_principal::entradas_texto() +
                                  ventanas_ide::menus_principal::entradas_proyecto())
            QVERIFY2(!acceso(w).accion(e)->isEnabled(), qPrintable(acceso(w).accion(e)->text()));
        QCOMPARE(acceso(w).barra(9)->toolTip(), QStringLiteral("Salir"));
        QCOMPARE(acceso(w).barra(0)->toolTip(), QStringLiteral("Crear un ficheronuevo"));
        for (entrada_menu e :
             {entrada_menu::menu_espacio_dt, entrada_menu::menu_barra, entrada_menu::menu_info})
            QVERIFY(acceso(w).accion(e)->isChecked());
        QCOMPARE(acceso(w).n_linea()->text(), QStringLiteral("Número Línea:"));

        // With no project open, the project folder, the program folder and the working directory
        // are all the program folder, ending in the separator.
        const QString programa = plataforma::carpeta_programa();
        QVERIFY(programa.endsWith(plataforma::separador));
        QCOMPARE(w.carpeta_programa(), programa);
        QCOMPARE(w.carpeta_proyecto(), programa);
        QCOMPARE(plataforma::con_separador(QDir::currentPath()), programa);
        QVERIFY(!acceso(w).proyecto().abierto());
        QCOMPARE(acceso(w).contador_ficheros_nuevos(), quint8(0));
        QCOMPARE(w.fuente_documentos(), QStringLiteral("Courier"));
        QCOMPARE(w.tamano_fuente_documentos(), QStringLiteral("10"));
        // The wait timer is time_wait_5 itself: 2000 ms, beside ver_vivo at 1000 ms, both idle
        // until something starts them.
        QCOMPARE(acceso(w).temporizador_de_espera(), acceso(w).time_wait_5());
        QCOMPARE(acceso(w).time_wait_5()->interval(), 2000);
        QCOMPARE(acceso(w).ver_vivo()->interval(), 1000);
        QVERIFY(!acceso(w).time_wait_5()->isActive());
        QVERIFY(!acceso(w).ver_vivo()->isActive());
        // One loaded window is already listed, though no document is open.
        QCOMPARE(int(w.ventanas_cargadas().size()), 1);
    }
};

QTEST_MAIN(test_arranque_ide)
#include "test_arranque_ide.moc"
