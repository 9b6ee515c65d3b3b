// The wizard pages, laid out with Qt layouts.
#include "paginas.h"

#include "asistente.h"
#include "colocacion.h"
#include "filas_botones.h"
#include "tecla_intro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace ventanas_instalacion {

namespace {

// Word-wrapped, so a long sentence breaks to the page's width instead of widening the page.
QLabel* texto(const QString& t, QWidget* padre) {
    auto* l = new QLabel(t, padre);
    l->setWordWrap(true);
    return l;
}

// The object name lets tests find each button by name.
QPushButton* boton(const QString& nombre, const QString& t, QWidget* padre) {
    auto* b = new QPushButton(t, padre);
    b->setObjectName(nombre);
    return b;
}

// A page's name, title and placement; the column its contents go in.
QVBoxLayout* preparar_pagina(QWidget& pagina, const QString& nombre, const QString& titulo) {
    // Passing the page to QVBoxLayout makes the returned column the page's own layout, so each
    // page calls this once, before adding anything.
    pagina.setObjectName(nombre);
    pagina.setWindowTitle(titulo);
    plataforma::colocar_al_mostrar(pagina);
    return new QVBoxLayout(&pagina);
}

// A label the page fills in later, named for the tests.
QLabel* dato(const QString& nombre, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    return l;
}

// The row of buttons at the foot of a page, right-aligned.
void pie(QVBoxLayout* caja, const QList<QWidget*>& botones) {
    // The stretch goes above the row, pushing the buttons to the foot when the page is taller than
    // its contents.
    caja->addStretch();
    caja->addLayout(plataforma::fila_de_botones(botones));
}

} // namespace

// Three fixed texts and two buttons; the page only emits signals, and the wizard connected to them
// decides what happens next.
principal::principal(QWidget* padre) : QWidget(padre) {
    auto* caja = preparar_pagina(*this, QStringLiteral("principal"),
                                 QStringLiteral("Instalación del IDE para Coldfire"));
    caja->addWidget(texto(QStringLiteral("Éste es el programa de instalación de NORVESSA S.A"), this));
    caja->addWidget(
        texto(QStringLiteral("Puede instalar Entorno integrado de desarrollo para Coldfire"), this));
    caja->addWidget(
        texto(QStringLiteral("Imposible instalar archivos del sistema o actualizar archivos compartidos "
                             "si están en uso. Antes de continuar, Cierre todas las aplicaciones"),
              this));
    btn_continua = boton(QStringLiteral("btn_continua"), QStringLiteral("Continuar"), this);
    btn_salir = boton(QStringLiteral("btn_salir"), QStringLiteral("Salir de la instalación"), this);
    pie(caja, {btn_continua, btn_salir});
    // The focus starts on "Continuar", so Enter on opening goes forward; Tab can move it to
    // "Salir", which Enter then presses instead.
    pulsar_con_intro(*this, *btn_continua);
    // Clicks are connected signal to signal, so the page itself does nothing on a press.
    connect(btn_continua, &QPushButton::clicked, this, &principal::continuar);
    connect(btn_salir, &QPushButton::clicked, this, &principal::salir);
    // Wrapped texts alone would make a narrow column of a page: it opens about 70 characters wide, as
    // tall as its texts need at that width.
    const int ancho = std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 70);
    resize(ancho, std::max(sizeHint().height(), heightForWidth(ancho)));
}

// instala picks between the installer's wording and the uninstaller's, which asks where the
// program was installed; the layout and buttons are the same for both.
directorio::directorio(tipo_programa programa, QWidget* padre) : QWidget(padre) {
    const bool instala = programa == tipo_programa::instalador;
    auto* caja = preparar_pagina(*this, QStringLiteral("directorio"), QStringLiteral("NORVESSA S.A."));
    caja->addWidget(
        texto(instala ? QStringLiteral("Entorno de Desarrollo Integrado para Coldfire se instalará en la "
                                       "siguiente carpeta")
                      : QStringLiteral("Seleccione la ruta donde instaló este programa"),
              this));
    caja->addWidget(texto(QStringLiteral("Si está de acuerdo con la carpeta presione Aceptar"), this));
    caja->addWidget(texto(instala
                              ? QStringLiteral("Si desea instalar el programa en otro lugar, haga click en "
                                               "Cambiar carpeta")
                              : QStringLiteral("Si instaló el programa en otro lugar, haga click en Cambiar "
                                               "carpeta"),
                          this));
    auto* marco = new QGroupBox(QStringLiteral("Carpeta"), this);
    auto* en_marco = new QHBoxLayout(marco);
    // The label starts on carpeta_por_defecto, and the stored folder is read back from it,
    // trimmed, so both agree until fijar_carpeta replaces them.
    lbl_ruta = new QLabel(instalacion::carpeta_por_defecto, marco);
    lbl_ruta->setObjectName(QStringLiteral("lbl_ruta"));
    en_marco->addWidget(lbl_ruta, 1);
    btn_cmabiar_sir = boton(QStringLiteral("btn_cmabiar_sir"), QStringLiteral("&Cambiar Carpeta..."), marco);
    en_marco->addWidget(btn_cmabiar_sir);
    caja->addWidget(marco);
    carpeta_instalacion_ = lbl_ruta->text().trimmed();
    btn_continua = boton(QStringLiteral("btn_continua"), QStringLiteral("Aceptar"), this);
    btn_salir = boton(QStringLiteral("btn_salir"), QStringLiteral("Salir de la instalación"), this);
    pie(caja, {btn_continua, btn_salir});
    pulsar_con_intro(*this, *btn_continua);
    // The page does not open the chooser itself: it signals, and the choice comes back through
    // fijar_carpeta.
    connect(btn_cmabiar_sir, &QPushButton::clicked, this, &directorio::cambiar_carpeta);
    connect(btn_continua, &QPushButton::clicked, this, &directorio::continuar);
    connect(btn_salir, &QPushButton::clicked, this, &directorio::salir);
}

