// The build options dialog: every setting of "SETTINGS.NVS", the ones that take effect at once, Guardar and
// the link order.
#include "frm_options_compiler.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "filas_botones.h"
#include "frm_lista_rutas.h"
#include "lista_ordenada.h"
#include "proyecto.h"
#include "teclas_ventanas.h"
#include "textos_admitidos.h"
#include "ventana_unica.h"

namespace ventanas_ide {

namespace {

// One window of each kind, owned by the options window that opened it, above which it stays; when that
// window closes first, it passes to the main window with what the user typed in it (ventana_listada).
plataforma::ventana_unica<frm_lista_rutas> listas[3];

const QString filtro_incluir = QStringLiteral(
    "Lenguaje C (*.c *.C);;Ficheros de Cabecera (*.h *.H);;Linker script (*.ld *.LD);;Ensamblador (*.s *.S);;"
    "Todos (*)");

} // namespace

// The controls are built and connected first, and the values are loaded last (valores_ then
// mostrar_valores), because mostrar_valores writes into every control and needs them all to exist.
frm_options_compiler::frm_options_compiler(proyecto_actual& proyecto, QWidget* padre)
    : dialogo_de_proyecto(proyecto, padre) {
    setObjectName(QStringLiteral("frm_options_compiler"));
    setWindowTitle(QStringLiteral("Opciones del Entorno"));
    // The lambda captures this and reads carpeta_ on each call, so the dialog opens in whatever
    // folder carpeta_ holds when Incluir is clicked, not the folder it held at construction.
    dialogo_incluir = [this] {
        return QFileDialog::getOpenFileName(this, QString(), carpeta_, filtro_incluir);
    };

    // Each helper gives its widget an object name, so that controls can be found by name; boton
    // leaves the tool tip empty unless one is passed.
    auto linea = [this](const char* nombre) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QLatin1String(nombre));
        return t;
    };
    auto boton = [this](const char* nombre, const QString& texto, const QString& ayuda = QString()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        b->setToolTip(ayuda);
        return b;
    };

    // Left: gcc options, warnings and optimisation.
    txt_parametros = linea("txt_parametros");
    auto* marco_parametros = new QGroupBox(QStringLiteral("Parámetros adicionales pasados al GCC"), this);
    (new QVBoxLayout(marco_parametros))->addWidget(txt_parametros);
    chk_warning = new QCheckBox(QStringLiteral("Desactivar Warnings"), this);
    chk_warning->setObjectName(QStringLiteral("chk_warning"));
    auto* marco_optimizar = new QGroupBox(QStringLiteral("Nivel de optimización"), this);
    auto* columna_optimizar = new QVBoxLayout(marco_optimizar);
    // Each button's id is its index, so idClicked passes the level 0 to 3 straight to
    // cambiar_optimizacion, and mostrar_valores picks the button with
    // opt_optimizar[nivel_optimizacion]. That level therefore has to stay within 0..3.
    auto* grupo_optimizar = new QButtonGroup(this);
    const QString niveles[] = {QStringLiteral("Sin optimizar"), QStringLiteral("Nivel 1 - poco optimizado"),
                               QStringLiteral("Nivel 2 - medianamente optimizado"),
                               QStringLiteral("Nivel 3 - muy optimizado")};
    for (int i = 0; i < 4; ++i) {
        opt_optimizar[i] = new QRadioButton(niveles[i], marco_optimizar);
        opt_optimizar[i]->setObjectName(QStringLiteral("opt_optimizar_%1").arg(i));
        grupo_optimizar->addButton(opt_optimizar[i], i);
        columna_optimizar->addWidget(opt_optimizar[i]);
    }
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(marco_parametros);
    izquierda->addWidget(chk_warning);
    izquierda->addWidget(marco_optimizar);
    izquierda->addStretch(1);

    // Right: the file names.
    file_principal = linea("file_principal");
    nombre_s19 = linea("nombre_s19");
    nombre_elf = linea("nombre_elf");
    si_elfdwarf = new QCheckBox(this);
    si_elfdwarf->setObjectName(QStringLiteral("si_elfdwarf"));
    si_elfdwarf->setToolTip(QStringLiteral("Crear fichero de depuración"));
    linker_script = linea("linker_script");
    fichero_error = linea("fichero_error");
    auto* fila_elf = new QHBoxLayout;
    fila_elf->addWidget(nombre_elf, 1);
    fila_elf->addWidget(si_elfdwarf);
    auto* ficheros = new QFormLayout;
    ficheros->addRow(QStringLiteral("Fichero principal"), file_principal);
    ficheros->addRow(QStringLiteral("Fichero S19"), nombre_s19);
    ficheros->addRow(QStringLiteral("Fichero ELF"), fila_elf);
    ficheros->addRow(QStringLiteral("Linker Script"), linker_script);
    ficheros->addRow(QStringLiteral("Fichero error"), fichero_error);

    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda, 1);
    arriba->addLayout(ficheros, 1);

    // Below: the link order and its buttons.
    files_to_compiler = new QListWidget(this);
    files_to_compiler->setObjectName(QStringLiteral("files_to_compiler"));
    QPushButton* btn_up = boton("btn_up", QStringLiteral("Subir"));
    QPushButton* btn_down = boton("btn_down", QStringLiteral("Bajar"));
    QPushButton* btn_incluir = boton("btn_incluir", QStringLiteral("Incluir"));
    QPushButton* btn_eliminar = boton("btn_eliminar", QStringLiteral("Eliminar"));
    auto* orden = new QHBoxLayout;
    orden->addWidget(files_to_compiler, 1);
    orden->addLayout(plataforma::columna_de_botones({btn_up, btn_down, btn_incluir, btn_eliminar}));

    QPushButton* btn_includes =
        boton("btn_includes", QStringLiteral("Includes"), QStringLiteral("Rutas de los includes "));
    QPushButton* btn_librerias =
        boton("btn_librerias", QStringLiteral("Librerías"), QStringLiteral("Rutas de las librerías"));
    QPushButton* btn_lib_propia = boton("btn_lib_propia", QStringLiteral("Lib. Propias"),
                                        QStringLiteral("Librerias creadas por el usuario"));
    QPushButton* btn_gardar = boton("btn_gardar", QStringLiteral("Guardar"));
    QPushButton* btn_salir = boton("btn_salir", QStringLiteral("Salir"));
    auto* abajo =
        plataforma::fila_de_botones({btn_includes, btn_librerias, btn_lib_propia}, {btn_gardar, btn_salir});

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(new QLabel(QStringLiteral("Orden de los archivos a enalzar (Link)"), this));
    todo->addLayout(orden, 1);
    todo->addLayout(abajo);
    // The size follows the font rather than fixed pixels: 90 average character widths across and
    // 30 line heights down, so the dialog grows with a larger font.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 30);

    // These two act on clicked and idClicked, which only the user's click emits. The setChecked
    // calls in mostrar_valores therefore never send the loaded values back through
    // cambiar_warnings or cambiar_optimizacion.
    connect(chk_warning, &QCheckBox::clicked, this,
            [this](bool marcado) { opciones::cambiar_warnings(marcado, valores_, proyecto_); });
    connect(grupo_optimizar, &QButtonGroup::idClicked, this,
            [this](int i) { opciones::cambiar_optimizacion(i, valores_, proyecto_); });
    // toggled is emitted on setChecked as well, so the ELF name field follows the box both when
    // the user clicks it and when values are loaded, as long as the state changes.
    connect(si_elfdwarf, &QCheckBox::toggled, nombre_elf, &QWidget::setEnabled);
    // Subir, Bajar and Eliminar all work on the link-order list through editar_lista, each with
    // its own opciones operation.
    connect(btn_up, &QPushButton::clicked, this,
            [this] { editar_lista(files_to_compiler, opciones::subir); });
    connect(btn_down, &QPushButton::clicked, this,
            [this] { editar_lista(files_to_compiler, opciones::bajar); });
    connect(btn_eliminar, &QPushButton::clicked, this,
            [this] { editar_lista(files_to_compiler, opciones::eliminar); });
    connect(btn_incluir, &QPushButton::clicked, this, &frm_options_compiler::btn_incluir_Click);
    connect(btn_includes, &QPushButton::clicked, this, [this] { mostrar_lista(tipo_lista::includes); });
    connect(btn_librerias, &QPushButton::clicked, this, [this] { mostrar_lista(tipo_lista::librerias); });
    connect(btn_lib_propia, &QPushButton::clicked, this, [this] { mostrar_lista(tipo_lista::lib_propias); });
    connect(btn_gardar, &QPushButton::clicked, this, &frm_options_compiler::btn_gardar_Click);
    connect(btn_salir, &QPushButton::clicked, this, &QWidget::close);
    plataforma::salir_con_escape(btn_salir);

    // valores_ must be filled before mostrar_valores runs, since every control is set from it.
    valores_ = opciones::cargar_ventana(proyecto_);
    mostrar_valores();
}

