// Benchmark: the editor's speed on a 20,000-line C file (each figure the median of several runs), with a
// plain Qt editor beside it as the yardstick for opening.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "coloreado.h"
#include "documento_rtf.h"
#include "escritura.h"
#include "escritura_rtf.h"
#include "ficheros_documento.h"
#include "indice_lineas.h"
#include "lectura_rtf.h"
#include "palabras_reservadas.h"
#include "resaltador_referencia.h"
#include "texto.h"

using namespace editor;

namespace {

constexpr int lineas_fichero = 20000;

// A C source of the usual mix: functions, declarations, loops, line comments and block-comment banners.
QByteArray fuente_c() {
    QByteArray s;
    for (int i = 0; i < lineas_fichero; ++i) {
        QByteArray l;
        switch (i % 10) {
        case 0:
            l = "/* bloque " + QByteArray::number(i) + " */";
            break;
        case 1:
            l = "static int funcion_" + QByteArray::number(i) + "(int a, unsigned char *b) // entrada";
            break;
        case 2:
            l = "{";
            break;
        case 3:
            l = "    int x = a * 0x" + QByteArray::number(i, 16) + " + b[3]; // suma";
            break;
        case 4:
            l = "    if (x > 10 && x < 200) { return x; } else { x = -x; }";
            break;
        case 5:
            l = "    for (int j = 0; j < 50; j++) { b[j] = (char)(j & 0xFF); }";
            break;
        case 6:
            l = "    while (x-- > 0) x = x / 2;";
            break;
        case 7:
            l = "    return sizeof(struct nodo) + x;";
            break;
        case 8:
            l = "}";
            break;
        default:
            break;
        }
        s += l + "\r\n";
    }
    return s;
}

constexpr int veces_abrir = 9;

double medir_ms(const std::function<void()>& medir) {
    QElapsedTimer reloj;
    reloj.start();
    medir();
    return reloj.nsecsElapsed() / 1e6;
}

double mediana(QVector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

double mediana_ms(int veces, const std::function<void()>& preparar, const std::function<void()>& medir) {
    QVector<double> t;
    for (int i = 0; i < veces; ++i) {
        preparar();
        t.append(medir_ms(medir));
    }
    return mediana(t);
}

// A text control set up as the document window sets up its own, shown at a usual size.
std::unique_ptr<QPlainTextEdit> nuevo_control() {
    auto control = std::make_unique<QPlainTextEdit>();
    control->setFont(QFont("Courier", 10));
    control->setLineWrapMode(QPlainTextEdit::NoWrap);
    control->resize(800, 600);
    control->show();
    QCoreApplication::processEvents();
    return control;
}

// The first screen of the document, drawn now: the lines in view are laid out.
void dibujar(QPlainTextEdit& control) {
    control.viewport()->repaint();
}

void nuevo_documento(std::unique_ptr<QTextDocument>& d) {
    d = std::make_unique<QTextDocument>();
    d->setDocumentLayout(new QPlainTextDocumentLayout(d.get()));
    d->setDefaultFont(QFont("Courier", 10));
}

void informar(const char* que, double ms, double objetivo) {
    std::printf("%-52s %9.3f ms  (objetivo < %g ms)%s\n", que, ms, objetivo,
                ms < objetivo ? "" : "  SUPERADO");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString ruta = tmp.filePath("grande.c");
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(fuente_c()) < 0)
            return 1;
    }

    // The kit's own C keyword list when the program folder has it, else a short one of our own.
    palabras_reservadas palabras;
    palabras.definir_tipo(ruta, QStringLiteral(NORVESSA_PROGRAM_DIR "/"));
    if (palabras.l_p_reservadas().isEmpty())
        palabras.anadir({"int", "char", "unsigned", "static", "if", "else", "for", "while", "return",
                         "sizeof", "struct"});
    std::printf("Fichero de %d lineas, %lld bytes, %lld palabras clave\n", lineas_fichero,
                qlonglong(QFileInfo(ruta).size()), qlonglong(palabras.l_p_reservadas().size()));

