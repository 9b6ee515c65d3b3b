// Hexadecimal digits as the kit's text formats write them: S-records, RTF escapes, the adapter's frames.
#pragma once

namespace plataforma {

// The value of one hexadecimal digit, in either case; -1 for any other character.
constexpr int valor_hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace plataforma
