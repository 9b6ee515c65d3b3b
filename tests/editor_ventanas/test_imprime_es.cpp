// The print commands and the print window on the offscreen platform, printing to real PDF files.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "catalogo_impresoras.h"
#include "esperas.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "flechas_numero.h"
#include "frm_imprime_es.h"
#include "limite_tamano.h"
#include "mensajes.h"
#include "motor_impresion.h"
#include "pdf_prueba.h"
#include "principal_de_prueba.h"
#include "procesador.h"

using impresion::impresora_instalada;
using ventanas_editor::frm_imprime_es;
using ventanas_editor::procesador;
using entrada_menu = ventanas_ide::marco_principal::entrada;

namespace {

// A printer that lacks Legal paper and only prints upright; it prints into a PDF file, on its own paper
// until another is picked.
class impresora_limitada : public QPrinter {
public:
    // Prints at high resolution into a PDF file. The qualified call sets the starting paper
    // straight on QPrinter, past the Legal check below, so the printer's own paper can be any
    // size, as the B5 row further down needs.
    impresora_limitada(const QString& fichero, QPageSize::PageSizeId papel)
        : QPrinter(QPrinter::HighResolution) {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(fichero);
        QPrinter::setPageSize(QPageSize(papel));
    }
    // The && stops at the Legal check, so QPrinter never hears of a Legal request: the call
    // returns false and the paper already set stays. Any other size is passed on, and QPrinter's
    // own answer is returned.
    bool setPageSize(const QPageSize& tamano) override {
        return tamano.id() != QPageSize::Legal && QPrinter::setPageSize(tamano);
    }
    // Only Portrait reaches QPrinter. Landscape returns false and leaves the page layout as it
    // was, which the window reports to the user as a missing feature.
    bool setPageOrientation(QPageLayout::Orientation sentido) override {
        return sentido == QPageLayout::Portrait && QPrinter::setPageOrientation(sentido);
    }
};

// The printers a test gives: none, or a limited printer and the PDF entry.
class catalogo_prueba : public impresion::catalogo_impresoras {
public:
    // Returned unchanged by listar. init puts back {limitada, pdf} before each test, so index 0 of
    // the printer combo is the limited printer and index 1 is the PDF entry. sin_impresoras
    // empties the list.
    QList<impresora_instalada> impresoras;
    // Set once in initTestCase. The limited printer always writes here, whatever file the caller
    // passes.
    QString fichero_limitada;
    // The paper the limited printer starts on. init puts it back to A4, and
    // muestra_lo_que_se_imprime changes it per row.
    QPageSize::PageSizeId papel_limitada = QPageSize::A4;
    QList<impresora_instalada> listar() const override { return impresoras; }
    // Entries are matched by name alone. Every entry other than "Limitada" gets the base
    // catalogue's device for the given file.
    std::unique_ptr<QPagedPaintDevice> crear_dispositivo(const impresora_instalada& i,
                                                         const QString& fichero) const override {
        if (i.nombre == QStringLiteral("Limitada"))
            return std::make_unique<impresora_limitada>(fichero_limitada, papel_limitada);
        return impresion::catalogo_impresoras::crear_dispositivo(i, fichero);
    }
};

// Name, driver and port are what the window's labels show for this printer.
const impresora_instalada limitada{QStringLiteral("Limitada"), QStringLiteral("Genérica"),
                                   QStringLiteral("USB1"), false};
// The PDF entry has no port. The window shows "?" for it until a file has been chosen.
const impresora_instalada pdf{impresion::nombre_pdf, QStringLiteral("PDF"), QString(), true};

// Runs `hacer` on the print window once it is shown modally, then closes it if it is still open. It watches
// only while it lives, so a window that never opens leaves nothing behind for a later test.
class en_la_ventana {
public:
    // Polls every 10 ms. The timer only fires while an event loop runs, such as the one the modal
    // window runs, so the check happens inside the command that opened the window.
    explicit en_la_ventana(std::function<void(frm_imprime_es&)> hacer) : hacer_(std::move(hacer)) {
        vigia_.setInterval(10);
        // The lambda captures this. The connection belongs to vigia_, a member, so it goes away
        // together with the object.
        QObject::connect(&vigia_, &QTimer::timeout, [this] {
            // activeModalWidget gives the topmost modal widget. When that is absent or is another
            // kind of window, the cast yields null and the check waits for the next tick.
            auto* v = qobject_cast<frm_imprime_es*>(QApplication::activeModalWidget());
            if (!v)
                return;
            // Stopped before the action, so the action runs only once, even when it clicks buttons
            // that let further ticks pass.
            vigia_.stop();
            hacer_(*v);
            // A failed QCOMPARE returns early from the action and can leave the window open.
            // Rejecting it lets the command return so the test can report the failure. It also
            // closes print windows that stay open after printing.
            if (v->isVisible())
                v->reject();
        });
        vigia_.start();
    }

private:
    // The checks and clicks to run on the window. They are called once, with the window found.
    std::function<void(frm_imprime_es&)> hacer_;
    // Lives as long as the watcher, so a watcher that goes out of scope stops looking.
    QTimer vigia_;
};

// The page size of the first page of a PDF file, as poppler's pdfinfo gives it ("595.276 x 841.89 pts (A4)").
QString tamano_pagina(const QString& fichero) {
    // Local process. It is waited for synchronously, so no event loop is needed.
    QProcess p;
    // Runs pdfinfo from the PATH, with the PDF file as its only argument.
    p.start(QStringLiteral("pdfinfo"), {fichero});
    // On a timeout or a nonzero exit the result is an error text. It cannot start with an expected
    // size, so the caller's check fails and prints it.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("pdfinfo no funciona: ") + p.errorString();
    // Scans standard output line by line for the page size line.
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QStringLiteral("Page size:")))
            return l.mid(10).trimmed();
    // Empty when pdfinfo printed no page size line.
    return QString();
}

} // namespace

