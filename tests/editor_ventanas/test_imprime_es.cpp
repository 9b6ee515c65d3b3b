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
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "../workspace_ventanas/principal_de_prueba.h"
#include "catalogo_impresoras.h"
#include "esperas.h"
#include "fallos.h"
#include "frm_imprime_es.h"
#include "mensajero_grabador.h"
#include "motor_impresion.h"
#include "pdf_prueba.h"
#include "procesador.h"

using impresion::impresora_instalada;
using ventanas_editor::frm_imprime_es;
using ventanas_editor::procesador;
using ventanas_ide::MDIform_ini;

namespace {

// A printer that lacks Legal paper and only prints upright; it prints into a PDF file.
class impresora_limitada : public QPrinter {
public:
    explicit impresora_limitada(const QString& fichero) : QPrinter(QPrinter::HighResolution) {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(fichero);
    }
    bool setPageSize(const QPageSize& tamano) override {
        return tamano.id() != QPageSize::Legal && QPrinter::setPageSize(tamano);
    }
    bool setPageOrientation(QPageLayout::Orientation sentido) override {
        return sentido == QPageLayout::Portrait && QPrinter::setPageOrientation(sentido);
    }
};

// The printers a test gives: none, or a limited printer and the PDF entry.
class catalogo_prueba : public impresion::catalogo_impresoras {
public:
    QList<impresora_instalada> impresoras;
    QString fichero_limitada;
    QList<impresora_instalada> listar() const override { return impresoras; }
    std::unique_ptr<QPrinter> crear_dispositivo(const impresora_instalada& i,
                                                const QString& fichero) const override {
        if (i.nombre == QStringLiteral("Limitada"))
            return std::make_unique<impresora_limitada>(fichero_limitada);
        return impresion::catalogo_impresoras::crear_dispositivo(i, fichero);
    }
};

const impresora_instalada limitada{QStringLiteral("Limitada"), QStringLiteral("Genérica"),
                                   QStringLiteral("USB1"), false};
const impresora_instalada pdf{impresion::nombre_pdf, QStringLiteral("PDF"), QString(), true};

// Runs `hacer` on the print window once it is shown modally, then closes it if it is still open.
void en_la_ventana(const std::function<void(frm_imprime_es&)>& hacer) {
    auto intento = std::make_shared<std::function<void()>>();
    *intento = [hacer, intento] {
        auto* v = qobject_cast<frm_imprime_es*>(QApplication::activeModalWidget());
        if (!v) {
            QTimer::singleShot(10, *intento);
            return;
        }
        hacer(*v);
        if (v->isVisible())
            v->reject();
        *intento = nullptr; // breaks the cycle
    };
    QTimer::singleShot(0, *intento);
}

} // namespace

class test_imprime_es : public QObject {
    Q_OBJECT

    std::unique_ptr<MDIform_ini> w;
    std::unique_ptr<plataforma::MensajeroGrabador> avisos;
    catalogo_prueba catalogo;
    QTemporaryDir carpeta;
    QString pedido_pdf; // the file the PDF dialog answers

    procesador* abrir(const QString& titulo, const QString& texto) {
        auto* d = new procesador(*w);
        d->setWindowTitle(titulo);
        d->RTB->setPlainText(texto);
        d->marcar_guardado();
        d->mostrar();
        acceso(*w).area_documentos->setActiveSubWindow(d->marco());
        return d;
    }
    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }

