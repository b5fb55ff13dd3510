/*
 * Covers the records kept about community pictures and the two limits built on stored preferences.
 * Ratings and publications go through GameManagerData into JSON files, and a second manager that
 * loads those files plays the part of a restarted game. Publications are matched by the picture id
 * taken from their URL, which is tested first on its own. The review gate depends on progress and
 * the session number, and the publication allowance on the local day of the month, for which the
 * fixture's clock is set by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManagerData.h"
#include "game/model/Categories.h"
#include "game/model/PublishedImage.h"
#include "game/model/PublishedImagesData.h"
#include "game/model/RatedImagesData.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/Pathes.h"

using engine::Files;
using engine::Preferences;
using game::core::GameManagerData;
using game::model::PublishedImage;
using game::utils::CommonStrings;
using game::utils::Pathes;

namespace {

TEST(PublishedImageTest, PictureIdAndFileNameFromTheUrl) {
    struct Case {
        std::string url, pictureId, fileName;
    };
    // The id is a whole path segment ending in "_color", so "1_color_old" is passed over for
    // "2_color". The file name is the last segment up to its first dot, "a" for "a.b.png", and
    // stays empty for a name that does not end in ".png".
    const Case cases[] = {
        {"https://host/velmo-data/uploads/3_7_color/0f8a-11.png", "3_7_color", "0f8a-11"},
        {"https://host/a/3_7_color/x/a.b.png", "3_7_color", "a"},
        {"https://host/1_color_old/2_color/img.png", "2_color", "img"},
        {"https://host/folder/img.png", "", "img"},
        {"https://host/3_7_color/file.jpg", "3_7_color", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        PublishedImage image{c.url};
        EXPECT_EQ(image.GetPictureId(), c.pictureId);
        EXPECT_EQ(image.GetFileName(), c.fileName);
    }
}

class CommunityRecordsTest : public model_tests::DataFixture {
protected:
    game::configs::GameConfig config_;
};

TEST_F(CommunityRecordsTest, RatedRecordsAreUniqueOnAllFourValuesAndSurviveARestart) {
    GameManagerData manager(&config_);
    EXPECT_FALSE(manager.WasCommunityImageRatedBefore("3_7_color", "f1", false, false));
    manager.AddRatedImageToData("3_7_color", "f1", false, false);
    manager.AddRatedImageToData("3_7_color", "f1", false, false);
    manager.AddRatedImageToData("3_7_color", "f1", true, false);
    manager.AddRatedImageToData("3_7_color", "f2", false, false);
    // Four calls, but the second repeats the first in all four values and adds nothing. A change
    // in one flag or in the file name is enough for a separate record.
    EXPECT_EQ(manager.ratedImagesData.images.size(), 3u);
    EXPECT_TRUE(manager.WasCommunityImageRatedBefore("3_7_color", "f1", true, false));
    // The same picture and file with only the other flag set: the two flags are not
    // interchangeable.
    EXPECT_FALSE(manager.WasCommunityImageRatedBefore("3_7_color", "f1", false, true));
    const std::string stored = Files::ReadText(Pathes::PathToRatedImagesData()).value_or("");
    // rfind with position 0 can match only at the start, so this is a prefix test; the later
    // records are left out of it.
    EXPECT_EQ(stored.rfind(R"({"images":[{"pictureId":"3_7_color","fileName":"f1","isOstrel3DImage":false,)"
                           R"("isQuabel3DImage":false},)",
                           0),
              0u)
        << stored;

    // Shares nothing with the first manager but the files, so equal lists prove that each added
    // record had been saved.
    GameManagerData restarted(&config_);
    restarted.LoadRatedImagesData();
    EXPECT_EQ(restarted.ratedImagesData.images, manager.ratedImagesData.images);
}

TEST_F(CommunityRecordsTest, PublishedRecordsByPictureId) {
    GameManagerData manager(&config_);
    manager.AddPublishedImageToData("https://host/d/3_7_color/a.png");
    manager.AddPublishedImageToData("https://host/d/3_7_color/b.png");
    manager.AddPublishedImageToData("https://host/d/folder/c.png");
    // Without a "_color" segment every URL has the id "" and only the first is kept.
    manager.AddPublishedImageToData("https://host/d/other/e.png");
    // "b" has the same id as "a", and "e" the same empty id as "c", so two of the four are kept.
    ASSERT_EQ(manager.publishedImagesData.files.size(), 2u);
    // The number and the name are joined with an underscore: 3 and "7_color" give "3_7_color",
    // while 7 and "3_color" give "7_3_color", which was never published.
    EXPECT_TRUE(manager.WasImagePublishedBefore(3, "7_color"));
    EXPECT_TRUE(manager.WasImagePublishedBefore("3_7_color"));
    EXPECT_FALSE(manager.WasImagePublishedBefore(7, "3_color"));
    EXPECT_EQ(
        *Files::ReadText(Pathes::PathToPublishedImagesData()),
        R"({"files":[{"url":"https://host/d/3_7_color/a.png"},{"url":"https://host/d/folder/c.png"}]})");

    GameManagerData restarted(&config_);
    restarted.LoadPublishedImagesData();
    EXPECT_TRUE(restarted.WasImagePublishedBefore(3, "7_color"));
}

// One file is cut off in the middle and the other is valid JSON of the wrong shape. Both must end
// in an empty list and one log line each, not in a failed start.
TEST_F(CommunityRecordsTest, BadRecordFilesStartEmpty) {
    ASSERT_TRUE(Files::WriteText(Pathes::PathToRatedImagesData(), R"({"images":[{"pictureId":)"));
    ASSERT_TRUE(Files::WriteText(Pathes::PathToPublishedImagesData(), R"({"files":"nope"})"));
    GameManagerData manager(&config_);
    manager.LoadRatedImagesData();
    manager.LoadPublishedImagesData();
    EXPECT_TRUE(manager.ratedImagesData.images.empty());
    EXPECT_TRUE(manager.publishedImagesData.files.empty());
    EXPECT_EQ(engine::Log::Memory().Count("[Community] Failed to load"), 2u);
    // A bad rated file does not stop the published one from loading.
    ASSERT_TRUE(
        Files::WriteText(Pathes::PathToPublishedImagesData(), R"({"files":[{"url":"h/1_2_color/x.png"}]})"));
    manager.LoadRatedImagesData();
    manager.LoadPublishedImagesData();
    EXPECT_TRUE(manager.WasImagePublishedBefore(1, "2_color"));
}

// Walks through the gate's conditions in turn: enough progress on some picture, then no request
// yet in this session.
TEST_F(CommunityRecordsTest, ReviewGate) {
    config_.sessionId = 4;
    GameManagerData manager(&config_);
    int requests = 0;
    // Replaces the real request with a counter, so each call that gets through the gate can be
    // seen.
    manager.requestReview = [&] { ++requests; };

    // No catalogue has been loaded at this point, so the gate must cope with having no progress to
    // look at.
    manager.TryShowInAppReview();
    EXPECT_TRUE(Logged("[In-App-Review] Can't show - No picture with a progress of 70 or above."));

    manager.itemsData = std::make_shared<game::model::Categories>();
    // 69 and 70 lie on either side of the limit, and 70 itself is enough.
    manager.itemsData->SetFreeModeProgressItem(1, "a", 69);
    manager.TryShowInAppReview();
    EXPECT_EQ(requests, 0);

    manager.itemsData->SetFreeModeProgressItem(1, "a", 70);
    manager.TryShowInAppReview();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(Logged("[In-App-Review] Show Request."));
    // The session number is stored along with the request; the repeated call below is refused
    // because it finds the same number, 4.
    EXPECT_EQ(Preferences::GetInt(CommonStrings::InAppReviewSessionKey, -1), 4);

    manager.TryShowInAppReview();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(Logged("[In-App-Review] Can't show - Already shown in the current session (4)."));

    // Progress is unchanged, so the new session number alone opens the gate again.
    config_.sessionId = 5;
    manager.TryShowInAppReview();
    EXPECT_EQ(requests, 2);
}

TEST_F(CommunityRecordsTest, PublicationAllowance) {
    // Unix seconds of local midnights.
    const int64_t jan5 = 1767571200, jan6 = jan5 + 86400, feb5 = jan5 + 31 * 86400;
    struct Case {
        const char* name;
        bool hasCount;
        int lastDay;  // 0: not stored
        int64_t today;
        int expectedCount;
        int expectedLastDay;
    };
    // Rows with a stored count start from 3, so 4 means one was granted and 3 that none was. What
    // is stored is the day of the month and not a date, so 5 February matches a stored 5 and
    // grants nothing.
    const Case cases[] = {
        {"first start sets 2 and stores no day", false, 0, jan5, 2, 0},
        {"second start, day not stored yet", true, 0, jan5, 4, 5},
        {"same day", true, 5, jan5, 3, 5},
        {"new day", true, 5, jan6, 4, 6},
        {"same day number next month", true, 5, feb5, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlive a single pass, and the count written by one row would otherwise turn
        // the next "first start" into a later one.
        Preferences::DeleteAll();
        if (c.hasCount) Preferences::SetInt(CommonStrings::PublishesCountKey, 3);
        if (c.lastDay) Preferences::SetInt(CommonStrings::LastDayKey, c.lastDay);
        clock_->SetNow(c.today);
        GameManagerData manager(&config_);
        manager.AddPublicationsIfCan();
        EXPECT_EQ(Preferences::GetInt(CommonStrings::PublishesCountKey, -1), c.expectedCount);
        EXPECT_EQ(Preferences::GetInt(CommonStrings::LastDayKey, 0), c.expectedLastDay);
        // Reading a missing key as 0 looks the same as a stored 0, so the presence of the key is
        // checked separately.
        EXPECT_EQ(Preferences::HasKey(CommonStrings::LastDayKey), c.expectedLastDay != 0);
    }
}

TEST_F(CommunityRecordsTest, DayOfMonthIsLocal) {
    // 23:30 UTC on the 5th is already the 6th two hours east.
    clock_->SetNow(1767571200 + 23 * 3600 + 1800);
    // 23:30 plus two hours is 01:30 on the 6th, so a day taken from UTC would give 5 here.
    clock_->SetOffset(2 * 3600);
    // Any stored count will do; without one this would be a first start, which stores no day at
    // all.
    Preferences::SetInt(CommonStrings::PublishesCountKey, 0);
    GameManagerData manager(&config_);
    manager.AddPublicationsIfCan();
    EXPECT_EQ(Preferences::GetInt(CommonStrings::LastDayKey, 0), 6);
}

}  // namespace
