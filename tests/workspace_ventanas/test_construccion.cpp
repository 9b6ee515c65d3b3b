// The build of the main window with the real m68k cross compiler: results, the log window, refused names and
// the start of the programmer.
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "acceso_pruebas_mdiform.h"
#include "ajustes_construccion.h"
#include "herramientas_prueba.h"
#include "mensajero_grabador.h"
#include "nuevo_proyecto.h"
#include "procesador.h"
#include "ritmo_prueba.h"
#include "unidad_c_prueba.h"

using ventanas_editor::procesador;
using ventanas_ide::MDIform_ini;

namespace {

const QString carpeta_kit = QStringLiteral(NORVESSA_PROGRAM_DIR "/");

int documentos_con_titulo(MDIform_ini& w, const QString& titulo) {
    int n = 0;
    for (procesador* d : w.documentos())
        n += d->windowTitle() == titulo;
    return n;
}

} // namespace

using prueba::escribir;
using prueba::leer;
using prueba::primera_direccion;

class test_construccion : public QObject {
    Q_OBJECT

    prueba::UnidadCPrueba unidad_c; // no m68k-elf toolchain on this drive: Debian's cross compiler is used
    QTemporaryDir base;
    std::optional<prueba::RitmoPrueba> ritmo;
    std::unique_ptr<MDIform_ini> w;
    std::unique_ptr<plataforma::MensajeroGrabador> mensajes;
    int numero_proyecto = 0;

    // A new project from the blank template, opened in the main window as the project commands leave it.
    QString nuevo_proyecto() {
        const QString nombre = QStringLiteral("P%1").arg(++numero_proyecto);
        const QString fichero =
            crear_proyecto_nuevo(carpeta_kit, base.path() + QLatin1Char('/'), nombre, nombre);
        if (fichero.isEmpty())
            return QString();
        const QString carpeta = base.path() + QLatin1Char('/') + nombre + QLatin1Char('/');
        if (!acceso(*w).proyecto.abrir(fichero))
            return QString();
        acceso(*w).mostrar_miembros();
        acceso(*w).activar_opciones();
        return carpeta;
    }

    QString estado() const { return acceso(*w).mesaje->text(); }

    // The settings in force changed as the options dialog changes them at once.
    void cambiar_ajustes(const std::function<void(AjustesConstruccion&)>& cambio) {
        AjustesConstruccion ajustes = acceso(*w).proyecto.ajustes();
        cambio(ajustes);
        acceso(*w).proyecto.aplicar_ajustes(ajustes);
    }

    // The link order changed as the options dialog's Guardar changes it.
    bool cambiar_orden(const std::function<void(QStringList&)>& cambio) {
        Proyecto& proyecto = acceso(*w).proyecto;
        QStringList orden = proyecto.listas().files_to_compile;
        cambio(orden);
        return proyecto.guardar_settings(proyecto.ajustes(), orden);
    }

private slots:
    void initTestCase() {
        QVERIFY(unidad_c.valida() && base.isValid());
        QVERIFY(QFile::exists(carpeta_kit + QStringLiteral("SOURCE/MAIN.C")));
    }

