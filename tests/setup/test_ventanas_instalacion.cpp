// Brelvan's and Uninstall's pages and run windows on the offscreen platform, walked once each.
#include "asistente_ventanas.h"
#include "ejecucion.h"
#include "ejecucion_prueba.h"
#include "instalador.h"
#include "mensajero_grabador.h"
#include "mostrar_carpetas.h"
#include "navegador_carpetas.h"
#include "paginas.h"
#include "raiz_prueba.h"
#include "rutas.h"

#include <QApplication>
#include <QInputDialog>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

using namespace ventanas_instalacion;
using plataforma::respuesta_mensaje;

namespace {

template <class P> P* pagina(const asistente& a) {
    P* p = qobject_cast<P*>(a.pagina());
    return p && QTest::qWaitForWindowExposed(p) ? p : nullptr;
}

void medio_pequeno(const raiz_prueba& raiz) {
    raiz.escribir("medio/A.TXT", "a");
    const QStringList ide{"cabecera", "\"\",\"\",\"A.TXT\",\"1536\""};
    raiz.escribir_lista("config_IDE.inf", ide);
    raiz.escribir_lista("config.inf", ide);
    raiz.escribir_lista("config_Cyg.inf", {"cabecera"});
    raiz.escribir_lista("system.inf", {"C:\\cygwin"});
    raiz.escribir_lista("system_var.inf", {});
}

// A wizard of one program on the small medium, not yet started (a test may change the medium first): its
// messages recorded and its ends of the program counted.
struct asistente_con_medio {
    explicit asistente_con_medio(instalacion::tipo_programa programa) : a(programa, raiz.medio()) {
        medio_pequeno(raiz);
    }
    raiz_prueba raiz;
    plataforma::mensajero_grabador grabador;
    asistente a;
    QSignalSpy fin{&a, &asistente::terminar_programa};
};

} // namespace

class test_ventanas_instalacion : public QObject {
    Q_OBJECT

