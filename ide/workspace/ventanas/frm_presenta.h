// The IDE's splash: an elliptic window with the kit's title, closed by its timer or by a click.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;
class test_arranque_ide;

namespace ventanas_ide {

class frm_presenta : public QWidget {
    Q_OBJECT
    friend class ::test_arranque_ide;

public:
    frm_presenta();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QTimer* tiempo = nullptr;
    QLabel* Label1 = nullptr; // web address
    QLabel* Label2 = nullptr; // "Desarrollo Integrado"
    QLabel* Label3 = nullptr; // "Entorno"
    QLabel* Label6 = nullptr; // "de"
    QLabel* Image2 = nullptr; // the kit's logo

    QPixmap superficie_; // off-screen drawing surface, held while the splash lives
    bool descargada_ = false;
};

} // namespace ventanas_ide
