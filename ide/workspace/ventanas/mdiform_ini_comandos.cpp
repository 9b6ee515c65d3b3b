// The main window's own commands: toolbar, edit commands, windows, panels, splitter, font, printer, exit.
#include <QAction>
#include <QClipboard>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeWidget>

#include "delimitador.h"
#include "frm_imprime_es.h"
#include "mdiform_ini.h"
#include "procesador.h"
#include "twips.h"

namespace ventanas_ide {

namespace {

// The selected text of a text control with plain line ends.
QString texto_seleccionado(const QPlainTextEdit* control) {
    return control->textCursor().selection().toPlainText();
}

} // namespace

void MDIform_ini::barra_Click(int indice) {
    mesaje->clear();
    documento_enfocado_ = false;
    botones_en_uso_.set(indice);
    aplicar_estado_comandos();
    switch (indice) {
    case 0:
        menu_nuevo_arc_Click();
        break;
    case 1:
        abrir_fichero_dialogo(false);
        break;
    case 2:
        menu_guardar_arc_Click();
        break;
    case 3:
        menu_cortar_Click();
        break;
    case 4:
        menu_copiar_Click();
        break;
    case 5:
        menu_pegar_Click();
        break;
    case 6:
        if (procesador* d = documento_activo()) {
            ventana_busqueda_ = d;
            mostrar_buscar_txt(texto_seleccionado(d->RTB));
        }
        break;
    case 7:
        menu_compilar__Click();
        break;
    case 8:
        lanzar_grabador();
        break;
    case 9:
        if (salir())
            return;
        break;
    }
    // The button comes back as its command set now stands (a build may have closed the project meanwhile).
    botones_en_uso_.reset(indice);
    aplicar_estado_comandos();
    // A document the command opened or brought forward keeps the focus, so that typing goes into it and
    // Enter does not run the command again.
    if (!terminado_ && !documento_enfocado_ && barra[indice]->isEnabled())
        barra[indice]->setFocus();
}

bool MDIform_ini::salir() {
    if (!fichero_proyecto.isEmpty())
        guardar_vistas();
    // Every modified document gets its close prompt; one that stays open keeps the program running.
    if (!cerrar_documentos(true))
        return false;
    terminar_programa();
    return true;
}

void MDIform_ini::menu_copiar_Click() {
    procesador* d = documento_activo();
    if (!d)
        return;
    const QString seleccion = texto_seleccionado(d->RTB);
    if (seleccion.isEmpty())
        return;
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(seleccion);
}

void MDIform_ini::menu_cortar_Click() {
    procesador* d = documento_activo();
    if (!d)
        return;
    QTextCursor cursor = d->RTB->textCursor();
    QGuiApplication::clipboard()->setText(cursor.selection().toPlainText());
    cursor.removeSelectedText();
    d->RTB->setTextCursor(cursor);
}

void MDIform_ini::menu_eliminar_Click() {
    procesador* d = documento_activo();
    if (!d)
        return;
    QTextCursor cursor = d->RTB->textCursor();
    const int longitud = d->RTB->document()->characterCount() - 1;
    if (cursor.selectionStart() >= longitud)
        return;
    if (!cursor.hasSelection()) {
        // A line end is one separator in the control, so the CR LF pair of the file goes as one; a stray CR
        // before it goes with it.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (cursor.selectedText() == QStringLiteral("\r"))
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    d->RTB->setTextCursor(cursor);
}

void MDIform_ini::menu_seleccionar_t_Click() {
    if (procesador* d = documento_activo())
        d->RTB->selectAll();
}

void MDIform_ini::copiar_fuente_aux() {
    if (procesador* d = documento_activo())
        d->aux_rtb->setDefaultFont(d->RTB->font());
}

void MDIform_ini::menu_buscar_Click() {
    modo_reemplazo_ = false;
    barra_Click(6);
}

void MDIform_ini::menu_reemplazar_Click() {
    modo_reemplazo_ = true;
    barra_Click(6);
}

void MDIform_ini::menu_busc_sig_Click() {
    procesador* d = documento_activo();
    if (!d)
        return;
    ventana_busqueda_ = d;
    buscar_siguiente(texto_buscado_);
}

procesador* MDIform_ini::ventana_busqueda() const {
    return ventana_busqueda_;
}

void MDIform_ini::fijar_ventana_busqueda(procesador* documento) {
    ventana_busqueda_ = documento;
}

void MDIform_ini::fijar_texto_buscado(const QString& texto) {
    texto_buscado_ = texto;
}

bool MDIform_ini::modo_reemplazo() const {
    return modo_reemplazo_;
}

void MDIform_ini::menu_opciones_e_Click() {
    procesador* d = documento_activo();
    if (!d)
        return;
    bool aceptado = false;
    // The dialog lists the fonts that exist: it starts on the one the editor shows, not on the name asked
    // for.
    QFont inicial = d->RTB->font();
    inicial.setFamily(QFontInfo(inicial).family());
    const QFont fuente = QFontDialog::getFont(&aceptado, inicial, this);
    if (!aceptado)
        return;
    // Name and size only: a style name from the dialog ("Book", "Regular") would override the keywords' bold.
    QFont nombre_y_tamano(fuente.family());
    nombre_y_tamano.setPointSizeF(fuente.pointSizeF());
    aplicar_fuente_editor(nombre_y_tamano);
}

void MDIform_ini::aplicar_fuente_editor(const QFont& fuente) {
    QPointer<procesador> d = documento_activo();
    if (!d)
        return;
    d->var_rtb->setDefaultFont(fuente);
    d->RTB->setFont(fuente);
    fuente_editor = fuente.family();
    tamano_fuente_editor = QString::number(fuente.pointSizeF());

    // Colour the document again in the new font; the text stays locked while the colouring runs.
    d->RTB->setReadOnly(true);
    const int inicio = d->RTB->textCursor().selectionStart();
    copiar_fuente_aux();
    const QString texto = d->RTB->toPlainText();
    d->aux_rtb->setPlainText(texto);
    d->actual_todo_nitido(texto);
    if (!d) // closed while the colouring let events run
        return;
    QTextCursor todo(d->RTB->document());
    todo.select(QTextCursor::Document);
    todo.insertFragment(QTextDocumentFragment(d->aux_rtb));
    QTextCursor cursor(d->RTB->document());
    cursor.setPosition(qMin(inicio, d->RTB->document()->characterCount() - 1));
    d->RTB->setTextCursor(cursor);
    d->RTB->setReadOnly(false);
}

void MDIform_ini::menu_conf_imp_Click() {
    ventanas_editor::frm_imprime_es::configurar_impresora(this);
}

void MDIform_ini::menu_mos_horiz_Click() {
    mosaico(true);
}

void MDIform_ini::menu_mos_verti_Click() {
    mosaico(false);
}

void MDIform_ini::menu_cascada_Click() {
    area_documentos->cascadeSubWindows();
}

void MDIform_ini::menu_arreglo_Click() {
    organizar_iconos();
}

void MDIform_ini::mosaico(bool horizontal) {
    // Horizontal: full-width bands one above the other; vertical: full-height columns side by side.
    QList<QMdiSubWindow*> abiertas;
    for (QMdiSubWindow* marco : area_documentos->subWindowList())
        if (marco->isVisible() && !marco->isMinimized())
            abiertas.append(marco);
    if (abiertas.isEmpty())
        return;
    const QRect zona = area_documentos->viewport()->rect();
    const int n = abiertas.size();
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

void MDIform_ini::organizar_iconos() {
    // Minimised windows in rows along the bottom of the document area, left to right.
    const QRect zona = area_documentos->viewport()->rect();
    int x = 0;
    int fila = 0;
    for (QMdiSubWindow* marco : area_documentos->subWindowList()) {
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

void MDIform_ini::listar_ventanas_activas() {
    for (QAction* a : std::as_const(lista_ventanas_))
        delete a;
    lista_ventanas_.clear();
    if (!menu_ventanas->isEnabled())
        return;
    int numero = 0;
    for (QMdiSubWindow* marco : area_documentos->subWindowList()) {
        auto* entrada =
            menu_ventana->addAction(QStringLiteral("&%1 %2").arg(++numero).arg(marco->windowTitle()));
        entrada->setCheckable(true);
        entrada->setChecked(marco == area_documentos->currentSubWindow());
        QPointer<QMdiSubWindow> destino(marco);
        connect(entrada, &QAction::triggered, this, [this, destino] {
            if (destino)
                area_documentos->setActiveSubWindow(destino);
        });
        lista_ventanas_.append(entrada);
    }
}

void MDIform_ini::cerrar_todas_ventanas() {
    // Last loaded first; a window whose close is cancelled stays while the countdown goes on.
    posicion_ventana = numero_ventanas_cargadas() - 1;
    const int vueltas = posicion_ventana;
    for (int k = 0; k < vueltas; ++k) {
        const QList<QWidget*> lista = ventanas_cargadas();
        if (posicion_ventana > 0 && posicion_ventana < lista.size())
            cerrar_ventana(lista[posicion_ventana]);
        --posicion_ventana;
    }
    posicion_ventana = 0;
}

void MDIform_ini::limpiar_proyecto() {
    cerrar_todas_ventanas();
    arbol->clear();
    proyecto.quitar_miembros();
}

void MDIform_ini::pasar_window_Click() {
    procesador* d = documento_activo();
    if (!d || numero_ventanas_cargadas() <= 1 || busca_vent_act(d->windowTitle()) == -1)
        return;
    const QList<QWidget*> lista = ventanas_cargadas();
    ++posicion_ventana;
    if (posicion_ventana >= lista.size())
        posicion_ventana = 1;
    enfocar_ventana(lista[posicion_ventana]);
}

void MDIform_ini::poner_panel(QWidget* panel, QAction* entrada, bool visible) {
    panel->setVisible(visible);
    entrada->setChecked(visible);
}

void MDIform_ini::ocultar_espacio_trabajo() {
    poner_panel(work_space, menu_espacio_dt, false);
}

void MDIform_ini::ocultar_barra_herramientas() {
    poner_panel(barra_herramientas, menu_barra, false);
}

void MDIform_ini::ocultar_barra_info() {
    poner_panel(barra_info, menu_info, false);
}

void MDIform_ini::mostrar_espacio_trabajo() {
    poner_panel(work_space, menu_espacio_dt, true);
}

void MDIform_ini::mostrar_barra_herramientas() {
    poner_panel(barra_herramientas, menu_barra, true);
}

void MDIform_ini::mostrar_barra_info() {
    poner_panel(barra_info, menu_info, true);
}

void MDIform_ini::delimitador_MouseDown(double x) {
    if (arrastrando)
        return;
    arrastrando = true;
    x_anterior = x;
}

void MDIform_ini::delimitador_MouseMove(double x) {
    if ((x >= -20 && x <= 20) || !arrastrando || x == x_anterior)
        return;
    x_anterior = x;
    using plataforma::pixeles_a_twips;
    using plataforma::twips_a_pixeles;
    const ventanas_ide::MedidasDelimitador antes{pixeles_a_twips(arbol->width()),
                                                 pixeles_a_twips(delimitador->x()),
                                                 pixeles_a_twips(work_space->width())};
    const ventanas_ide::MedidasDelimitador despues = ventanas_ide::mover_delimitador(antes, x);
    work_space->setFixedWidth(twips_a_pixeles(qRound(despues.ancho_work_space)));
    delimitador->move(twips_a_pixeles(qRound(despues.izquierda_delimitador)), 0);
    arbol->resize(twips_a_pixeles(qRound(despues.ancho_arbol)), work_space->height());
}

void MDIform_ini::delimitador_MouseUp() {
    arrastrando = false;
    delimitador->move(
        work_space->width() - plataforma::twips_a_pixeles(qRound(ventanas_ide::ancho_delimitador)), 0);
}

} // namespace ventanas_ide
