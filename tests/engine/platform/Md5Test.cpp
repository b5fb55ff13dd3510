/*
 * Compares digests of strings and of a byte vector with known values, expecting 32 lowercase hex
 * digits for either kind of input.
 */
#include <gtest/gtest.h>

#include "engine/platform/Md5.h"

namespace engine {
namespace {

TEST(Md5Test, KnownDigestsInLowercaseHex) {
    EXPECT_EQ(Md5::Hex("Test123Key"), "5ec4f4fd68fdb63a3d9e0cc2f8096854");
    EXPECT_EQ(Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    std::vector<uint8_t> bytes = {'a', 'b', 'c'};
    EXPECT_EQ(Md5::Hex(bytes), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace engine
