// The window list of the IDE: lookups, closing, the window cycle and the arrangement of the document area.
#include "lista_ventanas.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOption>

#include "procesador.h"
#include "rutas.h"

namespace ventanas_ide {

using ventanas_editor::procesador;

namespace {

// Where each of `n` windows goes in a cascade that steps `paso` right and down from the area's upper left.
// A run holds as many windows as keep each of them at least half the area both ways; each new run starts
// one step right of the one before, and where even that would leave the windows narrower than half the
// area, the runs start over at the left.
QList<QPoint> posiciones_en_cascada(int n, const QSize& area, const QSize& paso) {
    const int holgura_x = qMax(0, area.width() / 2);
    const int holgura_y = qMax(0, area.height() / 2);
    const int por_tanda = 1 + qMin(holgura_x / paso.width(), holgura_y / paso.height());
    const int comienzos = qMax(1, holgura_x / paso.width() - por_tanda + 2);
    QList<QPoint> posiciones;
    for (int j = 0; j < n; ++j) {
        const int tanda = j / por_tanda;
        const int i = j % por_tanda;
        posiciones.append(QPoint((tanda % comienzos + i) * paso.width(), i * paso.height()));
    }
    return posiciones;
}

} // namespace

bool es_ruta_de_fichero(const QString& ruta) {
    return QDir::isAbsolutePath(ruta) && !ruta.startsWith(QLatin1String("//")) &&
           !ruta.startsWith(QLatin1String("\\\\"));
}

lista_ventanas::lista_ventanas(QWidget& principal) : principal_(principal) {
    ventanas_.append(&principal);
    area_ = new QMdiArea(&principal);
    area_->setBackground(principal.palette().brush(QPalette::Dark)); // the application-workspace colour
}

QMdiArea* lista_ventanas::area() const {
    return area_;
}

void lista_ventanas::registrar(QWidget* ventana) {
    if (ventana && !ventanas_.contains(ventana))
        ventanas_.append(ventana);
}

void lista_ventanas::quitar(QWidget* ventana) {
    if (ventana != &principal_)
        ventanas_.removeAll(ventana);
}

QList<QWidget*> lista_ventanas::cargadas() const {
    QList<QWidget*> lista;
    for (const QPointer<QWidget>& v : ventanas_)
        if (v)
            lista.append(v);
    return lista;
}

int lista_ventanas::numero() const {
    return int(cargadas().size());
}

QList<procesador*> lista_ventanas::documentos() const {
    QList<procesador*> lista;
    for (QWidget* v : cargadas())
        if (auto* d = qobject_cast<procesador*>(v))
            lista.append(d);
    return lista;
}

procesador* lista_ventanas::documento_activo() const {
    if (!area_)
        return nullptr;
    QMdiSubWindow* marco = area_->currentSubWindow();
    auto* d = marco ? qobject_cast<procesador*>(marco->widget()) : nullptr;
    return d && ventanas_.contains(d) ? d : nullptr;
}

int lista_ventanas::indice(const QString& que_ventana) const {
    const QList<QWidget*> lista = cargadas();
    if (lista.size() <= 1)
        return -1;
    const QString clave =
        es_ruta_de_fichero(que_ventana) ? plataforma::clave_fichero(que_ventana) : QString();
    for (int i = 0; i < lista.size(); ++i) {
        const QString titulo = lista[i]->windowTitle();
        if (titulo == que_ventana ||
            (!clave.isEmpty() && es_ruta_de_fichero(titulo) && plataforma::clave_fichero(titulo) == clave))
            return i;
    }
    return -1;
}

qint16 lista_ventanas::busca_vent_act(const QString& que_ventana) {
    indice_encontrado_ = static_cast<qint16>(indice(que_ventana));
    return indice_encontrado_;
}

qint16 lista_ventanas::indice_encontrado() const {
    return indice_encontrado_;
}

void lista_ventanas::fijar_indice_encontrado(qint16 indice) {
    indice_encontrado_ = indice;
}

procesador* lista_ventanas::documento_de(const QString& ruta) const {
    const int i = indice(ruta);
    return i < 0 ? nullptr : qobject_cast<procesador*>(cargadas().at(i));
}

bool lista_ventanas::cerrar(QWidget* ventana) {
    QPointer<QWidget> vigilada(ventana);
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        marco->close();
    else
        ventana->close();
    return !vigilada || !cargadas().contains(ventana);
}

bool lista_ventanas::cerrar_documentos(bool solo_modificados) {
    QList<procesador*> lista = documentos();
    for (auto it = lista.crbegin(); it != lista.crend(); ++it) {
        QPointer<procesador> d(*it);
        if (!d || (solo_modificados && !d->modificado()))
            continue;
        if (!cerrar(d))
            return false;
    }
    return true;
}

void lista_ventanas::cerrar_todas_ventanas() {
    // Last loaded first; a window whose close is cancelled stays while the countdown goes on.
    posicion_ventana = numero() - 1;
    const int vueltas = posicion_ventana;
    for (int k = 0; k < vueltas; ++k) {
        const QList<QWidget*> lista = cargadas();
        if (posicion_ventana > 0 && posicion_ventana < lista.size())
            cerrar(lista[posicion_ventana]);
        --posicion_ventana;
    }
    posicion_ventana = 0;
}

void lista_ventanas::pasar_window() {
    // The cycle follows load order, not the active window, and reaches the open dialogs too.
    procesador* d = documento_activo();
    if (!d || numero() <= 1 || busca_vent_act(d->windowTitle()) == -1)
        return;
    const QList<QWidget*> lista = cargadas();
    ++posicion_ventana;
    if (posicion_ventana >= lista.size())
        posicion_ventana = 1;
    enfocar(lista[posicion_ventana]);
}

void lista_ventanas::enfocar(QWidget* ventana) {
    if (auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) {
        area_->setActiveSubWindow(marco);
        ventana->setFocus();
        return;
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void lista_ventanas::colocar_a_la_vista(QWidget* ventana) {
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    if (!marco || marco->isMinimized() || marco->isMaximized())
        return;
    // New windows are placed where they overlap least, which may be below the visible area.
    const QSize tam = area_->viewport()->size();
    QRect g = marco->geometry();
    g.setSize(g.size().boundedTo(tam));
    g.moveLeft(qBound(0, g.left(), tam.width() - g.width()));
    g.moveTop(qBound(0, g.top(), tam.height() - g.height()));
    if (g != marco->geometry())
        marco->setGeometry(g);
}

void lista_ventanas::descargar_todas() {
    delete area_;
    area_ = nullptr;
    // A window owned by another listed window goes with its owner: each is deleted only while it is still
    // there.
    const QList<QPointer<QWidget>> ventanas = ventanas_;
    for (const QPointer<QWidget>& ventana : ventanas)
        if (ventana && ventana != &principal_)
            delete ventana.data();
}

void lista_ventanas::mosaico(bool horizontal) {
    // Horizontal: full-width bands one above the other; vertical: full-height columns side by side.
    QList<QMdiSubWindow*> abiertas;
    for (QMdiSubWindow* marco : area_->subWindowList())
        if (marco->isVisible() && !marco->isMinimized())
            abiertas.append(marco);
    if (abiertas.isEmpty())
        return;
    const QRect zona = area_->viewport()->rect();
    const int n = int(abiertas.size());
    for (int k = 0; k < n; ++k) {
        QMdiSubWindow* marco = abiertas[k];
        if (marco->isMaximized())
            marco->showNormal();
        if (horizontal) {
            const int y0 = zona.height() * k / n, y1 = zona.height() * (k + 1) / n;
            marco->setGeometry(0, y0, zona.width(), y1 - y0);
        } else {
            const int x0 = zona.width() * k / n, x1 = zona.width() * (k + 1) / n;
            marco->setGeometry(x0, 0, x1 - x0, zona.height());
        }
    }
}

void lista_ventanas::cascada() {
    // Qt's own cascade sizes the windows from their size hint, which leaves every document small. Here they
    // share one size, as large as the area allows, and each step down is a title bar, so that the windows
    // of a run show their titles one below the other.
    QMdiSubWindow* activa = area_->activeSubWindow();
    QList<QMdiSubWindow*> orden;
    for (QMdiSubWindow* marco : area_->subWindowList(QMdiArea::CreationOrder))
        if (marco->isVisible() && !marco->isMinimized() && marco != activa)
            orden.append(marco);
    if (activa && activa->isVisible() && !activa->isMinimized())
        orden.append(activa); // last, so that it ends in front
    if (orden.isEmpty())
        return;
    for (QMdiSubWindow* marco : std::as_const(orden))
        if (marco->isMaximized())
            marco->showNormal();

    QStyleOptionTitleBar barra;
    barra.initFrom(orden.first());
    const QSize paso(
        10, qMax(1, orden.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, orden.first())));
    const QList<QPoint> posiciones =
        posiciones_en_cascada(int(orden.size()), area_->viewport()->size(), paso);
    QPoint extremo;
    for (const QPoint& p : posiciones)
        extremo = QPoint(qMax(extremo.x(), p.x()), qMax(extremo.y(), p.y()));
    const QSize tam = area_->viewport()->size() - QSize(extremo.x(), extremo.y());
    for (int k = 0; k < orden.size(); ++k) {
        orden[k]->setGeometry(QRect(posiciones[k], tam));
        orden[k]->raise();
    }
    if (activa && orden.last() == activa)
        area_->setActiveSubWindow(activa);
}

void lista_ventanas::organizar_iconos() {
    // Minimised windows in rows along the bottom of the document area, left to right.
    const QRect zona = area_->viewport()->rect();
    int x = 0;
    int fila = 0;
    for (QMdiSubWindow* marco : area_->subWindowList()) {
        if (!marco->isMinimized())
            continue;
        const QSize tam = marco->size();
        if (x > 0 && x + tam.width() > zona.width()) {
            x = 0;
            ++fila;
        }
        marco->move(x, zona.height() - (fila + 1) * tam.height());
        x += tam.width();
    }
}

void lista_ventanas::listar_en(QMenu* menu, bool con_entradas) {
    for (QAction* a : std::as_const(entradas_listadas_))
        delete a;
    entradas_listadas_.clear();
    if (!con_entradas)
        return;
    int numero = 0;
    for (QMdiSubWindow* marco : area_->subWindowList()) {
        auto* entrada = menu->addAction(QStringLiteral("&%1 %2").arg(++numero).arg(marco->windowTitle()));
        entrada->setCheckable(true);
        entrada->setChecked(marco == area_->currentSubWindow());
        QPointer<QMdiSubWindow> destino(marco);
        connect(entrada, &QAction::triggered, this, [this, destino] {
            if (destino)
                area_->setActiveSubWindow(destino);
        });
        entradas_listadas_.append(entrada);
    }
}

} // namespace ventanas_ide
