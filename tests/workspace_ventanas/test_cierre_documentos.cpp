// Closing several modified documents at once, with Qt's real message boxes, offscreen and under X with a
// window manager: the save questions name no file, so each comes with its own document at the front of the
// document area.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "acceso_pruebas_mdiform.h"
#include "esperas.h"
#include "ficheros_prueba.h"
#include "procesador.h"
#include "servidor_x.h"
#include "ventanas_reales.h"

using ventanas_editor::procesador;
using ventanas_ide::MDIform_ini;
using entrada_menu = ventanas_ide::marco_principal::entrada;

class test_cierre_documentos : public QObject {
    Q_OBJECT

    const prueba::cajas_del_programa cajas{QStringLiteral("IDE")};

private slots:
    void cleanup() {
        delete MDIform_ini::instancia();
        plataforma::reiniciar_esperas_para_pruebas();
    }

    void cada_pregunta_con_su_documento_delante_data() {
        QTest::addColumn<QString>("salida");
        QTest::newRow("cierre de la ventana principal") << "principal";
        QTest::newRow("Cerrar todas") << "cerrar_todas";
    }
    // Three modified documents, the second one minimised, and an unmodified one in front. The documents close
    // last loaded first; at each question the document asked about is the current window of the area, not
    // minimised, in front of the others, where it was. "No" closes it unsaved.
    void cada_pregunta_con_su_documento_delante() {
        QFETCH(QString, salida);
        QTemporaryDir carpeta;
        QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("prog")));
        const QString a = carpeta.filePath(QStringLiteral("A.C"));
        const QString b = carpeta.filePath(QStringLiteral("B.C"));
        const QString d = carpeta.filePath(QStringLiteral("D.C"));
        for (const QString& f : {a, b, d})
            QVERIFY(prueba::escribir(f, "int x;\r\n"));

        prueba::bucle_programa bucle;
        QStringList preguntas;   // the questions, in order
        QStringList delante;     // the current document of the area at each question
        QStringList descolocada; // the ones asked about that were minimised, covered or moved
        QMap<QString, QRect> sitio;
        prueba::guion_ventanas guion;
        bucle.correr([&] {
            auto* w = new MDIform_ini;
            // The recent files go to a program folder of the test's own.
            acceso(*w).proyecto() = proyecto_actual(carpeta.filePath(QStringLiteral("prog/")));
            w->show();
            QVERIFY(prueba::en_pantalla(w));
            QVERIFY(prueba::volver_a(w));
            const auto abrir = [w](const QString& ruta) {
                if (ruta.isEmpty())
                    acceso(*w).accion(entrada_menu::menu_nuevo_arc)->trigger();
                else
                    w->abre_este_fichero(ruta, 1);
                return w->documento_activo();
            };
            const auto teclear = [](procesador* p) {
                p->poner_cursor(p->RTB->document()->characterCount());
                QTest::keyClicks(p->RTB, QStringLiteral(" int y;"));
            };
            procesador* pa = abrir(a);
            procesador* pb = abrir(b);
            procesador* pd = abrir(d);
            procesador* nuevo = abrir(QString());
            for (procesador* p : {pa, pb, nuevo}) {
                QVERIFY(p);
                teclear(p);
                sitio[p->windowTitle()] = p->marco()->geometry();
            }
            pb->marco()->showMinimized();
            acceso(*w).ventanas().enfocar(pd);
            QCOMPARE(w->documento_activo(), pd);

            QMdiArea* area = w->area_de_documentos();
            const auto preguntada = [&, area](QMessageBox& caja) {
                QMdiSubWindow* actual = area->currentSubWindow();
                const QString titulo = actual ? actual->widget()->windowTitle() : QString();
                preguntas.append(caja.text());
                delante.append(titulo);
                if (!actual || actual->isMinimized() ||
                    area->subWindowList(QMdiArea::StackingOrder).constLast() != actual ||
                    actual->geometry() != sitio.value(titulo))
                    descolocada.append(titulo);
                QVERIFY(prueba::pulsar(prueba::boton(&caja, QStringLiteral("No"))));
            };
            for (int k = 0; k < 3; ++k)
                guion.ventana<QMessageBox>(QStringLiteral("pregunta %1").arg(k + 1), preguntada);
            if (salida == "principal")
                w->close();
            else
                acceso(*w).accion(entrada_menu::menu_cerrar_all)->trigger();
            QVERIFY2(guion.cumplido(), qPrintable(guion.informe()));
            QVERIFY(w->documentos().isEmpty());
            QCOMPARE(prueba::bucle_programa::sigue(), salida != "principal");
        });
        QVERIFY2(guion.cumplido(0), qPrintable(guion.informe()));
        const QString guardar = QStringLiteral("Desea guardar el fichero antes de salir");
        QCOMPARE(preguntas, (QStringList{QStringLiteral("No se ha guardado el fichero, desea hacerlo"),
                                         guardar, guardar}));
        QCOMPARE(delante, (QStringList{QStringLiteral("Fichero (1)"), b, a}));
        QCOMPARE(descolocada, QStringList());
        for (const QString& f : {a, b, d})
            QCOMPARE(prueba::leer(f), QByteArray("int x;\r\n"));
    }
};

NORVESSA_MAIN_VENTANAS(test_cierre_documentos)
#include "test_cierre_documentos.moc"
