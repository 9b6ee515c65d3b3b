// The open-file routine and the path splitter with the shared token buffer.
#include "rutinas_internas.h"

#include <QFile>
#include <cerrno>

#include "errores.h"
#include "fallos.h"
#include "mensajes.h"
#include "rutas.h"

namespace rutinas {

using plataforma::botones_mensaje;
using plataforma::estilo_mensaje;

// The shared token buffer starts with one slot. separar_ruta numbers tokens from 1, so index 0 is
// never filled, and ampliar_tokens only ever grows the arrays.
int num_tokens = 0;
QVector<QString> tokens(1);
QVector<int> fin_tokens(1);
int fin_analisis = 0;
int pos_analisis = 0;
QString token_actual;

namespace {

// Shows the kit's critical message: the error number, then the action phrase, then the path. It
// serves failed opens and, through cerrar(), failed commits.
void avisar_error(int numero, const QString& ruta, const QString& accion) {
    plataforma::mensaje(estilo_mensaje::critico, botones_mensaje::ok,
                        QStringLiteral("Se ha producido el siguiente error: ") + QLatin1Char(' ') +
                            QString::number(numero) + accion + ruta,
                        QStringLiteral("Atención"));
}

const QString al_abrir = QStringLiteral(", al intentar abrir el fichero: ");

} // namespace

// Defaulted. A write never passed through cerrar() ends with the destruction of escritura_,
// without confirmar().
fichero_texto::~fichero_texto() = default;

// siguiente_ counts the lines already handed out. Past the end the result is empty, which only
// fin() tells apart from an empty line.
QString fichero_texto::leer_linea() {
    return fin() ? QString() : lineas_[siguiente_++];
}

void fichero_texto::escribir_linea(const QString& linea) {
    escribir(linea + QStringLiteral("\r\n"));
}

// The mark is written only when a writer is open and the format asks for UTF-8 with a mark. bom is
// then cleared because escribir() goes through codificar, which would otherwise prefix the mark to
// every piece written.
void fichero_texto::fijar_codificacion(const plataforma::formato_texto& formato) {
    formato_ = formato;
    if (escritura_ && formato_.utf8 && formato_.bom)
        escritura_->escribir(QByteArrayLiteral("\xEF\xBB\xBF"));
    formato_.bom = false; // the mark starts the file only
}

void fichero_texto::escribir(const QString& texto) {
    if (escritura_)
        escritura_->escribir(plataforma::codificar(texto, formato_));
}

bool fichero_texto::cerrar() {
    int numero = 0;
    const bool ok = cerrar(&numero);
    if (!ok)
        avisar_error(numero, ruta_, QStringLiteral(", al intentar escribir el fichero: "));
    return ok;
}

// confirmar() gives an error number, 0 on success. With no writer (a read, or a file already
// closed) the number is 0, so closing twice gives true. Resetting escritura_ and setting modo_ to
// -1 make abierto() false.
bool fichero_texto::cerrar(int* numero_error) {
    const int numero = escritura_ ? escritura_->confirmar() : 0;
    escritura_.reset();
    modo_ = -1;
    if (numero_error)
        *numero_error = numero;
    return numero == 0;
}

bool abrir_fichero(const QString& carpeta, const QString& nombre, fichero_texto& numero, int modo) {
    // Any write still open from an earlier use is committed first (and may show its message). Then
    // the reading state and the format are cleared so nothing carries over.
    numero.cerrar();
    numero.lineas_.clear();
    numero.siguiente_ = 0;
    numero.formato_ = plataforma::formato_texto();
    const QString pedida = carpeta + nombre;
    const QString encontrada = plataforma::buscar_fichero(carpeta, nombre);
    // The on-disk spelling when a case-insensitive match exists, else the name as asked, which is
    // where a new file is created.
    numero.ruta_ = encontrada.isEmpty() ? pedida : encontrada;
    errno = 0;
    int error = 0;
    switch (modo) {
    case modo_lectura: {
        // A missing file in read mode gives false with no message.
        if (encontrada.isEmpty())
            return false;
        QFile f(encontrada);
        if (!f.open(QIODevice::ReadOnly)) {
            error = plataforma::numero_error_fichero(f, encontrada);
            break;
        }
        const QByteArray datos = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            error = plataforma::numero_error_fichero(f, encontrada);
            break;
        }
        // The whole file is decoded once, its encoding kept in formato_, and split into lines that
        // leer_linea then walks.
        numero.lineas_ = plataforma::partir_lineas(plataforma::decodificar(datos, &numero.formato_));
        numero.modo_ = modo;
        return true;
    }
    case modo_escritura:
    case modo_anadir: {
        // Append needs an existing file; write mode creates one.
        if (modo == modo_anadir && encontrada.isEmpty())
            return false;
        // A name with a folder part is written where it points, as on Windows.
        auto f = std::make_unique<plataforma::escritura_fichero>(
            numero.ruta_, modo == modo_anadir ? plataforma::escritura_fichero::forma_escritura::anadir
                                              : plataforma::escritura_fichero::forma_escritura::sustituir);
        error = f->abrir();
        if (error != 0)
            break;
        numero.escritura_ = std::move(f);
        numero.modo_ = modo;
        return true;
    }
    default:
        error = plataforma::error_nombre_fichero;
        break;
    }
    // The message names the path as asked, not the spelling found.
    avisar_error(error, pedida, al_abrir);
    return false;
}

