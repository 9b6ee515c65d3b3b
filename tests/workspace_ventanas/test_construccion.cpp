// The build as the main window wires it, with the real m68k cross compiler: the compile command off while a
// build runs, the status label and its dots, the log window, and the start of the programmer. What a build
// makes and reports is checked on the build driver (tests/construccion).
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <optional>

#include "ficheros_prueba.h"
#include "limite_tamano.h"
#include "principal_de_prueba.h"
#include "procesador.h"
#include "proyectos_en_blanco.h"
#include "ritmo_prueba.h"

using ventanas_editor::procesador;
using ventanas_ide::MDIform_ini;
using entrada_menu = ventanas_ide::marco_principal::entrada;

namespace {

int documentos_con_titulo(MDIform_ini& w, const QString& titulo) {
    int n = 0;
    for (procesador* d : w.documentos())
        n += d->windowTitle() == titulo;
    return n;
}

} // namespace

using prueba::escribir;
using prueba::leer;

class test_construccion : public QObject, ventanas_ide::principal_de_prueba {
    Q_OBJECT

    prueba::proyectos_en_blanco proyectos;
    std::optional<prueba::ritmo_prueba> ritmo;

    // A new project from the blank template, opened in the main window as the project commands leave it; its
    // folder.
    QString nuevo_proyecto() {
        const QString fichero = proyectos.crear();
        if (fichero.isEmpty() || !acceso(*w).proyecto().abrir(fichero))
            return QString();
        acceso(*w).panel().mostrar_miembros();
        acceso(*w).activar_opciones();
        return acceso(*w).proyecto().ruta_proyecto();
    }

    QString estado() const { return acceso(*w).mesaje()->text(); }
    QAction* compilar() const { return acceso(*w).accion(entrada_menu::menu_compilar_); }

private slots:
    void initTestCase() { QVERIFY(proyectos.valido()); }

    void init() {
        ritmo.emplace(0.05);
        QVERIFY(abrir_principal());
    }

    void cleanup() {
        for (procesador* d : w->documentos())
            d->si_cambio = false;
        cerrar_principal();
        ritmo.reset();
    }

