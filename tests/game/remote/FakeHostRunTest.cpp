/*
 * Runs the remote start-up from end to end against the fake host, configured by the example
 * override file. The override is merged before the game configuration is loaded, the host check
 * runs next, and its completion starts the pack catalogue and the XML catalogue. The test then
 * looks at the log, the cached file and the stored modification date.
 */
#include <gtest/gtest.h>

#include "RemoteFixture.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManagerData.h"
#include "game/remote/ContentPackManager.h"
#include "game/remote/HostController.h"
#include "game/remote/IItemsDataLoader.h"
#include "game/remote/XmlLoader.h"

using engine::Files;
using game::core::GameSessionData;
using namespace game::remote;

namespace {

// Gives the XML loader real item data behind the interface it calls, without a whole game manager.
struct Owner : IItemsDataLoader {
    game::core::GameManagerData data;
    void LoadLocalItemsData() override { data.LoadLocalItemsData(); }
    void UpdateItemsData() override { data.UpdateItemsData(); }
};

// Replaces each occurrence, searching from the start again after every step. The new text must
// therefore not contain the old one, and the old one must not be empty, or the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return text;
}

// What a person does by hand: the fake host serving a checkout's assets, and the example override
// file (with this host's port) pointing the game at it. The start-up's host-check completion is
// wired here as GameManager wires it.
class FakeHostRunTest : public remote_tests::RemoteFixture {
protected:
    void TearDown() override {
        RemoteFixture::TearDown();
        // The merged override changes configuration that is shared by the whole process, so it is
        // reset for the tests that follow.
        engine::Config::Reset();
    }
};

TEST_F(FakeHostRunTest, ExampleOverrideFileMakesTheGameDownloadAndCacheTheCatalogue) {
    auto example = Files::ReadText(std::string(VELMO_TESTS_DIR) + "/support/fake-host-config.example.json");
    ASSERT_TRUE(example);
    auto catalogue = engine::Resources::LoadText("my_data_android");
    ASSERT_TRUE(catalogue);
    // The date served here is the one expected further down, in the log and in the preferences.
    host.SetCatalogue(*catalogue, support::FakeDataHost::HttpDate(1767225600));
    host.AddPackDirectory(engine::Resources::AssetsDir() + "/content");
    // Has to come before LoadAssets, which builds the host settings from the merged configuration.
    // The example names a fixed port, so it is exchanged for the one this host listens on.
    ASSERT_TRUE(engine::Config::Merge(
        engine::OrderedJson::parse(Replace(*example, "127.0.0.1:8765", host.HostName()))));

    game::configs::GameConfig config;
    ASSERT_TRUE(config.LoadAssets());
    Owner owner;
    auto* hosts = node->AddComponent<HostController>();
    auto* packs = node->AddComponent<ContentPackManager>();
    auto* loader = node->AddComponent<XmlLoader>();
    hosts->ApplyConfig(config.hosts);
    packs->ApplyConfig(config.hosts);
    loader->ApplyConfig(config.hosts);
    loader->config = &config;
    loader->itemsLoader = &owner;
    headless().RunFrames(1);

    // Both downloads wait for the end of the host check, since the host to use is not settled
    // before that.
    hosts->CheckAccessToHosts([&] {
        packs->UpdateContentCatalogs();
        loader->LoadXmlData();
    });
    // The two downloads finish independently of each other, so both flags are awaited.
    ASSERT_TRUE(Pump(
        [] { return GameSessionData::wasDataDeserialised && GameSessionData::wasContentCatalogUpdated; }));

    EXPECT_TRUE(Logged("Access is available to server: http://" + host.HostName()));
    EXPECT_TRUE(Logged("[Xml Loader] XML Data file updated. newLastModified = " +
                       support::FakeDataHost::HttpDate(1767225600)));
    // The cached copy must equal the served catalogue exactly, and the modification date is stored
    // beside it in the preferences.
    EXPECT_EQ(Files::ReadText(Files::InData("my_data.xml")).value_or(""), *catalogue);
    EXPECT_EQ(engine::Preferences::GetString("LastModifiedDataXmlKey"),
              support::FakeDataHost::HttpDate(1767225600));
    EXPECT_EQ(engine::ContentPacks::CatalogVersion(config.hosts.contentCatalogId), "1");
}

}  // namespace
