// Where the document windows lie in the document area: every new window inside it, and "Cascada", offscreen
// and under X with a window manager.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtTest>

#include "ficheros_prueba.h"
#include "principal_de_prueba.h"
#include "procesador.h"
#include "proyectos_en_blanco.h"
#include "ritmo_prueba.h"
#include "servidor_x.h"

using ventanas_editor::procesador;
using entrada_menu = ventanas_ide::marco_principal::entrada;

namespace {

QMdiSubWindow* marco(procesador* d) {
    return qobject_cast<QMdiSubWindow*>(d->parentWidget());
}

QString texto(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class test_area_documentos : public QObject, ventanas_ide::principal_de_prueba {
    Q_OBJECT

    void elegir(entrada_menu entrada) { acceso(*w).accion(entrada)->trigger(); }
    QWidget* area() const { return w->area_de_documentos()->viewport(); }

    // The main window of a fixed size, as the window manager has made it.
    bool fijar_tamano(const QSize& tam) {
        w->setFixedSize(tam);
        return QTest::qWaitFor([&] { return w->size() == tam; }) &&
               QTest::qWaitFor([&] { return area()->width() > 0 && area()->height() > 0; });
    }

    // A file of `carpeta`, written there first, opened with "Abrir fichero" or as the project tree opens one.
    procesador* abrir(const QString& carpeta, const QString& nombre, bool con_el_menu) {
        const QString ruta = carpeta + nombre;
        if (!prueba::escribir(ruta, "int x;\r\n"))
            return nullptr;
        if (con_el_menu) {
            acceso(*w).documentos().dialogo_ficheros = [ruta](bool, const QString&) { return ruta; };
            elegir(entrada_menu::menu_abrir_arc);
        } else {
            w->abre_este_fichero(ruta, 1);
        }
        return acceso(*w).ventanas().documento_de(ruta);
    }

    procesador* nuevo() {
        const int antes = int(w->documentos().size());
        elegir(entrada_menu::menu_nuevo_arc);
        return int(w->documentos().size()) == antes + 1 ? w->documentos().last() : nullptr;
    }

    // A frame's title bar: the strip above its document, in the area's coordinates.
    static QRect barra_de_titulo(QMdiSubWindow* m) {
        return QRect(m->geometry().topLeft(), QSize(m->width(), m->contentsRect().top()));
    }

private slots:
    void init() { QVERIFY(abrir_principal()); }
    void cleanup() { cerrar_principal(); }

    // With the main window at this size a document window is 2/3 of the area tall, and Qt's own placement
    // puts the second one where it overlaps the first least: below the area's lower edge, where neither its
    // title nor its buttons can be reached. Every way a window is made places it inside: "Nuevo fichero",
    // "Abrir fichero" and the log of a failed build.
    void ventanas_nuevas_dentro_del_area_data() {
        QTest::addColumn<QString>("quinta");
        QTest::newRow("nuevo fichero") << "nuevo";
        QTest::newRow("abrir fichero") << "abrir";
        QTest::newRow("log de una compilación fallida") << "log";
    }
    void ventanas_nuevas_dentro_del_area() {
        QFETCH(QString, quinta);
        prueba::proyectos_en_blanco proyectos;
        QVERIFY(proyectos.valido());
        const prueba::ritmo_prueba ritmo(0.05); // the build's pause
        const QString fichero = proyectos.crear();
        QVERIFY(!fichero.isEmpty());
        w->abre_este_proy(fichero);
        const QString carpeta = acceso(*w).proyecto().ruta_proyecto();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(fijar_tamano(QSize(900, 600)));
        procesador* primera = abrir(carpeta, QStringLiteral("A.C"), false);
        QVERIFY(primera);

        procesador* ultima = nullptr;
        if (quinta == QLatin1String("nuevo")) {
            ultima = nuevo();
        } else if (quinta == QLatin1String("abrir")) {
            ultima = abrir(carpeta, QStringLiteral("B.C"), true);
        } else {
            QByteArray fuente = prueba::leer(carpeta + QStringLiteral("MAIN.C"));
            fuente.replace("vueltas++;", "vueltas++;\n        no_declarada = 3;");
            QVERIFY(prueba::escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
            elegir(entrada_menu::menu_compilar_);
            ultima = acceso(*w).ventanas().documento_de(carpeta + QStringLiteral("ERROR.LOG"));
        }
        QVERIFY(ultima);
        QCOMPARE(w->documentos(), (QList<procesador*>{primera, ultima}));
        QCOMPARE(mensajes->textos(), QStringList());
        for (procesador* d : {ultima, primera})
            QVERIFY2(area()->rect().contains(marco(d)->geometry()),
                     qPrintable(d->windowTitle() + QStringLiteral(": ") + texto(marco(d)->geometry()) +
                                QStringLiteral(" fuera de ") + texto(area()->rect())));
        QCOMPARE(w->documento_activo(), ultima);
    }

    // Three windows, the active one maximised and loaded first, beside a minimised one: the three share one
    // size of at least half the area both ways, step 10 pixels right and one title bar down in load order
    // with the active one last, and the last one's lower right corner is the area's. The active window ends
    // in front and still active, the others' title bars stay uncovered, and the minimised one keeps its icon.
    void cascada_de_tres_ventanas() {
        QVERIFY(fijar_tamano(QSize(1000, 700)));
        procesador* primera = nuevo();
        procesador* segunda = nuevo();
        procesador* tercera = nuevo();
        procesador* minimizada = nuevo();
        QVERIFY(primera && segunda && tercera && minimizada);
        marco(minimizada)->showMinimized();
        const QRect icono = marco(minimizada)->geometry();
        w->area_de_documentos()->setActiveSubWindow(marco(primera));
        marco(primera)->showMaximized();
        QCOMPARE(w->documento_activo(), primera);

        elegir(entrada_menu::menu_cascada);

        QVERIFY(marco(minimizada)->isMinimized());
        QCOMPARE(marco(minimizada)->geometry(), icono);
        const QList<QMdiSubWindow*> orden{marco(segunda), marco(tercera), marco(primera)};
        QStyleOptionTitleBar opcion;
        opcion.initFrom(orden.first());
        const int alto_barra =
            orden.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opcion, orden.first());
        const QSize tam = orden.first()->size();
        for (int k = 0; k < orden.size(); ++k) {
            QMdiSubWindow* m = orden[k];
            QVERIFY(!m->isMaximized() && !m->isMinimized());
            QCOMPARE(m->pos(), QPoint(10 * k, alto_barra * k));
            QCOMPARE(m->size(), tam);
            QVERIFY2(area()->rect().contains(m->geometry()), qPrintable(texto(m->geometry())));
        }
        QVERIFY2(2 * tam.width() >= area()->width() && 2 * tam.height() >= area()->height(),
                 qPrintable(texto(QRect(QPoint(), tam)) + QStringLiteral(" en ") + texto(area()->rect())));
        QCOMPARE(orden.last()->geometry().bottomRight(), area()->rect().bottomRight());

        QCOMPARE(w->documento_activo(), primera);
        QCOMPARE(w->area_de_documentos()->subWindowList(QMdiArea::StackingOrder).last(), marco(primera));
        for (QMdiSubWindow* m : {marco(segunda), marco(tercera)}) {
            const QRect barra = barra_de_titulo(m);
            QVERIFY(!barra.isEmpty());
            // Every point of the bar as the style shapes it (it may round the upper corners off).
            for (int x = barra.left(); x <= barra.right(); x += 3)
                for (int y = barra.top(); y <= barra.bottom(); ++y) {
                    if (!m->mask().isEmpty() && !m->mask().contains(QPoint(x, y) - m->pos()))
                        continue;
                    QWidget* visto = area()->childAt(x, y);
                    QVERIFY2(visto == m || m->isAncestorOf(visto),
                             qPrintable(m->windowTitle() +
                                        QStringLiteral(": tapada en %1,%2 por ").arg(x).arg(y) +
                                        (visto ? visto->metaObject()->className() + QStringLiteral(" ") +
                                                     visto->windowTitle()
                                               : QStringLiteral("nada"))));
                }
        }
    }

    // In a small area the windows come in runs: a run holds as many as keep each window at least half the
    // area both ways, and the next run starts one step right of the one before, at the top.
    void muchas_ventanas_en_un_area_pequena() {
        QVERIFY(fijar_tamano(QSize(560, 460)));
        for (int i = 0; i < 14; ++i)
            QVERIFY(nuevo());
        elegir(entrada_menu::menu_cascada);

        const QList<QMdiSubWindow*> marcos = w->area_de_documentos()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(marcos.size(), 14);
        const int dy = marcos[1]->y() - marcos[0]->y();
        QVERIFY(dy > 0);
        const QSize tam = marcos[0]->size();
        int por_tanda = 0;
        while (por_tanda < marcos.size() && (por_tanda == 0 || marcos[por_tanda]->y() > 0))
            ++por_tanda;
        QVERIFY2(por_tanda > 1 && por_tanda < marcos.size(), qPrintable(QString::number(por_tanda)));
        for (int j = 0; j < marcos.size(); ++j) {
            const int tanda = j / por_tanda, i = j % por_tanda;
            QCOMPARE(marcos[j]->pos(), QPoint(10 * (tanda + i), dy * i));
            QCOMPARE(marcos[j]->size(), tam);
            QVERIFY2(area()->rect().contains(marcos[j]->geometry()),
                     qPrintable(texto(marcos[j]->geometry())));
        }
        // As many as fit: each window keeps half the area, and one more in the run would not.
        const QSize area_tam = area()->size();
        QVERIFY(2 * tam.width() >= area_tam.width() && 2 * tam.height() >= area_tam.height());
        QVERIFY(2 * (area_tam.width() - 10 * por_tanda) < area_tam.width() ||
                2 * (area_tam.height() - dy * por_tanda) < area_tam.height());
        QCOMPARE(w->documento_activo(), w->documentos().last());
    }
};

NORVESSA_MAIN_VENTANAS(test_area_documentos)
#include "test_area_documentos.moc"
