// Measures a window of the kit as a user sees it: every label, button and check box shows its text whole,
// lies inside its parent and the window's shape, and is not covered by a sibling; every combo box fits its
// entries and the text it shows; the window is wide enough for its title, and one that has an owner lies
// centred over it. Each program's window test walks its own windows with it, one row of its table each.
#pragma once

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <iterator>
#include <memory>

#include "mensajero_grabador.h"

namespace recorrido {

// The faults of `ventana` and of every widget shown inside it (windows of their own inside it are left
// to their own row), one line each: which control or window, its text, and what is wrong by how much.
// The title is measured as the window kit measures it (plataforma::ancho_para_titulo).
QStringList defectos(const QWidget& ventana);

// One window of a program's walk: how to open it, once the test's fixture stands. The row's name names the
// window and, where it has several, its layout.
template <class Entorno> struct fila_tabla {
    const char* nombre;
    std::function<QWidget*(Entorno&)> abrir;
};

// The rows of a walk's data function: every window of the table in the usual font and at twice its size,
// in the columns "fila" (the window's index in the table) and "escala" (for letra_escalada).
void filas_de_datos(const QStringList& nombres);
template <class Tabla> void filas_de_datos(const Tabla& ventanas) {
    QStringList nombres;
    for (const auto& fila : ventanas)
        nombres.append(QString::fromUtf8(fila.nombre));
    filas_de_datos(nombres);
}

// The application's font scaled by `escala` for the life of this object; the font before comes back after.
class letra_escalada {
public:
    explicit letra_escalada(double escala);
    ~letra_escalada();
    letra_escalada(const letra_escalada&) = delete;
    letra_escalada& operator=(const letra_escalada&) = delete;

private:
    QFont anterior_;
};

// Lets the shown window settle (layouts run, posted resizes done) before it is measured; false when it was
// never exposed, and then there is nothing to measure.
bool asentar(QWidget& ventana);

// One row of a walk: shows `ventana`, lets it settle and fails the running test with every fault found.
void medir(QWidget& ventana);

// The row of a walk's test function that its data columns name. Made first, it scales the application's font
// by "escala" and records the message boxes for the row's life; the test then makes its fixture in that
// font, and medir_ventana opens the row's window on it, measures it and deletes it unless a parent owns it.
// A message shown meanwhile fails the row, unless the walk's windows show one on their own.
class fila_en_curso {
public:
    enum class mensajes { fallan, sin_juzgar };
    explicit fila_en_curso(mensajes juzgados = mensajes::fallan);

    template <class Tabla, class Entorno> void medir_ventana(const Tabla& ventanas, Entorno& entorno) {
        const QPointer<QWidget> ventana = ventanas[fila_].abrir(entorno);
        QVERIFY(ventana);
        // A window of its own goes with the row, before the fixture it may lean on.
        const std::unique_ptr<QWidget> suelta(ventana->parent() ? nullptr : ventana.data());
        medir(*ventana);
        if (juzgados_ == mensajes::fallan)
            QVERIFY2(grabador_.mostrados.isEmpty(), qPrintable(grabador_.textos().join(QLatin1Char('\n'))));
    }

private:
    int fila_;
    mensajes juzgados_;
    letra_escalada letra_;
    plataforma::mensajero_grabador grabador_;
};

} // namespace recorrido
