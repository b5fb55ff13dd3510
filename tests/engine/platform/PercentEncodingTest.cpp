/*
 * Checks the two styles of percent-encoding, plain with a space as %20 and form with a space as +,
 * and that decoding restores the input. Malformed escapes are refused.
 */
#include <gtest/gtest.h>

#include "engine/platform/PercentEncoding.h"

using engine::PercentEncoding;

TEST(PercentEncoding, EncodesEverythingButUnreservedBytes) {
    struct Case {
        const char* in;
        const char* plain;
        const char* form;
    } cases[] = {
        {"", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"Velmo Dorsel", "Velmo%20Dorsel", "Velmo+Dorsel"},
        {"a+b", "a%2Bb", "a%2Bb"},
        {"x&y=z?#/", "x%26y%3Dz%3F%23%2F", "x%26y%3Dz%3F%23%2F"},
        {"line\r\n", "line%0D%0A", "line%0D%0A"},
        {"100%", "100%25", "100%25"},
        {"\xc3\xa9t\xc3\xa9", "%C3%A9t%C3%A9", "%C3%A9t%C3%A9"},  // UTF-8 bytes, upper-case hex
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncoding::Encode(c.in), c.plain) << c.in;
        EXPECT_EQ(PercentEncoding::EncodeForm(c.in), c.form) << c.in;
        std::string back;
        ASSERT_TRUE(PercentEncoding::Decode(c.plain, back)) << c.in;
        EXPECT_EQ(back, c.in);
        // The last argument makes + read as a space. A real plus was encoded as %2B, so the two
        // cannot be confused.
        ASSERT_TRUE(PercentEncoding::Decode(c.form, back, true)) << c.in;
        EXPECT_EQ(back, c.in);
    }
    // Bytes with the high bit and the NUL byte survive the round trip too.
    const std::string all = [] {
        std::string s;
        for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
        return s;
    }();
    std::string back;
    ASSERT_TRUE(PercentEncoding::Decode(PercentEncoding::Encode(all), back));
    EXPECT_EQ(back, all);
}

TEST(PercentEncoding, DecodeRefusesBrokenEscapes) {
    std::string out;
    // No digits, one digit, a wrong character in either place, and a sign, which a general number
    // parser would accept.
    for (const char* bad : {"%", "%4", "ab%", "%G0", "%0g", "x%-1"}) EXPECT_FALSE(PercentEncoding::Decode(bad, out)) << bad;
    // Without the form flag + stays a plus, and lower-case hex is accepted though Encode writes
    // upper case.
    ASSERT_TRUE(PercentEncoding::Decode("a+b%2b", out));
    EXPECT_EQ(out, "a+b+");
}
