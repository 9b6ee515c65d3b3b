// The help viewer "Archivos de Ayuda": the topic tree of "AYUDA.NVA" beside a pane with the start page and
// the chosen topic.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ventana_listada.h"

class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace ventanas_ide {

class frm_ayuda : public ventana_listada {
    Q_OBJECT

public:
    // `ruta_programa`: the program folder, with separator; the help lies in its folder "Ayuda".
    explicit frm_ayuda(const QString& ruta_programa, QWidget* padre = nullptr);

    // Double-click on a node: a text or rich-text topic opens in the pane, any other kind goes to the shell.
    void arbol_DblClick(QTreeWidgetItem* nodo);

    // The shell-open of topics of other kinds; tests put their own here.
    std::function<bool(const QString& fichero)> abrir_con_shell;

protected:
    // Return and Enter on a topic of the tree open it.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrir_indice_ayuda();
    // The tree's width that shows every topic whole, at its depth, beside a vertical scroll bar.
    int ancho_de_los_temas() const;

    const QString carpeta_;
    QTreeWidget* arbol = nullptr;
    QTextEdit* RichTextBox = nullptr;
    QStringList lista_archivos; // topic files in record order; a topic node keeps its index here
};

} // namespace ventanas_ide