    const ritmo_instalacion_prueba ritmo{0.01};

private slots:
    void instalador_de_principio_a_fin() {
        asistente_con_medio entorno(instalacion::tipo_programa::instalador);
        auto& [raiz, grabador, a, fin] = entorno;
        a.empezar();
        auto* p = pagina<principal>(a);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Instalación del IDE para Coldfire"));
        // It opens wide enough to read: its short text on one line, none over three.
        QVERIFY2(p->width() >= p->fontMetrics().horizontalAdvance(
                                   "Puede instalar Entorno integrado de desarrollo para Coldfire"),
                 qPrintable(QString::number(p->width())));
        for (const QLabel* l : p->findChildren<QLabel*>())
            QVERIFY2(l->height() <= 3 * l->fontMetrics().lineSpacing() + 2 * l->margin(),
                     qPrintable(l->text()));

        // The exit question: No leaves the page as it was.
        grabador.respuestas = {respuesta_mensaje::no};
        p->btn_salir->click();
        QCOMPARE(
            grabador.textos(),
            QStringList{"¿Está seguro de abandonar la instalación de IDE para coldfire de NORVESSA S.A.?"});
        QCOMPARE(a.pagina(), p);
        QCOMPARE(fin.size(), 0);

        p->btn_continua->click();
        auto* d = pagina<directorio>(a);
        QVERIFY(d);
        QCOMPARE(d->lbl_ruta->text(), QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\"));
        // "&Cambiar Carpeta...": a folder chosen gets its separator; leaving the chooser keeps it.
        QString elegida = raiz.raiz + "C/otra";
        a.fijar_selector_para_pruebas([&](QWidget*) { return elegida; });
        d->btn_cmabiar_sir->click();
        QCOMPARE(d->lbl_ruta->text(), QStringLiteral("C:\\otra\\"));
        elegida.clear();
        d->btn_cmabiar_sir->click();
        QCOMPARE(d->lbl_ruta->text(), QStringLiteral("C:\\otra\\"));
        d->btn_continua->click();
        auto* e = pagina<espaciodisco>(a);
        QVERIFY(e);
        QCOMPARE(e->espaciorequerido->text(), QStringLiteral(" 1.5 MB"));
        QCOMPARE(e->total_archivos->text(), QStringLiteral("1"));
        QVERIFY(e->espaciolibre->text().endsWith('B') || e->espaciolibre->text().endsWith("bytes"));
        // Back: the folder page starts again from the default.
        e->atras->click();
        d = pagina<directorio>(a);
        QCOMPARE(d->lbl_ruta->text(), QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\"));
        d->btn_continua->click();
        pagina<espaciodisco>(a)->btn_continua->click();
        auto* m = pagina<menu>(a);
        QVERIFY(m);
        m->btn_instalatodo->click();
        auto* v = pagina<instalador>(a);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("NORVESSA, S.A. Instalador"));
        QVERIFY(raiz.existe("C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA"));
        QVERIFY(!v->btn_cancelar->isEnabled());
        QVERIFY(!v->lbl_terminada->isVisible());

        grabador.limpiar();
        v->btn_instalar->click();
        QVERIFY2(grabador.mostrados.isEmpty(), qPrintable(grabador.textos().join('\n')));
        QCOMPARE(v->txt_redactar[7]->text(), QStringLiteral("Instalación Completa"));
        QCOMPARE(v->indicador->segmentos(), 50);
        QVERIFY(raiz.existe("C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA/A.TXT"));
        QTRY_VERIFY(v->lbl_terminada->isVisible());
        QCOMPARE(v->indicador->segmentos(), 0);
        QVERIFY(v->btn_instalar->isEnabled());

        v->btn_salir->click(); // no question
        QCOMPARE(fin.size(), 1);
        QVERIFY(grabador.mostrados.isEmpty());
    }

    // The run window opens with "Instalar" (or "Desinstalar") holding the focus, and Enter starts the run.
    // A button the run disables leaves the focus to the window, so that Enter reaches no other: on "Salir" it
    // would end the program in the middle of the run. Tab still moves the focus on ("Cancelar"), and the
    // button takes it back once the run is over and its clean-up done.
    void intro_en_la_ventana_de_ejecucion_data() {
        QTest::addColumn<instalacion::tipo_programa>("programa");
        QTest::addColumn<QString>("boton");
        QTest::newRow("Brelvan") << instalacion::tipo_programa::instalador << "Instalar";
        QTest::newRow("Uninstall") << instalacion::tipo_programa::desinstalador << "Desinstalar";
    }
    void intro_en_la_ventana_de_ejecucion() {
        QFETCH(instalacion::tipo_programa, programa);
        QFETCH(QString, boton);
        asistente_con_medio entorno(programa);
        auto& [raiz, grabador, a, fin] = entorno;
        a.empezar();
        if (programa == instalacion::tipo_programa::instalador) {
            pagina<principal>(a)->btn_continua->click();
            pagina<directorio>(a)->btn_continua->click();
            pagina<espaciodisco>(a)->btn_continua->click();
        } else {
            pagina<directorio>(a)->btn_continua->click();
        }
        pagina<menu>(a)->btn_instalatodo->click();
        auto* v = pagina<instalador>(a);
        QVERIFY(v);
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QCOMPARE(v->btn_instalar->text(), boton);
        QCOMPARE(QApplication::focusWidget(), v->btn_instalar);

        QWidget* foco_en_la_ejecucion = v->btn_instalar;
        QWidget* foco_tras_tab = nullptr;
        connect(&v->ejecucion(), &instalacion::ejecucion_base::cambiado, v, [&] {
            if (v->ejecucion().estado().boton_cancelar && !foco_tras_tab) {
                foco_en_la_ejecucion = QApplication::focusWidget();
                QTest::keyClick(v->windowHandle(), Qt::Key_Return);
                QTest::keyClick(v->windowHandle(), Qt::Key_Tab);
                foco_tras_tab = QApplication::focusWidget();
            }
        });
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(foco_en_la_ejecucion, v);
        QCOMPARE(foco_tras_tab, v->btn_cancelar);
        QCOMPARE(fin.size(), 0);
        QVERIFY(v->txt_redactar[programa == instalacion::tipo_programa::instalador ? 7 : 5]->text().endsWith(
            "Completa"));
        QTRY_VERIFY(v->lbl_terminada->isVisible());
        QCOMPARE(QApplication::focusWidget(), v->btn_instalar);
        QVERIFY(grabador.mostrados.isEmpty());
    }

    // The first page opens in the middle of the screen; each one after it where the page before it was
    // centred (the user may have moved it), moved only as far as keeps it whole on the screen; so does the
    // run window.
    void cada_pagina_donde_estaba_la_anterior() {
        asistente_con_medio entorno(instalacion::tipo_programa::instalador);
        auto& a = entorno.a;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const auto centro = [](const QWidget* w) { return w->frameGeometry().center(); };
        const auto cerca = [](QPoint p, QPoint q) { return (p - q).manhattanLength() <= 2; };
        a.empezar();
        QWidget* p = pagina<principal>(a);
        QVERIFY(p);
        QVERIFY(cerca(centro(p), area.center()));

        p->move(area.topLeft() + QPoint(40, 60));
        QPoint antes = centro(p);
        static_cast<principal*>(p)->btn_continua->click();
        auto* d = pagina<directorio>(a);
        QVERIFY(d);
        QVERIFY(cerca(centro(d), antes));

        // In the bottom right corner: the next page would leave the screen, and stays whole on it.
        d->move(area.bottomRight() - QPoint(d->frameGeometry().width(), d->frameGeometry().height()) +
                QPoint(1, 1));
        antes = centro(d);
        d->btn_continua->click();
        auto* e = pagina<espaciodisco>(a);
        QVERIFY(e);
        QVERIFY(area.contains(e->frameGeometry()));
        QVERIFY(centro(e).x() == antes.x() || e->frameGeometry().right() == area.right());
        QVERIFY(centro(e).y() == antes.y() || e->frameGeometry().bottom() == area.bottom());

        e->move(area.topLeft() + QPoint(100, 50));
        antes = centro(e);
        e->btn_continua->click();
        auto* m = pagina<menu>(a);
        QVERIFY(m);
        QVERIFY(cerca(centro(m), antes));
        m->move(m->pos() + area.center() + QPoint(15, 10) - centro(m));
        antes = centro(m);
        m->btn_instalatodo->click();
        auto* v = pagina<instalador>(a);
        QVERIFY(v);
        QVERIFY(cerca(centro(v), antes));
    }

    void espacio_con_datos_invalidos() {
        // A size above the limit in config.inf: the disk page's message, and the installer ends.
        asistente_con_medio entorno(instalacion::tipo_programa::instalador);
        auto& [raiz, grabador, a, fin] = entorno;
        raiz.escribir_lista("config.inf", {"cabecera", "\"\",\"\",\"A.TXT\",\"4611686018427387904\""});
        a.empezar();
        pagina<principal>(a)->btn_continua->click();
        pagina<directorio>(a)->btn_continua->click();
        QCOMPARE(grabador.textos(),
                 QStringList{"El archivo: config.inf contiene datos inválidos, el programa "
                             "de instalación se cerrará"});
        QCOMPARE(fin.size(), 1);
        QVERIFY(!qobject_cast<espaciodisco*>(a.pagina()));
    }

    void selector_de_carpetas() {
        raiz_prueba raiz;
        plataforma::mensajero_grabador grabador;
        QDir().mkpath(raiz.raiz + "C/uno");
        mostrar_carpetas d(instalacion::tipo_programa::instalador);
        d.show();
        QCOMPARE(d.carpetas->carpeta(), plataforma::unidad_c());
        QCOMPARE(d.ruta_seleccion->text(), QStringLiteral("C:\\"));
        // The "/" drive shows Linux paths; a folder of the mapped drive C: its "C:\" form.
        QVERIFY(d.carpetas->fijar_carpeta(raiz.raiz + "fuera"));
        QCOMPARE(d.ruta_seleccion->text(), raiz.raiz + "fuera");
        QVERIFY(d.carpetas->fijar_carpeta(raiz.raiz + "C/uno"));
        QCOMPARE(d.ruta_seleccion->text(), QStringLiteral("C:\\uno"));

        // "Crear Carpeta": the new folder is made in the folder shown, which stays shown.
        const auto responder = [](const QString& texto) {
            QTimer::singleShot(0, [texto] {
                auto* caja = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                QVERIFY(caja);
                QCOMPARE(caja->labelText(), QStringLiteral("Escriba el nombre de la carpeta"));
                caja->setTextValue(texto);
                caja->accept();
            });
        };
        responder("nueva");
        d.btn_crea_carp->click();
        QVERIFY(QFileInfo(raiz.raiz + "C/uno/nueva").isDir());
        QCOMPARE(d.carpetas->carpeta(), raiz.raiz + "C/uno/");
        responder("a/b");
        d.btn_crea_carp->click();
        QCOMPARE(grabador.mostrados.size(), 1);
        QCOMPARE(grabador.mostrados[0].titulo, QStringLiteral("Error al crear carpeta"));

        d.btn_aceptar->click();
        QVERIFY(d.resultado().elegida);
        QCOMPARE(d.resultado().carpeta, QStringLiteral("C:\\uno"));
        mostrar_carpetas sin_crear(instalacion::tipo_programa::desinstalador);
        QVERIFY(!sin_crear.btn_crea_carp);
        sin_crear.btn_salir->click();
        QVERIFY(!sin_crear.resultado().elegida);
    }

    void desinstalador() {
        asistente_con_medio entorno(instalacion::tipo_programa::desinstalador);
        auto& [raiz, grabador, a, fin] = entorno;
        a.empezar();
        auto* d = pagina<directorio>(a);
        QVERIFY(d);
        d->btn_continua->click();
        auto* m = pagina<menu>(a);
        QCOMPARE(m->btn_salir->text(), QStringLiteral("Salir "));
        m->atras->click();
        pagina<directorio>(a)->btn_continua->click();
        m = pagina<menu>(a);
        m->btn_instalatodo->click();
        auto* v = pagina<instalador>(a);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("NORVESSA, S.A. Desinstalador"));
        QCOMPARE(v->btn_instalar->text(), QStringLiteral("Desinstalar"));
        QVERIFY(!v->lbl_path_found->isVisible());
        QVERIFY(v->papelera_vacia->isVisible() && !v->papelera_llena->isVisible());
        v->btn_instalar->click();
        QCOMPARE(v->txt_redactar[5]->text(), QStringLiteral("Desinstalación Completa"));
        QVERIFY(!v->papelera_vacia->isVisible() && v->papelera_llena->isVisible());
        QTRY_VERIFY(v->lbl_terminada->isVisible());
        QCOMPARE(v->lbl_terminada->text(), QStringLiteral("Desinstalación terminada"));

        grabador.respuestas = {respuesta_mensaje::si};
        a.empezar();
        pagina<directorio>(a)->btn_salir->click();
        QCOMPARE(grabador.textos().last(),
                 QStringLiteral(
                     "¿Está seguro de abandonar la desinstalación de IDE para coldfire de NORVESSA S.A.?"));
        QCOMPARE(fin.size(), 1);
    }
};

QTEST_MAIN(test_ventanas_instalacion)
#include "test_ventanas_instalacion.moc"
