// The colouring tokenizer and its publication into the shared token buffer.
#include "tokenizador_color.h"

#include "rutinas_internas.h"

namespace editor {

QVector<token_color> tokens_color(QStringView texto) {
    QVector<token_color> resultado;
    recorrer_tokens(texto, [&](const token_color& t) { resultado.append(t); });
    return resultado;
}

QString texto_token(QStringView texto, const token_color& token) {
    QStringView trozo = texto.sliced(token.inicio, token.fin - token.inicio);
    if (token.clase != clase_token::comentario || !trozo.contains(u'\r'))
        return trozo.toString();
    QString sin_cr;
    sin_cr.reserve(trozo.size());
    for (QChar ch : trozo)
        if (ch != u'\r')
            sin_cr.append(ch);
    return sin_cr;
}

void separar_tokens(const QString& texto) {
    const QVector<token_color> encontrados = tokens_color(texto);
    rutinas::num_tokens = 0;
    rutinas::ampliar_tokens(int(encontrados.size()));
    for (const token_color& t : encontrados) {
        ++rutinas::num_tokens;
        rutinas::tokens[rutinas::num_tokens] = texto_token(texto, t);
        rutinas::fin_tokens[rutinas::num_tokens] = t.fin_buffer;
    }
}

} // namespace editor
