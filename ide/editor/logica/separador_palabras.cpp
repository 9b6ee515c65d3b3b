// The separator splitter and its helpers.
#include "separador_palabras.h"

#include <QVector>

#include "rutinas_internas.h"

namespace editor {

namespace {

bool es_envoltura(QChar c) {
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\r':
    case u'¿':
    case u'¡':
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'{':
    case u'}':
    case u'(':
    case u')':
    case u'?':
    case u'!':
    case u'"':
        return true;
    default:
        return false;
    }
}

struct campo {
    QString texto;
    int fin;
};

QVector<campo> partir(QStringView texto, QChar separador) {
    QVector<campo> campos;
    const int n = int(texto.size());
    auto corta = [&](QChar c) { return c == separador || c == u'\r' || c == u'\n'; };
    int i = 0;
    while (i < n) {
        if (corta(texto[i])) {
            ++i;
            continue;
        }
        const int inicio = i;
        while (i < n && !corta(texto[i]))
            ++i;
        QStringView f = texto.sliced(inicio, i - inicio).trimmed();
        if (f.isEmpty())
            continue;
        while (!f.isEmpty()) {
            const qsizetype antes = f.size();
            if (es_envoltura(f.back()))
                f.chop(1);
            if (!f.isEmpty() && es_envoltura(f.front()))
                f = f.sliced(1);
            if (f.size() == antes)
                break;
        }
        campos.append(campo{f.toString(), i});
    }
    return campos;
}

} // namespace

QStringList campos_separados(QStringView texto, QChar separador) {
    QStringList r;
    for (const campo& c : partir(texto, separador))
        r.append(c.texto);
    return r;
}

void separar_palabras(const QString& texto, QChar separador) {
    const QVector<campo> campos = partir(texto, separador);
    rutinas::num_tokens = 0;
    rutinas::ampliar_tokens(int(campos.size()));
    for (const campo& c : campos) {
        ++rutinas::num_tokens;
        rutinas::tokens[rutinas::num_tokens] = c.texto;
        rutinas::fin_tokens[rutinas::num_tokens] = c.fin;
    }
}

QString barras_a_contrabarras(QStringView texto) {
    QString r = texto.toString();
    r.replace(u'/', u'\\');
    return r;
}

bool contiene_caracter(QStringView texto, QChar caracter) {
    return !caracter.isNull() && texto.contains(caracter);
}

std::optional<QString> nombre_include(QStringView linea) {
    const QStringView t = linea.trimmed();
    if (!t.startsWith(u'#') || contiene_caracter(t, u'<') || !contiene_caracter(t, u'"'))
        return std::nullopt;
    // The field after the first quote: a comment or a second string after the name does not replace it.
    const QStringView tras_comilla = t.sliced(t.indexOf(u'"') + 1);
    const QStringList campos = campos_separados(tras_comilla, u'"');
    if (campos.isEmpty() || campos.first().trimmed().isEmpty())
        return std::nullopt;
    return campos.first().trimmed();
}

} // namespace editor
