// The find and replace window: its two layouts, the histories of both boxes, and the searches it runs.
#include "frm_buscar_txt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

#include "busqueda.h"
#include "mdiform_ini.h"
#include "mensajes.h"
#include "procesador.h"

qint32 frm_buscar_txt::inicio_busqueda = 0;

namespace {

QPointer<frm_buscar_txt> instancia;

// The window was drawn in twips; 15 twips make a pixel on the screens it was drawn for.
QRect twips(int izquierda, int arriba, int ancho, int alto) {
    return QRect(izquierda / 15, arriba / 15, ancho / 15, alto / 15);
}

const QString titulo_ventana = QStringLiteral("Buscar Texto");

editor::opciones_busqueda opciones_actuales() {
    editor::opciones_busqueda o;
    if (instancia) {
        o.palabras_completas = instancia->Check1->isChecked();
        o.coincidir_mayusculas = instancia->Check2->isChecked();
    }
    return o;
}

// The document the search commands work on. When the window they named has been closed meanwhile, the
// active document takes its place, searched from the top.
procesador* documento_de_busqueda(MDIform_ini& principal) {
    if (!principal.ventana_busqueda) {
        principal.ventana_busqueda = principal.documento_activo();
        frm_buscar_txt::inicio_busqueda = 0;
    }
    return principal.ventana_busqueda;
}

// One search from inicio_busqueda: a match is selected, and the next search starts after it; none found is
// reported, and the next search starts again at the top.
bool buscar_en(MDIform_ini& principal, const QString& texto) {
    procesador* d = documento_de_busqueda(principal);
    if (!d || texto.isEmpty())
        return false;
    editor::estado_busqueda estado;
    estado.inicio_busqueda = frm_buscar_txt::inicio_busqueda;
    const QTextCursor hallado =
        editor::buscar_siguiente(estado, *d->RTB->document(), texto, opciones_actuales());
    frm_buscar_txt::inicio_busqueda = estado.inicio_busqueda;
    if (hallado.isNull()) {
        plataforma::mensaje(plataforma::Estilo::exclamacion, plataforma::Botones::ok,
                            editor::texto_sin_coincidencias(), editor::titulo_fin_busqueda());
        return false;
    }
    d->RTB->setTextCursor(hallado);
    d->RTB->ensureCursorVisible();
    return true;
}

} // namespace

frm_buscar_txt* frm_buscar_txt::abierto() {
    return instancia;
}

frm_buscar_txt* frm_buscar_txt::mostrar(MDIform_ini& principal, const QString& seleccion) {
    if (!instancia)
        instancia = new frm_buscar_txt(principal);
    if (!seleccion.isEmpty())
        instancia->txt_para_busca->setEditText(seleccion);
    instancia->show();
    instancia->raise();
    instancia->activateWindow();
    instancia->txt_para_busca->setFocus();
    return instancia;
}

bool frm_buscar_txt::buscar_siguiente(MDIform_ini& principal, const QString& texto) {
    return buscar_en(principal, texto);
}

frm_buscar_txt::frm_buscar_txt(MDIform_ini& principal) : QDialog(&principal), principal_(principal) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulo_ventana);
    setModal(false);

    Label1 = new QLabel(QStringLiteral("Texto a buscar"), this);
    Label1->setGeometry(twips(120, 315, 1695, 255));
    txt_para_busca = new QComboBox(this);
    txt_para_busca->setEditable(true);
    txt_para_busca->setInsertPolicy(QComboBox::NoInsert);
    txt_para_busca->setGeometry(twips(2040, 240, 2535, 315));
    etiqueta = new QLabel(QStringLiteral("Reemplazar con"), this);
    etiqueta->setGeometry(twips(120, 720, 1935, 255));
    txt_para_reemp = new QComboBox(this);
    txt_para_reemp->setEditable(true);
    txt_para_reemp->setInsertPolicy(QComboBox::NoInsert);
    txt_para_reemp->setGeometry(twips(2040, 720, 2535, 315));
    btn_buscar = new QPushButton(QStringLiteral("Buscar siguiente"), this);
    btn_buscar->setGeometry(twips(4800, 120, 1575, 495));
    btn_buscar->setDefault(true);
    btn_reemp = new QPushButton(QStringLiteral("Reemplazar"), this);
    btn_reemp->setGeometry(twips(4800, 720, 1575, 495));
    btn_todos = new QPushButton(QStringLiteral("Reemplazar Todos"), this);
    btn_todos->setGeometry(twips(4800, 1320, 1575, 495));
    btn_salir = new QPushButton(QStringLiteral("Salir"), this);
    btn_salir->setGeometry(twips(3240, 1800, 1575, 495));
    fra_opciones = new QGroupBox(this);
    fra_opciones->setGeometry(twips(120, 720, 3375, 1215));
    Check1 = new QCheckBox(QStringLiteral("Sólo palabras completas"), fra_opciones);
    Check1->setGeometry(twips(120, 180, 3135, 315));
    Check2 = new QCheckBox(QStringLiteral("Coincidir mayúsculas y minúsculas"), fra_opciones);
    Check2->setGeometry(twips(120, 510, 3135, 315));
    Check3 = new QCheckBox(QStringLiteral("Resaltar si encuentra el texto"), fra_opciones);
    Check3->setGeometry(twips(120, 840, 3135, 315));
    // What is found is always selected, so this box only says so.
    Check3->setChecked(true);
    Check3->setEnabled(false);

    connect(btn_buscar, &QPushButton::clicked, this, &frm_buscar_txt::btn_buscar_Click);
    connect(btn_reemp, &QPushButton::clicked, this, &frm_buscar_txt::btn_reemp_Click);
    connect(btn_todos, &QPushButton::clicked, this, &frm_buscar_txt::btn_todos_Click);
    connect(btn_salir, &QPushButton::clicked, this, &frm_buscar_txt::btn_salir_Click);
    connect(txt_para_busca, &QComboBox::editTextChanged, this, &frm_buscar_txt::txt_para_busca_Change);
    connect(txt_para_busca, &QComboBox::activated, this, &frm_buscar_txt::txt_para_busca_Click);
    Form_Load();
}

