// The main window's project commands: open, close, save, members and tree, window layout, recent lists.
#include <QAction>
#include <QCursor>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include "frm_templates.h"
#include "mdiform_ini.h"
#include "rutas.h"
#include "vistas.h"

namespace ventanas_ide {

namespace {

const QString filtro_proyecto = QStringLiteral("Proyecto (*.nvp)");

// A recent entry shows its number and the path exactly as stored, so that it opens the path it shows.
QString texto_entrada_reciente(int i, const QString& ruta) {
    return QStringLiteral("& ") + QString::number(i) + QLatin1Char(' ') + ListaReciente::texto_menu(ruta);
}

// Back to the menu's first state: item 1 shows with an empty caption, items 2 to 10 are hidden until set.
void vaciar_menu_reciente(const std::array<QAction*, 11>& menu) {
    for (int i = 1; i <= ListaReciente::maximo; ++i) {
        menu[i]->setText(QString());
        menu[i]->setVisible(i == 1);
    }
}

using PonerEntrada = void (MDIform_ini::*)(quint8, const QString&);

void mostrar_lista_reciente(MDIform_ini& principal, const ListaReciente& lista, PonerEntrada poner) {
    for (int i = 0; i < lista.entradas().size(); ++i)
        (principal.*poner)(quint8(i + 1), lista.entradas()[i]);
}

void anadir_nodo(QTreeWidget* arbol, const QString& nombre) {
    // The node's text is its key.
    arbol->addTopLevelItem(new QTreeWidgetItem(QStringList{nombre}));
}

// Closes the first loaded window whose caption is exactly `ruta`, with its own close prompt.
void cerrar_ventana_de_ruta(MDIform_ini& principal, const QString& ruta) {
    const QList<QWidget*> lista = principal.ventanas_cargadas();
    for (int i = 1; i < lista.size(); ++i) {
        if (lista[i]->windowTitle() == ruta) {
            principal.cerrar_ventana(lista[i]);
            return;
        }
    }
}

} // namespace

Vistas MDIform_ini::paneles_actuales() const {
    Vistas vistas;
    vistas.barra_herramientas = !barra_herramientas->isHidden();
    vistas.barra_info = !barra_info->isHidden();
    vistas.work_space = !work_space->isHidden();
    return vistas;
}

QString MDIform_ini::elegir_fichero_proyecto(bool guardar, const QString& inicial) {
    MDIform_ini* padre = instancia();
    return guardar ? QFileDialog::getSaveFileName(padre, QString(), inicial, filtro_proyecto)
                   : QFileDialog::getOpenFileName(padre, QString(), inicial, filtro_proyecto);
}

void MDIform_ini::abre_este_proy(const QString& esta_ruta) {
    // The old project's documents close only once the file has been read, so a project that cannot be read
    // changes nothing.
    if (!proyecto.abrir(esta_ruta, [this] { limpiar_proyecto(); }))
        return;
    anadir_proyecto_reciente(esta_ruta);
    setWindowTitle(Proyecto::titulo_ventana(esta_ruta));
    mostrar_miembros();
    activar_opciones();
    if (!proyecto.leeme().isEmpty())
        abre_este_fichero(ruta_proyecto + QStringLiteral("LEEME.TXT"), 1);
}

void MDIform_ini::mostrar_miembros() {
    arbol->clear();
    for (const QString& nombre : proyecto.nombres())
        anadir_nodo(arbol, nombre);
}

void MDIform_ini::guardar_vistas() {
    Vistas vistas = paneles_actuales();
    const QList<QWidget*> lista = ventanas_cargadas();
    for (int i = 1; i < lista.size(); ++i)
        vistas.ventanas.append(lista[i]->windowTitle());
    proyecto.guardar_vistas(vistas);
}

void MDIform_ini::cargar_vistas() {
    // A panel line missing from the file leaves its panel as it is.
    Vistas vistas = paneles_actuales();
    if (!proyecto.cargar_vistas(vistas))
        return;
    vistas.barra_herramientas ? mostrar_barra_herramientas() : ocultar_barra_herramientas();
    vistas.barra_info ? mostrar_barra_info() : ocultar_barra_info();
    vistas.work_space ? mostrar_espacio_trabajo() : ocultar_espacio_trabajo();
    // Windows come back under the paths they had, so a path already open finds its window.
    for (const QString& ventana : std::as_const(vistas.ventanas))
        abre_este_fichero(ventana, 1);
}

void MDIform_ini::menu_nuev_proy_Click() {
    ventanas_ide::frm_templates::mostrar(*this);
}

void MDIform_ini::menu_abrir_proy_Click() {
    const QString elegido = dialogo_proyecto(false, QString()).trimmed();
    if (elegido.isEmpty())
        return;
    ruta_fichero = elegido;
    abre_este_proy(ruta_fichero);
}

void MDIform_ini::menu_cerrar_proy_Click() {
    guardar_vistas(); // into the project folder, while its windows are still open
    limpiar_proyecto();
    iniciar_entorno();
}

void MDIform_ini::ofrecer_guardar_ausentes(const QString& carpeta) {
    for (const QString& ruta : proyecto.miembros_ausentes(carpeta)) {
        const qint16 w = busca_vent_act(ruta);
        if (w == -1)
            continue;
        enfocar_ventana(ventanas_cargadas().at(w));
        bool si_guardo = false;
        menu_guardar_arc_nuevo(si_guardo);
    }
}

void MDIform_ini::menu_guard_proy_Click() {
    if (!proyecto.abierto()) {
        menu_guard_proy_c_Click();
        return;
    }
    ofrecer_guardar_ausentes(ruta_proyecto);
    if (proyecto.guardar())
        guardar_vistas();
}

void MDIform_ini::menu_guard_proy_c_Click() {
    const QString elegido = dialogo_proyecto(true, fichero_proyecto).trimmed();
    if (plataforma::nombre_de(elegido).isEmpty()) // cancelled, or a folder without a file name
        return;
    ruta_fichero = elegido;
    ofrecer_guardar_ausentes(plataforma::carpeta_de(ruta_fichero));
    // The project moves to the new path only once its file is written there.
    if (!proyecto.guardar_como(ruta_fichero))
        return;
    setWindowTitle(Proyecto::titulo_ventana(ruta_fichero));
    guardar_vistas();
}

void MDIform_ini::menu_añadir_Click() {
    abrir_fichero_dialogo(true);
}

void MDIform_ini::menu_anadir_Click() {
    abrir_fichero_dialogo(true);
}

bool MDIform_ini::existe_en_arbol(const QString& nombre) const {
    return proyecto.existe_en_arbol(nombre);
}

void MDIform_ini::anadir_fichero_proyecto(const QString& ruta) {
    if (proyecto.anadir_fichero_proyecto(ruta))
        anadir_nodo(arbol, proyecto.nombres().last());
}

void MDIform_ini::sustituir_miembro(int indice, const QString& ruta_nueva) {
    if (!proyecto.sustituir_miembro(indice, ruta_nueva))
        return;
    delete arbol->takeTopLevelItem(indice);
    anadir_nodo(arbol, proyecto.nombres().last());
}

void MDIform_ini::menu_eliminare_Click() {
    QTreeWidgetItem* nodo = arbol->currentItem();
    if (arbol->topLevelItemCount() == 0 || !nodo || !nodo->isSelected())
        return;
    const QString nombre = nodo->text(0);
    const QString ruta = direcciones.value(arbol->indexOfTopLevelItem(nodo));
    cerrar_ventana_de_ruta(*this, ruta);
    // The close prompt let other handlers run: the member is looked up again before it goes.
    const int i = proyecto.eliminar_miembro(nombre, ruta);
    if (i >= 0)
        delete arbol->takeTopLevelItem(i);
}

void MDIform_ini::activar_o_abrir_fichero(const QString& ruta) {
    const qint16 w = busca_vent_act(ruta);
    if (w != -1)
        enfocar_ventana(ventanas_cargadas().at(w));
    else
        cargar_en_editor_aviso(ruta);
}

void MDIform_ini::arbol_Click() {
    mesaje->clear();
}

void MDIform_ini::arbol_DblClick() {
    QTreeWidgetItem* nodo = arbol->currentItem();
    if (arbol->topLevelItemCount() == 0 || !nodo || !nodo->isSelected())
        return;
    const int k = arbol->indexOfTopLevelItem(nodo);
    if (k >= 0 && k < direcciones.size())
        activar_o_abrir_fichero(direcciones[k]);
}

void MDIform_ini::arbol_MouseUp(int boton) {
    if (boton == 2)
        menu_emergente->popup(QCursor::pos());
}

// ---- Recent lists ----

void MDIform_ini::cargar_proyectos_recientes() {
    proyectos_recientes = ListaReciente(ruta_programa, ListaReciente::fichero_proyectos);
    proyectos_recientes.cargar();
    vaciar_menu_reciente(proyectos);
    mostrar_lista_reciente(*this, proyectos_recientes, &MDIform_ini::poner_menu_proyecto);
}

void MDIform_ini::cargar_ficheros_recientes() {
    ficheros_recientes = ListaReciente(ruta_programa, ListaReciente::fichero_ficheros);
    ficheros_recientes.cargar();
    vaciar_menu_reciente(ficheros);
    mostrar_lista_reciente(*this, ficheros_recientes, &MDIform_ini::poner_menu_fichero);
}

void MDIform_ini::poner_menu_proyecto(quint8 i, const QString& ruta) {
    proyectos[i]->setText(texto_entrada_reciente(i, ruta));
    proyectos[i]->setVisible(true);
}

void MDIform_ini::poner_menu_fichero(quint8 i, const QString& ruta) {
    ficheros[i]->setText(texto_entrada_reciente(i, ruta));
    ficheros[i]->setVisible(true);
}

void MDIform_ini::anadir_proyecto_reciente(const QString& ruta) {
    if (proyectos_recientes.anadir(ruta))
        mostrar_lista_reciente(*this, proyectos_recientes, &MDIform_ini::poner_menu_proyecto);
}

void MDIform_ini::anadir_fichero_reciente(const QString& ruta) {
    if (ficheros_recientes.anadir(ruta))
        mostrar_lista_reciente(*this, ficheros_recientes, &MDIform_ini::poner_menu_fichero);
}

QString MDIform_ini::fichero_reciente(int i) const {
    return ficheros_recientes.entradas().value(i - 1);
}

void MDIform_ini::proyectos_Click(int indice) {
    const QString ruta = proyectos_recientes.entradas().value(indice - 1);
    if (confirmar_proyecto_reciente(ruta, fichero_proyecto))
        abre_este_proy(ruta);
}

} // namespace ventanas_ide
