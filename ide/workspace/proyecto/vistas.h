// The window layout of a project ("VISTAS.NVV"): which panels show and which windows are open.
#pragma once

#include <QString>
#include <QStringList>

inline const QString fichero_vistas = QStringLiteral("VISTAS.NVV");

struct vistas_proyecto {
    bool barra_herramientas = true; // toolbar panel
    bool barra_info = true;         // information bar
    bool work_space = true;         // project panel
    QStringList ventanas;           // captions of the other loaded windows, in load order

    bool operator==(const vistas_proyecto&) const = default;
};

// Writes "VISTAS.NVV" in `carpeta` (with separator). False when it could not be written (already reported).
bool guardar_fichero_vistas(const QString& carpeta, const vistas_proyecto& vistas);

// Reads "VISTAS.NVV" of `carpeta` over `vistas`: a panel line that is there sets its panel (shown only for
// "TRUE", any case), a missing one leaves it as it was; each later non-blank line is one window caption taken
// whole, so a comma in a path stays in it. False (and `vistas` untouched) when there is no such file.
bool leer_fichero_vistas(const QString& carpeta, vistas_proyecto& vistas);
