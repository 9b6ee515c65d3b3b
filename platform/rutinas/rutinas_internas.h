// Shared routines of the four programs: the open-file routine and the path splitter with its token buffer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "escritura.h"
#include "texto.h"

namespace rutinas {

enum modo_fichero : int { modo_lectura = 0, modo_escritura = 1, modo_anadir = 2 };

// An open text file of the kit. Reading: the whole file decoded (UTF-8, else Windows-1252), line by line.
// Writing: lines end in CR LF, in UTF-8 unless fijar_codificacion says otherwise; a rewrite goes through a
// temporary file that replaces the old one on cerrar(), and an append is cut off again when it fails, so a
// failed write loses nothing.
class fichero_texto {
public:
    fichero_texto() = default;
    fichero_texto(const fichero_texto&) = delete;
    fichero_texto& operator=(const fichero_texto&) = delete;
    ~fichero_texto(); // an unclosed write is discarded, never half-written

    bool abierto() const { return modo_ >= 0; }
    const QString& ruta() const { return ruta_; }

    // Reading.
    bool fin() const { return siguiente_ >= lineas_.size(); }
    QString leer_linea(); // "" past the end
    const QStringList& lineas() const { return lineas_; }
    const plataforma::formato_texto& formato() const { return formato_; }

    // Writing. The encoding of what is written from here on (a byte-order mark it asks for is written at
    // once): give it before anything else is written.
    void fijar_codificacion(const plataforma::formato_texto& formato);
    void escribir_linea(const QString& linea);
    void escribir(const QString& texto); // without a line end

    // Ends the use of the file. For a write, commits it: false (with the kit's message) when it failed.
    bool cerrar();
    // The same, for callers with a message of their own: no message, the error number in *numero_error.
    bool cerrar(int* numero_error);

private:
    friend bool abrir_fichero(const QString&, const QString&, fichero_texto&, int);
    int modo_ = -1;
    QString ruta_;
    QStringList lineas_;
    int siguiente_ = 0;
    plataforma::formato_texto formato_;
    std::unique_ptr<plataforma::escritura_fichero> escritura_;
};

// Opens carpeta + nombre (no separator is added) in modo 0 (read), 1 (write, create or truncate) or
// 2 (append). A missing file in modo 0 or 2 gives false silently; other failures show
// "Se ha producido el siguiente error:  N, al intentar abrir el fichero: <path>" and give false.
// The file is found case-insensitively; a name with a folder part never exists.
bool abrir_fichero(const QString& carpeta, const QString& nombre, fichero_texto& numero, int modo);

// Whole-file helpers built on abrir_fichero: the lines of a file (empty when missing) with the encoding it
// was read in, and a rewrite. A rewrite given `formato` (the encoding the file was read in) keeps it when
// every line reads back in it as written, else writes UTF-8 so that nothing is lost, and leaves there the
// encoding it wrote; without it the file is UTF-8. Without `numero_error` the open-file routine tells every
// failure; with it, a failure to write the opened file is left to the caller, which gets its error number
// there (0 when the file could not even be opened: the routine told that). `*abierto` tells whether it was.
QStringList leer_lineas_fichero(const QString& carpeta, const QString& nombre, bool* existe = nullptr,
                                plataforma::formato_texto* formato = nullptr);
bool escribir_lineas_fichero(const QString& carpeta, const QString& nombre, const QStringList& lineas,
                             plataforma::formato_texto* formato = nullptr, int* numero_error = nullptr,
                             bool* abierto = nullptr);

// The token buffer shared by the tokenizers: tokens[1..num_tokens], fin_tokens[1..num_tokens].
// Entries above num_tokens keep what an earlier call left; the arrays only grow.
extern int num_tokens;
extern QVector<QString> tokens;
extern QVector<int> fin_tokens;
extern int fin_analisis;
extern int pos_analisis;
extern QString token_actual;

// Grows tokens and fin_tokens so that index n + 1 is valid, keeping every entry.
void ampliar_tokens(int n);

// Splits a path at the separator into the token buffer: runs of separators are skipped, blank segments give
// no token, fin_tokens holds the 1-based position just after each token in the trimmed text.
void separar_ruta(const QString& ruta);

} // namespace rutinas
