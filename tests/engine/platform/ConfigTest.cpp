/*
 * Checks that a folder of JSON files becomes named config sections, that a section fills a record,
 * and that an override file is merged over the loaded sections. The fixture writes the same two
 * sections to a temporary folder before each test, and the test itself calls Config::Load. The
 * sections are static state, so they are dropped again after each test. A record's own initial
 * values are what remains when a section or key cannot be read.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Nested in Game to check reading and merging one level down. The asset file holds "MenuScene" and
// true, so neither default can pass for a value that was read.
struct Scenes {
    std::string menuScene = "Menu";
    bool hasTutorial = false;
    VELMO_FIELDS(Scenes, menuScene, hasTutorial)
};
struct Game {
    bool useOfflineData = false;
    int timeout = 5;
    std::vector<std::string> hosts;
    Scenes scenesConfig;
    VELMO_FIELDS(Game, useOfflineData, timeout, hosts, scenesConfig)
};

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Files::WriteText(dir / "config/GameConfig.json",
                                     R"({"useOfflineData":false,"timeout":10,"hosts":["a","b"],)"
                                     R"("scenesConfig":{"menuScene":"MenuScene","hasTutorial":true}})"));
        // The file name without .json becomes the section name, here "HostsConfig".
        ASSERT_TRUE(Files::WriteText(dir / "config/HostsConfig.json", R"({"scheme":"https://","port":443})"));
        ASSERT_TRUE(Files::WriteText(dir / "config/readme.txt", "not a section"));
    }
    void TearDown() override { Config::Reset(); }
    TempFolder dir;
};

TEST_F(ConfigTest, SectionsAreReadIntoRecords) {
    ASSERT_TRUE(Config::Load(dir / "config"));
    EXPECT_EQ(Config::Names(), (std::vector<std::string>{"GameConfig", "HostsConfig"}));
    Game g;
    ASSERT_TRUE(Config::Read("GameConfig", g));
    EXPECT_EQ(g.timeout, 10);
    EXPECT_EQ(g.hosts, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g.scenesConfig.menuScene, "MenuScene");
    EXPECT_TRUE(g.scenesConfig.hasTutorial);

    // A section that does not exist makes Read return false and leaves the record as it was, so
    // timeout stays 5.
    Game missing;
    EXPECT_FALSE(Config::Read("AudioConfig", missing));
    EXPECT_EQ(missing.timeout, 5);
    EXPECT_TRUE(Config::Section("AudioConfig").is_object());
    EXPECT_TRUE(Config::Section("AudioConfig").empty());
}

TEST_F(ConfigTest, OverrideFileMergesDeeplyBySection) {
    // The override file keys its sections by name at the top level, while the folder holds one
    // file per section.
    ASSERT_TRUE(Files::WriteText(dir / "over.json",
                                 R"({"GameConfig":{"useOfflineData":true,"hosts":["127.0.0.1:8080"],)"
                                 R"("scenesConfig":{"hasTutorial":false}},)"
                                 R"("HostsConfig":{"scheme":"http://"},"NewConfig":{"x":1}})"));
    std::string error;
    ASSERT_TRUE(Config::Load(dir / "config", dir / "over.json", &error)) << error;
    Game g;
    ASSERT_TRUE(Config::Read("GameConfig", g));
    EXPECT_TRUE(g.useOfflineData);
    EXPECT_EQ(g.timeout, 10);                                        // untouched key kept
    EXPECT_EQ(g.hosts, std::vector<std::string>{"127.0.0.1:8080"});  // arrays replace
    EXPECT_EQ(g.scenesConfig.menuScene, "MenuScene");                // nested objects merge
    EXPECT_FALSE(g.scenesConfig.hasTutorial);
    // Only scheme is overridden, so port 443 must survive from the asset file.
    EXPECT_EQ(Config::Section("HostsConfig"), OrderedJson::parse(R"({"scheme":"http://","port":443})"));
    // A section found only in the override file is added.
    EXPECT_EQ(Config::Section("NewConfig")["x"], 1);
}

TEST_F(ConfigTest, BadOverrideFileIsAClearFailure) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* errorHas;
    };
    const Case cases[] = {
        {nullptr, "no such file"},
        {"{\"GameConfig\":", "parse error"},
        {"[1]", "expected an object"},
        {R"({"GameConfig":5})", "\"GameConfig\" is not an object"},
    };
    for (const auto& c : cases) {
        std::string file = dir / "bad.json";
        // The file of the previous case must go, and the nullptr case relies on there being none.
        Files::Delete(file);
        if (c.text) {
            ASSERT_TRUE(Files::WriteText(file, c.text));
        }
        // A fresh string for each case, so an earlier message cannot satisfy the searches below.
        std::string error;
        EXPECT_FALSE(Config::Load(dir / "config", file, &error));
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
        // The assets' values are still there, unchanged.
        EXPECT_EQ(Config::Section("GameConfig")["timeout"], 10);
    }
}

TEST_F(ConfigTest, BrokenAssetOrValueIsLoggedAndDefaultsStay) {
    ASSERT_TRUE(Files::WriteText(dir / "config/AudioConfig.json", "{broken"));
    std::string error;
    // One broken file makes Load return false, but the sections that did parse are kept. The empty
    // override path means there is no override file.
    EXPECT_FALSE(Config::Load(dir / "config", "", &error));
    EXPECT_NE(error.find("AudioConfig.json"), std::string::npos) << error;
    EXPECT_TRUE(Config::Has("GameConfig"));
    EXPECT_FALSE(Config::Has("AudioConfig"));

    Config::Set("GameConfig", OrderedJson::parse(R"({"timeout":"soon"})"));
    // Taken before the read, so only lines logged from here on can match.
    uint64_t from = Log::Memory().NextSeq();
    Game g;
    EXPECT_FALSE(Config::Read("GameConfig", g));
    EXPECT_TRUE(Log::Memory().Contains("[Config] GameConfig: timeout: expected an integer", from));
}

}  // namespace
}  // namespace engine