frm_buscar_txt::~frm_buscar_txt() {
    principal_.quitar_ventana(this);
}

void frm_buscar_txt::Form_Load() {
    etiqueta->hide();
    txt_para_reemp->hide();
    btn_reemp->hide();
    btn_reemp->setEnabled(false);
    btn_todos->hide();
    setFixedSize(twips(0, 0, 6600, 2760).size());
    // The layout is chosen here only: an open window keeps it when the other command is chosen.
    if (principal_.modo_reemplazo)
        mostrar_reemplazo();
    principal_.registrar_ventana(this);
}

void frm_buscar_txt::mostrar_reemplazo() {
    btn_todos->show();
    etiqueta->show();
    txt_para_reemp->show();
    btn_reemp->show();
    fra_opciones->move(fra_opciones->x(), 1200 / 15);
    btn_salir->move(btn_salir->x(), 1920 / 15);
    setFixedSize(width(), 3105 / 15);
}

procesador* frm_buscar_txt::documento() {
    return documento_de_busqueda(principal_);
}

void frm_buscar_txt::hacer_busqueda(const QString& texto) {
    btn_reemp->setEnabled(buscar_en(principal_, texto));
}

void frm_buscar_txt::btn_buscar_Click() {
    const QString texto = txt_para_busca->currentText().trimmed();
    if (texto != txt_para_busca->currentText()) {
        // Trimming is no new search text: the search goes on from where it was.
        const QSignalBlocker sin_cambio(txt_para_busca);
        txt_para_busca->setEditText(texto);
    }
    if (txt_para_busca->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        txt_para_busca->addItem(texto);
    principal_.texto_buscado = texto;
    hacer_busqueda(texto);
}

void frm_buscar_txt::btn_reemp_Click() {
    const QString reemplazo = txt_para_reemp->currentText();
    txt_para_reemp->addItem(reemplazo);
    procesador* d = documento();
    if (!d)
        return;
    QTextCursor cursor = d->RTB->textCursor();
    if (editor::reemplazar_seleccion(cursor, reemplazo))
        d->RTB->setTextCursor(cursor);
}

void frm_buscar_txt::btn_todos_Click() {
    const QString reemplazo = txt_para_reemp->currentText();
    txt_para_reemp->addItem(reemplazo);
    procesador* d = documento();
    if (!d)
        return;
    editor::estado_busqueda estado;
    const int cuenta = editor::reemplazar_todos(estado, *d->RTB->document(), txt_para_busca->currentText(),
                                                reemplazo, opciones_actuales());
    inicio_busqueda = estado.inicio_busqueda;
    plataforma::mensaje(plataforma::Estilo::informacion, plataforma::Botones::ok,
                        editor::texto_sustituciones(cuenta), editor::titulo_fin_sustitucion());
}

void frm_buscar_txt::btn_salir_Click() {
    close();
}

void frm_buscar_txt::txt_para_busca_Change() {
    inicio_busqueda = 0;
}

void frm_buscar_txt::txt_para_busca_Click() {
    inicio_busqueda = 0;
}
