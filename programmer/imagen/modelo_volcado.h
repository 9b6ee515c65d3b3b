// The hex dump of a flash image as a list model: sixteen bytes a line, each line formatted only when a
// view asks for it, over a copy of the image taken when the model is made.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>

namespace programador {

class modelo_volcado : public QAbstractListModel {
    Q_OBJECT
public:
    // `imagen` is copied as it is now, up to its end marker `fin` (0: nothing to show).
    modelo_volcado(const QByteArray& imagen, long fin, QObject* parent = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

    // One dump line: the address in six uppercase hexadecimal digits, a space, each byte as a space and two
    // digits, two spaces and each byte's character ("." outside 32 to 126). The last line of an image whose
    // length is not a multiple of sixteen has its hex part padded with blanks.
    static QString linea(const QByteArray& imagen, long direccion, long fin);

private:
    QByteArray imagen_;
    long fin_;
};

} // namespace programador
