// The path-list dialogs: the member's file in a list, edited, and written back with Guardar.
#include "frm_lista_rutas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "filas_botones.h"
#include "frm_carpetas_archivos.h"
#include "lista_ordenada.h"
#include "mensajes.h"
#include "proyecto.h"
#include "teclas_ventanas.h"
#include "textos_admitidos.h"

namespace ventanas_ide {

// One dialog class serves two lists: `tipo` picks the member data from opciones::miembro_lista,
// and that data sets the class name, title, label and file pattern.
frm_lista_rutas::frm_lista_rutas(tipo_lista tipo, proyecto_actual& proyecto, QWidget* padre)
    : dialogo_de_proyecto(proyecto, padre), tipo_(tipo) {
    const opciones::datos_miembro& m = opciones::miembro_lista(tipo);
    setObjectName(m.nombre_clase);
    setWindowTitle(m.titulo);
    // Incluir asks for a folder through this member, which by default runs the modal picker with
    // this dialog as its parent.
    pedir_carpeta = [this](const QString& patron) { return frm_carpetas_archivos::pedir(patron, this); };

    lista_ = new QListWidget(this);
    lista_->setObjectName(tipo == tipo_lista::includes ? QStringLiteral("incl_to_compiler")
                                                       : QStringLiteral("libs_to_compiler"));
    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        return b;
    };
    QPushButton* btn_up = boton("btn_up", QStringLiteral("Subir"));
    QPushButton* btn_down = boton("btn_down", QStringLiteral("Bajar"));
    QPushButton* btn_eliminar = boton("btn_eliminar", QStringLiteral("Eliminar"));
    QPushButton* btn_incluir = boton("btn_incluir", QStringLiteral("Incluir"));
    QPushButton* btn_gardar = boton("btn_gardar", QStringLiteral("Guardar"));
    QPushButton* btn_salir = boton("btn_salir", QStringLiteral("Salir"));

    auto* izquierda = new QVBoxLayout;
    // An empty pattern marks a list of library names that are typed in, not folders picked.
    // `archivo` exists only in that case, and btn_incluir_Click tests it to choose its path.
    if (m.patron.isEmpty()) {
        archivo = new QLineEdit(this);
        archivo->setObjectName(QStringLiteral("archivo"));
        auto* nombre = new QHBoxLayout;
        auto* etiqueta = new QLabel(QStringLiteral("Nombre de la libreria:"), this);
        etiqueta->setBuddy(archivo);
        nombre->addWidget(etiqueta);
        nombre->addWidget(archivo, 1);
        izquierda->addLayout(nombre);
    } else {
        izquierda->addWidget(new QLabel(m.etiqueta, this));
    }
    izquierda->addWidget(lista_, 1);

    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addLayout(plataforma::columna_de_botones({btn_up, btn_down, btn_eliminar, btn_incluir},
                                                   {btn_gardar, btn_salir}));
    resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 18);

    // Subir, Bajar and Eliminar change only the widget; nothing reaches the file until Guardar.
    connect(btn_up, &QPushButton::clicked, this, [this] { editar_lista(lista_, opciones::subir); });
    connect(btn_down, &QPushButton::clicked, this, [this] { editar_lista(lista_, opciones::bajar); });
    connect(btn_eliminar, &QPushButton::clicked, this, [this] { editar_lista(lista_, opciones::eliminar); });
    connect(btn_incluir, &QPushButton::clicked, this, &frm_lista_rutas::btn_incluir_Click);
    connect(btn_gardar, &QPushButton::clicked, this, &frm_lista_rutas::btn_gardar_Click);
    connect(btn_salir, &QPushButton::clicked, this, &QWidget::close);
    plataforma::salir_con_escape(btn_salir);

    // The list is read at construction, so the dialog opens on what is stored.
    cargar_lista();
}

void frm_lista_rutas::cargar_lista() {
    // Reads the member's list for tipo_ from carpeta_ and replaces the widget's rows with it.
    mostrar_lista(lista_, leer_lista_rutas(carpeta_, tipo_), -1);
}

void frm_lista_rutas::btn_incluir_Click() {
    if (archivo) {
        const QString t = archivo->text();
        // An empty name, or one that rutinas::nombre_admitido refuses, is dropped without a
        // message. Only a reason from motivo_nombre_libreria is shown to the user.
        if (t.isEmpty() || !rutinas::nombre_admitido(t))
            return;
        const QString motivo = opciones::motivo_nombre_libreria(t);
        if (!motivo.isEmpty()) {
            plataforma::mensaje(plataforma::estilo_mensaje::critico, plataforma::botones_mensaje::ok, motivo,
                                QStringLiteral("Atención"));
            return;
        }
        lista_->addItem(t);
        // The box is emptied only after the name is added, so a refused name stays there to be
        // corrected.
        archivo->clear();
        return;
    }
    // The picker's answer is empty when nothing was accepted before Salir, and nothing is added
    // then.
    const QString elegida = pedir_carpeta(opciones::miembro_lista(tipo_).patron);
    if (!elegida.isEmpty() && rutinas::nombre_admitido(elegida))
        lista_->addItem(elegida);
}

void frm_lista_rutas::btn_gardar_Click() {
    // Guardar writes nothing unless proyecto_vigente holds.
    if (!proyecto_vigente())
        return;
    // After a successful write the list is read back, so the widget shows what the file now holds.
    // When the write fails, the edits stay in the widget.
    if (opciones::guardar_lista(proyecto_, tipo_, entradas_lista(lista_)))
        cargar_lista();
}

} // namespace ventanas_ide
