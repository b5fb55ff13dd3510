#pragma once
// UTF-8 <-> code points. Broken sequences decode as U+FFFD, one per bad byte.
#include <string>
#include <string_view>

namespace engine::ui {

class Utf8 {
public:
    static std::u32string Decode(std::string_view s);
    static std::string Encode(std::u32string_view s);
    static void Append(std::string& out, char32_t cp);
    // Removes the last code point; false when s is empty.
    static bool PopBack(std::string& s);
    static size_t Length(std::string_view s) { return Decode(s).size(); }
};

}  // namespace engine::ui