void frm_options_compiler::mostrar_valores() {
    const ajustes_construccion& a = valores_.ajustes;
    txt_parametros->setText(a.parametros_gcc);
    chk_warning->setChecked(valores_.desactivar_warnings);
    // Checking one button clears the others, because they share grupo_optimizar.
    opt_optimizar[valores_.nivel_optimizacion]->setChecked(true);
    file_principal->setText(a.fichero_principal);
    nombre_s19->setText(a.fichero_s19);
    nombre_elf->setText(a.fichero_elf);
    si_elfdwarf->setChecked(a.crear_elf_depuracion);
    // This is set directly because setChecked emits no toggled when the box already holds that
    // state. If the dialog loads with the box checked and the value is checked too, the connected
    // slot never runs.
    nombre_elf->setEnabled(a.crear_elf_depuracion);
    linker_script->setText(a.script_enlazador);
    fichero_error->setText(a.fichero_errores);
    // The name is qualified because the member mostrar_lista(tipo_lista) hides the namespace
    // function of the same name inside this class.
    ventanas_ide::mostrar_lista(files_to_compiler, valores_.files_to_compile, -1);
}

// The warnings and optimisation are in the value already: their controls change it as they are clicked.
void frm_options_compiler::recoger_valores() {
    // This fills valores_ from the controls, the reverse of mostrar_valores. Any edits not yet
    // collected are lost if the window closes without Guardar.
    ajustes_construccion& a = valores_.ajustes;
    a.parametros_gcc = txt_parametros->text();
    a.fichero_principal = file_principal->text();
    a.fichero_s19 = nombre_s19->text();
    a.fichero_elf = nombre_elf->text();
    a.crear_elf_depuracion = si_elfdwarf->isChecked();
    a.script_enlazador = linker_script->text();
    a.fichero_errores = fichero_error->text();
    valores_.files_to_compile = entradas_lista(files_to_compiler);
}

