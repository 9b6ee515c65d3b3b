// The run window: the step list, the bar and the paths, with their state from the engine.
#include "instalador.h"

#include "colocacion.h"
#include "filas_botones.h"
#include "tecla_intro.h"

#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace ventanas_instalacion {

using instalacion::tipo_programa;

namespace {
// Proportions of the bar in twips: the border 6015 wide and 615 high, a segment 135 wide every 120.
constexpr double ancho_borde = 6015, alto_borde = 615, paso = 120, ancho_segmento = 135;

// Makes a bold title of `puntos` points with a hard shadow, 2 px to the right and down with no
// blur. The effect is a child of the label.
QLabel* titulo(const QString& t, int puntos, QWidget* padre) {
    auto* l = new QLabel(t, padre);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(puntos);
    l->setFont(f);
    auto* sombra = new QGraphicsDropShadowEffect(l);
    sombra->setOffset(2, 2);
    sombra->setBlurRadius(0);
    l->setGraphicsEffect(sombra);
    return l;
}

// A waste bin drawn small: empty, or with paper sticking out.
QPixmap papelera(bool llena) {
    // Draws on a transparent 40×48 pixmap: the body is 28×30 at (6,16), with a lid line across
    // y=16 from x 4 to 36. The full bin first draws two white sheets that end at y 18 and 18. The
    // body is drawn over them, so only their tops show.
    QPixmap p(40, 48);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::darkGray, 2));
    if (llena) {
        g.setBrush(Qt::white);
        g.drawRect(10, 4, 10, 14);
        g.drawRect(20, 2, 10, 16);
    }
    g.setBrush(QColor(200, 200, 200));
    g.drawRect(6, 16, 28, 30);
    g.drawLine(4, 16, 36, 16);
    return p;
}
} // namespace

barra_segmentos::barra_segmentos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("indicador"));
    setMinimumHeight(24);
}

// Converts twips to pixels at 15 twips per pixel: 6015/15 = 401 wide and 615/15 = 41 high.
QSize barra_segmentos::sizeHint() const {
    return {static_cast<int>(ancho_borde / 15), static_cast<int>(alto_borde / 15)};
}

// Repaints only when the segment count or the border changes. Repeated states with the same values
// therefore cause no repaint.
void barra_segmentos::fijar(int segmentos, bool borde) {
    if (segmentos == segmentos_ && borde == borde_)
        return;
    segmentos_ = segmentos;
    borde_ = borde;
    update();
}

