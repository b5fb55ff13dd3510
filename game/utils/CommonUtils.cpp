/*
 * Turns colour text into a Color32, passes requests to open a picture to a registered callback,
 * and measures triangles. Colour text takes one of two routes, hex digits after a '#' or a name
 * lookup, and both report failure as nullopt so that the fallback colour is chosen in one place.
 */
#include "game/utils/CommonUtils.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace game::utils {

namespace {

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<engine::Color32> ParseHex(std::string_view digits) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Checked before any conversion, so the -1 from Hex never enters the arithmetic below.
    for (char c : digits)
        if (Hex(c) < 0) return std::nullopt;
    // Alpha starts at 255, so forms with 3 or 6 digits come out opaque.
    uint8_t ch[4] = {0, 0, 0, 255};
    if (n <= 4) {
        // Short forms repeat each digit: "#f80" is "#ff8800".
        for (size_t i = 0; i < n; ++i) ch[i] = static_cast<uint8_t>(Hex(digits[i]) * 17);
    } else {
        // Two digits make one channel: "F4A261" gives 15*16+4 = 244, then 162 and 97.
        for (size_t i = 0; i < n / 2; ++i)
            ch[i] = static_cast<uint8_t>(Hex(digits[2 * i]) * 16 + Hex(digits[2 * i + 1]));
    }
    return engine::Color32(ch[0], ch[1], ch[2], ch[3]);
}

std::optional<engine::Color32> ParseName(std::string_view text) {
    struct Named {
        const char* name;
        engine::Color32 color;
    };
    static const Named names[] = {
        {"red", {255, 0, 0}},       {"cyan", {0, 255, 255}},        {"blue", {0, 0, 255}},
        {"darkblue", {0, 0, 160}},  {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
        {"yellow", {255, 255, 0}},  {"lime", {0, 255, 0}},          {"fuchsia", {255, 0, 255}},
        {"white", {255, 255, 255}}, {"silver", {192, 192, 192}},    {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},  {"black", {0, 0, 0}},           {"orange", {255, 165, 0}},
        {"brown", {165, 42, 42}},   {"maroon", {128, 0, 0}},        {"green", {0, 128, 0}},
        {"olive", {128, 128, 0}},   {"navy", {0, 0, 128}},          {"teal", {0, 128, 128}},
        {"aqua", {0, 255, 255}},    {"magenta", {255, 0, 255}},
    };
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : names)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

}  // namespace

engine::Color32 CommonUtils::ParseHtmlToColor32(std::string_view htmlStr) {
    // Text without '#' is only tried as a name, so "ff0000" ends up white, as does a lone "#".
    std::optional<engine::Color32> c =
        !htmlStr.empty() && htmlStr.front() == '#' ? ParseHex(htmlStr.substr(1)) : ParseName(htmlStr);
    return c.value_or(engine::Color32(255, 255, 255, 255));
}

void CommonUtils::LoadColoringScene(int collectionId, const std::string& itemName) {
    // Calling an empty std::function would throw, hence the test.
    if (coloringSceneLoader)
        coloringSceneLoader(collectionId, itemName);
    else
        engine::Log::Warning("[CommonUtils] No app manager to open '" + itemName + "'");
}

float CommonUtils::CalculateTriangleArea(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                         (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
    // Dropping the sign makes the corner order irrelevant: (0,0), (4,0), (0,3) gives 12 * 0.5 = 6
    // either way round.
    return static_cast<float>(std::fabs(cross) * 0.5);
}

}  // namespace game::utils
