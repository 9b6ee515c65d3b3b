// The document window: line index, commits with line colouring, keys and mouse of RTB, the close prompt.
#include "procesador.h"

#include <algorithm>
#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "coloreado.h"
#include "mensajes.h"
#include "navegacion_log.h"
#include "rutas.h"
#include "teclas.h"
#include "twips.h"

namespace ventanas_editor {

quint8 ultima_tecla = 0;

procesador::procesador(principal_documentos& principal)
    : principal_(principal), RTB(new QPlainTextEdit(this)), edicion_(*RTB->document(), l_p_reservadas) {
    setWindowTitle(QStringLiteral("Norvessa EDI"));
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setFont(QFont(QStringLiteral("Courier"), 10));
    RTB->setLineWrapMode(QPlainTextEdit::NoWrap);
    RTB->setContextMenuPolicy(Qt::NoContextMenu); // the right button shows the main window's Edit menu
    // The two scratch documents keep no undo history: nobody undoes in them.
    var_rtb = new QTextDocument(this);
    var_rtb->setDefaultFont(RTB->font());
    var_rtb->setUndoRedoEnabled(false);
    aux_rtb = new QTextDocument(this);
    aux_rtb->setUndoRedoEnabled(false);

    auto* disposicion = new QVBoxLayout(this);
    const int margen = plataforma::twips_a_pixeles(120); // around the text, the designed size, in twips
    disposicion->setContentsMargins(margen, margen, margen, margen);
    disposicion->addWidget(RTB);
    setFocusProxy(RTB);

    ultima_tecla = 0;

    RTB->installEventFilter(this);
    RTB->viewport()->installEventFilter(this);
    connect(&edicion_, &editor::reglas_edicion::cambio_del_usuario, this, &procesador::RTB_Change);

    principal_.area_de_documentos()->addSubWindow(this);
    // A document opens with its text area 11475 twips wide (765 pixels plus the frame), and tall enough to
    // work in, within the document area.
    const QSize area = principal_.area_de_documentos()->viewport()->size();
    parentWidget()->resize(std::min(790, std::max(area.width(), 300)), std::max(230, area.height() * 2 / 3));
    connect(principal_.area_de_documentos(), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* activa) {
                const bool es_esta = activa && activa == marco();
                if (es_esta && !activa_)
                    Form_Activate();
                else if (!es_esta && activa_)
                    Form_Deactivate();
            });
    principal_.registrar_ventana(this);
    if (principal_.documentos().size() == 1)
        principal_.ac_com_tex();
}

procesador::~procesador() {
    // A window destroyed without closing (the program ending) still leaves the window list.
    if (cargada_)
        principal_.quitar_ventana(this);
}

QMdiSubWindow* procesador::marco() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void procesador::mostrar() {
    if (QWidget* m = parentWidget())
        m->show();
    show();
}

// ---- Line index and colouring ----

void procesador::analizar_milinea_aux(const QString& lafrase) {
    // The block is coloured apart and put over the start of aux_rtb, the same characters in colour.
    QTextCursor cursor(aux_rtb);
    cursor.setPosition(qMin(int(lafrase.size()), aux_rtb->characterCount() - 1), QTextCursor::KeepAnchor);
    editor::insertar_coloreado(cursor, lafrase, l_p_reservadas);
}

void procesador::definir_tipo(const QString& nombre_arch) {
    l_p_reservadas.definir_tipo(nombre_arch, principal_.carpeta_programa());
}

qint32 procesador::dame_n_linea(const QString& palabra, qint32 posicion) const {
    return editor::indice_lineas::dame_n_linea(palabra, posicion);
}

// ---- Pasting, the caret, unloading ----

void procesador::pegar_coloreado(const QString& texto_pegado) {
    const QString bloque = editor::lineas_para_pegar(texto_pegado);
    aux_rtb->setPlainText(bloque);
    analizar_milinea_aux(bloque);
    aux_rtb->setDefaultFont(RTB->font());
    // An edit of the user's: the Change handler runs and the next commit rebuilds the index.
    QTextCursor cursor = RTB->textCursor();
    cursor.insertFragment(QTextDocumentFragment(aux_rtb));
    RTB->setTextCursor(cursor);
    RTB->ensureCursorVisible();
}

void procesador::poner_n_linea() {
    // The caret's block is its line: no scan of the text is needed.
    const int n = RTB->textCursor().blockNumber();
    principal_.mostrar_n_linea(QStringLiteral("Número Línea: ") + QString::number(n + 1));
}

