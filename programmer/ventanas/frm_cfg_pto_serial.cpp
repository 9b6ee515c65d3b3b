// The serial settings dialog, and its tie to the settings of a link.
#include "frm_cfg_pto_serial.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QStyle>

#include "caja_eleccion.h"
#include "colocacion.h"
#include "enlace_ezport.h"
#include "teclas_ventanas.h"
#include "textos_admitidos.h"
#include "twips.h"

namespace ventanas_programador {

namespace {

QLabel* etiqueta_negrita(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frm_cfg_pto_serial::frm_cfg_pto_serial(const QString& velocidad, const QString& puerto,
                                       const programador::configuracion& config, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Opciones del puerto serial"));
    plataforma::colocar_al_mostrar(*this);
    cmb_s_velocity = new caja_eleccion(this);
    cmb_s_velocity->addItems(config.velocidades);
    cmb_s_puerto = new caja_eleccion(this);
    QStringList puertos = config.puertos;
    // On this system the serial ports are device paths: those present are offered as the COM names are.
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts())
        if (!puertos.contains(p.systemLocation()))
            puertos << p.systemLocation();
    cmb_s_puerto->addItems(puertos);
    // A device path such as /dev/ttyUSB0 shows whole, and so does every entry of the list.
    cmb_s_puerto->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmb_s_puerto->setMinimumContentsLength(QStringLiteral("/dev/ttyUSB0").size());
    btn_guardar =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Guardar"), this);
    btn_salir =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Salir"), this);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(etiqueta_negrita(QStringLiteral("Velocidad de transmisión"), this), 0, 0, 1, 2);
    rejilla->addWidget(cmb_s_velocity, 1, 0, 1, 2, Qt::AlignHCenter);
    rejilla->addWidget(etiqueta_negrita(QStringLiteral("Puerto serie"), this), 2, 0, 1, 2);
    rejilla->addWidget(cmb_s_puerto, 3, 0, 1, 2, Qt::AlignHCenter);
    rejilla->addWidget(btn_guardar, 4, 0);
    rejilla->addWidget(btn_salir, 4, 1);
    rejilla->setRowMinimumHeight(4, plataforma::twips_a_pixeles(855));
    resize(
        sizeHint().expandedTo(QSize(plataforma::twips_a_pixeles(3570), plataforma::twips_a_pixeles(3105))));

    // A typed text chooses nothing: only an entry taken from a list changes a setting.
    connect(cmb_s_velocity, &caja_eleccion::elegido, this, &frm_cfg_pto_serial::cmb_s_velocity_Click);
    connect(cmb_s_puerto, &caja_eleccion::elegido, this, &frm_cfg_pto_serial::cmb_s_puerto_Click);
    connect(btn_guardar, &QPushButton::clicked, this, &frm_cfg_pto_serial::btn_guardar_Click);
    connect(btn_salir, &QPushButton::clicked, this, &QWidget::close);
    plataforma::salir_con_escape(btn_salir);

    cmb_s_velocity->setEditText(velocidad);
    cmb_s_puerto->setEditText(puerto);
    cmb_s_puerto->lineEdit()->setCursorPosition(0); // a longer path is read from its start
}

frm_cfg_pto_serial::~frm_cfg_pto_serial() {
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void frm_cfg_pto_serial::cmb_s_velocity_Click() {
    emit velocidad_elegida(cmb_s_velocity->currentText());
}

void frm_cfg_pto_serial::cmb_s_puerto_Click() {
    emit puerto_elegido(cmb_s_puerto->currentText());
}

void frm_cfg_pto_serial::btn_guardar_Click() {
    // What the boxes show is what is tested and saved, typed or chosen; "SETTINGS.TXT" holds the port in
    // quotes on a line of its own.
    const QString puerto = cmb_s_puerto->currentText().trimmed();
    if (!rutinas::nombre_admitido(puerto))
        return;
    emit guardar(cmb_s_velocity->currentText().trimmed(), puerto);
}

frm_cfg_pto_serial* ajustes_del_enlace(programador::enlace_ezport& enlace,
                                       const programador::configuracion& config, QWidget* parent) {
    // Load: the file's values.
    enlace.leer_config_serial();
    auto* d =
        new frm_cfg_pto_serial(enlace.ajustes.velocidad_serie, enlace.ajustes.nombre_puerto, config, parent);
    QObject::connect(d, &frm_cfg_pto_serial::velocidad_elegida, d,
                     [&enlace](const QString& velocidad) { enlace.ajustes.velocidad_serie = velocidad; });
    QObject::connect(d, &frm_cfg_pto_serial::puerto_elegido, d,
                     [&enlace](const QString& puerto) { enlace.ajustes.nombre_puerto = puerto; });
    QObject::connect(d, &frm_cfg_pto_serial::guardar, d,
                     [&enlace](const QString& velocidad, const QString& puerto) {
                         enlace.probar_y_guardar(velocidad, puerto);
                     });
    return d;
}

} // namespace ventanas_programador