void barra_segmentos::paintEvent(QPaintEvent*) {
    QPainter g(this);
    // Scales twips to the current width, so the bar keeps its proportions at any size. Segment i
    // starts at i*120 twips and is 135 wide, so neighbouring segments overlap by 15. The 50th
    // segment (i=49) spans 5880 to 6015, exactly the border's width.
    const double escala = width() / ancho_borde;
    for (int i = 0; i < segmentos_; ++i)
        g.fillRect(QRectF(i * paso * escala, 0, ancho_segmento * escala, height()), QColor(0, 0, 255));
    // The border is drawn after the segments, so it lies on top of them. The 1 px inset keeps the
    // 2 px pen inside the widget.
    if (borde_) {
        g.setPen(QPen(Qt::black, 2));
        g.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

instalador::instalador(std::unique_ptr<instalacion::ejecucion_base> ejecucion, QWidget* padre)
    : QWidget(padre), ejecucion_(std::move(ejecucion)) {
    setObjectName(QStringLiteral("instalador"));
    // Every text that differs between installer and uninstaller is chosen from this flag. Only the
    // uninstaller gets the two bin pictures, and only it hides the source frame.
    const bool instala = ejecucion_->programa() == tipo_programa::instalador;
    setWindowTitle(instala ? QStringLiteral("NORVESSA, S.A. Instalador")
                           : QStringLiteral("NORVESSA, S.A. Desinstalador"));
    plataforma::colocar_al_mostrar(*this);

    auto* caja = new QVBoxLayout(this);
    auto* nombre = titulo(QStringLiteral("Entorno Desarrollo Integrado  Norvessa"), 16, this);
    nombre->setObjectName(QStringLiteral("nombre_sistema_1"));
    caja->addWidget(nombre, 0, Qt::AlignHCenter);
    caja->addWidget(titulo(instala ? QStringLiteral("Bienvenidos al Programa de Instalación")
                                   : QStringLiteral("Programa para Desinstalar"),
                           12, this),
                    0, Qt::AlignHCenter);

    auto* centro = new QHBoxLayout;
    auto* pasos = new QVBoxLayout;
    pasos->addWidget(titulo(QStringLiteral("NORVESSA, S.A."), 10, this));
    QFont letra(QStringLiteral("Times New Roman"));
    letra.setBold(true);
    // Builds nine step lines. mostrar_estado fills them by index from the engine's state.
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("txt_redactar_%1").arg(i));
        l->setFont(letra);
        txt_redactar.append(l);
        pasos->addWidget(l);
    }
    auto* columna = new QVBoxLayout;
    flecha = new QLabel(this);
    flecha->setObjectName(QStringLiteral("flecha"));
    flecha->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(32, 32));
    columna->addWidget(flecha);
    // The bin labels are created only for the uninstaller. mostrar_estado touches them only when
    // papelera_vacia is set.
    if (!instala) {
        papelera_vacia = new QLabel(this);
        papelera_vacia->setObjectName(QStringLiteral("papelera_vacia"));
        papelera_vacia->setPixmap(papelera(false));
        papelera_llena = new QLabel(this);
        papelera_llena->setObjectName(QStringLiteral("papelera_llena"));
        papelera_llena->setPixmap(papelera(true));
        columna->addWidget(papelera_vacia);
        columna->addWidget(papelera_llena);
    }
    columna->addStretch();
    centro->addLayout(pasos, 1);
    centro->addLayout(columna);
    caja->addLayout(centro);

    auto* marco_origen = new QGroupBox(QStringLiteral("Origen Ficheros"), this);
    lbl_path_found = new QLabel(marco_origen);
    lbl_path_found->setObjectName(QStringLiteral("lbl_path_found"));
    (new QVBoxLayout(marco_origen))->addWidget(lbl_path_found);
    auto* marco_destino = new QGroupBox(
        instala ? QStringLiteral("Destino Ficheros") : QStringLiteral("Ubicando Ficheros en:"), this);
    lbl_path_destiny = new QLabel(marco_destino);
    lbl_path_destiny->setObjectName(QStringLiteral("lbl_path_destiny"));
    (new QVBoxLayout(marco_destino))->addWidget(lbl_path_destiny);
    // The source frame is still added to the layout, but it stays hidden when uninstalling.
    marco_origen->setVisible(instala);
    caja->addWidget(marco_origen);
    caja->addWidget(marco_destino);

    auto* marco_progreso = new QGroupBox(QStringLiteral("Progreso"), this);
    indicador = new barra_segmentos(marco_progreso);
    (new QVBoxLayout(marco_progreso))->addWidget(indicador);
    caja->addWidget(marco_progreso);

    lbl_terminada = new QLabel(
        instala ? QStringLiteral("Instalación terminada") : QStringLiteral("Desinstalación terminada"), this);
    lbl_terminada->setObjectName(QStringLiteral("lbl_terminada"));
    caja->addWidget(lbl_terminada);

    btn_instalar =
        new QPushButton(instala ? QStringLiteral("Instalar") : QStringLiteral("Desinstalar"), this);
    btn_instalar->setObjectName(QStringLiteral("btn_instalar"));
    btn_instalar->setToolTip(QStringLiteral("Da inicio a la instalación"));
    btn_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btn_cancelar->setObjectName(QStringLiteral("btn_cancelar"));
    btn_cancelar->setToolTip(QStringLiteral("Cancela el proceso de instalación"));
    btn_salir = new QPushButton(QStringLiteral("Salir"), this);
    btn_salir->setObjectName(QStringLiteral("btn_salir"));
    btn_salir->setToolTip(QStringLiteral("Sale y cancela el programa de instalación"));
    caja->addLayout(plataforma::fila_de_botones({btn_instalar, btn_cancelar, btn_salir}));

    pulsar_con_intro(*this, *btn_instalar);
    // The buttons only forward to the engine. The window changes only when the engine emits
    // cambiado. The call at the end of the constructor shows the engine's first state before the
    // window opens.
    connect(btn_instalar, &QPushButton::clicked, ejecucion_.get(), &instalacion::ejecucion_base::ejecutar);
    connect(btn_cancelar, &QPushButton::clicked, ejecucion_.get(), &instalacion::ejecucion_base::cancelar);
    connect(btn_salir, &QPushButton::clicked, ejecucion_.get(), &instalacion::ejecucion_base::salir);
    connect(ejecucion_.get(), &instalacion::ejecucion_base::cambiado, this, &instalador::mostrar_estado);
    connect(ejecucion_.get(), &instalacion::ejecucion_base::terminar_programa, this,
            &instalador::terminar_programa);
    mostrar_estado();
}