private slots:
    void initTestCase() {
        QVERIFY(carpeta.isValid());
        impresion::instalar_catalogo(&catalogo);
        catalogo.fichero_limitada = ruta(QStringLiteral("limitada.pdf"));
        frm_imprime_es::dialogo_fichero_pdf = [this](QWidget*, const QString&) { return pedido_pdf; };
        frm_imprime_es::dialogo_fuente = [](QWidget*, const QFont&) { return std::optional<QFont>(); };
    }
    void cleanupTestCase() { impresion::instalar_catalogo(nullptr); }

    void init() {
        impresion::impresora_actual() = {};
        catalogo.impresoras = {limitada, pdf};
        pedido_pdf = ruta(QStringLiteral("MAIN.pdf"));
        QFile::remove(pedido_pdf);
        avisos = std::make_unique<plataforma::MensajeroGrabador>();
        avisos->respuesta_fija = plataforma::Respuesta::no;
        w = ventanas_ide::principal_de_prueba();
        QVERIFY(w);
    }
    void cleanup() {
        w.reset();
        avisos.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new user prints MAIN.C to a PDF file from the menu: headers, page numbers, the text as it stands.
    void imprime_el_documento_en_pdf() {
        const QString titulo = ruta(QStringLiteral("MAIN.C"));
        procesador* d = abrir(titulo, QStringLiteral("int main(void)\n{\n}"));
        d->RTB->moveCursor(QTextCursor::End);
        d->RTB->insertPlainText(QStringLiteral("\n/* sin confirmar */")); // not yet in the line index
        bool vista = false;
        en_la_ventana([&](frm_imprime_es& v) {
            vista = true;
            QCOMPARE(v.windowTitle(), QStringLiteral("Imprimir Archivo"));
            QCOMPARE(v.cmb_nombre->currentText(), QStringLiteral("Limitada"));
            QCOMPARE(v.lbl_controlador->text(), QStringLiteral("Genérica"));
            QCOMPARE(v.lbl_puerto->text(), QStringLiteral("USB1"));
            v.cmb_nombre->setCurrentIndex(1);
            v.cmb_nombre_Click();
            QCOMPARE(v.lbl_controlador->text(), QStringLiteral("PDF"));
            QCOMPARE(v.lbl_puerto->text(), QStringLiteral("?"));
            QCOMPARE(v.txt_desde->text(), QStringLiteral("1"));
            QCOMPARE(v.txt_hasta->text(), QStringLiteral("1"));
            v.btn_acepta->click();
            QCOMPARE(v.lbl_puerto->text(), pedido_pdf);
            QVERIFY(v.isVisible()); // stays open for another print
        });
        acceso(*w).menu_imprimir->trigger();
        QVERIFY(vista);
        QCOMPARE(acceso(*w).indice_encontrado, qint16(1));
        QCOMPARE(avisos->mostrados.size(), 1);
        QCOMPARE(avisos->mostrados[0].texto, QStringLiteral("            Imprimiendo...             "));
        QCOMPARE(avisos->mostrados[0].titulo, QStringLiteral(" norvessa.example "));
        QCOMPARE(avisos->mostrados[0].estilo, plataforma::Estilo::ninguno);
        const QStringList paginas = pdf_prueba::paginas(pedido_pdf);
        QCOMPARE(paginas.size(), 1);
        QVERIFY(paginas[0].simplified().contains(QStringLiteral("Pág 1/1 Fecha:")));
        QVERIFY(paginas[0].contains(titulo));
        QVERIFY(paginas[0].contains(QStringLiteral("/* sin confirmar */")));
        // The printer chosen stays the program's printer.
        QCOMPARE(impresion::impresora_actual().impresora, impresion::nombre_pdf);
        QCOMPARE(impresion::impresora_actual().fichero_pdf, pedido_pdf);
    }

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
        en_la_ventana([&](frm_imprime_es& v) {
            v.txt_desde->setText(desde);
            v.txt_hasta->setText(hasta);
            v.txt_copias->setText(copias);
            v.btn_acepta->click();
        });
        acceso(*w).menu_imprimir->trigger();
        QCOMPARE(avisos->textos(), QStringList{QStringLiteral("Hubo un problema al imprimir.")});
        QCOMPARE(avisos->mostrados[0].estilo, plataforma::Estilo::ninguno);
        QVERIFY(!QFile::exists(pedido_pdf));
    }

    void fallo_al_imprimir_avisa_y_no_deja_nada() {
        abrir(ruta(QStringLiteral("MAIN.C")), pdf_prueba::lineas_numeradas(200).join('\n'));
        impresion::impresora_actual().impresora = impresion::nombre_pdf;
        plataforma::inyectar_fallo_para_pruebas(plataforma::Operacion::imprimir, QStringLiteral("*"), 61);
        en_la_ventana([&](frm_imprime_es& v) { v.btn_acepta->click(); });
        acceso(*w).menu_imprimir->trigger();
        plataforma::quitar_fallos_para_pruebas();
        QCOMPARE(avisos->textos(), QStringList{QStringLiteral("Hubo un problema al imprimir.")});
        QVERIFY(!QFile::exists(pedido_pdf));
    }

    void sin_impresoras() {
        catalogo.impresoras.clear();
        abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("uno"));
        bool vista = false;
        en_la_ventana([&](frm_imprime_es& v) {
            vista = true;
            QVERIFY(!v.btn_acepta->isEnabled());
            QVERIFY(!v.fra_impresora->isEnabled());
            QVERIFY(!v.fra_copias->isEnabled());
        });
        acceso(*w).menu_imprimir->trigger();
        QVERIFY(vista);
        QCOMPARE(avisos->mostrados.size(), 1);
        QCOMPARE(avisos->mostrados[0].texto,
                 QStringLiteral("No existen Impresoras instaladas en su sistema"));
        QCOMPARE(avisos->mostrados[0].titulo, QStringLiteral("Impresora no instalada"));
        QCOMPARE(avisos->mostrados[0].estilo, plataforma::Estilo::critico);
    }

    // Paper, orientation and font recount the pages and reset the range; a refused one keeps the old.
    void papel_orientacion_y_fuente_recuentan() {
        abrir(ruta(QStringLiteral("MAIN.C")), pdf_prueba::lineas_numeradas(300).join('\n'));
        en_la_ventana([&](frm_imprime_es& v) {
            v.opt_tipo_papel[0]->click(); // Carta
            const int carta = v.txt_hasta->text().toInt();
            QVERIFY(carta > 1);
            v.txt_desde->setText(QStringLiteral("2"));
            QCOMPARE(v.UpD_hasta->minimo(), 2);
            v.opt_tipo_papel[2]->click(); // A4
            QCOMPARE(v.txt_desde->text(), QStringLiteral("1"));
            QCOMPARE(v.UpD_hasta->maximo(), v.txt_hasta->text().toInt());
            QCOMPARE(v.UpD_hasta->valor(), v.txt_hasta->text().toInt());
            QVERIFY(avisos->mostrados.isEmpty());

            v.opt_tipo_papel[1]->click(); // Oficio: this printer has none
            QCOMPARE(avisos->textos(),
                     QStringList{QStringLiteral("La impresora no soporta este tamaño de página")});
            QCOMPARE(avisos->mostrados[0].titulo, QStringLiteral("Información"));
            QVERIFY(v.opt_tipo_papel[2]->isChecked());
            v.opb_dir[2]->click(); // Horizontal: not this printer
            QCOMPARE(avisos->textos().last(), QStringLiteral("La impresora no posee esta característica"));
            QVERIFY(v.opb_dir[1]->isChecked());

            v.cmb_nombre->setCurrentIndex(1);
            v.cmb_nombre_Click();
            const int a4 = v.txt_hasta->text().toInt();
            v.opb_dir[2]->click();
            QVERIFY(v.txt_hasta->text().toInt() > a4);
            const int horizontal = v.txt_hasta->text().toInt();
            frm_imprime_es::dialogo_fuente = [](QWidget*, const QFont& f) {
                QFont g = f;
                g.setPointSize(24);
                return std::optional<QFont>(g);
            };
            v.btn_fuente->click();
            frm_imprime_es::dialogo_fuente = [](QWidget*, const QFont&) { return std::optional<QFont>(); };
            QVERIFY(v.txt_hasta->text().toInt() > horizontal);
            QCOMPARE(impresion::impresora_actual().ajustes.fuente.family(), QStringLiteral("Courier"));
            QCOMPARE(impresion::impresora_actual().ajustes.fuente.pointSize(), 24);
        });
        acceso(*w).menu_imprimir->trigger();
        QCOMPARE(impresion::impresora_actual().ajustes.papel, std::optional(impresion::tipo_papel::a4));
        QCOMPARE(impresion::impresora_actual().ajustes.sentido,
                 std::optional(impresion::orientacion::horizontal));
    }

    void imprime_la_seleccion_con_copias() {
        procesador* d = abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("antes\nelegido\ndespues"));
        impresion::impresora_actual().impresora = impresion::nombre_pdf;
        QTextCursor c = d->RTB->textCursor();
        c.setPosition(6);
        c.setPosition(13, QTextCursor::KeepAnchor);
        d->RTB->setTextCursor(c);
        en_la_ventana([&](frm_imprime_es& v) {
            QVERIFY(!v.fra_intervalo->isVisible());
            v.UpDown->subir();
            v.UpDown->subir();
            QCOMPARE(v.txt_copias->text(), QStringLiteral("3"));
            v.btn_acepta->click();
        });
        acceso(*w).menu_imprimir_t_s->trigger();
        QVERIFY(avisos->mostrados.isEmpty());
        const QStringList paginas = pdf_prueba::paginas(pedido_pdf);
        QCOMPARE(paginas.size(), 3);
        for (const QString& p : paginas)
            QCOMPARE(p.trimmed(), QStringLiteral("elegido"));
    }

    // With nothing selected, or no document at all, no window opens and nothing prints.
    void sin_seleccion_no_hay_ventana() {
        bool vista = false;
        en_la_ventana([&](frm_imprime_es&) { vista = true; });
        w->menu_imprimir_Click();
        w->menu_imprimir_t_s_Click();
        abrir(ruta(QStringLiteral("MAIN.C")), QStringLiteral("uno"));
        acceso(*w).menu_imprimir_t_s->trigger();
        QTest::qWait(50);
        QVERIFY(!vista);
        QVERIFY(avisos->mostrados.isEmpty());
        if (auto* v = qobject_cast<frm_imprime_es*>(QApplication::activeModalWidget()))
            v->reject();
    }

    // The set-up edits the printer state and prints nothing; a cancel leaves it as it was.
    void configurar_impresora() {
        en_la_ventana([&](frm_imprime_es& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Configurar Impresora"));
            QVERIFY(!v.fra_copias->isVisible());
            v.cmb_nombre->setCurrentIndex(1);
            v.cmb_nombre_Click();
            v.opt_tipo_papel[2]->click();
            v.opb_dir[2]->click();
            QCOMPARE(v.btn_acepta->text(), QStringLiteral("Aceptar"));
            v.btn_acepta->click();
        });
        acceso(*w).menu_conf_imp->trigger();
        QCOMPARE(impresion::impresora_actual().impresora, impresion::nombre_pdf);
        QCOMPARE(impresion::impresora_actual().ajustes.papel, std::optional(impresion::tipo_papel::a4));
        QCOMPARE(impresion::impresora_actual().ajustes.sentido,
                 std::optional(impresion::orientacion::horizontal));
        QVERIFY(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());

        en_la_ventana([&](frm_imprime_es& v) {
            QVERIFY(v.opt_tipo_papel[2]->isChecked());
            v.cmb_nombre->setCurrentIndex(0);
            v.cmb_nombre_Click();
            v.opt_tipo_papel[0]->click();
            v.btn_cancel->click();
        });
        acceso(*w).menu_conf_imp->trigger();
        QCOMPARE(impresion::impresora_actual().impresora, impresion::nombre_pdf);
        QCOMPARE(impresion::impresora_actual().ajustes.papel, std::optional(impresion::tipo_papel::a4));
        QVERIFY(avisos->mostrados.isEmpty());
    }
};

QTEST_MAIN(test_imprime_es)
#include "test_imprime_es.moc"
