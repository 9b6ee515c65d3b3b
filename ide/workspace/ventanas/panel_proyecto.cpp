// The project panel: tree nodes as the project's members, the splitter's drag, and the two recent lists.
#include "panel_proyecto.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include "delimitador.h"
#include "mensajes.h"
#include "proyecto.h"
#include "rutas.h"
#include "twips.h"

namespace ventanas_ide {

using plataforma::pixeles_a_twips;
using plataforma::twips_a_pixeles;

namespace {

// The panel's starting width in twips, turned into pixels only when a widget is sized.
constexpr int ancho_work_space_tw = 2895;
// The splitter's width as a whole number of twips, so that it can be taken from the panel's width
// in integer sums.
constexpr int ancho_delimitador_tw = static_cast<int>(ventanas_ide::ancho_delimitador);

// Nodes are always added after the last top-level node, so as long as they follow the order of
// nombres(), node i is member i; miembro_seleccionado and eliminar_miembro rely on that index
// match.
void anadir_nodo(QTreeWidget* arbol, const QString& nombre) {
    // The node's text is its key.
    arbol->addTopLevelItem(new QTreeWidgetItem(QStringList{nombre}));
}

// Back to the menu's first state: item 1 shows with an empty caption, items 2 to 10 are hidden until set.
void vaciar_menu_reciente(const std::array<QAction*, 11>& menu) {
    // The arrays hold 11 actions and are walked from 1, so index 0 is never used and entry numbers
    // match those of lista_reciente.
    for (int i = 1; i <= rutinas::lista_reciente::maximo; ++i) {
        menu[i]->setText(QString());
        // mostrar_lista only ever turns items on, so this is the only place where items left over
        // from an earlier, longer list are hidden again.
        menu[i]->setVisible(i == 1);
    }
}

} // namespace

panel_proyecto::panel_proyecto(QWidget& principal, proyecto_actual& proyecto) : proyecto_(proyecto) {
    // Three event filters all lead to eventFilter: the panel's resize, the splitter's mouse events
    // and the right-button release over the tree.
    work_space = new QFrame(&principal);
    work_space->setObjectName(QStringLiteral("work_space"));
    // The width is fixed so that the layout does not stretch the panel; only a drag of the
    // splitter changes it, again through setFixedWidth.
    work_space->setFixedWidth(twips_a_pixeles(ancho_work_space_tw));
    work_space->installEventFilter(this);
    arbol = new QTreeWidget(work_space);
    arbol->setObjectName(QStringLiteral("arbol"));
    arbol->setHeaderHidden(true);
    arbol->setRootIsDecorated(true); // lines between the root nodes
    // The tree leaves room for the splitter plus a 20-twip gap: 2895 minus the splitter's width
    // minus 20. Its height is set later by colocar_work_space.
    arbol->resize(twips_a_pixeles(ancho_work_space_tw - ancho_delimitador_tw - 20), arbol->height());
    connect(arbol, &QTreeWidget::itemClicked, this, &panel_proyecto::pulsado);
    connect(arbol, &QTreeWidget::itemDoubleClicked, this, &panel_proyecto::arbol_DblClick);
    // Mouse events over a tree reach its viewport, not the QTreeWidget itself, so the filter goes
    // on the viewport.
    arbol->viewport()->installEventFilter(this);
    delimitador = new QFrame(work_space);
    delimitador->setObjectName(QStringLiteral("delimitador"));
    delimitador->setFrameShape(QFrame::VLine);
    delimitador->setCursor(Qt::SplitHCursor);
    // The splitter starts flush with the panel's right edge: its left side is 2895 minus its own
    // width, in twips.
    delimitador->setGeometry(twips_a_pixeles(ancho_work_space_tw - ancho_delimitador_tw), 0,
                             twips_a_pixeles(ancho_delimitador_tw), work_space->height());
    delimitador->installEventFilter(this);

    menu_proyectos_r = new QMenu(QStringLiteral("Proyectos recientes"), &principal);
    menu_fiecheros_r = new QMenu(QStringLiteral("Ficheros recientes"), &principal);
    for (int i = 1; i <= rutinas::lista_reciente::maximo; ++i) {
        // Item 1 shows with an empty caption until the list is filled; the others appear as they are set.
        proyectos[i] = menu_proyectos_r->addAction(QString());
        proyectos[i]->setVisible(i == 1);
        // i is captured by value, so each action reports its own entry number, 1 to maximo.
        connect(proyectos[i], &QAction::triggered, this, [this, i] { proyectos_Click(i); });
        ficheros[i] = menu_fiecheros_r->addAction(QString());
        ficheros[i]->setVisible(i == 1);
        connect(ficheros[i], &QAction::triggered, this, [this, i] { ficheros_Click(i); });
    }
}

QWidget* panel_proyecto::espacio_trabajo() const {
    return work_space;
}

QWidget* panel_proyecto::vista_arbol() const {
    return arbol;
}

QMenu* panel_proyecto::menu_proyectos_recientes() const {
    return menu_proyectos_r;
}

QMenu* panel_proyecto::menu_ficheros_recientes() const {
    return menu_fiecheros_r;
}

// ---- Members and tree ----

void panel_proyecto::mostrar_miembros() {
    // Rebuilt from scratch in the order of nombres(), which makes node order equal to member
    // order.
    arbol->clear();
    for (const QString& nombre : proyecto_.nombres())
        anadir_nodo(arbol, nombre);
}

void panel_proyecto::anadir_fichero_proyecto(const QString& ruta) {
    // The tree changes only when the project accepts the path, and the new node takes the last
    // name, as the project lists it.
    if (proyecto_.anadir_fichero_proyecto(ruta))
        anadir_nodo(arbol, proyecto_.nombres().last());
}

void panel_proyecto::sustituir_miembro(int indice, const QString& ruta_nueva) {
    if (!proyecto_.sustituir_miembro(indice, ruta_nueva))
        return;
    // takeTopLevelItem hands the node over to the caller, so it is deleted here; the new name is
    // then appended, so the replaced member shows last in the tree rather than at indice.
    delete arbol->takeTopLevelItem(indice);
    anadir_nodo(arbol, proyecto_.nombres().last());
}

void panel_proyecto::eliminar_miembro(const QString& nombre, const QString& ruta) {
    // The project returns the index of the member it removed, or a negative number when none
    // matched, and the tree drops the node at that same index.
    const int i = proyecto_.eliminar_miembro(nombre, ruta);
    if (i >= 0)
        delete arbol->takeTopLevelItem(i);
}

void panel_proyecto::quitar_miembros() {
    arbol->clear();
    proyecto_.quitar_miembros();
}

bool panel_proyecto::miembro_seleccionado(QString& nombre, QString& ruta) const {
    QTreeWidgetItem* nodo = arbol->currentItem();
    // A current item can remain after its selection is cleared, so isSelected is checked as well.
    if (arbol->topLevelItemCount() == 0 || !nodo || !nodo->isSelected())
        return false;
    nombre = nodo->text(0);
    // The path is looked up by the node's row; QList::value gives an empty string when that row
    // has no path.
    ruta = proyecto_.direcciones().value(arbol->indexOfTopLevelItem(nodo));
    return true;
}

void panel_proyecto::arbol_DblClick() {
    QString nombre;
    QString ruta;
    if (miembro_seleccionado(nombre, ruta) && !ruta.isEmpty())
        emit fichero_elegido(ruta);
}

// ---- Recent lists ----

void panel_proyecto::cargar_recientes() {
    // Each list is rebuilt on the program's folder before it is loaded. Its menu is emptied before
    // it is shown: if 5 entries were shown and 3 are loaded, items 1 to 3 show and 4 and 5 are
    // hidden.
    proyectos_recientes = rutinas::lista_reciente(forma_proyectos_recientes(), proyecto_.ruta_programa());
    proyectos_recientes.cargar();
    vaciar_menu_reciente(proyectos);
    mostrar_lista(proyectos_recientes, proyectos);
    ficheros_recientes = rutinas::lista_reciente(forma_ficheros_recientes(), proyecto_.ruta_programa());
    ficheros_recientes.cargar();
    vaciar_menu_reciente(ficheros);
    mostrar_lista(ficheros_recientes, ficheros);
}

void panel_proyecto::mostrar_lista(const rutinas::lista_reciente& lista,
                                   const std::array<QAction*, 11>& menu) {
    // Only entries 1 to cantidad() are touched, so the caller decides whether the items above them
    // are hidden first.
    for (int i = 1; i <= lista.cantidad(); ++i) {
        // An entry shows the path exactly as stored, so that it opens the path it shows.
        menu[i]->setText(lista.titulo_entrada(i));
        menu[i]->setVisible(true);
    }
}

void panel_proyecto::anadir_proyecto_reciente(const QString& ruta) {
    // The menu is redrawn only when anadir reports that the list changed.
    if (proyectos_recientes.anadir(ruta))
        mostrar_lista(proyectos_recientes, proyectos);
}

void panel_proyecto::anadir_fichero_reciente(const QString& ruta) {
    if (ficheros_recientes.anadir(ruta))
        mostrar_lista(ficheros_recientes, ficheros);
}

QString panel_proyecto::fichero_reciente(int i) const {
    return ficheros_recientes.entrada(i);
}

void panel_proyecto::proyectos_Click(int indice) {
    const QString ruta = proyectos_recientes.entrada(indice);
    // The chosen path and the open project's file both go to the confirmation, and the project is
    // reported only when it is confirmed.
    if (confirmar_proyecto_reciente(ruta, proyecto_.fichero_proyecto()))
        emit proyecto_elegido(ruta);
}

void panel_proyecto::ficheros_Click(int indice) {
    const QString ruta = fichero_reciente(indice);
    // An empty path, as on item 1 while the list is empty, and a file that no longer exists both
    // end in the critical message.
    if (!ruta.isEmpty() && plataforma::existe_fichero(ruta)) {
        emit fichero_elegido(ruta);
        return;
    }
    plataforma::mensaje(
        plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok,
        QStringLiteral("El fichero que intenta abrir no existe o la ruta especificada ya no es válida"),
        QStringLiteral("Atención"));
}

// ---- Splitter ----

bool panel_proyecto::eventFilter(QObject* objeto, QEvent* evento) {
    const auto tipo = evento->type();
    if (objeto == work_space && tipo == QEvent::Resize) {
        colocar_work_space();
    } else if (objeto == delimitador && (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove ||
                                         tipo == QEvent::MouseButtonRelease)) {
        // The position is local to the splitter, so x is the pointer's offset in twips from the
        // splitter's left edge.
        const double x = pixeles_a_twips(static_cast<QMouseEvent*>(evento)->position().x());
        if (tipo == QEvent::MouseButtonPress)
            delimitador_MouseDown(x);
        else if (tipo == QEvent::MouseMove)
            delimitador_MouseMove(x);
        else
            delimitador_MouseUp();
        // Splitter mouse events are consumed here and go no further; the resize and the
        // right-button release are still passed on.
        return true;
    } else if (arbol && objeto == arbol->viewport() && tipo == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton)
            emit menu_pedido();
    }
    return QObject::eventFilter(objeto, evento);
}

