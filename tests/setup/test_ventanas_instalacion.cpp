// Brelvan's and Uninstall's pages and run windows on the offscreen platform, walked once each.
#include "asistente_ventanas.h"
#include "ejecucion.h"
#include "esperas.h"
#include "instalador.h"
#include "mensajes.h"
#include "paginas.h"
#include "raiz_prueba.h"

#include <QApplication>
#include <QSignalSpy>

using namespace ventanas_instalacion;
using plataforma::Respuesta;

namespace {

template <class P> P* pagina(const asistente& a) {
    P* p = qobject_cast<P*>(a.pagina());
    return p && QTest::qWaitForWindowExposed(p) ? p : nullptr;
}

// No text of the page is cut off: every label and button has at least the width it asks for.
bool textos_enteros(QWidget* w) {
    w->adjustSize();
    for (QWidget* hijo : w->findChildren<QWidget*>()) {
        auto* l = qobject_cast<QLabel*>(hijo);
        auto* b = qobject_cast<QAbstractButton*>(hijo);
        if ((!l && !b) || !hijo->isVisible() || (l && l->wordWrap()))
            continue;
        if (hijo->width() < hijo->minimumSizeHint().width()) {
            qWarning() << hijo->objectName() << hijo->width() << hijo->minimumSizeHint();
            return false;
        }
    }
    return true;
}

void medio_pequeno(const RaizPrueba& raiz) {
    raiz.escribir("medio/A.TXT", "a");
    const QStringList ide{"cabecera", "\"\",\"\",\"A.TXT\",\"1536\""};
    raiz.escribir_lista("config_IDE.inf", ide);
    raiz.escribir_lista("config.inf", ide);
    raiz.escribir_lista("config_Cyg.inf", {"cabecera"});
    raiz.escribir_lista("system.inf", {"C:\\cygwin"});
    raiz.escribir_lista("system_var.inf", {});
}

} // namespace

class TestVentanasInstalacion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        instalacion::Ejecucion::fijar_factor_pausa_para_pruebas(0);
        plataforma::fijar_factor_periodos_para_pruebas(0.01);
    }

    void instalador_de_principio_a_fin() {
        RaizPrueba raiz;
        medio_pequeno(raiz);
        plataforma::MensajeroGrabador grabador;
        asistente a(instalacion::Programa::instalador, raiz.medio());
        QSignalSpy fin(&a, &asistente::terminar_programa);
        a.empezar();
        auto* p = pagina<principal>(a);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Instalación del IDE para Coldfire"));
        QVERIFY(textos_enteros(p));

        // The exit question: No leaves the page as it was.
        grabador.respuestas = {Respuesta::no};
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
        QVERIFY(textos_enteros(d));
        d->fijar_carpeta(raiz.raiz + "C/otra");
        QCOMPARE(d->lbl_ruta->text(), raiz.raiz + "C/otra/");
        d->btn_continua->click();
        auto* e = pagina<espaciodisco>(a);
        QVERIFY(e);
        QCOMPARE(e->espaciorequerido->text(), QStringLiteral(" 1.5 MB"));
        QCOMPARE(e->total_archivos->text(), QStringLiteral("1"));
        QVERIFY(e->espaciolibre->text().endsWith('B') || e->espaciolibre->text().endsWith("bytes"));
        QVERIFY(textos_enteros(e));
        // Back: the folder page starts again from the default.
        e->atras->click();
        d = pagina<directorio>(a);
        QCOMPARE(d->lbl_ruta->text(), QStringLiteral("C:\\ARCHIVOS DE PROGRAMA\\IDE-NORVESSA\\"));
        d->btn_continua->click();
        pagina<espaciodisco>(a)->btn_continua->click();
        auto* m = pagina<menu>(a);
        QVERIFY(m);
        QVERIFY(textos_enteros(m));
        m->btn_instalatodo->click();
        auto* v = pagina<instalador>(a);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("NORVESSA, S.A. Instalador"));
        QVERIFY(raiz.existe("C/ARCHIVOS DE PROGRAMA/IDE-NORVESSA"));
        QVERIFY(!v->btn_cancelar->isEnabled());
        QVERIFY(!v->lbl_terminada->isVisible());
        QVERIFY(textos_enteros(v));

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

    void desinstalador() {
        RaizPrueba raiz;
        medio_pequeno(raiz);
        plataforma::MensajeroGrabador grabador;
        asistente a(instalacion::Programa::desinstalador, raiz.medio());
        QSignalSpy fin(&a, &asistente::terminar_programa);
        a.empezar();
        auto* d = pagina<directorio>(a);
        QVERIFY(d);
        QVERIFY(textos_enteros(d));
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
        QVERIFY(textos_enteros(v));
        v->btn_instalar->click();
        QCOMPARE(v->txt_redactar[5]->text(), QStringLiteral("Desinstalación Completa"));
        QVERIFY(!v->papelera_vacia->isVisible() && v->papelera_llena->isVisible());
        QTRY_VERIFY(v->lbl_terminada->isVisible());
        QCOMPARE(v->lbl_terminada->text(), QStringLiteral("Desinstalación terminada"));

        grabador.respuestas = {Respuesta::si};
        a.empezar();
        pagina<directorio>(a)->btn_salir->click();
        QCOMPARE(grabador.textos().last(),
                 QStringLiteral(
                     "¿Está seguro de abandonar la desinstalación de IDE para coldfire de NORVESSA S.A.?"));
        QCOMPARE(fin.size(), 1);
    }
};

QTEST_MAIN(TestVentanasInstalacion)
#include "test_ventanas_instalacion.moc"
