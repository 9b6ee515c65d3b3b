// The state of the programmer's open dialog: its file types and the file name it keeps between uses.
#pragma once

#include <QString>

namespace programador {

class dialogo_abrir {
public:
    // S-record and binary images, in the file dialog's filter form.
    static inline const QString filtro = QStringLiteral("S-Record (*.s19);;Binario (*.bin)");

    // The file name the dialog holds: the last path chosen, empty when none was ever chosen.
    QString nombre_fichero;

    // The dialog's file name after a use: `elegido` when the user chose a file, else (a cancel) the path
    // chosen the time before.
    QString usar(const QString& elegido);
};

} // namespace programador