    // While the build runs its menu entry and button are off, the dots run from the status text, and a second
    // build does not start; afterwards the status tells the result, no log window opens for a clean build,
    // the commands are back on and the project folder is the current folder.
    void compilacion_limpia() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        bool apagados = false;
        bool en_curso = false;
        bool puntos = false;
        QString base_de_los_puntos;
        QString tras_el_segundo;
        QTimer::singleShot(0, w.get(), [&] {
            apagados = !compilar()->isEnabled() && !acceso(*w).barra(7)->isEnabled();
            en_curso = acceso(*w).marco().construccion_en_curso();
            puntos = acceso(*w).ver_vivo()->isActive();
            base_de_los_puntos = acceso(*w).texto_base();
            compilar()->setEnabled(true); // the command itself refuses a second build
            compilar()->trigger();
            tras_el_segundo = estado();
        });
        acceso(*w).barra(7)->click();
        QVERIFY(apagados && en_curso && puntos);
        QCOMPARE(base_de_los_puntos, QStringLiteral("Compilando en ") + carpeta);
        QVERIFY2(tras_el_segundo.startsWith(base_de_los_puntos), qPrintable(tras_el_segundo));
        QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
        QVERIFY(!acceso(*w).ver_vivo()->isActive());
        QCOMPARE(w->documentos().size(), 0);
        QVERIFY(compilar()->isEnabled());
        QVERIFY(acceso(*w).barra(7)->isEnabled());
        QVERIFY(!acceso(*w).marco().construccion_en_curso());
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), carpeta);
    }

    void errores_muestran_el_log() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        QByteArray fuente = leer(carpeta + QStringLiteral("MAIN.C"));
        fuente.replace("vueltas++;", "vueltas++;\n        no_declarada = 3;");
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
        compilar()->trigger();
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(estado(), QStringLiteral("Se han encontrado errores"));
        const QString log = carpeta + QStringLiteral("ERROR.LOG");
        QCOMPARE(documentos_con_titulo(*w, log), 1);
        QVERIFY(w->documentos().first()->RTB->toPlainText().contains(QStringLiteral("no_declarada")));

        // A double click on the message opens the source at the line it names.
        const int linea_error = int(fuente.left(fuente.indexOf("no_declarada")).count('\n')) + 1;
        QString mensaje;
        for (const QString& l : w->documentos().first()->RTB->toPlainText().split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral("error:")) && mensaje.isEmpty())
                mensaje = l;
        QVERIFY2(mensaje.contains(QStringLiteral("MAIN.C:%1:").arg(linea_error)), qPrintable(mensaje));
        procesador* ventana_log = w->documentos().first();
        QTextCursor en_mensaje = ventana_log->RTB->document()->find(mensaje);
        QVERIFY(!en_mensaje.isNull());
        en_mensaje.setPosition(en_mensaje.selectionStart() + 2);
        ventana_log->RTB->setTextCursor(en_mensaje);
        QTest::mouseDClick(ventana_log->RTB->viewport(), Qt::LeftButton, {},
                           ventana_log->RTB->cursorRect(en_mensaje).center());
        procesador* fuente_abierta = acceso(*w).ventanas().documento_de(carpeta + QStringLiteral("MAIN.C"));
        QVERIFY(fuente_abierta);
        QCOMPARE(fuente_abierta->RTB->textCursor().blockNumber() + 1, linea_error);
        QCOMPARE(acceso(*w).n_linea()->text(), QStringLiteral("Número Línea:  %1").arg(linea_error));
        fuente_abierta->si_cambio = false;
        w->cerrar_ventana(fuente_abierta);

        // A second build shows its log in the same window, reloaded.
        fuente.replace("no_declarada = 3;", "otra_mas = 3;");
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
        compilar()->trigger();
        QCOMPARE(estado(), QStringLiteral("Se han encontrado errores"));
        QCOMPARE(documentos_con_titulo(*w, log), 1);
        QCOMPARE(w->documentos().size(), 1);
        const QString texto = w->documentos().first()->RTB->toPlainText();
        QVERIFY(texto.contains(QStringLiteral("otra_mas")) &&
                !texto.contains(QStringLiteral("no_declarada")));
        // The log as shown is not an edit: closing it asks nothing.
        QVERIFY(!w->documentos().first()->modificado());

        // A clean build empties the open log window, as it emptied the log.
        fuente.replace("otra_mas = 3;", "");
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
        compilar()->trigger();
        QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
        QCOMPARE(w->documentos().size(), 1);
        QCOMPARE(w->documentos().first()->RTB->toPlainText(), QString());
        QVERIFY(!w->documentos().first()->modificado());

        // What the user typed into the log window stays theirs (the build saves only the active window).
        procesador* ventana_log_vacia = w->documentos().first();
        ventana_log_vacia->RTB->setPlainText(QStringLiteral("mis notas"));
        w->abre_este_fichero(carpeta + QStringLiteral("MAIN.C"), 1);
        QVERIFY(w->documento_activo() != ventana_log_vacia);
        compilar()->trigger();
        QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
        QCOMPARE(ventana_log_vacia->RTB->toPlainText(), QStringLiteral("mis notas"));
        ventana_log_vacia->marcar_guardado();
    }

    // A build saves the active document first; when that save fails (a full disk) or is cancelled (the Save
    // As of an untitled document), the build stops there: the save's message is all the user sees, the status
    // label is cleared and the command is back on. Nothing was deleted or compiled.
    void guardado_fallido_detiene_la_construccion_data() {
        QTest::addColumn<bool>("sin_titulo");
        QTest::newRow("disco lleno") << false;
        QTest::newRow("Guardar como cancelado") << true;
    }
    void guardado_fallido_detiene_la_construccion() {
        QFETCH(bool, sin_titulo);
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(escribir(carpeta + QStringLiteral("ERROR.LOG"), "de antes\n"));
        const QByteArray fuente = leer(carpeta + QStringLiteral("MAIN.C"));
        procesador* d = nullptr;
        if (sin_titulo) {
            acceso(*w).accion(entrada_menu::menu_nuevo_arc)->trigger();
            d = w->documento_activo();
            QCOMPARE(d->windowTitle(), QStringLiteral("Fichero (1)"));
            compilar()->trigger(); // the Save dialog is cancelled
            QCOMPARE(mensajes->textos(), QStringList());
        } else {
            w->abre_este_fichero(carpeta + QStringLiteral("MAIN.C"), 1);
            d = w->documento_activo();
            QTest::keyClicks(d->RTB, "int nuevo;");
            limite_tamano_fichero lleno(fuente.size() + 3);
            QVERIFY2(lleno.activo(), "No se puede bajar el límite de tamaño de fichero (RLIMIT_FSIZE)");
            compilar()->trigger();
            lleno.levantar();
            QCOMPARE(
                mensajes->textos(),
                QStringList{QStringLiteral("Se ha producido el siguiente error:  61, al intentar abrir el "
                                           "fichero: ") +
                            carpeta + QStringLiteral("MAIN.C")});
        }
        QCOMPARE(estado(), QString());
        QVERIFY(!acceso(*w).ver_vivo()->isActive());
        QVERIFY(compilar()->isEnabled());
        QVERIFY(acceso(*w).barra(7)->isEnabled());
        QVERIFY(!acceso(*w).marco().construccion_en_curso());
        QCOMPARE(leer(carpeta + QStringLiteral("MAIN.C")), fuente);
        QCOMPARE(leer(carpeta + QStringLiteral("ERROR.LOG")), QByteArray("de antes\n"));
        QVERIFY(!QFileInfo::exists(carpeta + QStringLiteral("RUNGCC.BAT")));
        QCOMPARE(d->modificado(), !sin_titulo); // the typing is still unsaved
        d->marcar_guardado();
    }

    // "Grabador de Chips" starts the programmer program beside the IDE, or says it could not; "Grabar el
    // chip" does the same with its entry off meanwhile.
    void grabador() {
        QTemporaryDir programa;
        acceso(*w).proyecto() = proyecto_actual(programa.path() + QLatin1Char('/'));
        const QString falso = w->carpeta_programa() + QStringLiteral("Zentaro");
        acceso(*w).accion(entrada_menu::menu_grabador)->trigger();
        QCOMPARE(mensajes->textos(),
                 QStringList{QStringLiteral("No se ha podido iniciar el grabador de chips: ") + falso});
        mensajes->limpiar();
        QVERIFY(escribir(falso, "#!/bin/sh\necho \"$#\" > arrancado\n"));
        QVERIFY(QFile::setPermissions(falso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!nuevo_proyecto().isEmpty());
        QAction* grabar = acceso(*w).accion(entrada_menu::menu_grabar_c);
        QVERIFY(grabar->isEnabled());
        bool apagado = false;
        connect(grabar, &QAction::changed, this, [&] { apagado = apagado || !grabar->isEnabled(); });
        grabar->trigger();
        QVERIFY(apagado);
        QVERIFY(grabar->isEnabled());
        QTRY_VERIFY(QFile::exists(w->carpeta_programa() + QStringLiteral("arrancado")));
        QTRY_COMPARE(leer(w->carpeta_programa() + QStringLiteral("arrancado")), QByteArray("0\n"));
        QCOMPARE(mensajes->textos(), QStringList());
    }
};

QTEST_MAIN(test_construccion)
#include "test_construccion.moc"
