// The printing engine: the pagination rule, cut lines, headers, continuation headers and the end line.
#include "motor_impresion.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>

#include "fallos.h"
#include "pdf_en_memoria.h"
#include "producto.h"

namespace impresion {

namespace {

// Twips are 1/1440 inch: at 600 dpi the 500-twip right margin is 500 * 600 / 1440, about 208 dots.
constexpr int twips_por_pulgada = 1440;
constexpr int margen_derecho_twips = 500;
// Tab stops fall every eight columns.
constexpr int columnas_tabulador = 8;

std::optional<int> entero(const QString& texto) {
    bool bien = false;
    // Trimmed first, so " 3 " reads as 3; an empty text or "3a" gives none.
    const int n = texto.trimmed().toInt(&bien);
    return bien ? std::optional<int>(n) : std::nullopt;
}

// A number as the headers show it: a blank stands where a minus sign would.
QString con_signo(int n) {
    // For example 5 gives " 5" and -2 gives "-2", so both take the same width.
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

// Tabs reach the paper as the blanks up to the next stop, as the editor shows them.
QString sin_tabuladores(const QString& linea) {
    if (!linea.contains(QLatin1Char('\t')))
        return linea;
    QString r;
    r.reserve(linea.size() + columnas_tabulador);
    for (QChar c : linea) {
        if (c == QLatin1Char('\t'))
            r.append(QString(columnas_tabulador - r.size() % columnas_tabulador, QLatin1Char(' ')));
        else
            r.append(c);
    }
    return r;
}

// The name that staged failures are matched against: the PDF's file, the printer's output file, or
// else the printer's name.
QString destino(QPagedPaintDevice& dispositivo) {
    if (auto* pdf = dynamic_cast<pdf_en_memoria*>(&dispositivo))
        return pdf->fichero();
    if (auto* p = dynamic_cast<QPrinter*>(&dispositivo))
        return p->outputFileName().isEmpty() ? p->printerName() : p->outputFileName();
    return QString();
}

// Starts the next page; a failure (the device's, or one a test staged) stops the job.
bool pagina_nueva(QPagedPaintDevice& dispositivo) {
    // A staged failure stops the job before the device is asked for a page.
    if (plataforma::fallo_inyectado(plataforma::operacion_sistema::imprimir, destino(dispositivo)) != 0)
        return false;
    return dispositivo.newPage();
}

// Abandons a job under way: nothing half-made may stay queued, and a PDF made in memory is never written.
void abandonar(QPainter& pintor, QPagedPaintDevice& dispositivo) {
    // The printer's job is aborted before the painter ends; a pdf_en_memoria is no QPrinter, and
    // its bytes are dropped simply because guardar is never called.
    if (auto* impresora = dynamic_cast<QPrinter*>(&dispositivo))
        impresora->abort();
    if (pintor.isActive())
        pintor.end();
}

// Ends a job that printed every page: the printer takes the document, a PDF file is written whole.
bool terminar(QPainter& pintor, QPagedPaintDevice& dispositivo) {
    // The painter must end first so the PDF bytes are complete; if ending fails, the short-circuit
    // skips writing the file.
    return pintor.end() && guardar_si_pdf(dispositivo) == 0;
}

} // namespace

std::optional<trabajo_impresion> leer_trabajo(const QString& desde, const QString& hasta,
                                              const QString& copias, int paginas) {
    const auto d = entero(desde);
    const auto h = entero(hasta);
    const auto c = entero(copias);
    // With 5 pages, "2", "4", "1" is a job; desde "0", hasta "6" or hasta below desde is not.
    // desde <= paginas follows from desde <= hasta <= paginas.
    if (!d || !h || !c || *c < 1 || *d < 1 || *h > paginas || *h < *d)
        return std::nullopt;
    return trabajo_impresion{*d, *h, *c};
}

QStringList lineas_de_texto(const QString& texto) {
    // A text ending in a line feed gives an empty last line, which is counted and printed like the
    // others.
    QStringList lineas = texto.split(QLatin1Char('\n'));
    for (QString& l : lineas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lineas;
}

QString linea_final() {
    return QStringLiteral(" *Final Impresión ..... - Visitenos ") + plataforma::direccion_web_producto();
}

QString titulo_aviso_final() {
    return QLatin1Char(' ') + plataforma::direccion_web_producto() + QLatin1Char(' ');
}

// Writes line after line down the page, in the printer font, plain or bold.
struct motor_impresion::pluma {
    QPainter pintor;
    QFont normal;
    QFont negrita;
    QFontMetricsF medidas_normal;
    QFontMetricsF medidas_negrita;
    // Tracks the font the painter holds, so setFont runs only when plain and bold alternate.
    bool en_negrita_ = false;
    // Top of the next line in device units; callers set it back to 0 at each new page.
    double y = 0;

    pluma(QPagedPaintDevice& dispositivo, const QFont& fuente)
        : normal(fuente), negrita(con_negrita(fuente)), medidas_normal(normal, &dispositivo),
          medidas_negrita(negrita, &dispositivo) {
        // A painter that fails to begin is left inactive; imprimir checks for that before writing
        // anything.
        if (pintor.begin(&dispositivo))
            pintor.setFont(normal);
    }
    static QFont con_negrita(QFont f) {
        f.setBold(true);
        return f;
    }
    void escribir(const QString& texto, bool en_negrita = false) {
        if (en_negrita != en_negrita_) {
            pintor.setFont(en_negrita ? negrita : normal);
            en_negrita_ = en_negrita;
        }
        const QFontMetricsF& medidas = en_negrita ? medidas_negrita : medidas_normal;
        // drawText takes the baseline, hence the ascent below the line's top.
        pintor.drawText(QPointF(0, y + medidas.ascent()), texto);
        // Advances by the height of the font just used, so bold lines may take a different step.
        y += medidas.height();
    }
    void blancos() {
        escribir(QStringLiteral(" "));
        // Two lines of one blank each, the spacing around header lines.
        escribir(QStringLiteral(" "));
    }
};

motor_impresion::motor_impresion(QStringList lineas, QString titulo, const ajustes_pagina& ajustes,
                                 QPagedPaintDevice& dispositivo)
    : lineas_(std::move(lineas)), titulo_(std::move(titulo)), fuente_(ajustes.fuente),
      dispositivo_(dispositivo) {
    // Settings go first because paper and orientation change the width and height measured below.
    aplicar_ajustes(dispositivo_, ajustes);
    medidas_ = QFontMetricsF(fuente_, &dispositivo_);
    // At least 1, so cierra_pagina eventually answers true and the loop below ends.
    alto_linea_ = std::max(medidas_.height(), 1.0);
    // Nine line heights are held back: a header or continuation header takes six lines and the end
    // line one.
    alto_util_ = dispositivo_.height() - 9 * alto_linea_;
    ancho_util_ =
        dispositivo_.width() - double(margen_derecho_twips) * dispositivo_.logicalDpiX() / twips_por_pulgada;
    // A page closes at the first line k for which k * h passes U; that k is the same on every page.
    por_pagina_ = 1;
    // For example U = 1000 and h = 100: k = 10 gives 1000, not past U, and k = 11 gives 1100, so a
    // page holds 11 lines; when U is below h, one line.
    while (!cierra_pagina(por_pagina_))
        ++por_pagina_;
}

int motor_impresion::contar_paginas() const {
    // Rounded up: 23 lines at 11 a page make 3 pages; no lines make 0.
    return int((lineas_.size() + por_pagina_ - 1) / por_pagina_);
}

QString motor_impresion::recortar_linea(const QString& linea) const {
    const QFontMetricsF& medidas = medidas_;
    // Strictly narrower: a line exactly W wide is cut.
    if (medidas.horizontalAdvance(linea) < ancho_util_)
        return linea;
    // The width grows with every character, so the longest beginning that fits is found by halving.
    qsizetype cabe = 0;
    qsizetype no_cabe = linea.size();
    while (no_cabe - cabe > 1) {
        const qsizetype medio = (cabe + no_cabe) / 2;
        if (medidas.horizontalAdvance(linea.left(medio)) < ancho_util_)
            cabe = medio;
        else
            no_cabe = medio;
    }
    // A high surrogate as the last kept character would split a pair, so it is dropped too.
    if (cabe > 0 && linea.at(cabe - 1).isHighSurrogate())
        --cabe; // never half a character
    return linea.left(cabe);
}

void motor_impresion::lineas_de_paginas(int desde, int hasta, int& primera, int& ultima) const {
    const int n = int(lineas_.size());
    // Pages count from 1. With 11 lines a page and 23 lines, pages 2 to 3 give 11 and min(33, 23)
    // - 1 = 22; a range beyond the end gives primera n, ultima n - 1 and no lines.
    primera = std::min((desde - 1) * por_pagina_, n);
    ultima = std::min(hasta * por_pagina_, n) - 1;
}

void motor_impresion::cabecera(pluma& p, int pagina, int paginas) const {
    const QLocale local; // the program's locale: Spanish in the programs, the system's otherwise
    p.blancos();
    p.escribir(recortar_linea(QStringLiteral("  Pág ") + con_signo(pagina) + QLatin1Char('/') +
                              QString::number(paginas) + QStringLiteral("     Fecha: ") +
                              local.toString(momento.date(), QLocale::ShortFormat) +
                              QStringLiteral("  Hora: ") +
                              local.toString(momento.time(), QLocale::ShortFormat)),
               true);
    p.escribir(recortar_linea(QStringLiteral("  ") + titulo_), true);
    p.blancos();
}

void motor_impresion::continuacion(pluma& p, int pagina, int paginas) const {
    p.blancos();
    p.escribir(QStringLiteral("...Continuación - Pág ") + con_signo(pagina) + QLatin1Char('/') +
                   QString::number(paginas),
               true);
    p.escribir(recortar_linea(QStringLiteral("  ") + titulo_), true);
    p.blancos();
}

bool motor_impresion::imprimir(const trabajo_impresion& trabajo, const entre_paginas& entre) {
    // The pluma begins painting on the device; if that fails there is nothing begun to abandon.
    pluma p(dispositivo_, fuente_);
    if (!p.pintor.isActive())
        return false;
    // Every failure path below goes through here, so no half-made job stays queued or written.
    auto fallo = [&] {
        abandonar(p.pintor, dispositivo_);
        return false;
    };
    const int paginas = contar_paginas();
    int primera = 0;
    int ultima = -1;
    lineas_de_paginas(trabajo.desde, trabajo.hasta, primera, ultima);
    for (int c = 1; c <= trabajo.copias; ++c) {
        // The caller's callback runs before each copy and after each page break; false abandons
        // the whole job.
        if (entre && !entre())
            return fallo();
        int pagina = trabajo.desde;
        p.y = 0;
        cabecera(p, pagina, paginas);
        int k = 0;
        for (int i = primera; i <= ultima; ++i) {
            ++k;
            // Tabs are expanded before cutting, so the width measured is the one printed.
            p.escribir(recortar_linea(QStringLiteral("  ") + sin_tabuladores(lineas_.at(i))));
            // k counts lines as the constructor did, so breaks fall where contar_paginas and
            // lineas_de_paginas expect; no break after the last line, so the end line shares the
            // last page.
            if (i < ultima && cierra_pagina(k)) {
                if (!pagina_nueva(dispositivo_))
                    return fallo();
                k = 0;
                p.y = 0;
                if (entre && !entre())
                    return fallo();
                ++pagina;
                // Only a copy's first page gets the full header with date and time; later pages
                // get the continuation header.
                continuacion(p, pagina, paginas);
            }
        }
        p.escribir(linea_final(), true);
        // A new page between copies only, not after the last one.
        if (c < trabajo.copias && !pagina_nueva(dispositivo_))
            return fallo();
    }
    return terminar(p.pintor, dispositivo_);
}

bool imprimir_texto(const QTextDocument& texto, QPagedPaintDevice& dispositivo, int copias,
                    const entre_paginas& entre) {
    // A clone, so laying it out on the device leaves the caller's document untouched.
    std::unique_ptr<QTextDocument> copia(texto.clone());
    copia->documentLayout()->setPaintDevice(&dispositivo);
    const QSizeF pagina(dispositivo.width(), dispositivo.height());
    // The page size is the device's paintable area, so pageCount counts device pages.
    copia->setPageSize(pagina);
    const int paginas = copia->pageCount();
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return false;
    for (int c = 1; c <= copias; ++c) {
        for (int n = 0; n < paginas; ++n) {
            // Every page but the very first of the first copy starts a new one; each copy begins
            // on a fresh page.
            if ((c > 1 || n > 0) && !pagina_nueva(dispositivo)) {
                abandonar(pintor, dispositivo);
                return false;
            }
            if (entre && !entre()) {
                abandonar(pintor, dispositivo);
                return false;
            }
            pintor.save();
            // The laid-out document is one tall strip: page n is the slice starting at n * page
            // height, moved to the top and clipped to it.
            const QRectF vista(0, n * pagina.height(), pagina.width(), pagina.height());
            pintor.translate(0, -vista.top());
            pintor.setClipRect(vista);
            QAbstractTextDocumentLayout::PaintContext contexto;
            contexto.clip = vista;
            copia->documentLayout()->draw(&pintor, contexto);
            // Undoes the translation and clip before the next page.
            pintor.restore();
        }
    }
    return terminar(pintor, dispositivo);
}

bool imprimir_texto(const QTextDocumentFragment& seleccion, const QFont& fuente,
                    QPagedPaintDevice& dispositivo, int copias, const entre_paginas& entre) {
    QTextDocument texto;
    // The default font covers every part of the selection that carries no font of its own.
    texto.setDefaultFont(fuente);
    QTextCursor(&texto).insertFragment(seleccion);
    return imprimir_texto(texto, dispositivo, copias, entre);
}

} // namespace impresion
