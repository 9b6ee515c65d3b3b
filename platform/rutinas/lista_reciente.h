// A recent list: up to ten paths shown as numbered menu entries and kept in a file of the program folder, one
// quoted path a line. The IDE keeps two ("MENU_IDE_P.TXT", "MENU_IDE_F.TXT"), each programmer window one
// ("MENU.TXT"); each program configures how its file is read and written and how its entries are captioned.
#pragma once

#include <QString>
#include <QStringList>

namespace rutinas {

struct forma_lista_reciente {
    QString nombre_fichero;
    // Reading: every field of a line is an entry, each without its outer blanks (true); or the first field of
    // each line, as written.
    bool todos_los_campos = false;
    // A new entry in a free place is appended to the file (true) or the whole list is written anew; a full
    // list is always written anew.
    bool anadir_al_final = false;
    // False: an entry in a free place is written only into an existing file; without one it stays in the list
    // for this run only.
    bool crear_fichero = true;
    // Captions: "&", a blank when `blanco_tras_marca`, the entry's number, a blank and the path; the path
    // whole when `abreviar_desde` is 0, else in the short form of plataforma::abreviar_ruta.
    bool blanco_tras_marca = false;
    int abreviar_desde = 0;
    int cola = 0;
};

class lista_reciente {
public:
    static constexpr int maximo = 10;

    // The list kept in `carpeta` (with its separator); empty until cargar().
    explicit lista_reciente(const forma_lista_reciente& forma, const QString& carpeta = QString());

    const forma_lista_reciente& forma() const { return forma_; }
    const QString& carpeta() const { return carpeta_; }

    // Reads the file: a missing one leaves the list empty; blank fields are passed over and fields after the
    // tenth are ignored.
    void cargar();

    // Adds a path: one already listed (exact comparison, case included) changes nothing; a new one takes the
    // first free entry, or, with the list full, the oldest is dropped and the new one becomes entry 10. The
    // file is written at once; when that fails (the open-file routine says why) the list stays as it was, as
    // the file does. A path that a quoted line cannot hold (a double quote, a line break) is left out without
    // a word. True when the entries changed.
    bool anadir(const QString& ruta);

    const QStringList& entradas() const { return entradas_; }
    int cantidad() const { return int(entradas_.size()); }
    // Entry k (1 to 10); empty for a free one.
    QString entrada(int k) const { return entradas_.value(k - 1); }

    // The caption of menu entry k; empty for a free entry.
    QString titulo_entrada(int k) const;
    // A path as a menu shows it: every "&" doubled, so that none is taken for an access key.
    static QString texto_menu(const QString& ruta);

private:
    bool guardar(const QString& nueva, bool lleno) const;
    bool reescribir() const;
    bool anadir_al_fichero(const QString& ruta) const;

    forma_lista_reciente forma_;
    QString carpeta_;
    QStringList entradas_;
};

} // namespace rutinas
