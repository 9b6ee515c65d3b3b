// The document window: one open file in the main window's frame, with its text control RTB.
#pragma once

#include <QString>
#include <QWidget>

class MDIform_ini;
class QPlainTextEdit;

class procesador : public QWidget {
    Q_OBJECT

public:
    // Loads the window into the main window's frame (hidden until mostrar()). The first document window
    // turns the text commands on.
    explicit procesador(MDIform_ini& principal);
    ~procesador() override;

    bool si_cambio = false; // the document is modified
    qint32 mi_posi = 0;     // caret position kept while the window is inactive

    // Colours the text into aux_rtb after a font change (the colouring fills this in).
    void actual_todo_nitido(const QString& palabra);

    void mostrar();

    QPlainTextEdit* RTB = nullptr;     // the document text
    QPlainTextEdit* var_rtb = nullptr; // scratch control for one line or block, never seen
    QPlainTextEdit* aux_rtb = nullptr; // off-screen copy of the document, never seen

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    MDIform_ini& principal_;
    bool cargada_ = true;
};
