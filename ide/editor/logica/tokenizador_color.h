// The colouring tokenizer: the words, slash pairs and "//" comments of a text, as the colourers read them.
#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

namespace editor {

enum class clase_token : unsigned char {
    palabra,    // a run of 0-9, A-Z, a-z
    barra,      // "/" with the character after it ("/*", "/x", or a lone "/" at the end)
    comentario, // "//" up to the line feed
};

// One token. [inicio, fin) are the characters it stands on; fin_buffer is the end the shared token buffer
// keeps for it (past the blanks that follow a "/*", which the scan passes over with it).
struct token_color {
    int inicio;
    int fin;
    int fin_buffer;
    clase_token clase;
};

inline bool es_letra_o_digito(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Calls al_token(const token_color&) for each token of `texto`, in order. Letters outside A-Z and a-z
// separate words; a block comment is not a comment: "/*" is a token and the words after it are words.
template <typename F> void recorrer_tokens(QStringView texto, F&& al_token) {
    const char16_t* c = reinterpret_cast<const char16_t*>(texto.data());
    const int n = int(texto.size());
    int i = 0;
    while (i < n) {
        const char16_t ch = c[i];
        if (es_letra_o_digito(ch)) {
            int j = i + 1;
            while (j < n && es_letra_o_digito(c[j]))
                ++j;
            al_token(token_color{i, j, j, clase_token::palabra});
            i = j;
        } else if (ch == u'/') {
            const int d = i + 1;
            if (d < n && c[d] == u'*') {
                int j = d + 1;
                while (j < n && !es_letra_o_digito(c[j]) && c[j] != u'\n')
                    ++j;
                al_token(token_color{i, d + 1, j, clase_token::barra});
                i = j;
            } else if (d < n && c[d] == u'/') {
                int j = d + 1;
                while (j < n && c[j] != u'\n')
                    ++j;
                al_token(token_color{i, j, j, clase_token::comentario});
                i = j;
            } else {
                // The character after the slash is scanned again as the start of the next token.
                const int fin = d < n ? d + 1 : d;
                al_token(token_color{i, fin, fin, clase_token::barra});
                i = d;
            }
        } else {
            int j = i + 1;
            while (j < n && !es_letra_o_digito(c[j]) && c[j] != u'\n' && c[j] != u'/')
                ++j;
            i = j;
        }
    }
}

// The tokens of a text.
QVector<token_color> tokens_color(QStringView texto);

// The text of a token as the token buffer holds it: a comment leaves out its CR characters.
QString texto_token(QStringView texto, const token_color& token);

// The shared routine: fills the token buffer (tokens, fin_tokens, num_tokens) with the tokens of `texto`,
// fin_tokens holding 0-based ends. The buffer is written only once the scan is complete.
void separar_tokens(const QString& texto);

} // namespace editor