void frm_options_compiler::btn_incluir_Click() {
    // trimmed() means a cancelled dialog and a path of only spaces both end up empty and add
    // nothing. A path already in the list is added again.
    const QString elegido = dialogo_incluir().trimmed();
    if (!elegido.isEmpty() && rutinas::texto_admitido(elegido))
        files_to_compiler->addItem(elegido);
}

void frm_options_compiler::btn_gardar_Click() {
    // Nothing is collected or saved while proyecto_vigente() is false.
    if (!proyecto_vigente())
        return;
    recoger_valores();
    // The controls are refreshed from valores_ only when saving succeeds. On failure they keep
    // what the user typed, so nothing is lost.
    if (opciones::guardar_opciones(proyecto_, valores_))
        mostrar_valores();
}

frm_lista_rutas* frm_options_compiler::mostrar_lista(tipo_lista tipo) {
    // The tipo_lista value is cast to an index into the three-slot listas, so its values must be
    // 0, 1 and 2. listas lives at namespace scope, so every options dialog shares the same three
    // slots. Only a newly built window is passed to al_cargar_ventana, and only when that callback
    // is set.
    return listas[static_cast<int>(tipo)].mostrar([&] {
        auto* w = new frm_lista_rutas(tipo, proyecto_, this);
        if (al_cargar_ventana)
            al_cargar_ventana(w);
        return w;
    });
}

frm_lista_rutas* frm_options_compiler::lista_cargada(tipo_lista tipo) const {
    // This only looks the window up; unlike mostrar_lista it never creates one.
    return listas[static_cast<int>(tipo)].ventana();
}

} // namespace ventanas_ide
