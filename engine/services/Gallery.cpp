/*
 * Cuts a name down to its last path part without control characters: "a/../b.png" gives "b.png",
 * "a/" gives "".
 */
#include "engine/services/Gallery.h"

namespace engine {

std::string Gallery::SafeName(const std::string& name) {
    auto slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string out;
    for (unsigned char c : base)
        if (c >= 0x20 && c != 0x7f) out += char(c);
    // Tested after the filter, since dropping control characters can itself leave "..".
    if (out == "." || out == "..") return "";
    return out;
}

}  // namespace engine
