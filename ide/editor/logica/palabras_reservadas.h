// The keywords of a document's file type, read from the keyword lists in the program folder.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace editor {

class palabras_reservadas {
public:
    // The keyword lists a file name calls for, in loading order (by the end of the name, upper-cased).
    static QStringList ficheros_de_tipo(const QString& nombre_arch);

    // Clears the list and loads the keyword lists of the file type of `nombre_arch` from `carpeta`
    // (which ends with a separator; the program folder when empty).
    void definir_tipo(const QString& nombre_arch, const QString& carpeta = QString());

    // Appends the keywords of one list (fields of every line, trimmed; empty ones dropped). A missing list
    // adds nothing and shows nothing.
    void cargar_palabras(const QString& carpeta, const QString& nombre);

    // Appends keywords given directly.
    void anadir(const QStringList& palabras);
    void limpiar();

    // Whether a token equals a keyword, ignoring case.
    bool es_palabra_clave(QStringView token) const;

    // The keywords in the order read, duplicates included.
    const QStringList& l_p_reservadas() const { return lista_; }

private:
    QStringList lista_;
    QSet<QString> claves_; // upper-cased, for a lookup that does not grow with the list
};

} // namespace editor
