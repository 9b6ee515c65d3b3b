// The find and replace window: its two layouts, the histories of both boxes, and the searches it runs.
#include "frm_buscar_txt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "busqueda.h"
#include "colocacion.h"
#include "mensajes.h"
#include "principal_documentos.h"
#include "procesador.h"
#include "twips.h"
#include "ventana_unica.h"

namespace ventanas_editor {

namespace {

plataforma::ventana_unica<frm_buscar_txt> unica;

const QString titulo_ventana = QStringLiteral("Buscar Texto");

// The document the search commands work on. When the window they named has been closed meanwhile, the
// active document takes its place, searched from the top.
procesador* documento_de_busqueda(principal_documentos& principal) {
    editor::estado_busqueda& estado = principal.busqueda();
    if (!estado.ventana_busqueda) {
        estado.ventana_busqueda = principal.documento_activo();
        estado.inicio_busqueda = 0;
    }
    return qobject_cast<procesador*>(estado.ventana_busqueda.data());
}

// One search from inicio_busqueda: a match is selected, and the next search starts after it; none found is
// reported, and the next search starts again at the top.
bool buscar_en(principal_documentos& principal, const QString& texto, editor::opciones_busqueda opciones) {
    procesador* d = documento_de_busqueda(principal);
    if (!d || texto.isEmpty())
        return false;
    const QTextCursor hallado =
        editor::buscar_siguiente(principal.busqueda(), *d->RTB->document(), texto, opciones);
    if (hallado.isNull()) {
        plataforma::mensaje(plataforma::estilo_mensaje::exclamacion, plataforma::botones_mensaje::ok,
                            editor::texto_sin_coincidencias(), editor::titulo_fin_busqueda());
        return false;
    }
    d->RTB->setTextCursor(hallado);
    d->RTB->ensureCursorVisible();
    return true;
}

} // namespace

frm_buscar_txt* frm_buscar_txt::abierto() {
    return unica.ventana();
}

frm_buscar_txt* frm_buscar_txt::mostrar(principal_documentos& principal, const QString& seleccion) {
    frm_buscar_txt* f = unica.mostrar([&principal] { return new frm_buscar_txt(principal); });
    if (!seleccion.isEmpty())
        f->txt_para_busca->setEditText(seleccion);
    f->txt_para_busca->setFocus();
    return f;
}

bool frm_buscar_txt::buscar_siguiente(principal_documentos& principal, const QString& texto) {
    // The option boxes of the open window hold for it too.
    const frm_buscar_txt* f = unica.ventana();
    return buscar_en(principal, texto, f ? f->opciones() : editor::opciones_busqueda{});
}

// A child of the main window, so that it floats beside it and goes with it.
frm_buscar_txt::frm_buscar_txt(principal_documentos& principal)
    : QDialog(principal.area_de_documentos()->window()), principal_(principal) {
    setWindowTitle(titulo_ventana);
    plataforma::colocar_al_mostrar(*this);
    setModal(false);
    using plataforma::twips_a_pixeles;

    // The drawn sizes are minimums: every control grows to its text in the font in use.
    auto caja = [this] {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(twips_a_pixeles(2535));
        return c;
    };
    auto boton = [this](const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setMinimumSize(twips_a_pixeles(1575), twips_a_pixeles(495));
        return b;
    };
    Label1 = new QLabel(QStringLiteral("Texto a buscar"), this);
    txt_para_busca = caja();
    etiqueta = new QLabel(QStringLiteral("Reemplazar con"), this);
    txt_para_reemp = caja();
    btn_buscar = boton(QStringLiteral("Buscar siguiente"));
    btn_buscar->setDefault(true);
    btn_reemp = boton(QStringLiteral("Reemplazar"));
    btn_todos = boton(QStringLiteral("Reemplazar Todos"));
    btn_salir = boton(QStringLiteral("Salir"));
    fra_opciones = new QGroupBox(this);
    fra_opciones->setMinimumSize(twips_a_pixeles(3375), twips_a_pixeles(1215));
    Check1 = new QCheckBox(QStringLiteral("Sólo palabras completas"), fra_opciones);
    Check2 = new QCheckBox(QStringLiteral("Coincidir mayúsculas y minúsculas"), fra_opciones);
    Check3 = new QCheckBox(QStringLiteral("Resaltar si encuentra el texto"), fra_opciones);
    // What is found is always selected, so this box only says so.
    Check3->setChecked(true);
    Check3->setEnabled(false);
    auto* opciones = new QVBoxLayout(fra_opciones);
    for (QCheckBox* c : {Check1, Check2, Check3})
        opciones->addWidget(c);

    // The boxes beside their labels, the buttons in a column on the right, the options under the boxes and
    // Salir at the foot, between the options and the buttons. The replace row stays empty, and takes no
    // room, in the find layout.
    auto* rejilla = new QGridLayout(this);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(txt_para_busca, 0, 1, 1, 2);
    rejilla->addWidget(btn_buscar, 0, 3);
    rejilla->addWidget(etiqueta, 1, 0);
    rejilla->addWidget(txt_para_reemp, 1, 1, 1, 2);
    rejilla->addWidget(btn_reemp, 1, 3);
    rejilla->addWidget(fra_opciones, 2, 0, 2, 2);
    rejilla->addWidget(btn_todos, 2, 3, Qt::AlignTop);
    rejilla->addWidget(btn_salir, 3, 2, Qt::AlignBottom);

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
    // The layout is chosen here only: an open window keeps it when the other command is chosen.
    if (principal_.busqueda().modo_reemplazo)
        mostrar_reemplazo();
    principal_.registrar_ventana(this);
}

void frm_buscar_txt::mostrar_reemplazo() {
    btn_todos->show();
    etiqueta->show();
    txt_para_reemp->show();
    btn_reemp->show();
}

procesador* frm_buscar_txt::documento() {
    return documento_de_busqueda(principal_);
}

editor::opciones_busqueda frm_buscar_txt::opciones() const {
    editor::opciones_busqueda o;
    o.palabras_completas = Check1->isChecked();
    o.coincidir_mayusculas = Check2->isChecked();
    return o;
}

void frm_buscar_txt::hacer_busqueda(const QString& texto) {
    btn_reemp->setEnabled(buscar_en(principal_, texto, opciones()));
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
    principal_.busqueda().texto_buscado = texto;
    hacer_busqueda(texto);
}

QString frm_buscar_txt::anotar_reemplazo() {
    const QString reemplazo = txt_para_reemp->currentText();
    txt_para_reemp->addItem(reemplazo);
    return reemplazo;
}

void frm_buscar_txt::btn_reemp_Click() {
    const QString reemplazo = anotar_reemplazo();
    procesador* d = documento();
    if (!d)
        return;
    QTextCursor cursor = d->RTB->textCursor();
    if (editor::reemplazar_seleccion(cursor, reemplazo))
        d->RTB->setTextCursor(cursor);
}

void frm_buscar_txt::btn_todos_Click() {
    const QString reemplazo = anotar_reemplazo();
    procesador* d = documento();
    if (!d)
        return;
    const int cuenta = editor::reemplazar_todos(principal_.busqueda(), *d->RTB->document(),
                                                txt_para_busca->currentText(), reemplazo, opciones());
    plataforma::mensaje(plataforma::estilo_mensaje::informacion, plataforma::botones_mensaje::ok,
                        editor::texto_sustituciones(cuenta), editor::titulo_fin_sustitucion());
}

void frm_buscar_txt::btn_salir_Click() {
    close();
}

void frm_buscar_txt::txt_para_busca_Change() {
    principal_.busqueda().inicio_busqueda = 0;
}

void frm_buscar_txt::txt_para_busca_Click() {
    principal_.busqueda().inicio_busqueda = 0;
}

} // namespace ventanas_editor
