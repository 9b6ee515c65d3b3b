// Keyword lists by file type.
#include "palabras_reservadas.h"

#include <QVarLengthArray>

#include "rutas.h"
#include "rutinas_internas.h"
#include "texto.h"

namespace editor {

namespace {

// Case folding of the tokens' alphabet: a token is ASCII letters and digits (or a slash pair).
inline char16_t mayuscula(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

} // namespace

QStringList palabras_reservadas::ficheros_de_tipo(const QString& nombre_arch) {
    const QString n = nombre_arch.toUpper();
    const QString c = QStringLiteral("palab_c.txt");
    const QString cpp = QStringLiteral("palab_c++.txt");
    const QString asm_ = QStringLiteral("palab_asm.txt");
    if (n.endsWith(QLatin1String(".ASM")))
        return {asm_};
    if (n.endsWith(QLatin1String(".S")))
        return {asm_, cpp, c};
    if (n.endsWith(QLatin1String(".C")))
        return {c};
    if (n.endsWith(QLatin1String(".CPP")))
        return {cpp};
    if (n.endsWith(QLatin1String(".H")))
        return {c, cpp};
    return {};
}

void palabras_reservadas::definir_tipo(const QString& nombre_arch, const QString& carpeta) {
    limpiar();
    const QString origen = carpeta.isEmpty() ? plataforma::carpeta_programa() : carpeta;
    for (const QString& fichero : ficheros_de_tipo(nombre_arch))
        cargar_palabras(origen, fichero);
}

void palabras_reservadas::cargar_palabras(const QString& carpeta, const QString& nombre) {
    rutinas::fichero_texto f;
    if (!rutinas::abrir_fichero(carpeta, nombre, f, rutinas::modo_lectura))
        return;
    QStringList leidas;
    for (const QString& linea : f.lineas())
        for (const QString& campo : plataforma::campos_lista(linea))
            if (const QString p = campo.trimmed(); !p.isEmpty())
                leidas.append(p);
    f.cerrar();
    anadir(leidas);
}

void palabras_reservadas::anadir(const QStringList& palabras) {
    for (const QString& p : palabras) {
        lista_.append(p);
        QString clave = p;
        for (QChar& ch : clave)
            ch = QChar(mayuscula(ch.unicode()));
        claves_.insert(clave);
    }
}

void palabras_reservadas::limpiar() {
    lista_.clear();
    claves_.clear();
}

bool palabras_reservadas::es_palabra_clave(QStringView token) const {
    if (claves_.isEmpty() || token.isEmpty())
        return false;
    QVarLengthArray<QChar, 64> mayusculas(token.size());
    for (qsizetype i = 0; i < token.size(); ++i)
        mayusculas[i] = QChar(mayuscula(token[i].unicode()));
    return claves_.contains(QString::fromRawData(mayusculas.constData(), mayusculas.size()));
}

} // namespace editor
