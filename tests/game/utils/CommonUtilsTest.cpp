/*
 * Checks CommonUtils::ParseHtmlToColor32 against one table of hex forms, colour names and texts
 * that fall back to opaque white.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/utils/CommonUtils.h"

using engine::Color32;
using game::utils::CommonUtils;

namespace {

TEST(CommonUtilsTest, ParseHtmlToColor32Table) {
    const Color32 white{255, 255, 255, 255};
    struct Case {
        std::string text;
        Color32 expected;
    };
    // Short forms double each digit: in #f80 the 8 becomes 0x88 = 136, and the fourth digit of
    // #f808 gives alpha 136 in the same way. Without alpha digits the alpha is 255.
    const Case cases[] = {
        {"#ff8000", {255, 128, 0, 255}},
        {"#FF8000", {255, 128, 0, 255}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#f80", {255, 136, 0, 255}},
        {"#f808", {255, 136, 0, 136}},
        {"#000000", {0, 0, 0, 255}},
        {"red", {255, 0, 0, 255}},
        {"DarkBlue", {0, 0, 160, 255}},
        {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},
        {"black", {0, 0, 0, 255}},
        // Not colour texts: white.
        {"", white},
        {"#", white},
        {"#12", white},
        {"#12345", white},
        {"#1234567", white},
        {"#gg0000", white},
        {"ff0000", white},
        {" red", white},
        {"chartreuse", white},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtils::ParseHtmlToColor32(c.text), c.expected) << "'" << c.text << "'";
}

}  // namespace
