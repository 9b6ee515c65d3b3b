// The help's topic index "AYUDA.NVA" as the topic tree shows it, and the loading of one topic.
#pragma once

#include <QList>
#include <QString>

class QTextDocument;

namespace ayuda {

struct tema_ayuda {
    QString clave; // title, "_" and the record's number (with a leading blank): unique among equal titles
    QString titulo;
    QString archivo; // file name in the help folder
};

// One group node: a run of consecutive records with the same group title.
struct grupo_ayuda {
    QString clave;
    QString titulo;
    QList<tema_ayuda> temas;
};

inline const QString clave_raiz = QStringLiteral("temas");
inline const QString titulo_raiz = QStringLiteral("Temas de Ayuda");
inline const QString presentacion = QStringLiteral("presentacion.rtf");

// The help folder of a program folder (both end in a separator).
QString carpeta_ayuda(const QString& ruta_programa);

// Reads "AYUDA.NVA" of the help folder: one record "group, topic, file" per line (quoted fields may hold
// commas); blank lines are skipped. Empty when the index is missing.
QList<grupo_ayuda> leer_indice_ayuda(const QString& carpeta);

enum class clase_de_tema { en_panel, otra }; // ".TXT" and ".RTF" (any case) open in the pane
clase_de_tema clase_tema(const QString& archivo);

// Loads a text or rich-text topic of the help folder into `documento`. False, with the document unchanged,
// when the file is not there. Rich text that cannot be read is shown as plain text.
bool cargar_tema(const QString& carpeta, const QString& archivo, QTextDocument& documento);

} // namespace ayuda
