// The printing engine without its window: pagination, cut lines, headers, copies, failures, on PDF files.
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "catalogo_impresoras.h"
#include "fallos.h"
#include "ficheros_prueba.h"
#include "motor_impresion.h"
#include "pdf_prueba.h"

using namespace impresion;

namespace {

// Expected as the second text line of every printed page, just under the header; the page tests
// compare against it.
const QString titulo = QStringLiteral("/proyectos/demo/MAIN.C");
// Printer entry handed to crear_dispositivo together with an output path; every test prints
// through it to a PDF file inside the temporary folder.
const impresora_instalada pdf{nombre_pdf, QStringLiteral("PDF"), QString(), true};

// Result of the imprimir helper: bien is what the engine returned, and paginas holds the text of
// each page, filled only when bien is true.
struct impreso {
    bool bien = false;
    QStringList paginas;
};

// Lines of a printed page that carry text, blanks squeezed (pdftotext does not keep them exactly).
QStringList con_texto(const QString& pagina) {
    QStringList r;
    // simplified also collapses runs of inner blanks, so expected strings are written with single
    // spaces, for example "Pág  2/5" compares as "Pág 2/5".
    for (const QString& l : pagina.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            r.append(l.simplified());
    return r;
}

// "Pág  2/5" as pdftotext gives it back, blanks squeezed.
QString cabecera_de(const QString& pagina) {
    // The first line that contains "Pág" is the header on both kinds of page ("Pág 1/1 Fecha: ..."
    // and "...Continuación - Pág 2/2"); an empty string means no header was found.
    for (const QString& l : con_texto(pagina))
        if (l.contains(QStringLiteral("Pág")))
            return l;
    return QString();
}

} // namespace

// One temporary folder holds every output, and por_pagina is measured once in initTestCase so that
// data rows can state line counts as multiples of a Letter page.
class test_motor_impresion : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;
    int por_pagina = 0; // the lines a Letter page holds in the initial font

    QString fichero(const QString& nombre) const { return carpeta.filePath(nombre); }

    // Prints to salida.pdf and returns the page texts; the previous file is removed first so that
    // a failed job cannot leave older pages to be read back.
    impreso imprimir(const QStringList& lineas, const trabajo_impresion& trabajo,
                     const ajustes_pagina& ajustes = {}) {
        const QString ruta = fichero(QStringLiteral("salida.pdf"));
        QFile::remove(ruta);
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, ruta);
        motor_impresion motor(lineas, titulo, ajustes, *dispositivo);
        impreso r;
        r.bien = motor.imprimir(trabajo);
        // The device is released before the file is read back, and the file is read only when the
        // job succeeded.
        dispositivo.reset();
        if (r.bien)
            r.paginas = pdf_prueba::paginas(ruta);
        return r;
    }