    void init() {
        ritmo.emplace(0.05);
        mensajes = std::make_unique<plataforma::MensajeroGrabador>();
        w = std::make_unique<MDIform_ini>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup() {
        for (procesador* d : w->documentos())
            d->si_cambio = false;
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mensajes.reset();
        ritmo.reset();
    }

    void sin_proyecto_solo_el_mensaje() {
        w->menu_compilar__Click();
        QCOMPARE(mensajes->textos(),
                 QStringList{QStringLiteral("Imposible compilar, no hay ningún proyecto activo")});
        QCOMPARE(mensajes->mostrados.first().titulo, QStringLiteral("Atención, imposible compilar"));
        QCOMPARE(mensajes->mostrados.first().estilo, plataforma::Estilo::informacion);
        QVERIFY(!acceso(*w).construccion_en_curso);
        QCOMPARE(w->documentos().size(), 0);
    }

    void proyecto_nuevo_compila() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        // A stale image of an earlier build must not survive into this one.
        QVERIFY(escribir(carpeta + QStringLiteral("main.s19"), "S9030000FC\n"));
        // While the build runs, its menu entry and button are off and a second build does not start.
        bool apagados = false;
        QTimer::singleShot(0, w.get(), [&] {
            apagados = !acceso(*w).menu_compilar_->isEnabled() && !acceso(*w).barra[7]->isEnabled();
            w->menu_compilar__Click();
        });
        w->barra_Click(7);
        QVERIFY(apagados);
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
        QVERIFY(!QFile::exists(carpeta + QStringLiteral("main.s19")));
        QString informe;
        QCOMPARE(primera_direccion(carpeta + QStringLiteral("MAIN.S19"), &informe), 0);
        QVERIFY2(informe.contains(QStringLiteral("Motorola S-Record")), qPrintable(informe));
        QCOMPARE(w->documentos().size(), 0);
        // The batch files hold, in sh, the commands that ran.
        const QByteArray rungcc = leer(carpeta + QStringLiteral("RUNGCC.BAT"));
        QVERIFY2(rungcc.contains("LC_ALL='C'") && rungcc.contains("m68k-linux-gnu-gcc'") &&
                     rungcc.contains("'-o' 'Salida.o' 2>'ERROR.LOG'"),
                 rungcc.constData());
        QVERIFY(leer(carpeta + QStringLiteral("RUNOBJCOPY.BAT"))
                    .contains("'Salida.o' 'MAIN.S19' 2>'ERROR_19.LOG'"));
        QVERIFY(acceso(*w).menu_compilar_->isEnabled());
        QVERIFY(acceso(*w).barra[7]->isEnabled());
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), carpeta);
    }

    void errores_muestran_el_log() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        QByteArray fuente = leer(carpeta + QStringLiteral("MAIN.C"));
        fuente.replace("vueltas++;", "vueltas++;\n        no_declarada = 3;");
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
        w->menu_compilar__Click();
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(estado(), QStringLiteral("Se han encontrado errores"));
        const QString log = carpeta + QStringLiteral("ERROR.LOG");
        QCOMPARE(documentos_con_titulo(*w, log), 1);
        QVERIFY(w->documentos().first()->RTB->toPlainText().contains(QStringLiteral("no_declarada")));
        QVERIFY(!QFile::exists(carpeta + QStringLiteral("MAIN.S19")));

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
        procesador* fuente_abierta = acceso(*w).documento_de(carpeta + QStringLiteral("MAIN.C"));
        QVERIFY(fuente_abierta);
        QCOMPARE(fuente_abierta->RTB->textCursor().blockNumber() + 1, linea_error);
        QCOMPARE(acceso(*w).n_linea->text(), QStringLiteral("Número Línea:  %1").arg(linea_error));
        fuente_abierta->si_cambio = false;
        w->cerrar_ventana(fuente_abierta);

        // A second build shows its log in the same window, reloaded.
        fuente.replace("no_declarada = 3;", "otra_mas = 3;");
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
        w->menu_compilar__Click();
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
        w->menu_compilar__Click();
        QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
        QCOMPARE(leer(log), QByteArray());
        QCOMPARE(w->documentos().size(), 1);
        QCOMPARE(w->documentos().first()->RTB->toPlainText(), QString());
        QVERIFY(!w->documentos().first()->modificado());

        // What the user typed into the log window stays theirs (the build saves only the active window).
        procesador* ventana_log_vacia = w->documentos().first();
        ventana_log_vacia->RTB->setPlainText(QStringLiteral("mis notas"));
        w->abre_este_fichero(carpeta + QStringLiteral("MAIN.C"), 1);
        QVERIFY(w->documento_activo() != ventana_log_vacia);
        w->menu_compilar__Click();
        QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
        QCOMPARE(ventana_log_vacia->RTB->toPlainText(), QStringLiteral("mis notas"));
        ventana_log_vacia->marcar_guardado();
    }

    void avisos_con_wall() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        QByteArray fuente = leer(carpeta + QStringLiteral("MAIN.C"));
        fuente.replace("vueltas++;", "vueltas++; { int sin_usar; }");
        QVERIFY(escribir(carpeta + QStringLiteral("MAIN.C"), fuente));
        cambiar_ajustes([](AjustesConstruccion& a) { a.opcion_warnings = QStringLiteral("-Wall"); });
        w->menu_compilar__Click();
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(estado(), QStringLiteral("Se han encontrado warnings"));
        QCOMPARE(documentos_con_titulo(*w, carpeta + QStringLiteral("ERROR.LOG")), 1);
        QCOMPARE(primera_direccion(carpeta + QStringLiteral("MAIN.S19")), 0);
    }

    void elf_de_depuracion() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        cambiar_ajustes([](AjustesConstruccion& a) {
            a.crear_elf_depuracion = true;
            a.fichero_elf = QStringLiteral("Depura.elf");
        });
        w->menu_compilar__Click();
        QCOMPARE(mensajes->textos(), QStringList());
        QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
        QVERIFY(QFile::exists(carpeta + QStringLiteral("Depura.elf")));
        QCOMPARE(primera_direccion(carpeta + QStringLiteral("MAIN.S19")), 0);
    }

    // Names taken from the settings or the link list never reach a shell: they build as plain file names, or
    // they are refused before anything runs.
    void nombres_extranos_data() {
        QTest::addColumn<QString>("fuente"); // the project's main source is renamed to this
        QTest::addColumn<QString>("s19");
        QTest::addColumn<bool>("compila");
        QTest::newRow("fuente con blancos y comillas") << "mi \"main\" 'x'.c"
                                                       << "MAIN.S19" << true;
        QTest::newRow("fuente con ; y $()") << "a;touch PWNED;$(touch PWNED).c"
                                            << "MAIN.S19" << true;
        QTest::newRow("s19 con ; y $()") << "MAIN.C"
                                         << "x;touch PWNED;$(touch PWNED).s19" << true;
        QTest::newRow("s19 fuera de la carpeta") << "MAIN.C"
                                                 << "../PWNED.S19" << false;
        QTest::newRow("s19 como opción") << "MAIN.C"
                                         << "-oPWNED" << false;
    }

    void nombres_extranos() {
        QFETCH(QString, fuente);
        QFETCH(QString, s19);
        QFETCH(bool, compila);
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        if (fuente != QStringLiteral("MAIN.C")) {
            QVERIFY(QFile::rename(carpeta + QStringLiteral("MAIN.C"), carpeta + fuente));
            QVERIFY(cambiar_orden(
                [&](QStringList& orden) { orden.replaceInStrings(QStringLiteral("MAIN.C"), fuente); }));
        }
        cambiar_ajustes([&](AjustesConstruccion& a) { a.fichero_s19 = s19; });
        w->menu_compilar__Click();
        if (compila) {
            QCOMPARE(mensajes->textos(), QStringList());
            QCOMPARE(estado(), QStringLiteral("No se encontraron errores"));
            QCOMPARE(primera_direccion(carpeta + s19), 0);
        } else {
            QCOMPARE(mensajes->mostrados.size(), 1);
            QVERIFY(mensajes->textos().first().startsWith(
                QStringLiteral("Imposible compilar: el nombre del fichero S19")));
            QVERIFY(!QFile::exists(carpeta + QStringLiteral("RUNGCC.BAT")));
            QVERIFY(!acceso(*w).construccion_en_curso);
        }
        QDirIterator todo(base.path(), QDirIterator::Subdirectories);
        while (todo.hasNext())
            QVERIFY2(!todo.next().contains(QStringLiteral("PWNED")) ||
                         todo.fileName().contains(QLatin1Char(';')),
                     qPrintable(todo.filePath()));
    }

    // An image that the conversion could not write is reported; the build never says all went well over it.
    void s19_que_no_se_crea() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(QDir(carpeta).mkdir(QStringLiteral("MAIN.S19")));
        w->menu_compilar__Click();
        QCOMPARE(estado(), QStringLiteral("No se ha podido crear el fichero MAIN.S19"));
        QCOMPARE(mensajes->mostrados.size(), 1);
        QVERIFY(mensajes->textos().first().contains(QStringLiteral("ERROR_19.LOG")));
    }

    void fuente_que_falta_llega_al_compilador() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        QVERIFY(
            cambiar_orden([&](QStringList& orden) { orden.append(carpeta + QStringLiteral("FALTA.C")); }));
        w->menu_compilar__Click();
        QCOMPARE(estado(), QStringLiteral("Se han encontrado errores"));
        QVERIFY(leer(carpeta + QStringLiteral("ERROR.LOG")).contains("FALTA.C"));
    }

    void sin_compilador() {
        const QString carpeta = nuevo_proyecto();
        QVERIFY(!carpeta.isEmpty());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray("/nonexistent"));
        w->menu_compilar__Click();
        qputenv("PATH", path);
        QCOMPARE(mensajes->mostrados.size(), 1);
        QCOMPARE(mensajes->textos().first(),
                 QStringLiteral("Ocurrió un error cuando intentó ejecutar: m68k-linux-gnu-gcc"));
        QVERIFY(acceso(*w).menu_compilar_->isEnabled());
    }

    void grabador() {
        QTemporaryDir programa;
        acceso(*w).proyecto = Proyecto(programa.path() + QLatin1Char('/'));
        w->menu_grabador_Click();
        QCOMPARE(mensajes->textos(),
                 QStringList{QStringLiteral("No se ha podido iniciar el grabador de chips: ") +
                             w->ruta_programa + QStringLiteral("Zentaro")});
        mensajes->limpiar();
        const QString falso = w->ruta_programa + QStringLiteral("Zentaro");
        QVERIFY(escribir(falso, "#!/bin/sh\necho \"$#\" > arrancado\n"));
        QVERIFY(QFile::setPermissions(falso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        w->menu_grabar_c_Click();
        QTRY_VERIFY(QFile::exists(w->ruta_programa + QStringLiteral("arrancado")));
        QTRY_COMPARE(leer(w->ruta_programa + QStringLiteral("arrancado")), QByteArray("0\n"));
        QCOMPARE(mensajes->textos(), QStringList());
    }
};

QTEST_MAIN(test_construccion)
#include "test_construccion.moc"
