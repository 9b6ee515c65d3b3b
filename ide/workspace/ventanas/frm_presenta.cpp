// The IDE's splash: drawn off screen, clipped to an ellipse; closing it brings up the main window.
#include "frm_presenta.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include "esperas.h"
#include "mdiform_ini.h"
#include "mensajes_ventanas.h"
#include "producto.h"
#include "twips.h"

namespace ventanas_ide {

namespace {

// The splash is sized in twips, like the label positions below; twips_a_pixeles turns each one
// into pixels.
constexpr int ancho_tw = 4860;
constexpr int alto_tw = 4695;

using plataforma::twips_a_pixeles;

// The title lines: bold 12-point magenta (#C000C0) on white.
QLabel* etiqueta_titulo(QWidget* padre, const QString& texto, int x_tw, int y_tw) {
    auto* etiqueta = new QLabel(texto, padre);
    QFont fuente(QStringLiteral("MS Sans Serif"), 12);
    fuente.setBold(true);
    etiqueta->setFont(fuente);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0xC0));
    paleta.setColor(QPalette::Window, Qt::white);
    etiqueta->setPalette(paleta);
    etiqueta->setAutoFillBackground(true);
    etiqueta->adjustSize();
    etiqueta->move(twips_a_pixeles(x_tw), twips_a_pixeles(y_tw));
    return etiqueta;
}

QPixmap logotipo() {
    QPixmap imagen(96, 64);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(0x00, 0x00, 0xC0), 2));
    pintor.setBrush(QColor(0x30, 0x30, 0x30));
    pintor.drawRoundedRect(QRectF(20, 8, 56, 48), 4, 4);
    for (int i = 0; i < 6; ++i) { // the chip's pins
        pintor.drawLine(QPointF(12, 14 + i * 7), QPointF(20, 14 + i * 7));
        pintor.drawLine(QPointF(76, 14 + i * 7), QPointF(84, 14 + i * 7));
    }
    pintor.setPen(Qt::white);
    QFont fuente = pintor.font();
    fuente.setBold(true);
    fuente.setPixelSize(11);
    pintor.setFont(fuente);
    pintor.drawText(QRectF(20, 8, 56, 48), Qt::AlignCenter, QStringLiteral("CF\n521x"));
    return imagen;
}

} // namespace

// There is no frame or title bar, and the window stays above the others. It is centred on the
// primary screen, or left at its default place when there is none.
frm_presenta::frm_presenta() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(twips_a_pixeles(ancho_tw), twips_a_pixeles(alto_tw));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->geometry().center() - rect().center());

    Label3 = etiqueta_titulo(this, QStringLiteral("Entorno"), 1800, 600);
    Label6 = etiqueta_titulo(this, QStringLiteral("de"), 2040, 960);
    Label2 = etiqueta_titulo(this, QStringLiteral("Desarrollo Integrado"), 1080, 1320);
    // The address and the logo are centred across the window: x = (width - label width) / 2. The
    // other labels use fixed positions given in twips.
    Label1 = new QLabel(plataforma::direccion_web_producto(), this);
    Label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 8)); // a drawing of fixed size: its own fonts
    Label1->adjustSize();
    Label1->move((width() - Label1->width()) / 2, twips_a_pixeles(3900));
    Image2 = new QLabel(this);
    Image2->setPixmap(logotipo());
    Image2->adjustSize();
    Image2->move((width() - Image2->width()) / 2, twips_a_pixeles(2100));

    // The surface is drawn once, here, and paintEvent only copies it, so repaints never redraw the
    // ellipse.
    superficie_ = QPixmap(size());
    superficie_.fill(palette().color(QPalette::Base));
    QPainter pintor(&superficie_);
    pintor.setRenderHint(QPainter::Antialiasing);
    // A pen 3 px wide straddles its path by 1.5 px, so the rectangle is moved in by 1.5 and shrunk
    // by 3 (2 × 1.5). That keeps the whole stroke inside the inset of 20 twips.
    pintor.setPen(QPen(QColor(0x00, 0x00, 0xC0), 3)); // Shape1, 20 twips inside the edge
    pintor.drawEllipse(QRectF(twips_a_pixeles(20) + 1.5, twips_a_pixeles(20) + 1.5,
                              width() - 2 * twips_a_pixeles(20) - 3, height() - 2 * twips_a_pixeles(20) - 3));
    pintor.end();
    // The mask clips the window to the ellipse that fills its rectangle. The corners outside it
    // are neither drawn nor clickable.
    setMask(QRegion(0, 0, width(), height(), QRegion::Ellipse));

    tiempo = new QTimer(this);
    tiempo->setSingleShot(true);
    connect(tiempo, &QTimer::timeout, this, &QWidget::close);
    // The timer is single-shot, so close runs once when periodo(3000) has passed, unless a click
    // closes the window first.
    tiempo->start(plataforma::periodo(3000));
}

void frm_presenta::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, superficie_);
}

void frm_presenta::mousePressEvent(QMouseEvent*) {
    close();
} // the labels pass their clicks on to here

void frm_presenta::closeEvent(QCloseEvent* evento) {
    evento->accept();
    // descargada_ ensures the main window is created only once, even if close arrives again from
    // the timer, a click or the system.
    if (descargada_)
        return;
    descargada_ = true;
    tiempo->stop();
    superficie_ = QPixmap();
    // The main window is created without a parent and handed to fijar_ventana_principal before it
    // is shown.
    auto* principal = new MDIform_ini;
    plataforma::fijar_ventana_principal(principal);
    principal->show();
}

} // namespace ventanas_ide