void procesador::poner_cursor(int posicion) {
    QTextCursor cursor = RTB->textCursor();
    cursor.setPosition(qBound(0, posicion, RTB->document()->characterCount() - 1));
    RTB->setTextCursor(cursor);
    RTB->ensureCursorVisible();
}

void procesador::descargar_sin_preguntar() {
    sin_preguntar_ = true;
    if (QMdiSubWindow* m = marco())
        m->close();
    else
        close();
}

// ---- Events of RTB ----

void procesador::RTB_Change() {
    if (edicion_.cambio(ultimo_codigo_tecla, ultima_tecla, RTB->textCursor().blockNumber()))
        poner_n_linea();
    ultima_tecla = 0;
    ultimo_codigo_tecla = 0;
}

void procesador::RTB_KeyDown(quint8 codigo) {
    ultimo_codigo_tecla = codigo;
    if (!RTB->textCursor().hasSelection()) {
        // Typed text stays plain until its line is coloured again (over a selection: editar_en_un_paso).
        RTB->setCurrentCharFormat(editor::formato_de(editor::estilo_color::plano));
    }
    if (codigo == editor::tecla_f5)
        edicion_.colorear_todo();
    if (editor::confirma_cambio(codigo) && edicion_.cambio_pendiente) {
        RTB_Change();
        edicion_.cambio_pendiente = false;
    }
}

void procesador::RTB_KeyUp(quint8 codigo) {
    if (editor::cambia_de_linea(codigo))
        poner_n_linea();
}

void procesador::RTB_MouseDown() {
    if (edicion_.cambio_pendiente) {
        ultimo_codigo_tecla = editor::tecla_arriba;
        RTB_Change();
        edicion_.cambio_pendiente = false;
    }
}

void procesador::RTB_MouseUp(Qt::MouseButton boton, const QPoint& donde) {
    const bool cierra_doble_click = std::exchange(tras_doble_click_, false);
    if (boton == Qt::RightButton) {
        principal_.mostrar_menu_edicion(donde);
    } else if (boton == Qt::LeftButton && !cierra_doble_click) {
        // The release that ends a double click is no click: the label keeps what the double click wrote,
        // the line it jumped to.
        principal_.mostrar_mensaje(QStringLiteral(" "));
        poner_n_linea();
    }
}

void procesador::RTB_DblClick() {
    // From a compiler message of the log, or a quoted #include, to its file.
    tras_doble_click_ = true;
    navegacion_log::RTB_DblClick(principal_, windowTitle(), RTB->textCursor().block().text());
}

procesador::clase_edicion procesador::clase_de(const QKeyEvent& tecla) {
    if (editor::escribe_texto(tecla.text(), tecla.modifiers()))
        return clase_edicion::escritura;
    const Qt::KeyboardModifiers teclas = tecla.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (tecla.key() == Qt::Key_Backspace && teclas == Qt::NoModifier)
        return clase_edicion::borrado_atras;
    if (tecla.matches(QKeySequence::Delete))
        return clase_edicion::borrado_adelante;
    return clase_edicion::ninguna;
}

void procesador::editar_en_un_paso(QEvent* evento, clase_edicion clase) {
    edicion_.editar_en_un_paso(RTB->textCursor(), clase, [&] {
        reenviando_ = true;
        QCoreApplication::sendEvent(RTB, evento);
        reenviando_ = false;
        return RTB->textCursor();
    });
    RTB->ensureCursorVisible();
}

