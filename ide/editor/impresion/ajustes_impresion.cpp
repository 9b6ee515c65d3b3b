// The program's printer state and how page settings reach a printing device.
#include "ajustes_impresion.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <iterator>

namespace impresion {

// Courier at 10 points with the TypeWriter hint, so a system without Courier still picks a
// fixed-pitch face; every new ajustes_pagina starts with this font.
QFont ajustes_pagina::fuente_inicial() {
    QFont f(QStringLiteral("Courier"), 10);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// A function-local static: built on the first call, and every caller after that edits the same
// object.
estado_impresora& impresora_actual() {
    static estado_impresora estado;
    return estado;
}

namespace {
// By tipo_papel: Carta, Oficio, A4.
constexpr QPageSize::PageSizeId tamanos[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::A4};
} // namespace

bool aplicar_papel(QPagedPaintDevice& dispositivo, tipo_papel papel) {
    // The enum value indexes tamanos directly, so the order carta, oficio, a4 must stay the order
    // Letter, Legal, A4.
    const QPageSize pedido(tamanos[int(papel)]);
    // A printer that lacks the size answers with another one, which counts as refused.
    return dispositivo.setPageSize(pedido) && dispositivo.pageLayout().pageSize().id() == pedido.id();
}

bool aplicar_sentido(QPagedPaintDevice& dispositivo, orientacion sentido) {
    const auto pedido = sentido == orientacion::vertical ? QPageLayout::Portrait : QPageLayout::Landscape;
    // As with paper, the device must both accept the orientation and report it back afterwards.
    return dispositivo.setPageOrientation(pedido) && dispositivo.pageLayout().orientation() == pedido;
}

std::optional<tipo_papel> papel_de(const QPagedPaintDevice& dispositivo) {
    const QPageSize::PageSizeId id = dispositivo.pageLayout().pageSize().id();
    // The index found is the tipo_papel; any other size, such as A5, gives no paper.
    for (int i = 0; i < int(std::size(tamanos)); ++i)
        if (tamanos[i] == id)
            return tipo_papel(i);
    return std::nullopt;
}

orientacion sentido_de(const QPagedPaintDevice& dispositivo) {
    // Any orientation other than Landscape counts as vertical.
    return dispositivo.pageLayout().orientation() == QPageLayout::Landscape ? orientacion::horizontal
                                                                            : orientacion::vertical;
}

bool aplicar_ajustes(QPagedPaintDevice& dispositivo, const ajustes_pagina& ajustes) {
    bool bien = true;
    if (ajustes.papel)
        bien = aplicar_papel(dispositivo, *ajustes.papel) && bien;
    if (ajustes.sentido)
        bien = aplicar_sentido(dispositivo, *ajustes.sentido) && bien;
    return bien;
}

} // namespace impresion
