/*
 * Checks how DeviceUtils sorts screens into phone, slim tablet and wide tablet by width divided by
 * height. Sizes are passed both directly and through engine::Screen, which is global state that
 * the fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "game/utils/DeviceUtils.h"

using game::utils::DeviceUtils;
using game::utils::PhoneType;

namespace {

struct ShapeCase {
    int width, height;
    PhoneType expected;
};

class DeviceUtilsTest : public ::testing::Test {
protected:
    // 720 / 1280 = 0.5625 is a phone, which DefaultPortraitScreenIsPhone expects to find.
    void TearDown() override { engine::Screen::SetSize(720, 1280); }
    static void Screen(int w, int h) { engine::Screen::SetSize(w, h); }
};

TEST_F(DeviceUtilsTest, ClassifiesByAspectRatio) {
    // The bounds differ in kind: 0.58 itself is still a phone, while 0.65 itself is already a wide
    // tablet. A height of 0 must give a phone and not a ratio.
    const ShapeCase cases[] = {
        {1080, 1920, PhoneType::Phone},       // 0.5625
        {720, 1600, PhoneType::Phone},        // long modern phone
        {58, 100, PhoneType::Phone},          // exactly 0.58
        {1200, 1920, PhoneType::TabletSlim},  // 0.625
        {59, 100, PhoneType::TabletSlim},     // just above 0.58
        {64, 100, PhoneType::TabletSlim},     // just below 0.65
        {65, 100, PhoneType::TabletWide},     // exactly 0.65
        {1536, 2048, PhoneType::TabletWide},  // 0.75
        {1920, 1080, PhoneType::TabletWide},  // landscape window
        {800, 0, PhoneType::Phone},           // no screen yet
    };
    for (const auto& c : cases) {
        // Each size goes through the overload with arguments and then through the screen, and both
        // must agree.
        EXPECT_EQ(DeviceUtils::GetPhoneType(c.width, c.height), c.expected) << c.width << "x" << c.height;
        Screen(c.width, c.height);
        PhoneType out = PhoneType::Phone;
        bool tablet = DeviceUtils::IsTablet(out);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(tablet, c.expected != PhoneType::Phone);
        EXPECT_EQ(DeviceUtils::IsTablet(), tablet);
        EXPECT_EQ(DeviceUtils::IsTabletSlim(), c.expected == PhoneType::TabletSlim);
        EXPECT_EQ(DeviceUtils::IsTabletWide(), c.expected == PhoneType::TabletWide);
    }
}

TEST_F(DeviceUtilsTest, DefaultPortraitScreenIsPhone) {
    EXPECT_EQ(DeviceUtils::GetPhoneType(), PhoneType::Phone);
    EXPECT_FALSE(DeviceUtils::IsIpad());
    EXPECT_EQ(DeviceUtils::GetIosVersion(), 0);
    EXPECT_TRUE(DeviceUtils::IsVibroDevice());
}

}  // namespace
