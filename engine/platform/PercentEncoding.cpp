/*
 * Escapes text byte by byte for URLs and form bodies, and undoes it. Both encoders share one loop
 * and differ only in how they write a space, while the decoder accepts hex digits of either case.
 */
#include "engine/platform/PercentEncoding.h"

namespace engine {

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string EncodeWith(std::string_view text, bool spaceAsPlus) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The unsigned type matters: a negative char would give a negative index into hex. Byte 0xC3
    // becomes "%C3".
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PercentEncoding::Encode(std::string_view text) { return EncodeWith(text, false); }

std::string PercentEncoding::EncodeForm(std::string_view text) { return EncodeWith(text, true); }

bool PercentEncoding::Decode(std::string_view text, std::string& out, bool plusIsSpace) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%4" at the end fails here, while "%41" yields
            // 4 * 16 + 1 = 65, "A". On failure out keeps what was decoded before the bad escape.
            const int hi = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            const int lo = hi >= 0 ? HexValue(text[i + 2]) : -1;
            if (lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += (c == '+' && plusIsSpace) ? ' ' : c;
        }
    }
    return true;
}

}  // namespace engine