private slots:
    // Measures lines per page for Letter with an empty line list; below 21 the run stops here,
    // because the data rows and page tests are built on this value.
    void initTestCase() {
        QVERIFY(carpeta.isValid());
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, fichero(QStringLiteral("medida.pdf")));
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        por_pagina = motor_impresion({}, titulo, carta, *dispositivo).lineas_por_pagina();
        QVERIFY2(por_pagina > 20, qPrintable(QString::number(por_pagina)));
    }

    // Runs after every test, so the failure injected in fallo_a_mitad_no_deja_fichero cannot reach
    // the tests after it.
    void cleanup() { plataforma::quitar_fallos_para_pruebas(); }

    // The pagination rule: a page closes at the first line k with k * h > U, U being the printable height
    // less nine line heights.
    void regla_de_paginas() {
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, fichero(QStringLiteral("medida.pdf")));
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        motor_impresion motor({}, titulo, carta, *dispositivo);
        const double h = QFontMetricsF(carta.fuente, dispositivo.get()).height();
        // The two checks pin por_pagina as the smallest k with k * h > U: with h = 10 and a height
        // of 1000, U = 910; 91 * 10 = 910 is not greater, 92 * 10 = 920 is, so por_pagina = 92.
        const double u = dispositivo->height() - 9 * h;
        QVERIFY(por_pagina * h > u);
        QVERIFY((por_pagina - 1) * h <= u);
    }

    void paginas_e_intervalos_data() {
        QTest::addColumn<int>("lineas_mas");  // lines: pages × por_pagina + extra
        QTest::addColumn<int>("paginas_por"); // ... the pages part
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<int>("primera_por"); // expected first line: primera_por × por_pagina + primera_mas
        QTest::addColumn<int>("primera_mas");
        QTest::addColumn<int>("ultima_por");
        QTest::addColumn<int>("ultima_mas");
        QTest::newRow("una línea") << 1 << 0 << 1 << 1 << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("una página justa") << 0 << 1 << 1 << 1 << 1 << 0 << 0 << 1 << -1;
        QTest::newRow("una línea más que una página") << 1 << 1 << 2 << 2 << 2 << 1 << 0 << 1 << 0;
        QTest::newRow("páginas 2 a 3 de cinco") << 0 << 5 << 5 << 2 << 3 << 1 << 0 << 3 << -1;
        QTest::newRow("la última, incompleta") << 7 << 2 << 3 << 3 << 3 << 2 << 0 << 2 << 6;
        QTest::newRow("todas") << 7 << 2 << 3 << 1 << 3 << 0 << 0 << 2 << 6;
    }
    void paginas_e_intervalos() {
        QFETCH(int, lineas_mas);
        QFETCH(int, paginas_por);
        QFETCH(int, paginas);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(int, primera_por);
        QFETCH(int, primera_mas);
        QFETCH(int, ultima_por);
        QFETCH(int, ultima_mas);
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, fichero(QStringLiteral("medida.pdf")));
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        motor_impresion motor(pdf_prueba::lineas_numeradas(paginas_por * por_pagina + lineas_mas), titulo,
                              carta, *dispositivo);
        QCOMPARE(motor.contar_paginas(), paginas);
        // Sentinel values, so that a call that leaves either output untouched fails the
        // comparison.
        int primera = -5;
        int ultima = -5;
        motor.lineas_de_paginas(desde, hasta, primera, ultima);
        QCOMPARE(primera, primera_por * por_pagina + primera_mas);
        QCOMPARE(ultima, ultima_por * por_pagina + ultima_mas);
    }

    // Paper, orientation and font change what a page holds.
    void ajustes_cambian_la_cuenta() {
        // 1000 lines span several pages, so each change shows in the count: Legal paper is taller
        // (fewer pages), landscape is shorter and a 20-point font makes taller lines (more pages).
        const QStringList lineas = pdf_prueba::lineas_numeradas(1000);
        auto contar = [&](const ajustes_pagina& a) {
            auto dispositivo =
                catalogo_sistema().crear_dispositivo(pdf, fichero(QStringLiteral("medida.pdf")));
            return motor_impresion(lineas, titulo, a, *dispositivo).contar_paginas();
        };
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        ajustes_pagina oficio = carta;
        oficio.papel = tipo_papel::oficio;
        ajustes_pagina horizontal = carta;
        horizontal.sentido = orientacion::horizontal;
        ajustes_pagina grande = carta;
        grande.fuente.setPointSize(20);
        const int n = contar(carta);
        QVERIFY(contar(oficio) < n);
        QVERIFY(contar(horizontal) > n);
        QVERIFY(contar(grande) > n);
    }

    // Parsed against a 5-page document: a job is valid only when from and to are whole numbers
    // with 1 ≤ from ≤ to ≤ 5 and copies is a whole number of at least 1; blanks around a number
    // are accepted.
    void trabajo_leido_data() {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<QString>("copias");
        QTest::addColumn<bool>("valido");
        QTest::newRow("todo bien") << "1"
                                   << "5"
                                   << "2" << true;
        QTest::newRow("una sola página") << "3"
                                         << "3"
                                         << "1" << true;
        QTest::newRow("blancos alrededor") << " 2 "
                                           << "4"
                                           << "1" << true;
        QTest::newRow("copias cero") << "1"
                                     << "5"
                                     << "0" << false;
        QTest::newRow("copias negativas") << "1"
                                          << "5"
                                          << "-3" << false;
        QTest::newRow("copias no número") << "1"
                                          << "5"
                                          << "dos" << false;
        QTest::newRow("copias con decimales") << "1"
                                              << "5"
                                              << "1.5" << false;
        QTest::newRow("desde vacío") << ""
                                     << "5"
                                     << "1" << false;
        QTest::newRow("desde cero") << "0"
                                    << "5"
                                    << "1" << false;
        QTest::newRow("hasta pasado") << "1"
                                      << "6"
                                      << "1" << false;
        QTest::newRow("hasta antes que desde") << "4"
                                               << "3"
                                               << "1" << false;
        QTest::newRow("hasta no número") << "1"
                                         << "5x"
                                         << "1" << false;
    }
    void trabajo_leido() {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(QString, copias);
        QFETCH(bool, valido);
        // Only whether parsing succeeded is checked here, not the values it returns.
        QCOMPARE(leer_trabajo(desde, hasta, copias, 5).has_value(), valido);
    }

    void una_pagina() {
        // The job braces are from-page, to-page and copies, as the other tests show: {2, 3, 1}
        // prints pages 2 to 3 once, and {1, 3, 2} prints three pages twice.
        const impreso r =
            imprimir({QStringLiteral("int main(void)"), QString(), QStringLiteral("{")}, {1, 1, 1});
        QVERIFY(r.bien);
        QCOMPARE(r.paginas.size(), 1);
        const QStringList t = con_texto(r.paginas[0]);
        // Text lines in order: header with page count, date and time; the title; the two non-empty
        // code lines; and the end line, five in all.
        QVERIFY2(QRegularExpression(QStringLiteral("^Pág 1/1 Fecha: .+ Hora: .+$")).match(t[0]).hasMatch(),
                 qPrintable(t[0]));
        QCOMPARE(t[1], titulo);
        QCOMPARE(t[2], QStringLiteral("int main(void)"));
        QCOMPARE(t[3], QStringLiteral("{")); // the empty line leaves no text
        QCOMPARE(t.last(), QStringLiteral("*Final Impresión ..... - Visitenos norvessa.example"));
        QCOMPARE(t.size(), 5);
        // The empty line still takes its place between the two.
        const QStringList crudas = r.paginas[0].split(QLatin1Char('\n'));
        const int a = int(crudas.indexOf(QRegularExpression(QStringLiteral(".*int main.*"))));
        QVERIFY(crudas.at(a + 1).trimmed().isEmpty());
        QCOMPARE(crudas.at(a + 2).trimmed(), QStringLiteral("{"));
    }

    void una_linea_mas_que_una_pagina() {
        const QStringList lineas = pdf_prueba::lineas_numeradas(por_pagina + 1);
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        const impreso r = imprimir(lineas, {1, 2, 1}, carta);
        QVERIFY(r.bien);
        QCOMPARE(r.paginas.size(), 2);
        const QStringList p1 = con_texto(r.paginas[0]);
        QCOMPARE(p1.last(), lineas.at(por_pagina - 1)); // no end line on a page that goes on
        const QStringList p2 = con_texto(r.paginas[1]);
        QCOMPARE(p2, QStringList({QStringLiteral("...Continuación - Pág 2/2"), titulo, lineas.last(),
                                  QStringLiteral("*Final Impresión ..... - Visitenos norvessa.example")}));
    }

    void paginas_2_a_3_de_cinco() {
        const QStringList lineas = pdf_prueba::lineas_numeradas(5 * por_pagina);
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        // Only pages 2 and 3 are printed, which are lines P to 3P - 1; the headers still count 5
        // pages, and the first printed page gets the full header with the date.
        const impreso r = imprimir(lineas, {2, 3, 1}, carta);
        QVERIFY(r.bien);
        QCOMPARE(r.paginas.size(), 2);
        QVERIFY2(cabecera_de(r.paginas[0]).startsWith(QStringLiteral("Pág 2/5 Fecha:")),
                 qPrintable(cabecera_de(r.paginas[0])));
        QCOMPARE(cabecera_de(r.paginas[1]), QStringLiteral("...Continuación - Pág 3/5"));
        const QString todo = r.paginas.join(QLatin1Char('\n'));
        QVERIFY(!todo.contains(lineas.at(por_pagina - 1)));
        QVERIFY(todo.contains(lineas.at(por_pagina)));
        QVERIFY(todo.contains(lineas.at(3 * por_pagina - 1)));
        QVERIFY(!todo.contains(lineas.at(3 * por_pagina)));
        QCOMPARE(con_texto(r.paginas[0]).at(2), lineas.at(por_pagina));
        QCOMPARE(con_texto(r.paginas[1]).at(2), lineas.at(2 * por_pagina));
    }

    void dos_copias_de_tres_paginas() {
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        // 2P + 3 lines make three pages; with two copies the whole sequence 1 to 3 repeats, and
        // only the last page of each copy (indexes 2 and 5) carries the end line.
        const impreso r = imprimir(pdf_prueba::lineas_numeradas(2 * por_pagina + 3), {1, 3, 2}, carta);
        QVERIFY(r.bien);
        QCOMPARE(r.paginas.size(), 6);
        QStringList cabeceras;
        for (const QString& p : r.paginas)
            cabeceras.append(cabecera_de(p).section(QStringLiteral(" Fecha"), 0, 0));
        QCOMPARE(cabeceras,
                 QStringList({"Pág 1/3", "...Continuación - Pág 2/3", "...Continuación - Pág 3/3", "Pág 1/3",
                              "...Continuación - Pág 2/3", "...Continuación - Pág 3/3"}));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(r.paginas[i].contains(QStringLiteral("*Final Impresión")), i == 2 || i == 5);
    }

    // A line wider than the page is cut, never wrapped; the end line and the continuation header are whole.
    void linea_ancha_recortada() {
        const QString ancha = QStringLiteral("A") + QString(400, QLatin1Char('x')) + QStringLiteral("ZZZ");
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, fichero(QStringLiteral("medida.pdf")));
        motor_impresion motor({}, titulo, {}, *dispositivo);
        // The cut line, two leading blanks included, must fit in w (the page width less 500 twips,
        // that is 500/1440 inch, converted with the device's logical DPI), and one more character
        // of the line must reach w.
        const QString cortada = motor.recortar_linea(QStringLiteral("  ") + ancha);
        const QFontMetricsF medidas(ajustes_pagina{}.fuente, dispositivo.get());
        const double w = dispositivo->width() - 500.0 * dispositivo->logicalDpiX() / 1440;
        QVERIFY(cortada.size() > 10 && cortada.size() < ancha.size());
        QVERIFY(medidas.horizontalAdvance(cortada) < w);
        QVERIFY(medidas.horizontalAdvance(QStringLiteral("  ") + ancha.left(cortada.size() - 1)) >= w);
        // A line that already fits is returned unchanged.
        QCOMPARE(motor.recortar_linea(QString(QLatin1Char('W'))), QStringLiteral("W"));

        const impreso r = imprimir({ancha, QStringLiteral("siguiente")}, {1, 1, 1});
        QVERIFY(r.bien);
        const QStringList t = con_texto(r.paginas[0]);
        // The printed line is exactly the cut one, and the line after it stays on the next row
        // instead of receiving wrapped text.
        QCOMPARE(t[2], cortada.simplified());
        QCOMPARE(t[3], QStringLiteral("siguiente"));
    }

    void fallo_a_mitad_no_deja_fichero() {
        const QString ruta = fichero(QStringLiteral("salida.pdf"));
        // The print operation on salida.pdf is made to fail with code 61 over a three-page job;
        // the job must report failure and leave no file behind.
        plataforma::inyectar_fallo_para_pruebas(plataforma::operacion_sistema::imprimir,
                                                QStringLiteral("salida.pdf"), 61);
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        const impreso r = imprimir(pdf_prueba::lineas_numeradas(3 * por_pagina), {1, 3, 1}, carta);
        QVERIFY(!r.bien);
        QVERIFY(!QFile::exists(ruta));
    }

    void destino_imposible() {
        // The output path is inside a folder that does not exist, so the job cannot produce its
        // file and imprimir must return false.
        auto dispositivo =
            catalogo_sistema().crear_dispositivo(pdf, fichero(QStringLiteral("no_existe/salida.pdf")));
        motor_impresion motor({QStringLiteral("uno")}, titulo, {}, *dispositivo);
        QVERIFY(!motor.imprimir({1, 1, 1}));
    }

    // Window events run once per page, and a stop between pages abandons the job: the file printed before
    // stays as it was.
    void eventos_por_pagina() {
        const QString ruta = fichero(QStringLiteral("salida.pdf"));
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, ruta);
        ajustes_pagina carta;
        carta.papel = tipo_papel::carta;
        motor_impresion motor(pdf_prueba::lineas_numeradas(3 * por_pagina), titulo, carta, *dispositivo);
        int llamadas = 0;
        // The callback runs once for each printed page, three pages times two copies, so 6 calls;
        // returning true lets the job go on.
        QVERIFY(motor.imprimir({1, 3, 2}, [&] { return ++llamadas > 0; }));
        QCOMPARE(llamadas, 6);
        const QByteArray impreso = prueba::leer(ruta);
        QVERIFY(impreso.startsWith("%PDF"));
        llamadas = 0;
        auto otro = catalogo_sistema().crear_dispositivo(pdf, ruta);
        motor_impresion segundo(pdf_prueba::lineas_numeradas(3 * por_pagina), titulo, carta, *otro);
        // The first call returns true (1 < 2) and the second returns false (2 < 2), so the job
        // stops after its first page; imprimir fails and the file from the earlier job must be
        // left byte for byte.
        QVERIFY(!segundo.imprimir({1, 3, 1}, [&] { return ++llamadas < 2; }));
        QCOMPARE(prueba::leer(ruta), impreso);
    }

    void texto_con_copias() {
        QTextDocument texto;
        texto.setPlainText(QStringLiteral("seleccion impresa\notra linea"));
        const QString ruta = fichero(QStringLiteral("seleccion.pdf"));
        auto dispositivo = catalogo_sistema().crear_dispositivo(pdf, ruta);
        // Three copies of a short text give three pages, each one carrying both lines.
        QVERIFY(imprimir_texto(texto, *dispositivo, 3));
        dispositivo.reset();
        const QStringList paginas = pdf_prueba::paginas(ruta);
        QCOMPARE(paginas.size(), 3);
        for (const QString& p : paginas)
            QCOMPARE(con_texto(p), QStringList({"seleccion impresa", "otra linea"}));
    }
};

QTEST_MAIN(test_motor_impresion)
#include "test_motor_impresion.moc"
