#pragma once
// Reads the lexical pieces of SVG attribute micro-syntaxes (numbers, flags, names, separators)
// from a string view. Numbers follow the SVG grammar, so "1.5.5" reads as 1.5 then .5 and "-1-2"
// as -1 then -2; no locale is involved.
#include <string_view>

namespace engine {

class SvgNumberReader {
public:
    explicit SvgNumberReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    size_t Position() const { return pos_; }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Advance() {
        if (!AtEnd()) ++pos_;
    }

    void SkipSpaces();
    // Spaces and at most one comma.
    void SkipSeparators();
    bool Consume(char ch);
    // True when the next character can start a number.
    bool AtNumber() const;
    bool ReadNumber(double& out);
    // An arc flag: a single '0' or '1', which may be followed directly by the next value.
    bool ReadFlag(bool& out);
    // Letters, digits, '-' and '_' starting with a letter.
    std::string_view ReadIdent();

    // Without leading and trailing white space.
    static std::string_view Trim(std::string_view s);

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace engine
