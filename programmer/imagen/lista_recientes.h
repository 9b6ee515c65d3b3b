// The programmer's recent image files: up to ten paths, shown as numbered menu entries, kept in "MENU.TXT".
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace programador {

class lista_recientes {
public:
    static constexpr int maximo = 10;
    static inline const QString nombre_fichero = QStringLiteral("MENU.TXT");

    // `ruta_config`: the folder of "MENU.TXT", ending in a separator.
    explicit lista_recientes(const QString& ruta_config = QString()) : ruta_config(ruta_config) {}

    QString ruta_config;
    std::array<QString, 13> recientes; // entries 1 to 10; entry 1 is the oldest, an empty entry is free
    bool separadores_visibles = false; // the separators around the entries, shown once one exists
    // False: an entry added to a free place is written only into an existing "MENU.TXT" (a full list is
    // always written, the file created if need be).
    bool crear_fichero = true;

    // Reads the list at start-up. A missing file leaves it empty; lines without a path are passed over and
    // entries past the tenth are ignored.
    void cargar_menu_txt();

    // Adds a path opened by the open command. A path already listed (case included) changes nothing; a new
    // one takes the first free entry, or, with the list full, the oldest is dropped and the new one becomes
    // entry 10. "MENU.TXT" is rewritten with the list at once (a failure is shown by the open-file routine).
    // True when the list changed, so the menu entries are refreshed.
    bool agregar_reciente(const QString& ruta);

    int cantidad() const;

    // Caption of menu entry k (1 to 10): "&k " and the path's short form; empty for a free entry.
    QString titulo_entrada(int k) const;

    // The lines of "MENU.TXT" for the current list: each path in double quotes.
    QStringList lineas_menu_txt() const;

private:
    void poner_reciente(int k, const QString& ruta);
};

} // namespace programador
