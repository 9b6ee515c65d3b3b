// The help viewer: topic tree, start page, topics in the pane or handed to the shell.
#include "frm_ayuda.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include "colocacion.h"
#include "gshell.h"
#include "indice_ayuda.h"
#include "mensajes.h"
#include "rutas.h"
#include "twips.h"

namespace ventanas_ide {

namespace {

constexpr int rol_clave = Qt::UserRole;
constexpr int rol_tema = Qt::UserRole + 1; // index into lista_archivos; absent on the root and group nodes

void mensaje_atencion(const QString& texto) {
    plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok, texto,
                        QStringLiteral("Atención"));
}

} // namespace

frm_ayuda::frm_ayuda(const QString& ruta_programa, QWidget* padre)
    : ventana_listada(padre), carpeta_(ayuda::carpeta_ayuda(ruta_programa)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frm_ayuda"));
    setWindowTitle(QStringLiteral("Archivos de Ayuda"));
    abrir_con_shell = [this](const QString& fichero) {
        return plataforma::GShell(fichero, QStringLiteral("open"), this);
    };

    arbol = new QTreeWidget(this);
    arbol->setObjectName(QStringLiteral("arbol"));
    arbol->setHeaderHidden(true);
    RichTextBox = new QTextEdit(this);
    RichTextBox->setObjectName(QStringLiteral("RichTextBox"));
    RichTextBox->setReadOnly(true);
    // Only the pane follows the window's width; the tree keeps its own (set once the topics are in).
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(arbol);
    todo->addWidget(RichTextBox, 1);
    resize(plataforma::twips_a_pixeles(9855), plataforma::twips_a_pixeles(6135));

    connect(arbol, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* nodo) { arbol_DblClick(nodo); });
    // The keys are taken here rather than through itemActivated, which some styles emit on a single click.
    arbol->installEventFilter(this);
    // With no button to leave by, Escape closes the window from wherever the focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // A missing start page leaves the pane empty; the topics stay usable.
    ayuda::cargar_tema(carpeta_, ayuda::presentacion, *RichTextBox->document());
    RichTextBox->moveCursor(QTextCursor::Start); // a page is read from its top
    abrir_indice_ayuda();
    arbol->setFixedWidth(qMax(plataforma::twips_a_pixeles(3375), ancho_de_los_temas()));
}

bool frm_ayuda::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == arbol && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        QTreeWidgetItem* nodo = arbol->currentItem();
        // On the root and the group nodes the tree keeps the key.
        if (intro && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && nodo &&
            nodo->data(0, rol_tema).isValid()) {
            arbol_DblClick(nodo);
            return true;
        }
    }
    return ventana_listada::eventFilter(objeto, evento);
}

int frm_ayuda::ancho_de_los_temas() const {
    // Measured with every group open, then shown as it was: the root open, the groups closed.
    arbol->expandAll();
    const int temas = static_cast<const QAbstractItemView*>(arbol)->sizeHintForColumn(0); // with indentation
    arbol->collapseAll();
    arbol->expandItem(arbol->topLevelItem(0));
    return temas + 2 * arbol->frameWidth() +
           arbol->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, arbol);
}

void frm_ayuda::abrir_indice_ayuda() {
    auto* raiz = new QTreeWidgetItem(arbol, {ayuda::titulo_raiz});
    raiz->setData(0, rol_clave, ayuda::clave_raiz);
    for (const ayuda::grupo_ayuda& grupo : ayuda::leer_indice_ayuda(carpeta_)) {
        auto* nodo_grupo = new QTreeWidgetItem(raiz, {grupo.titulo});
        nodo_grupo->setData(0, rol_clave, grupo.clave);
        for (const ayuda::tema_ayuda& tema : grupo.temas) {
            auto* nodo = new QTreeWidgetItem(nodo_grupo, {tema.titulo});
            nodo->setData(0, rol_clave, tema.clave);
            nodo->setData(0, rol_tema, int(lista_archivos.size()));
            lista_archivos.append(tema.archivo);
        }
        arbol->expandItem(raiz);
        arbol->scrollToItem(nodo_grupo);
    }
    arbol->expandItem(raiz);
}

void frm_ayuda::arbol_DblClick(QTreeWidgetItem* nodo) {
    if (!nodo || !nodo->data(0, rol_tema).isValid())
        return;
    const QString archivo = lista_archivos.value(nodo->data(0, rol_tema).toInt());
    if (ayuda::clase_tema(archivo) == ayuda::clase_de_tema::en_panel) {
        if (!ayuda::cargar_tema(carpeta_, archivo, *RichTextBox->document()))
            mensaje_atencion(QStringLiteral("No se ha podido abrir el archivo en la ruta especificada"));
        RichTextBox->moveCursor(QTextCursor::Start);
        return;
    }
    // Only a file of the help folder itself is handed to the shell, whatever the index says.
    const QString en_disco =
        plataforma::es_nombre_simple(archivo) ? plataforma::buscar_fichero(carpeta_, archivo) : QString();
    if (en_disco.isEmpty() || !abrir_con_shell(en_disco))
        mensaje_atencion(QStringLiteral("No se ha podido abrir el archivo que muestra la ayuda"));
}

} // namespace ventanas_ide
