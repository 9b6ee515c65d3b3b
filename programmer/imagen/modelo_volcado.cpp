// Dump lines of a flash image, formatted as they are shown.
#include "modelo_volcado.h"

namespace programador {

namespace {
constexpr int bytes_linea = 16;
}

modelo_volcado::modelo_volcado(const QByteArray& imagen, long fin, QObject* parent)
    : QAbstractListModel(parent), imagen_(imagen.left(fin + 1)), fin_(fin) {}

int modelo_volcado::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || fin_ < 1)
        return 0;
    return static_cast<int>(fin_ / bytes_linea + 1);
}

QVariant modelo_volcado::data(const QModelIndex& indice, int rol) const {
    if (rol != Qt::DisplayRole || !indice.isValid() || indice.row() >= rowCount())
        return {};
    return linea(imagen_, long(indice.row()) * bytes_linea, fin_);
}

QString modelo_volcado::linea(const QByteArray& imagen, long direccion, long fin) {
    static const char digitos[] = "0123456789ABCDEF";
    QString hex = QStringLiteral("%1 ").arg(direccion, 6, 16, QLatin1Char('0')).toUpper();
    QString caracteres = QStringLiteral("  ");
    for (long d = direccion; d < direccion + bytes_linea; ++d) {
        if (d > fin || d >= imagen.size()) {
            hex += QStringLiteral("   ");
            continue;
        }
        const auto b = static_cast<uchar>(imagen.at(d));
        hex += QLatin1Char(' ');
        hex += QLatin1Char(digitos[b >> 4]);
        hex += QLatin1Char(digitos[b & 0xF]);
        caracteres += (b >= 32 && b <= 126) ? QLatin1Char(char(b)) : QLatin1Char('.');
    }
    return hex + caracteres;
}

} // namespace programador
