// The hex views: three column headings over a list that formats its lines as they are shown.
#include "frm_buffer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListView>

#include "colocacion.h"
#include "modelo_volcado.h"
#include "twips.h"

namespace ventanas_programador {

namespace {

// Asks for Lucida Console at 9.75 points, then checks with QFontInfo which face the font matcher
// actually resolved. If that face is not fixed pitch, for instance because the family is absent,
// it falls back to the system's fixed font. The size is set again there because systemFont comes
// with its own size.
QFont letra_fija() {
    QFont f(QStringLiteral("Lucida Console"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(9.75);
    if (!QFontInfo(f).fixedPitch()) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(9.75);
    }
    return f;
}

} // namespace

// Lays the window out as a header row of three labels over a list that spans four grid columns.
// Column 3 takes all extra width, so the headings keep their natural widths at the left. The list
// below gets the rest of the height.
vista_buffer::vista_buffer(const QString& titulo, const QByteArray& imagen, long fin, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(titulo);
    plataforma::colocar_al_mostrar(*this);
    const QFont fija = letra_fija();
    auto* direccion = new QLabel(QStringLiteral("Dirección"), this);
    // The headings use the list's fixed font so that each label sits above its column. That is
    // three characters per byte, then the sixteen characters of the text column.
    auto* columnas = new QLabel(QStringLiteral(" 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F"), this);
    auto* caracteres = new QLabel(QStringLiteral(" 0123456789ABCDEF"), this);
    columnas->setFont(fija);
    caracteres->setFont(fija);
    lst_buf_salida = new QListView(this);
    lst_buf_salida->setFont(fija);
    // With uniform item sizes the view measures one row and sizes every row from it, so a long
    // dump scrolls without measuring each line.
    lst_buf_salida->setUniformItemSizes(true);
    lst_buf_salida->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model is parented to this window, so it lives exactly as long as the view that shows it.
    modelo = new programador::modelo_volcado(imagen, fin, this);
    lst_buf_salida->setModel(modelo);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(direccion, 0, 0);
    rejilla->addWidget(columnas, 0, 1);
    rejilla->addWidget(caracteres, 0, 2);
    rejilla->setColumnStretch(3, 1);
    rejilla->addWidget(lst_buf_salida, 1, 0, 1, 4);
    rejilla->setRowStretch(1, 1);
    resize(plataforma::twips_a_pixeles(9450), plataforma::twips_a_pixeles(4560));
}

frm_buffer_out::frm_buffer_out(const programador::imagenes_flash& imagenes, QWidget* parent)
    : vista_buffer(QStringLiteral("Buffer de Salida"), imagenes.buffer_salida, imagenes.fin_buffer_salida,
                   parent) {}

frm_buffer_in::frm_buffer_in(const programador::imagenes_flash& imagenes, QWidget* parent)
    : vista_buffer(QStringLiteral("Buffer de Entrada"), imagenes.buffer_entrada, imagenes.fin_buffer_entrada,
                   parent) {}

} // namespace ventanas_programador