void directorio::fijar_carpeta(const QString& carpeta) {
    // The chosen folder goes through carpeta_tras_elegir before it is stored, and the label shows
    // exactly the stored value.
    carpeta_instalacion_ = instalacion::carpeta_tras_elegir(carpeta);
    lbl_ruta->setText(carpeta_instalacion_);
}

// The figures are computed once, here, from carpeta_origen; a different source folder needs a new
// page.
espaciodisco::espaciodisco(const QString& carpeta_origen, QWidget* padre) : QWidget(padre) {
    auto* caja = preparar_pagina(*this, QStringLiteral("espaciodisco"), QStringLiteral("NORVESSA S.A."));
    auto* rejilla = new QGridLayout;
    espaciolibre = dato(QStringLiteral("espaciolibre"), this);
    espaciorequerido = dato(QStringLiteral("espaciorequerido"), this);
    total_archivos = dato(QStringLiteral("total_archivos"), this);
    rejilla->addWidget(new QLabel(QStringLiteral("Total espacio libre en disco: "), this), 0, 0);
    rejilla->addWidget(espaciolibre, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Total espacio requerido: "), this), 1, 0);
    rejilla->addWidget(espaciorequerido, 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Total de archivos:"), this), 2, 0);
    rejilla->addWidget(total_archivos, 2, 1);
    // Column 1 takes the spare width, so the captions keep their natural width and the figures
    // line up after them.
    rejilla->setColumnStretch(1, 1);
    caja->addLayout(rejilla);
    atras = boton(QStringLiteral("atras"), QStringLiteral("Atrás"), this);
    btn_continua = boton(QStringLiteral("btn_continua"), QStringLiteral("Continuar"), this);
    btn_salir = boton(QStringLiteral("btn_salir"), QStringLiteral("Salir de la instalación"), this);
    pie(caja, {atras, btn_continua, btn_salir});
    pulsar_con_intro(*this, *btn_continua);
    connect(atras, &QPushButton::clicked, this, &espaciodisco::volver);
    connect(btn_continua, &QPushButton::clicked, this, &espaciodisco::continuar);
    connect(btn_salir, &QPushButton::clicked, this, &espaciodisco::salir);

    // Always drive C:, whatever folder was chosen; the figures are shown, never compared.
    espaciolibre->setText(instalacion::GetDiskSpace(QStringLiteral("c:\\")));
    const instalacion::espacio_calculado requerido = instalacion::calcular_espacio_requerido(carpeta_origen);
    // Kept whether or not the data was found; the wizard reads it through datos_invalidos().
    datos_invalidos_ = requerido.datos_invalidos;
    // When nothing was found the required-space and file-count labels stay empty while the free
    // space is still shown.
    if (requerido.encontrada) {
        espaciorequerido->setText(requerido.texto);
        total_archivos->setText(QString::number(requerido.archivos));
    }
}

// A picture button beside a text that names the installation or the uninstallation, then "Atrás"
// and "Salir" at the foot.
menu::menu(tipo_programa programa, QWidget* padre) : QWidget(padre) {
    auto* caja = preparar_pagina(*this, QStringLiteral("menu"), QStringLiteral("NORVESSA S.A."));
    auto* fila = new QHBoxLayout;
    btn_instalatodo = new QToolButton(this);
    btn_instalatodo->setObjectName(QStringLiteral("btn_instalatodo"));
    // A standard icon of the style, enlarged to 48 by 48 pixels.
    btn_instalatodo->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    btn_instalatodo->setIconSize(QSize(48, 48));
    fila->addWidget(btn_instalatodo);
    fila->addWidget(texto(programa == tipo_programa::instalador ? QStringLiteral("Comenzar la instalación")
                                                                : QStringLiteral("Desinstalar Norvessa IDE"),
                          this),
                    1);
    caja->addLayout(fila);
    atras = boton(QStringLiteral("atras"), QStringLiteral("Atrás"), this);
    btn_salir = boton(QStringLiteral("btn_salir"),
                      programa == tipo_programa::instalador ? QStringLiteral("Salir de la instalación")
                                                            : QStringLiteral("Salir "),
                      this);
    pie(caja, {atras, btn_salir});
    // The focus starts on the picture button, so Enter starts the run; the Enter filter accepts
    // any QAbstractButton, a QToolButton included.
    pulsar_con_intro(*this, *btn_instalatodo);
    connect(btn_instalatodo, &QToolButton::clicked, this, &menu::comenzar);
    connect(atras, &QPushButton::clicked, this, &menu::volver);
    connect(btn_salir, &QPushButton::clicked, this, &menu::salir);
}

} // namespace ventanas_instalacion
