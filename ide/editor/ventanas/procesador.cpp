// The document window: its controls, and the calls into the main window when it loads and unloads.
#include "procesador.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "mdiform_ini.h"

procesador::procesador(MDIform_ini& principal) : principal_(principal) {
    setWindowTitle(QStringLiteral("Norvessa EDI"));
    RTB = new QPlainTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setFont(QFont(QStringLiteral("Courier"), 10));
    RTB->setLineWrapMode(QPlainTextEdit::NoWrap);
    var_rtb = new QPlainTextEdit(this);
    var_rtb->setObjectName(QStringLiteral("var_rtb"));
    var_rtb->hide();
    aux_rtb = new QPlainTextEdit(this);
    aux_rtb->setObjectName(QStringLiteral("aux_rtb"));
    aux_rtb->hide();

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(8, 8, 8, 8); // 120 twips around the text, as the window was drawn
    disposicion->addWidget(RTB);
    setFocusProxy(RTB);

    principal_.area_documentos->addSubWindow(this);
    principal_.registrar_ventana(this);
    if (principal_.documentos().size() == 1)
        principal_.ac_com_tex();
}

procesador::~procesador() {
    // A window destroyed without closing (the program ending) still leaves the window list.
    if (cargada_)
        principal_.quitar_ventana(this);
}

void procesador::actual_todo_nitido(const QString& palabra) {
    Q_UNUSED(palabra);
}

void procesador::mostrar() {
    if (QWidget* marco = parentWidget())
        marco->show();
    show();
}

void procesador::closeEvent(QCloseEvent* evento) {
    evento->accept();
    if (!cargada_)
        return;
    cargada_ = false;
    const bool ultimo = principal_.documentos() == QList<procesador*>{this};
    principal_.quitar_ventana(this);
    if (ultimo)
        principal_.desac_com_tex();
}