void panel_proyecto::colocar_work_space() {
    // The tree and the splitter take the panel's height.
    const int alto = work_space->height();
    arbol->resize(arbol->width(), alto);
    delimitador->setGeometry(delimitador->x(), 0, twips_a_pixeles(ancho_delimitador_tw), alto);
}

void panel_proyecto::delimitador_MouseDown(double x) {
    if (arrastrando)
        return;
    arrastrando = true;
    x_anterior = x;
}

void panel_proyecto::delimitador_MouseMove(double x) {
    // Offsets within 20 twips of the splitter's edge are ignored, as are moves with no drag under
    // way or no change: x = 15 does nothing, while x = -40 moves the splitter.
    if ((x >= -20 && x <= 20) || !arrastrando || x == x_anterior)
        return;
    x_anterior = x;
    const medidas_delimitador antes{pixeles_a_twips(arbol->width()), pixeles_a_twips(delimitador->x()),
                                    pixeles_a_twips(work_space->width())};
    // The current measures, all in twips, go with the offset to mover_delimitador, whose result is
    // rounded and turned into pixels for each widget.
    const medidas_delimitador despues = mover_delimitador(antes, x);
    work_space->setFixedWidth(twips_a_pixeles(qRound(despues.ancho_work_space)));
    delimitador->move(twips_a_pixeles(qRound(despues.izquierda_delimitador)), 0);
    arbol->resize(twips_a_pixeles(qRound(despues.ancho_arbol)), work_space->height());
}

void panel_proyecto::delimitador_MouseUp() {
    arrastrando = false;
    // On release the splitter snaps back to the panel's right edge, in pixels, wherever the drag
    // left it.
    delimitador->move(work_space->width() - twips_a_pixeles(ancho_delimitador_tw), 0);
}

} // namespace ventanas_ide