QStringList leer_lineas_fichero(const QString& carpeta, const QString& nombre, bool* existe,
                                plataforma::formato_texto* formato) {
    fichero_texto f;
    // existe is false both for a missing file and for an open that failed with a message.
    const bool ok = abrir_fichero(carpeta, nombre, f, modo_lectura);
    if (existe)
        *existe = ok;
    if (formato)
        *formato = ok ? f.formato() : plataforma::formato_texto();
    return ok ? f.lineas() : QStringList();
}

bool escribir_lineas_fichero(const QString& carpeta, const QString& nombre, const QStringList& lineas,
                             plataforma::formato_texto* formato, int* numero_error, bool* abierto) {
    if (numero_error)
        *numero_error = 0;
    fichero_texto f;
    const bool se_abrio = abrir_fichero(carpeta, nombre, f, modo_escritura);
    if (abierto)
        *abierto = se_abrio;
    if (!se_abrio)
        return false;
    // The encoding is chosen on all lines joined. A line holding a character the given encoding
    // cannot bring back switches the whole file to UTF-8 without a mark.
    const plataforma::formato_texto codificacion = plataforma::formato_sin_perdida(
        lineas.join(QLatin1Char('\n')), formato ? *formato : plataforma::formato_texto());
    f.fijar_codificacion(codificacion);
    for (const QString& l : lineas)
        f.escribir_linea(l);
    if (!(numero_error ? f.cerrar(numero_error) : f.cerrar()))
        return false;
    // The caller's formato changes only after a successful commit.
    if (formato)
        *formato = codificacion;
    return true;
}

// Keeps index n + 1 valid; resize keeps the entries already there.
void ampliar_tokens(int n) {
    if (tokens.size() < n + 2) {
        tokens.resize(n + 2);
        fin_tokens.resize(n + 2);
    }
}

void separar_ruta(const QString& ruta) {
    const QString s = ruta.trimmed();
    const QChar sep = plataforma::separador;
    // With "//a//bc/" (8 characters) this is 9. The loop gives "a" with fin_tokens 4 and "bc" with
    // fin_tokens 8: each end is the position of the separator that closed the token. The extra
    // pass at position 9 reads a null character and adds nothing.
    fin_analisis = s.size() + 1;
    num_tokens = 0;
    token_actual.clear();
    int i = 1; // 1-based position in s
    // Positions outside 1..size give a null character, which is how the end of the text is seen.
    auto caracter = [&](int pos) { return pos >= 1 && pos <= s.size() ? s[pos - 1] : QChar(); };
    while (i <= fin_analisis) {
        QChar c = caracter(i);
        if (c == sep) {
            do {
                ++i;
                c = caracter(i);
            } while (c == sep && i < fin_analisis);
        } else {
            do {
                if (!c.isNull())
                    token_actual += c;
                ++i;
                c = caracter(i);
            } while (c != sep && i < fin_analisis);
        }
        // Blanks around a separator are dropped, so an all-blank segment gives no token.
        token_actual = token_actual.trimmed();
        if (!token_actual.isEmpty()) {
            ++num_tokens;
            ampliar_tokens(num_tokens);
            tokens[num_tokens] = token_actual;
            fin_tokens[num_tokens] = i;
            // Steps over the separator that ended the token.
            ++i;
        }
        token_actual.clear();
    }
}

} // namespace rutinas
