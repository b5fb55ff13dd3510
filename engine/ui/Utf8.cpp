/*
 * Converts between UTF-8 bytes and code points. Decode checks each sequence and, after a failure,
 * resumes one byte on, so a good character behind a broken lead byte isn't lost. Append and Encode
 * don't check: a value must be at most 0x10FFFF and no surrogate for Decode to read it back.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

std::u32string Utf8::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits; each later byte adds six. E2 82 AC gives 2, then
        // 0x82, then 0x20AC.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const char32_t minFor[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Overlong forms fail too: C0 80 would yield 0, below the 0x80 that a two-byte sequence
        // must reach.
        if (!ok || cp < minFor[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::Encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) Append(out, cp);
    return out;
}

bool Utf8::PopBack(std::string& s) {
    if (s.empty()) return false;
    // Steps back over at most three continuation bytes, so a broken run of them loses four bytes
    // per call, not the whole string.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) >> 6) == 2 && s.size() - i < 4) --i;
    s.erase(i);
    return true;
}

}  // namespace engine::ui