instalador::~instalador() = default;

// Closing the window by any means goes through the engine's salir, the same as the "Salir" button.
// The base handler then deals with the close.
void instalador::closeEvent(QCloseEvent* evento) {
    ejecucion_->salir();
    QWidget::closeEvent(evento);
}

void instalador::mostrar_estado() {
    const instalacion::estado_ejecucion& e = ejecucion_->estado();
    // value(i) gives an empty text and false for indexes past the end of the state's lists, so a
    // state with fewer than nine lines clears the rest. A true entry in rojas turns its line red;
    // the other lines are dark blue.
    for (int i = 0; i < txt_redactar.size(); ++i) {
        txt_redactar[i]->setText(e.lineas.value(i));
        txt_redactar[i]->setStyleSheet(e.rojas.value(i) ? QStringLiteral("color: rgb(255, 0, 0)")
                                                        : QStringLiteral("color: rgb(0, 0, 192)"));
    }
    // Hidden without giving up its place, so the layout does not jump while it blinks.
    flecha->setPixmap(e.flecha ? style()->standardIcon(QStyle::SP_ArrowRight).pixmap(32, 32) : QPixmap());
    flecha->setMinimumSize(32, 32);
    lbl_path_found->setText(e.ruta_origen);
    lbl_path_destiny->setText(e.ruta_destino);
    indicador->fijar(e.segmentos, e.borde);
    // A button that the run disables gives the focus to the window itself, not on to the next button as Qt
    // would: on "Salir" one Enter more would end the program in the middle of the run. "Instalar" takes it
    // back when the run is over.
    for (const auto& [boton, activo] :
         {std::pair{btn_instalar, e.boton_ejecutar}, std::pair{btn_cancelar, e.boton_cancelar}})
        if (!activo && focusWidget() == boton)
            setFocus(Qt::OtherFocusReason);
    // Buttons are enabled or disabled only after the focus has been moved off a button that is
    // about to be disabled.
    btn_instalar->setEnabled(e.boton_ejecutar);
    btn_cancelar->setEnabled(e.boton_cancelar);
    // The button takes the focus only when the focus is on the window itself or nowhere. A widget
    // that already holds the focus keeps it.
    if (e.boton_ejecutar && (!focusWidget() || focusWidget() == this))
        btn_instalar->setFocus(Qt::OtherFocusReason);
    lbl_terminada->setVisible(e.terminada);
    // The bins exist only in the uninstaller, and exactly one of the two is visible, as
    // papelera_llena says.
    if (papelera_vacia) {
        papelera_vacia->setVisible(!e.papelera_llena);
        papelera_llena->setVisible(e.papelera_llena);
    }
}

} // namespace ventanas_instalacion
