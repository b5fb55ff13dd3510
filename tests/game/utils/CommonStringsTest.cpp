#include <gtest/gtest.h>

#include <string>

#include "game/utils/CommonStrings.h"

using game::utils::CommonStrings;

namespace {

// These four keys store a text other than their field name; installed games hold values under the
// old texts, so a "tidy" rename would silently reset the player's settings.
TEST(CommonStringsTest, KeysStoredUnderAnotherText) {
    EXPECT_STREQ(CommonStrings::PreviousNotifIndex, "PreviousNotifIndexKey");
    EXPECT_STREQ(CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY, "DONT_SHOW_FEEDBACK_DIALOG_KEY");
    EXPECT_STREQ(CommonStrings::STARTED_ITEMS_ON_FEEDBACK_KEY, "PREV_STARTED_ITEMS_ON_FEEDBACK_KEY");
    EXPECT_STREQ(CommonStrings::TIKTOK_KEY, "FINISHED_ITEMS_TIKTOK_KEY");
}

}  // namespace
