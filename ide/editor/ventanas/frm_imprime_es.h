// The print window "Imprimir Archivo", also shown as the printer set-up and as the selection's print window.
#pragma once

#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "ajustes_impresion.h"
#include "catalogo_impresoras.h"

class test_imprime_es;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QTextDocumentFragment;

namespace ventanas_editor {

class flechas_numero;

class frm_imprime_es : public QDialog {
    Q_OBJECT
    friend class ::test_imprime_es;

public:
    // The one window serves three commands: printing a document, printing a selection (printer and copies
    // only, handed back) and the printer set-up (printer, paper and orientation, handed back).
    enum class uso { archivo, seleccion, configuracion };

    // Loads the window: the printers, the printer state and, to print a document, its caption and lines; the
    // message when there are no printers.
    explicit frm_imprime_es(uso modo, QWidget* padre = nullptr, const QString& titulo = QString(),
                            const QStringList& lineas = QStringList());

    // "&Imprimir...": the window on a document, modal; it prints as often as the user asks until Salir.
    static void mostrar_imprime(QWidget* padre, const QString& titulo, const QString& texto);
    // "Imprimir &texto seleccionado...": printer and copies, then the selection with its colours and font.
    static void imprimir_seleccion(QWidget* padre, const QTextDocumentFragment& seleccion,
                                   const QFont& fuente);
    // "C&onfigurar Impresora...": printer, paper and orientation for later prints; prints nothing.
    static void configurar_impresora(QWidget* padre);

private:
    // What the selection and set-up forms hand back when accepted.
    struct eleccion {
        impresion::estado_impresora estado;
        int copias = 1;
    };

    // The file a print to PDF goes to (empty: cancelled) and the font dialog (none: cancelled); the system's
    // dialogs unless a test puts its own answers here.
    static std::function<QString(QWidget* padre, const QString& propuesto)> dialogo_fichero_pdf;
    static std::function<std::optional<QFont>(QWidget* padre, const QFont& inicial)> dialogo_fuente;

    // Lists the printers and shows the printer state; the message when there are none.
    void Form_Load();
    void cmb_nombre_Click();
    void opt_tipo_papel_Click(int i);
    void opb_dir_Click(int i);
    void btn_fuente_Click();
    void btn_acepta_Click();
    void btn_cancel_Click();
    void txt_desde_Change();
    void actualizar_intervalo();
    int contar_paginas() const;
    // Prints the chosen range and copies; false (after the message) when nothing or not all was printed.
    bool imprimir_documento();
    // Whether the chosen printer takes a paper or orientation; if not, the message and the buttons as they
    // were.
    bool lo_admite(const std::function<bool(QPagedPaintDevice&)>& aplicar, const QString& aviso);
    // The printer chosen in cmb_nombre, if any.
    std::optional<impresion::impresora_instalada> impresora() const;
    // Dialog choices are the program's printer state at once when printing a document, else on acceptance.
    void cambiado();
    void mostrar_estado();
    // The file a print to PDF goes to; empty when the user cancels.
    QString pedir_fichero_pdf(const QString& propuesto);

    QGroupBox* fra_impresora = nullptr;
    QComboBox* cmb_nombre = nullptr;
    QLabel* lbl_controlador = nullptr;
    QLabel* lbl_puerto = nullptr;
    QGroupBox* fra_papel = nullptr;
    std::array<QRadioButton*, 3> opt_tipo_papel{}; // Carta, Oficio, A4
    QGroupBox* fra_orientacion = nullptr;
    std::array<QRadioButton*, 3> opb_dir{}; // indexes 1 Vertical, 2 Horizontal
    QGroupBox* fra_intervalo = nullptr;
    QLineEdit* txt_desde = nullptr;
    flechas_numero* UpD_desde = nullptr;
    QLineEdit* txt_hasta = nullptr;
    flechas_numero* UpD_hasta = nullptr;
    QGroupBox* fra_copias = nullptr;
    QLineEdit* txt_copias = nullptr;
    flechas_numero* UpDown = nullptr;
    QPushButton* btn_fuente = nullptr;
    QPushButton* btn_acepta = nullptr;
    QPushButton* btn_cancel = nullptr;

    uso modo_;
    QList<impresion::impresora_instalada> impresoras_;
    impresion::estado_impresora estado_;
    QString titulo_;
    QStringList lineas_;
    std::optional<eleccion> resultado_;
};

} // namespace ventanas_editor