// Each private slot is one Qt Test case. init opens a fresh main window before every case and
// cleanup closes it, while the catalogue, the folder and the dialog hooks last for the whole run.
class test_imprime_es : public QObject, ventanas_ide::principal_de_prueba {
    Q_OBJECT

    catalogo_prueba catalogo;
    // Every PDF the tests write goes in here. The folder and its contents are removed when the
    // object is destroyed.
    QTemporaryDir carpeta;
    // init puts it back to MAIN.pdf and deletes that file, so a check that the file exists or is
    // missing only sees what the current test did.
    QString pedido_pdf; // the file the PDF dialog answers

    // Builds an editor document on the main window, fills it and marks it saved. It then shows it
    // and makes its subwindow the active one, since the print commands act on the active document.
    procesador* abrir(const QString& titulo, const QString& texto) {
        auto* d = new procesador(*w);
        // The title is the document path that the printed header repeats.
        d->setWindowTitle(titulo);
        d->RTB->setPlainText(texto);
        d->marcar_guardado();
        d->mostrar();
        w->area_de_documentos()->setActiveSubWindow(d->marco());
        return d;
    }
    // Absolute path of a name inside the temporary folder.
    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

private slots:
    // Runs once before all cases. The folder must exist before any path is built from it.
    void initTestCase() {
        QVERIFY(carpeta.isValid());
        // The program lists printers and makes devices through this catalogue from now on.
        // cleanupTestCase removes it before catalogo is destroyed.
        impresion::instalar_catalogo(&catalogo);
        catalogo.fichero_limitada = ruta(QStringLiteral("limitada.pdf"));
        // Replaces the PDF file dialog. It reads pedido_pdf at call time through this, so each
        // test's current value is the answer.
        frm_imprime_es::dialogo_fichero_pdf = [this](QWidget*, const QString&) { return pedido_pdf; };
        // Replaces the font dialog with one that answers with no font, so no real dialog blocks.
        // papel_orientacion_y_fuente_recuentan swaps in another answer briefly.
        frm_imprime_es::dialogo_fuente = [](QWidget*, const QFont&) { return std::optional<QFont>(); };
    }
    void cleanupTestCase() { impresion::instalar_catalogo(nullptr); }

