// The print window: it gathers the printer, paper, orientation, font, range and copies; the engine prints.
#include "frm_imprime_es.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "colocacion.h"
#include "esperas.h"
#include "filas_botones.h"
#include "flechas_numero.h"
#include "mensajes.h"
#include "motor_impresion.h"

namespace ventanas_editor {

using impresion::impresora_actual;

namespace {

const QString texto_fallo = QStringLiteral("Hubo un problema al imprimir.");

// Long jobs let the windows repaint once per page; a program that is ending stops printing.
bool dejar_correr_eventos() {
    QCoreApplication::processEvents();
    return !plataforma::programa_terminando();
}

QString pedir_fichero_sistema(QWidget* padre, const QString& propuesto) {
    return QFileDialog::getSaveFileName(padre, impresion::nombre_pdf, propuesto,
                                        QStringLiteral("Documentos PDF (*.pdf)"));
}

std::optional<QFont> pedir_fuente_sistema(QWidget* padre, const QFont& inicial) {
    bool aceptada = false;
    const QFont f = QFontDialog::getFont(&aceptada, inicial, padre);
    return aceptada ? std::optional<QFont>(f) : std::nullopt;
}

// Checks `elegido` alone among `botones`; with none, no button stays checked.
void marcar_solo(const QList<QRadioButton*>& botones, QRadioButton* elegido) {
    // setAutoExclusive is switched off around setChecked because Qt refuses to uncheck the checked
    // button of an exclusive group. With it on, a null `elegido` could not clear the group.
    for (QRadioButton* b : botones) {
        b->setAutoExclusive(false);
        b->setChecked(b == elegido);
        b->setAutoExclusive(true);
    }
}

} // namespace

// These static hooks are shared by every window. The test class befriended in the header can
// replace them before a window opens.
std::function<QString(QWidget*, const QString&)> frm_imprime_es::dialogo_fichero_pdf = pedir_fichero_sistema;
std::function<std::optional<QFont>(QWidget*, const QFont&)> frm_imprime_es::dialogo_fuente =
    pedir_fuente_sistema;

// estado_ is a value copy of the program's printer state. The window edits that copy, and only
// cambiado() or an acceptance writes it back.
frm_imprime_es::frm_imprime_es(uso modo, QWidget* padre, const QString& titulo, const QStringList& lineas)
    : QDialog(padre), modo_(modo), estado_(impresora_actual()), titulo_(titulo), lineas_(lineas) {
    setObjectName(QStringLiteral("frm_imprime_es"));
    setModal(true);
    setWindowTitle(modo == uso::archivo         ? QStringLiteral("Imprimir Archivo")
                   : modo == uso::configuracion ? QStringLiteral("Configurar Impresora")
                                                : QStringLiteral("Imprimir"));
    plataforma::colocar_al_mostrar(*this);

    fra_impresora = new QGroupBox(QStringLiteral("Impresora"), this);
    cmb_nombre = new QComboBox(fra_impresora);
    auto* etiqueta_nombre = new QLabel(QStringLiteral("&Nombre:"), fra_impresora);
    etiqueta_nombre->setBuddy(cmb_nombre);
    lbl_controlador = new QLabel(QStringLiteral("?"), fra_impresora);
    lbl_puerto = new QLabel(QStringLiteral("?"), fra_impresora);
    // The port label can show a PDF output path, so the user may select and copy it.
    lbl_puerto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* rejilla = new QGridLayout(fra_impresora);
    rejilla->addWidget(etiqueta_nombre, 0, 0);
    rejilla->addWidget(cmb_nombre, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Controlador:"), fra_impresora), 1, 0);
    rejilla->addWidget(lbl_controlador, 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Puerto :"), fra_impresora), 2, 0);
    rejilla->addWidget(lbl_puerto, 2, 1);
    rejilla->setColumnStretch(1, 1);

    fra_papel = new QGroupBox(QStringLiteral("Papel"), this);
    auto* columna_papel = new QVBoxLayout(fra_papel);
    const QStringList papeles = {QStringLiteral("Carta"), QStringLiteral("Oficio"), QStringLiteral("A4")};
    // Each button passes its index, 0 to 2, to opt_tipo_papel_Click, which casts it to
    // impresion::tipo_papel. mostrar_estado indexes the same array by that enum, so the Carta,
    // Oficio, A4 order has to match it.
    for (int i = 0; i < 3; ++i) {
        opt_tipo_papel[i] = new QRadioButton(papeles[i], fra_papel);
        columna_papel->addWidget(opt_tipo_papel[i]);
        connect(opt_tipo_papel[i], &QRadioButton::clicked, this, [this, i] { opt_tipo_papel_Click(i); });
    }
    fra_orientacion = new QGroupBox(QStringLiteral("Orientación"), this);
    auto* columna_dir = new QVBoxLayout(fra_orientacion);
    // Index 0 is left blank and opb_dir[0] stays null, so the buttons sit at 1 and 2. Those are
    // the values opb_dir_Click maps to vertical and horizontal.
    const QStringList sentidos = {QString(), QStringLiteral("Vertical"), QStringLiteral("Horizontal")};
    for (int i = 1; i <= 2; ++i) {
        opb_dir[i] = new QRadioButton(sentidos[i], fra_orientacion);
        columna_dir->addWidget(opb_dir[i]);
        connect(opb_dir[i], &QRadioButton::clicked, this, [this, i] { opb_dir_Click(i); });
    }
    columna_dir->addStretch();

    fra_intervalo = new QGroupBox(QStringLiteral("Intervalo"), this);
    // Both boxes start at 1. In archivo mode, actualizar_intervalo puts in the real page count
    // once a printer is chosen.
    txt_desde = new QLineEdit(QStringLiteral("1"), fra_intervalo);
    UpD_desde = new flechas_numero(*txt_desde, fra_intervalo);
    txt_hasta = new QLineEdit(QStringLiteral("1"), fra_intervalo);
    UpD_hasta = new flechas_numero(*txt_hasta, fra_intervalo);
    auto* fila_intervalo = new QHBoxLayout(fra_intervalo);
    fila_intervalo->addWidget(new QLabel(QStringLiteral("Desde"), fra_intervalo));
    fila_intervalo->addWidget(txt_desde);
    fila_intervalo->addWidget(UpD_desde);
    fila_intervalo->addWidget(new QLabel(QStringLiteral("Hasta"), fra_intervalo));
    fila_intervalo->addWidget(txt_hasta);
    fila_intervalo->addWidget(UpD_hasta);
    // Only the start box is watched. Its value becomes the end box's lower limit, so the end box's
    // arrows do not go below the start page.
    connect(txt_desde, &QLineEdit::textChanged, this, &frm_imprime_es::txt_desde_Change);

    fra_copias = new QGroupBox(QStringLiteral("Copias"), this);
    txt_copias = new QLineEdit(QStringLiteral("1"), fra_copias);
    UpDown = new flechas_numero(*txt_copias, fra_copias);
    // The arrows keep copies between 1 and 10. A typed count is checked by leer_trabajo when
    // printing.
    UpDown->poner_limites(1, 10);
    auto* fila_copias = new QHBoxLayout(fra_copias);
    fila_copias->addWidget(txt_copias);
    fila_copias->addWidget(UpDown);

    btn_fuente = new QPushButton(QStringLiteral("Fuentes..."), this);
    btn_acepta = new QPushButton(
        modo == uso::configuracion ? QStringLiteral("Aceptar") : QStringLiteral("Imprimir"), this);
    btn_cancel =
        new QPushButton(modo == uso::archivo ? QStringLiteral("Salir") : QStringLiteral("Cancelar"), this);
    btn_acepta->setDefault(true);
    // activated fires only on a user's choice, not on Form_Load's setCurrentIndex, which is why
    // Form_Load calls cmb_nombre_Click itself.
    connect(cmb_nombre, &QComboBox::activated, this, [this] { cmb_nombre_Click(); });
    connect(btn_fuente, &QPushButton::clicked, this, &frm_imprime_es::btn_fuente_Click);
    connect(btn_acepta, &QPushButton::clicked, this, &frm_imprime_es::btn_acepta_Click);
    connect(btn_cancel, &QPushButton::clicked, this, &frm_imprime_es::btn_cancel_Click);

    // Printer across the top; paper and orientation side by side; range and copies; the buttons below.
    auto* fila_hoja = new QHBoxLayout;
    fila_hoja->addWidget(fra_papel);
    fila_hoja->addWidget(fra_orientacion);
    auto* fila_paginas = new QHBoxLayout;
    fila_paginas->addWidget(fra_intervalo, 2);
    fila_paginas->addWidget(fra_copias, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fra_impresora);
    todo->addLayout(fila_hoja);
    todo->addLayout(fila_paginas);
    todo->addLayout(plataforma::fila_de_botones({btn_fuente}, {btn_acepta, btn_cancel}));

    // Range and font apply only to printing a document. Copies show for a document and a
    // selection, but not in the set-up.
    fra_intervalo->setVisible(modo == uso::archivo);
    btn_fuente->setVisible(modo == uso::archivo);
    fra_copias->setVisible(modo != uso::configuracion);
    // This runs last because it fills and reads the combo, labels and range boxes, which must all
    // exist by then.
    Form_Load();
}

void frm_imprime_es::Form_Load() {
    // The list is kept so that a combo index maps straight to its impresora_instalada in
    // impresora().
    impresoras_ = impresion::catalogo_instalado().listar();
    cmb_nombre->clear();
    for (const impresion::impresora_instalada& i : impresoras_)
        cmb_nombre->addItem(i.nombre);
    // The window still opens with no printers, but the printer box, copies and accept button are
    // disabled. Paper and orientation clicks then do nothing, because impresora() is empty.
    if (impresoras_.isEmpty()) {
        fra_impresora->setEnabled(false);
        fra_copias->setEnabled(false);
        btn_acepta->setEnabled(false);
        plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
                            QStringLiteral("No existen Impresoras instaladas en su sistema"),
                            QStringLiteral("Impresora no instalada"));
        return;
    }
    // The printer of the program's printer state, else the first one the system lists.
    const int elegida = int(cmb_nombre->findText(estado_.impresora));
    cmb_nombre->setCurrentIndex(std::max(elegida, 0));
    // This is called directly because setCurrentIndex emits no activated signal. It stores the
    // name and fills the labels, paper, orientation and range.
    cmb_nombre_Click();
}

void frm_imprime_es::mostrar_estado() {
    // What a print would get: the paper and orientation picked here, else the printer's own. A device of its
    // own is asked; nothing is applied to the printer state.
    const auto imp = impresora();
    if (!imp)
        return;
    auto dispositivo = impresion::catalogo_instalado().crear_dispositivo(*imp);
    impresion::aplicar_ajustes(*dispositivo, estado_.ajustes);
    const auto papel = impresion::papel_de(*dispositivo);
    // When papel_de yields nothing, the null target leaves all three paper buttons unchecked.
    // Otherwise its value indexes the array in Carta, Oficio, A4 order.
    marcar_solo({opt_tipo_papel.begin(), opt_tipo_papel.end()},
                papel ? opt_tipo_papel[int(*papel)] : nullptr);
    const bool vertical = impresion::sentido_de(*dispositivo) == impresion::orientacion::vertical;
    // One orientation button is always checked: any orientation other than vertical shows as
    // Horizontal.
    marcar_solo({opb_dir[1], opb_dir[2]}, opb_dir[vertical ? 1 : 2]);
}

std::optional<impresion::impresora_instalada> frm_imprime_es::impresora() const {
    // The combo index is also the index into impresoras_, since Form_Load added the names in list
    // order. -1 means no choice.
    if (impresoras_.isEmpty() || cmb_nombre->currentIndex() < 0)
        return std::nullopt;
    return impresoras_.at(cmb_nombre->currentIndex());
}

void frm_imprime_es::cambiado() {
    if (modo_ == uso::archivo)
        impresora_actual() = estado_;
}

void frm_imprime_es::cmb_nombre_Click() {
    const auto i = impresora();
    if (!i)
        return;
    estado_.impresora = i->nombre;
    lbl_controlador->setText(i->controlador);
    // For a PDF printer the port shown is the last chosen output file. "?" marks an empty value.
    const QString puerto = i->es_pdf ? estado_.fichero_pdf : i->puerto;
    lbl_puerto->setText(puerto.isEmpty() ? QStringLiteral("?") : puerto);
    // estado_.impresora is set first so that, in archivo mode, cambiado() publishes the new
    // printer name.
    cambiado();
    mostrar_estado();       // another printer may have another paper of its own
    actualizar_intervalo(); // another printer may hold another number of lines on a page
}

// The setting is tried on a throwaway device of the chosen printer and never touches estado_.
// Callers store the setting only when this returns true.
bool frm_imprime_es::lo_admite(const std::function<bool(QPagedPaintDevice&)>& aplicar, const QString& aviso) {
    const auto imp = impresora();
    if (!imp)
        return false;
    if (aplicar(*impresion::catalogo_instalado().crear_dispositivo(*imp)))
        return true;
    plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok, aviso,
                        QStringLiteral("Información"));
    // Re-reading a device puts the radio buttons back to what estado_ still holds, undoing the
    // click the user just made.
    mostrar_estado();
    return false;
}

void frm_imprime_es::opt_tipo_papel_Click(int i) {
    // The button index is cast straight to the enum: 0 Carta, 1 Oficio, 2 A4.
    const auto papel = impresion::tipo_papel(i);
    if (!lo_admite([papel](QPagedPaintDevice& d) { return impresion::aplicar_papel(d, papel); },
                   QStringLiteral("La impresora no soporta este tamaño de página")))
        return;
    estado_.ajustes.papel = papel;
    cambiado();
    // A new paper size changes how many lines fit on a page, so the range is recounted.
    actualizar_intervalo();
}

void frm_imprime_es::opb_dir_Click(int i) {
    // Button 1 maps to vertical and button 2 to horizontal, the indexes the constructor used.
    const auto sentido = i == 1 ? impresion::orientacion::vertical : impresion::orientacion::horizontal;
    if (!lo_admite([sentido](QPagedPaintDevice& d) { return impresion::aplicar_sentido(d, sentido); },
                   QStringLiteral("La impresora no posee esta característica")))
        return;
    estado_.ajustes.sentido = sentido;
    cambiado();
    actualizar_intervalo();
}

void frm_imprime_es::btn_fuente_Click() {
    // The dialog opens on Courier with the printer font's size and styles; a cancel keeps that.
    QFont fuente = estado_.ajustes.fuente;
    // Courier is forced on every opening, so an earlier chosen family is lost while its size and
    // styles carry over.
    fuente.setFamily(QStringLiteral("Courier"));
    if (const auto elegida = dialogo_fuente(this, fuente))
        fuente = *elegida;
    // The font is stored and the range recounted on either answer, so even a cancel leaves Courier
    // in the settings.
    estado_.ajustes.fuente = fuente;
    cambiado();
    actualizar_intervalo();
}

// Returns zero with no printer chosen. Otherwise the engine paginates the whole document on a
// fresh device with the current settings, printing nothing.
int frm_imprime_es::contar_paginas() const {
    const auto imp = impresora();
    if (!imp)
        return 0;
    auto dispositivo = impresion::catalogo_instalado().crear_dispositivo(*imp);
    // The settings go to the engine rather than onto the device, unlike imprimir_seleccion, which
    // calls aplicar_ajustes.
    return impresion::motor_impresion(lineas_, titulo_, estado_.ajustes, *dispositivo).contar_paginas();
}

void frm_imprime_es::actualizar_intervalo() {
    // Only a document print has a range; in the other modes its boxes stay hidden.
    if (modo_ != uso::archivo)
        return;
    const int n = contar_paginas();
    // The start page goes back to 1 first: the end page's lower limit follows it, so the end page can then
    // take the new count.
    UpD_desde->poner_limites(1, n);
    // Example: the count drops from 12 to 3 while Desde shows 5. Desde goes to 1, its change
    // lowers Hasta's floor to 1, and then Hasta gets the limits 1 to 3 and shows 3.
    UpD_desde->poner_valor(1);
    UpD_hasta->poner_limites(1, n);
    UpD_hasta->poner_valor(n);
}

void frm_imprime_es::txt_desde_Change() {
    // Text that is no number (the box while it is retyped) leaves the limit where it was.
    bool numero = false;
    // The text is trimmed first, so " 3 " reads as 3. toInt rejects "3a" and empty text.
    const int desde = txt_desde->text().trimmed().toInt(&numero);
    if (numero)
        UpD_hasta->poner_limites(desde, UpD_hasta->maximo());
}

QString frm_imprime_es::pedir_fichero_pdf(const QString& propuesto) {
    // Only a non-empty answer replaces the remembered file and the label. A cancel keeps both as
    // they were.
    const QString ruta = dialogo_fichero_pdf(this, propuesto);
    if (!ruta.isEmpty()) {
        estado_.fichero_pdf = ruta;
        lbl_puerto->setText(ruta);
    }
    return ruta;
}

bool frm_imprime_es::imprimir_documento() {
    const auto imp = impresora();
    if (!imp)
        return false;
    // Range and copies are read as typed, against a fresh page count. No value stops the print
    // with the shared message.
    const auto trabajo =
        impresion::leer_trabajo(txt_desde->text(), txt_hasta->text(), txt_copias->text(), contar_paginas());
    if (!trabajo) {
        plataforma::mensaje(plataforma::estilo_mensaje::ninguno, plataforma::botones_mensaje::ok,
                            texto_fallo);
        return false;
    }
    QString fichero;
    if (imp->es_pdf) {
        // The proposed name comes from the caption and the previous file. Cancelling the save
        // dialog ends the print quietly, with no message.
        fichero = pedir_fichero_pdf(impresion::fichero_pdf_propuesto(titulo_, estado_.fichero_pdf));
        if (fichero.isEmpty())
            return false;
        // In archivo mode this publishes the new output file to the program's state before the job
        // runs.
        cambiado();
    }
    // An output file reaches the device only for a PDF printer; for any other printer it stays
    // empty.
    auto dispositivo = impresion::catalogo_instalado().crear_dispositivo(*imp, fichero);
    impresion::nombrar_trabajo(*dispositivo, titulo_);
    impresion::motor_impresion motor(lineas_, titulo_, estado_.ajustes, *dispositivo);
    // Disabling the whole dialog stops its buttons from starting another job while
    // dejar_correr_eventos runs events between pages.
    setEnabled(false); // no second job while this one lets events run
    const bool bien = motor.imprimir(*trabajo, dejar_correr_eventos);
    setEnabled(true);
    if (!bien) {
        plataforma::mensaje(plataforma::estilo_mensaje::ninguno, plataforma::botones_mensaje::ok,
                            texto_fallo);
        return false;
    }
    // This lets the re-enabled window repaint before the modal notice opens.
    QCoreApplication::processEvents();
    plataforma::mensaje(plataforma::estilo_mensaje::ninguno, plataforma::botones_mensaje::ok,
                        QStringLiteral("            Imprimiendo...             "),
                        impresion::titulo_aviso_final());
    return true;
}

void frm_imprime_es::btn_acepta_Click() {
    if (modo_ == uso::archivo) {
        imprimir_documento();
        return;
    }
    // Copies default to 1, and the set-up hands back that value unchanged.
    eleccion e{estado_, 1};
    if (modo_ == uso::seleccion) {
        // A selection has no page range, so a fixed one-page range of 1 to 1 is used only to
        // validate the copy count.
        const auto trabajo =
            impresion::leer_trabajo(QStringLiteral("1"), QStringLiteral("1"), txt_copias->text(), 1);
        if (!trabajo) {
            plataforma::mensaje(plataforma::estilo_mensaje::ninguno, plataforma::botones_mensaje::ok,
                                texto_fallo);
            return;
        }
        e.copias = trabajo->copias;
    }
    resultado_ = e;
    // In seleccion and configuracion modes, the accepted choices reach the program's printer state
    // only here.
    impresora_actual() = estado_;
    accept();
}

void frm_imprime_es::btn_cancel_Click() {
    // A cancel leaves resultado_ empty. In seleccion and configuracion modes the program's state
    // stays as it was, while archivo mode has already written its changes through cambiado().
    reject();
}

// ---- The three commands ----

void frm_imprime_es::mostrar_imprime(QWidget* padre, const QString& titulo, const QString& texto) {
    // The window runs modally on a temporary object. The text is split into lines once, so
    // counting pages and printing share one list.
    frm_imprime_es(uso::archivo, padre, titulo, impresion::lineas_de_texto(texto)).exec();
}

void frm_imprime_es::imprimir_seleccion(QWidget* padre, const QTextDocumentFragment& seleccion,
                                        const QFont& fuente) {
    frm_imprime_es ventana(uso::seleccion, padre);
    // resultado_ is set only by btn_acepta_Click, so both checks stand for an accepted choice.
    if (ventana.exec() != QDialog::Accepted || !ventana.resultado_)
        return;
    // The window has closed, but the object still lives, so its combo and state can still be read.
    const auto imp = ventana.impresora();
    if (!imp)
        return;
    QString fichero;
    if (imp->es_pdf) {
        // A cancel here drops the print even though the window was accepted.
        fichero = ventana.pedir_fichero_pdf(ventana.estado_.fichero_pdf);
        if (fichero.isEmpty())
            return;
        // The state is published again because btn_acepta_Click stored it before the output file
        // was known.
        impresora_actual() = ventana.estado_;
    }
    auto dispositivo = impresion::catalogo_instalado().crear_dispositivo(*imp, fichero);
    // Unlike document printing, the settings go onto the device itself, and imprimir_texto prints
    // with the given font.
    impresion::aplicar_ajustes(*dispositivo, ventana.estado_.ajustes);
    // A printer's failure abandons the job and, like a cancel, ends the command without a word; a PDF file
    // that could not be made is told, as the document's printing tells it.
    if (!impresion::imprimir_texto(seleccion, fuente, *dispositivo, ventana.resultado_->copias,
                                   dejar_correr_eventos) &&
        imp->es_pdf)
        plataforma::mensaje(plataforma::estilo_mensaje::ninguno, plataforma::botones_mensaje::ok,
                            texto_fallo);
}

void frm_imprime_es::configurar_impresora(QWidget* padre) {
    // The set-up prints nothing: acceptance alone stores the printer, paper and orientation.
    frm_imprime_es(uso::configuracion, padre).exec();
}

} // namespace ventanas_editor
