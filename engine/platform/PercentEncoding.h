#pragma once
// Percent-encoding of text put into a URL: a query value, a "mailto:" subject or body. The text is
// taken as UTF-8 bytes; letters, digits and "-._~" stay, every other byte becomes "%XX" (upper-case
// hex), so a space is "%20", a plus sign "%2B" and "&", "=", "?", "#" cannot end the value early.
#include <string>
#include <string_view>

namespace engine {

class PercentEncoding {
public:
    static std::string Encode(std::string_view text);
    // Form bodies (application/x-www-form-urlencoded) write a space as "+".
    static std::string EncodeForm(std::string_view text);
    // The reverse of either; "+" stays "+" unless plusIsSpace. False on a broken "%" escape.
    static bool Decode(std::string_view text, std::string& out, bool plusIsSpace = false);
};

}  // namespace engine