    // Opening: the editor and the reference each read the file into a fresh text control of the same size and
    // font and draw the first screen; the runs take turns, so both meet the same load of the machine.
    std::unique_ptr<QPlainTextEdit> editor;
    QVector<double> t_editor, t_referencia;
    bool referencia_completa = true; // the reference coloured every line within its timed work
    for (int vez = 0; vez < veces_abrir; ++vez) {
        editor = nuevo_control();
        t_editor.append(medir_ms([&] {
            QString texto;
            formato_documento formato;
            if (leer_documento(ruta, texto, formato) != 0)
                std::exit(1);
            cargar_coloreado(*editor->document(), texto, palabras);
            indice_lineas indice;
            indice.actual_todo(texto);
            dibujar(*editor);
        }));

        auto referencia = nuevo_control();
        resaltador_referencia resaltador(referencia->document(), palabras.l_p_reservadas());
        t_referencia.append(medir_ms([&] {
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly))
                std::exit(1);
            referencia->setPlainText(QString::fromUtf8(f.readAll()));
            dibujar(*referencia);
        }));
        referencia_completa &= resaltador.lineas_coloreadas >= referencia->document()->blockCount();
    }
    const double abrir = mediana(t_editor);
    const double abrir_referencia = mediana(t_referencia);
    informar("abrir y colorear el fichero", abrir, 250);
    std::printf("%-52s %9.3f ms  (%s)\n", "referencia: QPlainTextEdit y QSyntaxHighlighter", abrir_referencia,
                referencia_completa ? "todas las lineas coloreadas" : "NO COLOREO TODAS LAS LINEAS");
    std::printf("%-52s %9.3f     (objetivo <= 0.9)%s\n", "editor / referencia", abrir / abrir_referencia,
                abrir / abrir_referencia <= 0.9 ? "" : "  SUPERADO");
    editor->hide();
    QTextDocument* doc = editor->document();

    // A commit: the user typed on a line (plain text), the line is coloured again.
    int linea = 0;
    const double una_linea = mediana_ms(
        201,
        [&] {
            linea = (linea + 97) % lineas_fichero;
            QTextCursor c(doc->findBlockByNumber(linea));
            c.insertText("int ", formato_de(estilo_color::plano));
        },
        [&] { colorear_linea(*doc, linea, palabras); });
    informar("colorear una linea confirmada", una_linea, 0.1);

    // F5 on a document already coloured: the scan finds nothing to change.
    const double f5 = mediana_ms(
        5, [] {}, [&] { colorear_documento(*doc, palabras); });
    std::printf("%-52s %9.3f ms\n", "colorear de nuevo el documento (F5)", f5);

    indice_lineas indice;
    const QString texto_doc = doc->toPlainText();
    indice.actual_todo(texto_doc);
    const double reindexar = mediana_ms(
        5, [] {}, [&] { indice.actual_cambios(texto_doc); });
    std::printf("%-52s %9.3f ms\n", "reconstruir el indice de lineas (cada confirmacion)", reindexar);

    const QString cache = ruta + ".old";
    const double escribir = mediana_ms(
        5, [] {}, [&] { plataforma::escribir_fichero_entero(cache, escribir_rtf(documento_rtf::de(*doc))); });
    informar("escribir la cache de colores", escribir, 150);

    std::unique_ptr<QTextDocument> desde_cache;
    const double leer = mediana_ms(
        5, [&] { nuevo_documento(desde_cache); },
        [&] {
            QFile f(cache);
            f.open(QIODevice::ReadOnly);
            documento_rtf d;
            if (leer_rtf(f.readAll(), d))
                d.poner_en(*desde_cache);
        });
    std::printf("%-52s %9.3f ms\n", "abrir desde la cache de colores", leer);
    return desde_cache->toPlainText() == doc->toPlainText() ? 0 : 2;
}
