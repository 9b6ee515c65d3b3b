// The hex views of the two flash images: "Buffer de Salida" (the image to program) and "Buffer de Entrada"
// (what was read back), each a dump of the image as it was when the view opened.
#pragma once

#include <QWidget>

#include "imagenes_flash.h"

class QListView;

namespace programador {
class modelo_volcado;
}

namespace ventanas_programador {

// What both views are; each is this with its own caption and image.
class vista_buffer : public QWidget {
    Q_OBJECT
public:
    QListView* lst_buf_salida = nullptr;
    programador::modelo_volcado* modelo = nullptr;

protected:
    vista_buffer(const QString& titulo, const QByteArray& imagen, long fin, QWidget* parent);
};

class frm_buffer_out : public vista_buffer {
    Q_OBJECT
public:
    explicit frm_buffer_out(const programador::imagenes_flash& imagenes, QWidget* parent = nullptr);
};

class frm_buffer_in : public vista_buffer {
    Q_OBJECT
public:
    explicit frm_buffer_in(const programador::imagenes_flash& imagenes, QWidget* parent = nullptr);
};

} // namespace ventanas_programador