bool procesador::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (objeto == RTB && reenviando_) {
        // A key sent on by editar_en_un_paso: the text control takes it as it is.
    } else if (objeto == RTB && tipo == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Ctrl with V pastes whatever other keys are held, as Ctrl+V does.
        if (tecla->matches(QKeySequence::Paste) ||
            (tecla->key() == Qt::Key_V && tecla->modifiers().testFlag(Qt::ControlModifier))) {
            // Pasting goes through the main window, which colours the block.
            ultimo_codigo_tecla = editor::tecla_v;
            principal_.menu_pegar_Click();
            return true;
        }
        if (tecla->matches(QKeySequence::InsertLineSeparator)) {
            // A break inside the line would reach the file as a character of its own, not a line end.
            QKeyEvent intro(QEvent::KeyPress, tecla->key(), tecla->modifiers() & Qt::KeypadModifier,
                            tecla->text(), tecla->isAutoRepeat(), tecla->count());
            QCoreApplication::sendEvent(RTB, &intro);
            return true;
        }
        RTB_KeyDown(editor::codigo_de(tecla->key()));
        const QString caracteres = tecla->text();
        if (!caracteres.isEmpty() && caracteres[0].unicode() < 256)
            ultima_tecla = quint8(caracteres[0].unicode());
        const clase_edicion clase = clase_de(*tecla);
        if (clase != clase_edicion::ninguna) {
            editar_en_un_paso(evento, clase);
            return true;
        }
    } else if (objeto == RTB && tipo == QEvent::InputMethod &&
               !static_cast<QInputMethodEvent*>(evento)->commitString().isEmpty()) {
        // What an input method commits is typing too.
        editar_en_un_paso(evento, clase_edicion::escritura);
        return true;
    } else if (objeto == RTB && tipo == QEvent::KeyRelease) {
        RTB_KeyUp(editor::codigo_de(static_cast<QKeyEvent*>(evento)->key()));
    } else if (objeto == RTB->viewport()) {
        if (tipo == QEvent::MouseButtonPress) {
            RTB_MouseDown();
        } else if (tipo == QEvent::MouseButtonRelease) {
            auto* raton = static_cast<QMouseEvent*>(evento);
            RTB_MouseUp(raton->button(), raton->globalPosition().toPoint());
        } else if (tipo == QEvent::MouseButtonDblClick) {
            RTB_DblClick();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Window events ----

void procesador::Form_Activate() {
    activa_ = true;
    poner_cursor(mi_posi);
    nombre_fichero_ventana = plataforma::nombre_de(windowTitle()).toUpper();
    const QString fuente = principal_.fuente_documentos();
    if (fuente.isEmpty())
        return;
    const double tamano = principal_.tamano_fuente_documentos().toDouble();
    if (RTB->font().family().toUpper() != fuente.toUpper() || RTB->font().pointSizeF() != tamano) {
        // The editor font changed while another window was active.
        QFont nueva(fuente);
        if (tamano > 0)
            nueva.setPointSizeF(tamano);
        var_rtb->setDefaultFont(nueva);
        RTB->setFont(nueva);
        principal_.fijar_tamano_fuente_documentos(QString::number(RTB->font().pointSizeF()));
        actual_todo(texto());
    }
}

void procesador::Form_Deactivate() {
    activa_ = false;
    mi_posi = RTB->textCursor().position();
}

bool procesador::Form_QueryUnload() {
    const auto si = [this](const QString& pregunta) {
        // The questions name no file: the window they are about is brought to the front of the document area
        // first, restored if minimised, where it was.
        if (QMdiSubWindow* m = marco()) {
            if (m->isMinimized())
                m->showNormal();
            principal_.area_de_documentos()->setActiveSubWindow(m);
        }
        return plataforma::mensaje(plataforma::estilo_mensaje::pregunta, plataforma::botones_mensaje::si_no,
                                   pregunta, QStringLiteral("Aviso")) == plataforma::respuesta_mensaje::si;
    };
    if (!plataforma::existe_fichero(windowTitle())) {
        if (!si(QStringLiteral("No se ha guardado el fichero, desea hacerlo")))
            return true;
        bool si_guardo = false;
        principal_.guardar_como_documento(*this, si_guardo, true);
        return si_guardo;
    }
    if (modificado() && si(QStringLiteral("Desea guardar el fichero antes de salir"))) {
        // A failed save keeps the window, and the edits, open.
        if (!principal_.guardar_documento(*this))
            return false;
        si_cambio = false;
    }
    return true;
}

void procesador::closeEvent(QCloseEvent* evento) {
    if (cargada_ && !sin_preguntar_ && !Form_QueryUnload()) {
        evento->ignore();
        return;
    }
    evento->accept();
    if (!cargada_)
        return;
    cargada_ = false;
    const bool ultimo = principal_.documentos() == QList<procesador*>{this};
    principal_.quitar_ventana(this);
    if (ultimo) {
        // The find window works on documents only: it goes with the last of them.
        const qint16 busqueda = principal_.busca_vent_act(QStringLiteral("Buscar Texto"));
        if (busqueda > 0)
            principal_.cerrar_ventana(principal_.ventanas_cargadas().at(busqueda));
        principal_.desac_com_tex();
    }
}

} // namespace ventanas_editor
