/*
 * Moves a cursor over text it only views, so that text must outlive the reader. A read that
 * succeeds leaves the cursor just past what it took, and one that fails leaves it in place, so a
 * caller can try another reading or report the offset. Reads don't skip white space themselves;
 * callers do that first through SkipSpaces or SkipSeparators.
 */
#include "engine/vector/SvgNumberReader.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

void SvgNumberReader::SkipSpaces() {
    while (!AtEnd() && IsSpace(text_[pos_])) ++pos_;
}

void SvgNumberReader::SkipSeparators() {
    SkipSpaces();
    if (Consume(',')) SkipSpaces();
}

bool SvgNumberReader::Consume(char ch) {
    // Peek gives '\0' at the end of the text, so the AtEnd test keeps Consume('\0') from matching
    // there and stepping past the end.
    if (Peek() != ch || AtEnd()) return false;
    ++pos_;
    return true;
}

bool SvgNumberReader::AtNumber() const {
    char c = Peek();
    return IsDigit(c) || c == '.' || c == '-' || c == '+';
}

bool SvgNumberReader::ReadNumber(double& out) {
    size_t p = pos_;
    const size_t n = text_.size();
    bool plus = p < n && text_[p] == '+';
    if (p < n && (text_[p] == '+' || text_[p] == '-')) ++p;
    bool digits = false;
    while (p < n && IsDigit(text_[p])) {
        ++p;
        digits = true;
    }
    if (p < n && text_[p] == '.') {
        ++p;
        while (p < n && IsDigit(text_[p])) {
            ++p;
            digits = true;
        }
    }
    // Accepts "5." and ".5", but a lone sign or dot holds no digit and is refused.
    if (!digits) return false;
    // An exponent only counts when digits follow, so "2em" or "1e" leave the 'e' in place.
    if (p < n && (text_[p] == 'e' || text_[p] == 'E')) {
        size_t q = p + 1;
        if (q < n && (text_[q] == '+' || text_[q] == '-')) ++q;
        if (q < n && IsDigit(text_[q])) {
            while (q < n && IsDigit(text_[q])) ++q;
            p = q;
        }
    }
    // from_chars is locale-free; it takes no leading '+'.
    const char* first = text_.data() + pos_ + (plus ? 1 : 0);
    double v = 0;
    auto res = std::from_chars(first, text_.data() + p, v);
    // A value out of range for double, such as 1e999, fails here before out or the cursor has
    // changed.
    if (res.ec != std::errc() || res.ptr != text_.data() + p || !std::isfinite(v)) return false;
    out = v;
    pos_ = p;
    return true;
}

bool SvgNumberReader::ReadFlag(bool& out) {
    char c = Peek();
    if (c != '0' && c != '1') return false;
    // Takes one character only, so "01" yields two flags.
    out = c == '1';
    ++pos_;
    return true;
}

std::string_view SvgNumberReader::Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view SvgNumberReader::ReadIdent() {
    size_t start = pos_;
    if (AtEnd() || !IsAlpha(text_[pos_])) return {};
    while (!AtEnd() &&
           (IsAlpha(text_[pos_]) || IsDigit(text_[pos_]) || text_[pos_] == '-' || text_[pos_] == '_'))
        ++pos_;
    return text_.substr(start, pos_ - start);
}

}  // namespace engine
