// The about box: title, version and description, the maker's link, and the system information tool.
#include "frm_about.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "colocacion.h"
#include "gshell.h"
#include "mensajes.h"

namespace ventanas_comunes {

frmAbout::frmAbout(const acerca::configuracion_acerca& c, QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(c.titulo_ventana);
    plataforma::colocar_al_mostrar(*this);
    iniciar_programa = [](const QString& programa) { return QProcess::startDetached(programa, {}); };
    abrir_web = [this](const QString& direccion) {
        return plataforma::GShell(direccion, QStringLiteral("open"), this);
    };

    picIcon = new QLabel(this);
    const QIcon icono = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                            : QApplication::windowIcon();
    picIcon->setPixmap(icono.pixmap(32, 32));
    lblTitle = new QLabel(c.titulo, this);
    QFont grande = lblTitle->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    lblTitle->setFont(grande);
    lblVersion = new QLabel(c.version, this);
    lblDescription = new QLabel(c.descripcion, this);
    lblDescription->setWordWrap(true);
    lblDisclaimer = new QLabel(c.advertencia, this);
    lblDisclaimer->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&Info. del sistema..."), this);

    auto* textos = new QVBoxLayout;
    textos->addWidget(lblTitle);
    textos->addWidget(lblVersion);
    textos->addWidget(lblDescription);
    if (c.con_imagen) {
        Image1 = new QLabel(this);
        Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(48, 48));
        textos->addWidget(Image1);
    }
    if (!c.fabricante.isEmpty()) {
        Label1 = new QLabel(c.fabricante, this);
        textos->addWidget(Label1);
    }
    if (!c.web.isEmpty()) {
        // The link is opened by our own handler, never by the label itself.
        web = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(c.web.toHtmlEscaped()), this);
        web->setTextFormat(Qt::RichText);
        web->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        web->setOpenExternalLinks(false);
        web->setToolTip(c.web);
        const QString direccion = acerca::enlace_web(c.web);
        connect(web, &QLabel::linkActivated, this, [this, direccion] { abrir_web(direccion); });
        textos->addWidget(web);
    }
    textos->addStretch(1);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(picIcon, 0, Qt::AlignTop);
    arriba->addLayout(textos, 1);

    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);

    auto* botones = new QVBoxLayout;
    botones->addWidget(cmdOK);
    botones->addWidget(cmdSysInfo);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(lblDisclaimer, 1);
    abajo->addLayout(botones);

    const std::pair<QWidget*, const char*> nombres[] = {{picIcon, "picIcon"},
                                                        {Image1, "Image1"},
                                                        {lblTitle, "lblTitle"},
                                                        {lblVersion, "lblVersion"},
                                                        {lblDescription, "lblDescription"},
                                                        {Label1, "Label1"},
                                                        {web, "web"},
                                                        {lblDisclaimer, "lblDisclaimer"},
                                                        {cmdOK, "cmdOK"},
                                                        {cmdSysInfo, "cmdSysInfo"}};
    for (const auto& [control, nombre] : nombres)
        if (control)
            control->setObjectName(QLatin1String(nombre));

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba, 1);
    todo->addWidget(linea);
    todo->addLayout(abajo);
    // The description wraps: about seventy characters of width keep it to a few lines.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::StartSysInfo() {
    const QString programa = acerca::programa_info_sistema();
    if (!programa.isEmpty() && iniciar_programa(programa))
        return;
    plataforma::mensaje(plataforma::estilo_mensaje::ninguno, plataforma::botones_mensaje::ok,
                        acerca::sin_info_sistema);
}

} // namespace ventanas_comunes