    // Clears the program's chosen printer and settings, restores both printers and A4 paper, and
    // deletes the last outputs, so no test depends on another.
    void init() {
        impresion::impresora_actual() = {};
        catalogo.impresoras = {limitada, pdf};
        catalogo.papel_limitada = QPageSize::A4;
        QFile::remove(catalogo.fichero_limitada);
        pedido_pdf = ruta(QStringLiteral("MAIN.pdf"));
        QFile::remove(pedido_pdf);
        // Opens the main window for this test. The test stops here if it cannot be opened.
        QVERIFY(abrir_principal(plataforma::respuesta_mensaje::no));
    }
    void cleanup() { cerrar_principal(); }

    // A new user prints MAIN.C to a PDF file from the menu: headers, page numbers, the text as it stands.
    void imprime_el_documento_en_pdf() {
        const QString titulo = ruta(QStringLiteral("MAIN.C"));
        procesador* d = abrir(titulo, QStringLiteral("int main(void)\n{\n}"));
        d->RTB->moveCursor(QTextCursor::End);
        d->RTB->insertPlainText(QStringLiteral("\n/* sin confirmar */")); // not yet in the line index
        // Set only inside the watcher, so it proves the window opened at all.
        bool vista = false;
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            vista = true;
            QCOMPARE(v.windowTitle(), QStringLiteral("Imprimir Archivo"));
            // With no printer chosen in the state, the first printer in the catalogue is
            // preselected and its driver and port fill the labels.
            QCOMPARE(v.cmb_nombre->currentText(), QStringLiteral("Limitada"));
            QCOMPARE(v.lbl_controlador->text(), QStringLiteral("Genérica"));
            QCOMPARE(v.lbl_puerto->text(), QStringLiteral("USB1"));
            // Setting the index does not run the handler here; the test calls cmb_nombre_Click
            // itself after it.
            v.cmb_nombre->setCurrentIndex(1);
            v.cmb_nombre_Click();
            QCOMPARE(v.lbl_controlador->text(), QStringLiteral("PDF"));
            QCOMPARE(v.lbl_puerto->text(), QStringLiteral("?"));
            // Three short lines fit on one page, so the range is 1 to 1.
            QCOMPARE(v.txt_desde->text(), QStringLiteral("1"));
            QCOMPARE(v.txt_hasta->text(), QStringLiteral("1"));
            // Accepting on the PDF entry asks the replaced dialog for a file, and the port label
            // then shows its answer.
            v.btn_acepta->click();
            QCOMPARE(v.lbl_puerto->text(), pedido_pdf);
            QVERIFY(v.isVisible()); // stays open for another print
        });
        // The trigger returns only after the modal window has closed, so the checks below see the
        // finished print.
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        QVERIFY(vista);
        QCOMPARE(acceso(*w).ventanas().indice_encontrado(), qint16(1));
        // The notice is the only message shown; no error came.
        QCOMPARE(mensajes->mostrados.size(), 1);
        QCOMPARE(mensajes->mostrados[0].texto, QStringLiteral("            Imprimiendo...             "));
        QCOMPARE(mensajes->mostrados[0].titulo, QStringLiteral(" norvessa.example "));
        QCOMPARE(mensajes->mostrados[0].estilo, plataforma::estilo_mensaje::ninguno);
        // One text per page of the written PDF.
        const QStringList paginas = pdf_prueba::paginas(pedido_pdf);
        QCOMPARE(paginas.size(), 1);
        // simplified collapses runs of spaces and line breaks, so the header matches however its
        // parts are spaced.
        QVERIFY(paginas[0].simplified().contains(QStringLiteral("Pág 1/1 Fecha:")));
        QVERIFY(paginas[0].contains(titulo));
        // Proves the print took the text from the editor as it stands.
        QVERIFY(paginas[0].contains(QStringLiteral("/* sin confirmar */")));
        // The printer chosen stays the program's printer.
        QCOMPARE(impresion::impresora_actual().impresora, impresion::nombre_pdf);
        QCOMPARE(impresion::impresora_actual().fichero_pdf, pedido_pdf);
    }

    // Each row is bad in one way. Zero copies, copies in words and an empty start page are not
    // valid numbers. The end page 2 is past the count, because "uno" fills one page.
    void numeros_mal_puestos_no_imprimen_data() {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("copias");
        QTest::newRow("copias cero") << "1"
                                     << "1"
                                     << "0";
        QTest::newRow("copias en letras") << "1"
                                          << "1"
                                          << "tres";
        QTest::newRow("desde vacío") << ""
                                     << "1"
                                     << "1";
        QTest::newRow("hasta pasado de la cuenta") << "1"
                                                   << "2"
                                                   << "1";
    }
    void numeros_mal_puestos_no_imprimen() {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, copias);
        abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("uno"));
        impresion::impresora_actual().impresora = impresion::nombre_pdf;
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            v.txt_desde->setText(desde);
            v.txt_hasta->setText(hasta);
            v.txt_copias->setText(copias);
            v.btn_acepta->click();
        });
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        // Only the error is shown, never the notice, and no file is written.
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral("Hubo un problema al imprimir.")});
        QCOMPARE(mensajes->mostrados[0].estilo, plataforma::estilo_mensaje::ninguno);
        QVERIFY(!QFile::exists(pedido_pdf));
    }

    // The fault is set before the command runs and cleared right after the trigger. A failed check
    // below returns early, so clearing it first keeps the fault away from later tests.
    void fallo_al_imprimir_avisa_y_no_deja_nada() {
        abrir(ruta(QStringLiteral("MAIN.C")), pdf_prueba::lineas_numeradas(200).join('\n'));
        impresion::impresora_actual().impresora = impresion::nombre_pdf;
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::imprimir, QStringLiteral("*"),
                                                61);
        const en_la_ventana vigia([&](frm_imprime_es& v) { v.btn_acepta->click(); });
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        plataforma::quitar_fallos_para_pruebas();
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral("Hubo un problema al imprimir.")});
        QVERIFY(!QFile::exists(pedido_pdf));
    }

    // A PDF that does not fit on the disk: the file that was there stays as it was, nothing is left beside
    // it, and the user is told, never "Imprimiendo...".
    void pdf_que_no_cabe_en_el_disco_data() {
        QTest::addColumn<entrada_menu>("orden");
        QTest::newRow("documento") << entrada_menu::menu_imprimir;
        QTest::newRow("texto seleccionado") << entrada_menu::menu_imprimir_t_s;
    }
    void pdf_que_no_cabe_en_el_disco() {
        QFETCH(entrada_menu, orden);
        procesador* d = abrir(ruta(QStringLiteral("MAIN.C")), pdf_prueba::lineas_numeradas(200).join('\n'));
        // Selects everything, so the selection command has text to print too.
        d->RTB->selectAll();
        impresion::impresora_actual().impresora = impresion::nombre_pdf;
        // A PDF already sitting where the new one would go, 25 bytes long.
        const QByteArray viejo("%PDF-1.4 lo impreso ayer\n");
        QVERIFY(prueba::escribir(pedido_pdf, viejo));
        // Directory entries including hidden ones, to catch any temporary file left beside the
        // target.
        const QStringList antes =
            QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        {
            // Caps file writes at 25 + 3 = 28 bytes for this block only. The PDF cannot fit, while
            // the checks after the block read and list files freely.
            limite_tamano_fichero lleno(viejo.size() + 3);
            QVERIFY2(lleno.activo(), "no se puede bajar el límite de tamaño de fichero (RLIMIT_FSIZE)");
            const en_la_ventana vigia([&](frm_imprime_es& v) { v.btn_acepta->click(); });
            // Same check for the whole document and for the selection.
            acceso(*w).accion(orden)->trigger();
        }
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral("Hubo un problema al imprimir.")});
        QCOMPARE(mensajes->mostrados[0].estilo, plataforma::estilo_mensaje::ninguno);
        QCOMPARE(mensajes->mostrados[0].botones, plataforma::botones_mensaje::ok);
        QCOMPARE(mensajes->mostrados[0].titulo, plataforma::titulo_programa());
        // The earlier PDF keeps its exact bytes.
        QCOMPARE(prueba::leer(pedido_pdf), viejo);
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 antes);
    }

    void sin_impresoras() {
        // An empty catalogue is the case with no printers.
        catalogo.impresoras.clear();
        abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("uno"));
        bool vista = false;
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            vista = true;
            // With no printer, accept and both frames are disabled. The critical message below is
            // the only one shown.
            QVERIFY(!v.btn_acepta->isEnabled());
            QVERIFY(!v.fra_impresora->isEnabled());
            QVERIFY(!v.fra_copias->isEnabled());
        });
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        QVERIFY(vista);
        QCOMPARE(mensajes->mostrados.size(), 1);
        QCOMPARE(mensajes->mostrados[0].texto,
                 QStringLiteral("No existen Impresoras instaladas en su sistema"));
        QCOMPARE(mensajes->mostrados[0].titulo, QStringLiteral("Impresora no instalada"));
        QCOMPARE(mensajes->mostrados[0].estilo, plataforma::estilo_mensaje::critico);
    }

    // Paper, orientation and font recount the pages and reset the range; a refused one keeps the old.
    void papel_orientacion_y_fuente_recuentan() {
        // 300 lines are needed so that a smaller page or a larger font changes the page count.
        abrir(ruta(QStringLiteral("MAIN.C")), pdf_prueba::lineas_numeradas(300).join('\n'));
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            v.opt_tipo_papel[0]->click(); // Carta
            const int carta = v.txt_hasta->text().toInt();
            QVERIFY(carta > 1);
            v.txt_desde->setText(QStringLiteral("2"));
            // The end box's minimum follows the start page: start 2 gives minimum 2.
            QCOMPARE(v.UpD_hasta->minimo(), 2);
            v.opt_tipo_papel[2]->click(); // A4
            // A new paper recounts and puts the start back to 1, and the end box's maximum and
            // value back to the new count.
            QCOMPARE(v.txt_desde->text(), QStringLiteral("1"));
            QCOMPARE(v.UpD_hasta->maximo(), v.txt_hasta->text().toInt());
            QCOMPARE(v.UpD_hasta->valor(), v.txt_hasta->text().toInt());
            QVERIFY(mensajes->mostrados.isEmpty());

            // Legal is refused by impresora_limitada::setPageSize, so a message appears and A4
            // stays checked.
            v.opt_tipo_papel[1]->click(); // Oficio: this printer has none
            QCOMPARE(mensajes->textos(),
                     QStringList{QStringLiteral("La impresora no soporta este tamaño de página")});
            QCOMPARE(mensajes->mostrados[0].titulo, QStringLiteral("Información"));
            QVERIFY(v.opt_tipo_papel[2]->isChecked());
            // Landscape is refused by setPageOrientation, so Portrait, button 1, stays checked.
            v.opb_dir[2]->click(); // Horizontal: not this printer
            QCOMPARE(mensajes->textos().last(), QStringLiteral("La impresora no posee esta característica"));
            QVERIFY(v.opb_dir[1]->isChecked());

            // The PDF printer accepts landscape. A shorter page holds fewer lines, so the count
            // grows.
            v.cmb_nombre->setCurrentIndex(1);
            v.cmb_nombre_Click();
            const int a4 = v.txt_hasta->text().toInt();
            v.opb_dir[2]->click();
            QVERIFY(v.txt_hasta->text().toInt() > a4);
            const int horizontal = v.txt_hasta->text().toInt();
            // For this one click the font dialog answers with the current font at 24 points. It is
            // put back right after, so later clicks get no font again.
            frm_imprime_es::dialogo_fuente = [](QWidget*, const QFont& f) {
                QFont g = f;
                g.setPointSize(24);
                return std::optional<QFont>(g);
            };
            v.btn_fuente->click();
            frm_imprime_es::dialogo_fuente = [](QWidget*, const QFont&) { return std::optional<QFont>(); };
            QVERIFY(v.txt_hasta->text().toInt() > horizontal);
            // The chosen font already sits in the program's state while the window is still open.
            QCOMPARE(impresion::impresora_actual().ajustes.fuente.family(), QStringLiteral("Courier"));
            QCOMPARE(impresion::impresora_actual().ajustes.fuente.pointSize(), 24);
        });
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        // The window closed without printing, rejected by the watcher, yet the paper and
        // orientation picked in it remain in the state.
        QCOMPARE(impresion::impresora_actual().ajustes.papel, std::optional(impresion::tipo_papel::a4));
        QCOMPARE(impresion::impresora_actual().ajustes.sentido,
                 std::optional(impresion::orientacion::horizontal));
    }

    // A recount puts the range back to 1 up to the new count, whatever the start page was.
    void el_intervalo_sigue_a_la_cuenta() {
        // 312 lines make several Letter pages and fewer, longer Legal ones.
        abrir(ruta(QStringLiteral("MAIN.C")), pdf_prueba::lineas_numeradas(312).join('\n'));
        impresion::impresora_actual().impresora = impresion::nombre_pdf;
        int oficio = 0;
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            v.opt_tipo_papel[0]->click(); // Carta
            const int carta = v.txt_hasta->text().toInt();
            // Start at the last Letter page, which Legal no longer has.
            v.txt_desde->setText(QString::number(carta));
            v.opt_tipo_papel[1]->click(); // Oficio, longer: fewer pages
            // The window's own count, which the printed PDF must match below.
            oficio = v.contar_paginas();
            QVERIFY(oficio < carta);
            QCOMPARE(v.txt_desde->text(), QStringLiteral("1"));
            QCOMPARE(v.txt_hasta->text(), QString::number(oficio));
            QCOMPARE(v.UpD_hasta->valor(), oficio);
            QCOMPARE(v.UpD_hasta->minimo(), 1);
            v.btn_acepta->click();
        });
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral("            Imprimiendo...             ")});
        // The printed page count equals the count after the recount.
        QCOMPARE(pdf_prueba::paginas(pedido_pdf).size(), oficio);
    }

    // An arrow counts on from the number in its box; from the nearest limit when the box holds a number
    // outside the limits, from the lower one when it holds no number.
    void las_flechas_cuentan_desde_la_caja_data() {
        // The rows imply limits of 1 and 10. 15 counts as 10, so down gives 9, and 20 digits also
        // count as past the top. 0 counts as 1, so up gives 2. -3 counts as 1 and cannot go lower.
        // Words or blanks count as 1.
        QTest::addColumn<QString>("caja");
        QTest::addColumn<bool>("sube");
        QTest::addColumn<QString>("queda");
        QTest::newRow("sube desde lo escrito") << "5" << true << "6";
        QTest::newRow("baja desde lo escrito") << "5" << false << "4";
        QTest::newRow("con blancos") << " 7 " << true << "8";
        QTest::newRow("en el tope") << "10" << true << "10";
        QTest::newRow("en el minimo") << "1" << false << "1";
        QTest::newRow("pasado del tope, baja") << "15" << false << "9";
        QTest::newRow("pasado del tope, sube") << "15" << true << "10";
        QTest::newRow("cifras de sobra") << "99999999999999999999" << false << "9";
        QTest::newRow("cero, sube") << "0" << true << "2";
        QTest::newRow("negativo, baja") << "-3" << false << "1";
        QTest::newRow("en letras") << "tres" << true << "2";
        QTest::newRow("vacia") << "" << false << "1";
    }
    void las_flechas_cuentan_desde_la_caja() {
        QFETCH(QString, caja);
        QFETCH(bool, sube);
        QFETCH(QString, queda);
        abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("uno"));
        QString visto;
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            v.txt_copias->setText(caja);
            // The arrow reads the box text as it stands, with no editing event in between.
            sube ? v.UpDown->subir() : v.UpDown->bajar();
            visto = v.txt_copias->text();
        });
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        QCOMPARE(visto, queda);
    }

    // The paper and orientation shown are those that print: the printer's own until others are picked, and
    // no paper button when the printer's paper is none of the three. Opening the window applies nothing.
    void muestra_lo_que_se_imprime_data() {
        // Row one: A4 checks button 2 and prints 595 x 842. Row two: B5 checks none. Row three:
        // Legal with landscape, 14 x 8.5 inches at 72 points, gives 1008 x 612.
        QTest::addColumn<QString>("impresora");
        QTest::addColumn<int>("papel_propio");  // QPageSize::PageSizeId of the limited printer
        QTest::addColumn<int>("papel_elegido"); // tipo_papel picked before; -1: none
        QTest::addColumn<bool>("horizontal_elegida");
        QTest::addColumn<int>("papel_visto"); // button checked; -1: none
        QTest::addColumn<int>("sentido_visto");
        QTest::addColumn<QString>("tamano");
        QTest::newRow("el papel de la impresora")
            << "Limitada" << int(QPageSize::A4) << -1 << false << 2 << 1 << "595 x 842 pts";
        QTest::newRow("un papel que no es de los tres")
            << "Limitada" << int(QPageSize::B5) << -1 << false << -1 << 1 << "499 x 709 pts";
        QTest::newRow("lo elegido antes")
            << impresion::nombre_pdf << int(QPageSize::A4) << 1 << true << 1 << 2 << "1008 x 612 pts";
    }
    void muestra_lo_que_se_imprime() {
        QFETCH(QString, impresora);
        QFETCH(int, papel_propio);
        QFETCH(int, papel_elegido);
        QFETCH(bool, horizontal_elegida);
        QFETCH(int, papel_visto);
        QFETCH(int, sentido_visto);
        QFETCH(QString, tamano);
        // Everything is set before the window opens, so the window shows what the printer and the
        // state say.
        catalogo.papel_limitada = QPageSize::PageSizeId(papel_propio);
        impresion::impresora_actual().impresora = impresora;
        if (papel_elegido >= 0)
            impresion::impresora_actual().ajustes.papel = impresion::tipo_papel(papel_elegido);
        if (horizontal_elegida)
            impresion::impresora_actual().ajustes.sentido = impresion::orientacion::horizontal;
        abrir(ruta(QStringLiteral("MAIN.C")), pdf_prueba::lineas_numeradas(20).join('\n'));
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(v.opt_tipo_papel[i]->isChecked(), i == papel_visto);
            QCOMPARE(v.opb_dir[1]->isChecked(), sentido_visto == 1);
            QCOMPARE(v.opb_dir[2]->isChecked(), sentido_visto == 2);
            v.btn_acepta->click();
        });
        acceso(*w).accion(entrada_menu::menu_imprimir)->trigger();
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral("            Imprimiendo...             ")});
        // The limited printer writes its own file; the PDF entry writes the dialog's answer.
        const QString impreso = impresora == impresion::nombre_pdf ? pedido_pdf : catalogo.fichero_limitada;
        // A prefix match, so the paper name pdfinfo may add after the size does not matter. The
        // second call only feeds the failure text.
        QVERIFY2(tamano_pagina(impreso).startsWith(tamano), qPrintable(tamano_pagina(impreso)));
        // Nothing was picked in the window: the state holds what it held.
        QCOMPARE(impresion::impresora_actual().ajustes.papel,
                 papel_elegido < 0 ? std::nullopt : std::optional(impresion::tipo_papel(papel_elegido)));
    }

    void imprime_la_seleccion_con_copias() {
        procesador* d = abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("antes\nelegido\ndespues"));
        impresion::impresora_actual().impresora = impresion::nombre_pdf;
        QTextCursor c = d->RTB->textCursor();
        // "antes\n" is 6 characters, so positions 6 to 13 cover the 7 letters of "elegido" and
        // nothing else.
        c.setPosition(6);
        c.setPosition(13, QTextCursor::KeepAnchor);
        d->RTB->setTextCursor(c);
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            // Printing a selection shows no page range.
            QVERIFY(!v.fra_intervalo->isVisible());
            // Two clicks up from 1 copy give 3.
            v.UpDown->subir();
            v.UpDown->subir();
            QCOMPARE(v.txt_copias->text(), QStringLiteral("3"));
            v.btn_acepta->click();
        });
        acceso(*w).accion(entrada_menu::menu_imprimir_t_s)->trigger();
        // A selection prints with no message at all, not even the notice.
        QVERIFY(mensajes->mostrados.isEmpty());
        const QStringList paginas = pdf_prueba::paginas(pedido_pdf);
        // Each copy is one page holding only the selection.
        QCOMPARE(paginas.size(), 3);
        for (const QString& p : paginas)
            QCOMPARE(p.trimmed(), QStringLiteral("elegido"));
    }

    // With nothing selected, or no document at all, no window opens and nothing prints.
    void sin_seleccion_no_hay_ventana() {
        bool vista = false;
        // Created before both attempts, so a window from either one would be seen.
        const en_la_ventana vigia([&](frm_imprime_es&) { vista = true; });
        // The entries are off with no document; the commands check for one themselves too.
        for (entrada_menu e : {entrada_menu::menu_imprimir, entrada_menu::menu_imprimir_t_s}) {
            // Forced on, since the entries are off when no document is open.
            acceso(*w).accion(e)->setEnabled(true);
            acceso(*w).accion(e)->trigger();
        }
        // A document with nothing selected.
        abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("uno"));
        acceso(*w).accion(entrada_menu::menu_imprimir_t_s)->trigger();
        // The window opens modal inside the command, where the watcher would have met it; anything the
        // command left for later runs now.
        QCoreApplication::sendPostedEvents();
        // Runs any queued work the command left, so a window opened late would still be counted.
        QCoreApplication::processEvents();
        QVERIFY(!vista);
        // No print window may be left visible, even one the watcher missed.
        for (const QWidget* v : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<const frm_imprime_es*>(v) || !v->isVisible());
        QVERIFY(mensajes->mostrados.isEmpty());
    }

    // The set-up edits the printer state and prints nothing; a cancel leaves it as it was.
    void configurar_impresora() {
        // The set-up window hides the copies frame and labels accept "Aceptar". Accepting stores
        // printer, paper and orientation without printing.
        const en_la_ventana vigia([&](frm_imprime_es& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Configurar Impresora"));
            QVERIFY(!v.fra_copias->isVisible());
            v.cmb_nombre->setCurrentIndex(1);
            v.cmb_nombre_Click();
            v.opt_tipo_papel[2]->click();
            v.opb_dir[2]->click();
            QCOMPARE(v.btn_acepta->text(), QStringLiteral("Aceptar"));
            v.btn_acepta->click();
        });
        acceso(*w).accion(entrada_menu::menu_conf_imp)->trigger();
        QCOMPARE(impresion::impresora_actual().impresora, impresion::nombre_pdf);
        QCOMPARE(impresion::impresora_actual().ajustes.papel, std::optional(impresion::tipo_papel::a4));
        QCOMPARE(impresion::impresora_actual().ajustes.sentido,
                 std::optional(impresion::orientacion::horizontal));
        // Set-up writes no PDF into the folder.
        QVERIFY(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());

        const en_la_ventana otra_vez([&](frm_imprime_es& v) {
            // Reopening shows the A4 stored by the first pass.
            QVERIFY(v.opt_tipo_papel[2]->isChecked());
            v.cmb_nombre->setCurrentIndex(0);
            v.cmb_nombre_Click();
            v.opt_tipo_papel[0]->click();
            // The printer and paper picked before cancelling are dropped; the state keeps the PDF
            // entry and A4.
            v.btn_cancel->click();
        });
        acceso(*w).accion(entrada_menu::menu_conf_imp)->trigger();
        QCOMPARE(impresion::impresora_actual().impresora, impresion::nombre_pdf);
        QCOMPARE(impresion::impresora_actual().ajustes.papel, std::optional(impresion::tipo_papel::a4));
        QVERIFY(mensajes->mostrados.isEmpty());
    }
};

// Creates the application object and runs every private slot as a test, each one wrapped in init
// and cleanup.
QTEST_MAIN(test_imprime_es)
#include "test_imprime_es.moc"
