#include <gtest/gtest.h>

#include <cctype>

#include "CommunityFixture.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"

using namespace community_tests;

namespace {

class ConfigurationTest : public CommunityFixture {
protected:
    void TearDown() override {
        CommunityFixture::TearDown();
        engine::Config::Reset();
    }
};

bool IsServiceKey(const std::string& key) {
    if (key.size() != 10) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// What a person does by hand: the shipped configuration with the example override file (this
// host's port) pointing the game at the fake host; the loader reads both by itself.
TEST_F(ConfigurationTest, ShippedAssetAndExampleOverrideReachTheFakeHost) {
    engine::Config::Reset();
    ASSERT_TRUE(engine::Config::Load());
    game::community::CommunityConfig shipped;
    ASSERT_TRUE(engine::Config::Read("CommunityConfig", shipped));
    EXPECT_TRUE(IsServiceKey(shipped.getKey));
    EXPECT_TRUE(IsServiceKey(shipped.postKey));
    EXPECT_FALSE(shipped.allowLoopbackHttp);
    EXPECT_EQ(shipped.dataVelmoDorsel, kOwn);

    // A fake host that speaks with the shipped keys, and the example file naming its port.
    support::FakeDataHost shippedHost;
    support::FakeCommunityService shippedService(":memory:", shipped.getKey, shipped.postKey, [&] { return shippedHost.Url(); });
    shippedService.MountOn(shippedHost);
    ASSERT_TRUE(shippedHost.Start());
    shippedService.AddPicture(kOwn, "12_1_color", kUser, Png());
    auto example = engine::Files::ReadText(std::string(VELMO_TESTS_DIR) + "/support/fake-host-config.example.json");
    ASSERT_TRUE(example);
    for (size_t at; (at = example->find("127.0.0.1:8765")) != std::string::npos;)
        example->replace(at, 14, shippedHost.HostName());
    ASSERT_TRUE(engine::Config::Merge(engine::OrderedJson::parse(*example)));

    auto* fresh = engine::Node::Create("Other")->AddComponent<game::community::CommunityImagesLoader>();
    EXPECT_EQ(fresh->Data(), kOwn);
    EXPECT_EQ(fresh->timeout, shipped.timeout);
    Result r;
    fresh->DownloadRandomImagesByPictureId("12_1_color", r.Sink());
    ASSERT_TRUE(Pump([&] { return r.called; }));
    ASSERT_TRUE(r.listing);
    EXPECT_EQ(r.listing->files.size(), 1u);  // listed http URL on loopback: let through by the example
    shippedService.Release();
    shippedHost.Stop();
}
