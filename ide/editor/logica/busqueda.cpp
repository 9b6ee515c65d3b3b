// Find and replace.
#include "busqueda.h"

#include <QTextDocument>

#include "coloreado.h"

namespace editor {

namespace {

bool es_de_palabra(QChar c) {
    // Letters, digits and underscore count as word characters.
    return c.isLetterOrNumber() || c == u'_';
}

// Whole when the neighbours are edges or non-word characters: "pos" in "x pos_y" fails because '_'
// follows.
bool palabra_completa(QStringView texto, int inicio, int longitud) {
    const int fin = inicio + longitud;
    return (inicio == 0 || !es_de_palabra(texto[inicio - 1])) &&
           (fin >= texto.size() || !es_de_palabra(texto[fin]));
}

// Every match, left to right, none overlapping: where replacing all would cut.
QVector<int> coincidencias(QStringView texto, QStringView buscado, opciones_busqueda opciones) {
    QVector<int> posiciones;
    int desde = 0;
    // Each search resumes after the previous match's end, so "aa" in "aaaa" gives 0 and 2, never
    // 1.
    for (int r; (r = buscar_texto(texto, buscado, desde, opciones)) >= 0; desde = r + int(buscado.size()))
        posiciones.append(r);
    return posiciones;
}

} // namespace

int buscar_texto(QStringView texto, QStringView buscado, int desde, opciones_busqueda opciones) {
    // An empty needle answers -1, which also keeps coincidencias from looping forever; a negative
    // desde starts at 0.
    if (buscado.isEmpty() || desde > texto.size())
        return -1;
    const Qt::CaseSensitivity caso = opciones.coincidir_mayusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // With whole words on, each later occurrence is tried from r + 1, so candidates overlapping a
    // rejected one are still found.
    for (qsizetype r = texto.indexOf(buscado, qMax(0, desde), caso); r >= 0;
         r = texto.indexOf(buscado, r + 1, caso)) {
        if (!opciones.palabras_completas || palabra_completa(texto, int(r), int(buscado.size())))
            return int(r);
    }
    return -1;
}

int buscar_siguiente(estado_busqueda& estado, QStringView texto, QStringView buscado,
                     opciones_busqueda opciones) {
    const int r = buscar_texto(texto, buscado, estado.inicio_busqueda, opciones);
    // After a miss the start goes back to 0, so the next search wraps to the top.
    estado.inicio_busqueda = r >= 0 ? r + int(buscado.size()) : 0;
    return r;
}

QTextCursor buscar_siguiente(estado_busqueda& estado, QTextDocument& documento, QStringView buscado,
                             opciones_busqueda opciones) {
    // Positions in the plain text are used as document positions for the cursor.
    const int r = buscar_siguiente(estado, documento.toPlainText(), buscado, opciones);
    if (r < 0)
        return QTextCursor();
    QTextCursor cursor(&documento);
    cursor.setPosition(r);
    cursor.setPosition(r + int(buscado.size()), QTextCursor::KeepAnchor);
    return cursor;
}

resultado_reemplazo reemplazar_todos(QStringView texto, QStringView buscado, QStringView reemplazo,
                                     opciones_busqueda opciones) {
    resultado_reemplazo r;
    int copiado = 0;
    // Copies the text between matches, then the replacement; inicio_busqueda ends just after the
    // last replacement in the new text.
    for (int p : coincidencias(texto, buscado, opciones)) {
        r.texto.append(texto.sliced(copiado, p - copiado));
        r.texto.append(reemplazo);
        copiado = p + int(buscado.size());
        r.inicio_busqueda = int(r.texto.size());
        ++r.sustituciones;
    }
    r.texto.append(texto.sliced(copiado));
    return r;
}

int reemplazar_todos(estado_busqueda& estado, QTextDocument& documento, QStringView buscado,
                     QStringView reemplazo, opciones_busqueda opciones) {
    const QVector<int> posiciones = coincidencias(documento.toPlainText(), buscado, opciones);
    // Reset first, so a search after no matches starts at the top.
    estado.inicio_busqueda = 0;
    if (posiciones.isEmpty())
        return 0;
    const QString nuevo = reemplazo.toString();
    QTextCursor cursor(&documento);
    // One edit block makes all the replacements a single undo step.
    cursor.beginEditBlock();
    // From the last match back, so the positions still to replace do not move.
    for (auto p = posiciones.crbegin(); p != posiciones.crend(); ++p) {
        cursor.setPosition(*p);
        cursor.setPosition(*p + int(buscado.size()), QTextCursor::KeepAnchor);
        // Plain format, so the new text does not take the colour around it.
        cursor.insertText(nuevo, formato_de(estilo_color::plano));
    }
    cursor.endEditBlock();
    const int n = int(posiciones.size());
    // For matches at 3 and 10, replacing "ab" with "xyz": the last moves by (2 - 1) * 1 to 11,
    // plus 3 gives 14, just past it.
    estado.inicio_busqueda =
        posiciones.last() + (n - 1) * int(reemplazo.size() - buscado.size()) + int(reemplazo.size());
    return n;
}

bool reemplazar_seleccion(QTextCursor& cursor, const QString& reemplazo) {
    // With nothing selected nothing is inserted, and the answer is false.
    if (!cursor.hasSelection())
        return false;
    cursor.insertText(reemplazo, formato_de(estilo_color::plano));
    return true;
}

QString titulo_fin_busqueda() {
    return QStringLiteral("Terminó la búsqueda");
}

QString texto_sin_coincidencias() {
    return QStringLiteral("No se encontraron mas coincidencias, se ha buscado en la región especificada");
}

QString titulo_fin_sustitucion() {
    return QStringLiteral("Terminó la sustitución");
}

QString texto_sustituciones(int sustituciones) {
    return QStringLiteral("Se ha buscado en la región especificada, se han realizado ") + u' ' +
           QString::number(sustituciones) + QStringLiteral(" sustituciones");
}

} // namespace editor
