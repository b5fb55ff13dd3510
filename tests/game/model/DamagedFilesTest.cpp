// Every file the game keeps follows one rule when it cannot be read: it is moved aside under the
// next free ".corrupt" name, so neither the next save nor a second damage replaces an earlier copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "DataFixture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManagerData.h"
#include "game/model/Categories.h"
#include "game/utils/Pathes.h"

using engine::Files;
using game::core::GameManagerData;
using game::utils::Pathes;

namespace {

class DamagedFilesTest : public model_tests::DataFixture {
protected:
    game::configs::GameConfig config_;
};

struct KeptFile {
    const char* name;
    std::function<std::string()> path;
    // Reads the file as a new process would, then records something new when the file takes records.
    std::function<void(GameManagerData&)> loadThenSave;
};

TEST_F(DamagedFilesTest, EveryKeptFileIsMovedAsideUnderTheNextFreeName) {
    const KeptFile files[] = {
        {"progress", [] { return Pathes::PathToColoredData(); },
         [](GameManagerData& m) {
             m.itemsData = std::make_shared<game::model::Categories>();
             m.LoadSavedData();
             m.itemsData->SetFreeModeProgressItem(2, "b", 1);
         }},
        {"preferences", [] { return Files::InData("preferences.json"); },
         [](GameManagerData&) {
             engine::Preferences::Reset();
             engine::Preferences::Load(Files::InData("preferences.json"));
             engine::Preferences::SetInt("MusicKey", 1);
             engine::Preferences::Save();
         }},
        {"rated records", [] { return Pathes::PathToRatedImagesData(); },
         [](GameManagerData& m) {
             m.LoadRatedImagesData();
             m.AddRatedImageToData("7", "1_color", false, false);
         }},
        {"published records", [] { return Pathes::PathToPublishedImagesData(); },
         [](GameManagerData& m) {
             m.LoadPublishedImagesData();
             m.AddPublishedImageToData("h/1_2_color/x.png");
         }},
        {"cached catalogue", [] { return Files::InData("my_data.xml"); },
         [](GameManagerData& m) { m.LoadLocalItemsData(); }},
    };
    const std::string damage[] = {"{\"half\":", "<html>captive portal"};
    for (const KeptFile& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = f.path();
        for (const std::string& bad : damage) {
            ASSERT_TRUE(Files::WriteText(path, bad));
            GameManagerData manager(&config_);
            manager.SetCachedCatalogPath(Data("my_data.xml"));
            f.loadThenSave(manager);
        }
        EXPECT_EQ(Files::ReadText(path + ".corrupt").value_or("<missing>"), damage[0]);
        EXPECT_EQ(Files::ReadText(path + ".corrupt.1").value_or("<missing>"), damage[1]);
    }
}

}  // namespace
