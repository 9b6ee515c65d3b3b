// Find and replace over a text or a QTextDocument, and the search state of the search commands.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QTextCursor>

class QTextDocument;

namespace editor {

struct estado_busqueda {
    QPointer<QObject> ventana_busqueda; // the document window searched; null once it is closed
    int inicio_busqueda = 0;            // where the next search starts (0-based)
    QString texto_buscado;              // repeated by "Buscar siguiente"
    bool modo_reemplazo = false;        // the dialog opens in its replace layout
};

// By default a search ignores case and matches inside words; the dialog's two option boxes turn on the
// exact-case and whole-word matches.
struct opciones_busqueda {
    bool coincidir_mayusculas = false;
    bool palabras_completas = false;
};

// The first match of `buscado` in `texto` at or after `desde`, or -1 (also for an empty `buscado`).
int buscar_texto(QStringView texto, QStringView buscado, int desde, opciones_busqueda opciones = {});

// A search from inicio_busqueda: found, the next one starts after the match; not found, the next one
// starts again at the top. The match's position, or -1.
int buscar_siguiente(estado_busqueda& estado, QStringView texto, QStringView buscado,
                     opciones_busqueda opciones = {});

// The same in a document: the cursor selects the match (a null cursor when there is none).
QTextCursor buscar_siguiente(estado_busqueda& estado, QTextDocument& documento, QStringView buscado,
                             opciones_busqueda opciones = {});

struct resultado_reemplazo {
    QString texto;
    int sustituciones = 0;
    int inicio_busqueda = 0; // just after the last replacement (0 when there was none)
};

// Replaces every match from the top, left to right; the text a replacement puts in is never searched again.
resultado_reemplazo reemplazar_todos(QStringView texto, QStringView buscado, QStringView reemplazo,
                                     opciones_busqueda opciones = {});

// The same in a document, as one edit; the replacements are plain text. Sets inicio_busqueda as above and
// returns the number of replacements.
int reemplazar_todos(estado_busqueda& estado, QTextDocument& documento, QStringView buscado,
                     QStringView reemplazo, opciones_busqueda opciones = {});

// Replaces the cursor's selection, when it has one, by plain text. False when nothing was selected.
bool reemplazar_seleccion(QTextCursor& cursor, const QString& reemplazo);

// The texts of the two closing messages.
QString titulo_fin_busqueda();
QString texto_sin_coincidencias();
QString titulo_fin_sustitucion();
QString texto_sustituciones(int sustituciones);

} // namespace editor
