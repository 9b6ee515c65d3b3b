// The kit's project templates: "TEMPLATES.NVT" and the blank project's file list "FICHEROS.NVF".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct plantilla_proyecto {
    QString nombre;
    int icono = 0; // index of its small image in the chooser, 0 to 255
    QString ruta;  // the template's project file; the program folder for the blank project

    bool operator==(const plantilla_proyecto&) const = default;
};

// The templates of "TEMPLATES.NVT" in `ruta_programa`, one record a line (name, icon, path relative to the
// program folder). Records without a name are skipped, and so are later records without a path; a missing
// or bad icon is 0. The first named record is the blank project. Empty when the file is missing.
QList<plantilla_proyecto> cargar_plantillas(const QString& ruta_programa);

// The chooser's test for the blank project: the name, trimmed and upper-cased, reads "PROYECTO EN BLANCO".
bool es_proyecto_en_blanco(const QString& nombre);

// The non-blank fields of "FICHEROS.NVF" in `ruta_programa`, in order: the blank project's project file
// first, then the files copied under their own names. Empty (and *existe false) when the file is missing.
QStringList leer_ficheros_plantilla(const QString& ruta_programa, bool* existe = nullptr);
