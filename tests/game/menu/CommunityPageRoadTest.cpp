// The menu's community page on the real start-up against the fake host's community service: its
// cells fetch and cache the listed pictures, a tap opens the community dialog with the picture
// large, and the back key closes the dialog without asking to leave the game.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "game/community/UploadedData.h"
#include "engine/ui/RawImage.h"
#include "game/community/UploadedItem.h"
#include "game/menu/CommunityDialog.h"
#include "game/menu/RemoteImageBehaviour.h"
#include "game/model/Categories.h"
#include "game/utils/Pathes.h"
#include "tests/support/FakeCommunityService.h"

using namespace menu_tests;

namespace {

class CommunityPageRoad : public MenuFixture {
protected:
    void SetUp() override {
        // Skips MenuFixture::SetUp on purpose of order: the service has to be on the host before
        // the catalogue is served and the hosts are set, and those two steps are repeated below.
        StartupFixture::SetUp();
        // The two keys must equal getKey and postKey in the CommunityConfig merged below.
        service = std::make_unique<support::FakeCommunityService>(":memory:", "Get123Key9", "Post45Key8",
                                                                   [this] { return host.Url(); });
        ASSERT_TRUE(service->Ok());
        service->MountOn(host);
        ServeCatalogue();
        UseHosts(host.HostName());
        engine::OrderedJson o;
        o["CommunityConfig"] = {{"getKey", "Get123Key9"}, {"postKey", "Post45Key8"}, {"allowLoopbackHttp", true}};
        ASSERT_TRUE(engine::Config::Merge(o));
    }
    void TearDown() override {
        // TearDown runs even after a failed SetUp, so service may still be null. It is released
        // before the base teardown, which deals with the host it is mounted on.
        if (service) service->Release();
        MenuFixture::TearDown();
    }
    // A real 32 by 32 RGBA image, 4096 bytes before encoding, because the cell and the dialog have
    // to decode it into a texture.
    std::string Png() {
        std::vector<uint8_t> px(32 * 32 * 4, 180);
        auto bytes = engine::Png::Encode(32, 32, 4, px);
        return std::string(bytes.begin(), bytes.end());
    }
    // Counts picture downloads only, by their path, so other requests to the same host do not
    // disturb the comparison in the test.
    size_t ImageGets() const {
        size_t n = 0;
        for (const auto& r : host.Requests())
            if (r.path.find("/uploader/files/") != std::string::npos) ++n;
        return n;
    }
    game::menu::CommunityDialog* Dialog() { return InMenu<game::menu::CommunityDialog>(); }

    std::unique_ptr<support::FakeCommunityService> service;
};

}  // namespace

TEST_F(CommunityPageRoad, ACommunityCellOpensTheDialogAndBackClosesIt) {
    const std::string own = "classic-coloring-velmo-dorsel-data";
    const char* users[] = {"aaaaaaaa-0000-4000-8000-000000000001", "aaaaaaaa-0000-4000-8000-000000000002",
                           "aaaaaaaa-0000-4000-8000-000000000003", "aaaaaaaa-0000-4000-8000-000000000004"};
    const char* pictures[] = {"1_1_color", "1_2_color", "2_5_color", "3_8_color"};
    // The index is also the likes count, 0 to 3. The pictures are added before the menu opens, so
    // the page's listing can hold all four.
    for (int i = 0; i < 4; ++i) service->AddPicture(own, pictures[i], users[i], Png(), i);
    OpenMenu();
    Pager()->list->ScrollTo(2);
    PumpSeconds(0.5);
    // Grid gives null until the pager has built that page, so it is checked again on each pump.
    ASSERT_TRUE(Pump([&] { return Grid(2) && Grid(2)->items().size() == 4; }));
    ImageCellVH* cell = Cell(2, 0);
    ASSERT_NE(cell, nullptr);
    // The listing stays in the catalogue's community category.
    bool kept = false;
    for (const auto& c : gm->itemsData->categories)
        if (c.isCommunity) kept = c.communityImagesData && c.communityImagesData->files.size() == 4;
    EXPECT_TRUE(kept);

    ASSERT_TRUE(Pump([&] { return ImageGets() >= 1 && cell->myModel.isCommunity; }));
    TapCell(cell);
    // TapCell waits for the preview before it taps, so a higher count later would mean the dialog
    // caused another download.
    const size_t gets = ImageGets();
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The lookup also finds inactive nodes, so a non-null dialog is not yet an open one; being
    // active with a texture is what counts.
    ASSERT_TRUE(Pump([&] { return dialog->node()->activeInHierarchy() && dialog->mainImage->texture(); }));
    // The dialog lists just the tapped picture, not the page's four.
    ASSERT_EQ(dialog->Items().size(), 1u);
    EXPECT_EQ(dialog->Items()[0]->url, cell->myModel.picUrl);
    // The menu cell cached the picture; the dialog's cell and main image read that file.
    EXPECT_TRUE(dialog->Items()[0]->loaded());
    EXPECT_EQ(ImageGets(), gets);

    PressBack();
    ASSERT_TRUE(Pump([&] { return !dialog->node()->activeInHierarchy(); }));
    // Leaves time for an exit dialog to show up late before its absence is checked.
    PumpSeconds(0.5);
    EXPECT_TRUE(InScene("Menu"));
    EXPECT_FALSE(gm->uiManager->exitDialog->node()->activeInHierarchy());
}
