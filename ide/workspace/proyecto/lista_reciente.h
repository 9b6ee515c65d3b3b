// A recent list of the IDE ("MENU_IDE_P.TXT", "MENU_IDE_F.TXT"): up to ten paths, one quoted path a line.
#pragma once

#include <QString>
#include <QStringList>

class lista_reciente {
public:
    static constexpr int maximo = 10;
    static inline const QString fichero_proyectos = QStringLiteral("MENU_IDE_P.TXT");
    static inline const QString fichero_ficheros = QStringLiteral("MENU_IDE_F.TXT");

    // The list kept in `carpeta` (the program folder, with separator) under `nombre_fichero`; empty until
    // cargar().
    lista_reciente(const QString& carpeta, const QString& nombre_fichero);

    // Reads the file: every non-blank field is an entry, in order; fields after the tenth are ignored.
    void cargar();

    // Adds a path: one already listed (exact comparison) changes nothing; a new one takes the first free
    // entry and is appended to the file; with all ten used the oldest is dropped and the file rewritten.
    // True when the entries changed. When the file cannot be written (reported) the list and the file stay as
    // they were, so each menu entry still opens the path it shows.
    bool anadir(const QString& ruta);

    const QStringList& entradas() const { return entradas_; }

    // The caption of a menu entry: the path exactly, with "&" doubled so that it is no shortcut.
    static QString texto_menu(const QString& ruta);

private:
    bool reescribir() const;
    bool anadir_al_fichero(const QString& ruta) const;

    QString carpeta_;
    QString nombre_;
    QStringList entradas_;
};

// Choosing a recent project: true when `ruta` should be opened. A missing project is reported, and
// reopening the open project asks first.
bool confirmar_proyecto_reciente(const QString& ruta, const QString& fichero_proyecto);
