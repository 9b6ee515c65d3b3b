// The find and replace window "Buscar Texto": one at a time, floating beside the main window.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class test_buscar_txt;
namespace editor {
struct opciones_busqueda;
}

namespace ventanas_editor {

class principal_documentos;
class procesador;

class frm_buscar_txt : public QDialog {
    Q_OBJECT
    friend class ::test_buscar_txt;

public:
    // The open window, or null.
    static frm_buscar_txt* abierto();
    // The main window's find commands, once they have named ventana_busqueda in the main window's search
    // state: loads the window when it is not open (its layout follows modo_reemplazo then), puts `seleccion`
    // into the search box when there is one, shows it without blocking and gives it the focus.
    static frm_buscar_txt* mostrar(principal_documentos& principal, const QString& seleccion);
    // "Buscar siguient&e": the search of `texto` in ventana_busqueda without the window. True when found.
    static bool buscar_siguiente(principal_documentos& principal, const QString& texto);

    ~frm_buscar_txt() override;

    // The next occurrence of `texto` in ventana_busqueda, selected; Reemplazar comes on when there is one.
    void hacer_busqueda(const QString& texto);

private:
    explicit frm_buscar_txt(principal_documentos& principal);
    void Form_Load();
    void mostrar_reemplazo();

    void btn_buscar_Click();
    void btn_reemp_Click();
    void btn_todos_Click();
    void btn_salir_Click();
    void txt_para_busca_Change();
    void txt_para_busca_Click();

    QLabel* Label1 = nullptr;
    QComboBox* txt_para_busca = nullptr;
    QLabel* etiqueta = nullptr;
    QComboBox* txt_para_reemp = nullptr;
    QPushButton* btn_buscar = nullptr;
    QPushButton* btn_reemp = nullptr;
    QPushButton* btn_todos = nullptr;
    QPushButton* btn_salir = nullptr;
    QGroupBox* fra_opciones = nullptr;
    QCheckBox* Check1 = nullptr; // whole words only
    QCheckBox* Check2 = nullptr; // match case
    QCheckBox* Check3 = nullptr; // select what is found (always done)

    // What the option boxes ask of a search.
    editor::opciones_busqueda opciones() const;
    // The document searched: ventana_busqueda, or the active document when that window has been closed.
    procesador* documento();
    // The replacement text as typed, added to its history: Reemplazar and Todos add it on every press, even
    // with no document to replace in.
    QString anotar_reemplazo();

    principal_documentos& principal_;
};

} // namespace ventanas_editor
