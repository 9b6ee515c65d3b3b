// Facts about the product that several programs show: its web address (splash, about box, printed end
// line), its maker and its version.
#pragma once

#include <QString>

namespace plataforma {

inline QString direccion_web_producto() {
    return QStringLiteral("norvessa.example");
}
inline QString fabricante_producto() {
    return QStringLiteral("Norvessa S.A.");
}

inline constexpr int version_mayor = 1;
inline constexpr int version_menor = 0;
inline constexpr int version_revision = 0;

} // namespace plataforma
