// The line index of a document window: the text of every line and where the following line begins.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

namespace editor {

// The lines that a rebuild found changed: lines [desde, hasta_nueva) of the new index replace lines
// [desde, hasta_vieja) of the old one; everything before and after is as it was.
struct lineas_tocadas {
    int desde = 0;
    int hasta_nueva = 0;
    int hasta_vieja = 0;
    bool vacio() const { return hasta_nueva == desde && hasta_vieja == desde; }
    bool operator==(const lineas_tocadas&) const = default;
};

class indice_lineas {
public:
    // Rebuilds the index from the document text; an empty text leaves the index as it was. Lines end at a
    // line feed; a CR before it is not part of the line. Returns the lines that changed.
    lineas_tocadas actual_cambios(QStringView palabra);

    // The same, but an empty text is indexed as one empty line (the whole-document colourings).
    lineas_tocadas actual_todo(QStringView palabra);

    // The number (from 0) of the line of `palabra` that holds `posicion`: the line feeds before it;
    // 0 for a position outside the text.
    static int dame_n_linea(QStringView palabra, int posicion);

    // Where line k begins by the index: 0 for the first line (and below it), -1 past the last line.
    int inicio_linea(int k) const;

    int numero_lineas() const { return int(list_ver_linas.size()); }

    // Entry k: the characters of line k without its line end.
    QStringList list_ver_linas;
    // Entry k: the position at which line k + 1 begins (for the last line, the text length + 1).
    QVector<int> list_posicion_ini;
};

} // namespace editor
