/*
 * Runs the catalogue loader against a loopback host and checks the cache file, the stored
 * Last-Modified date and the hand-over to the items owner together. With online data, the first
 * outcome of a loader, good or bad, ends in one LoadLocalItemsData; later checks send the stored
 * date and may end in UpdateItemsData instead. NewLoader plays a restart, and Check runs one
 * download to its end. Tests that loop over cases search the log from a sequence number, so one
 * case cannot satisfy the next.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "RemoteFixture.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Xml.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManagerData.h"
#include "game/model/Categories.h"
#include "game/model/Data.h"
#include "game/model/ModelFields.h"
#include "game/remote/IItemsDataLoader.h"
#include "game/remote/XmlLoader.h"

using engine::Files;
using engine::Preferences;
using game::remote::XmlLoader;
using support::FakeDataHost;
using Fault = support::FakeDataHost::Fault;

namespace {

// Has to be the key the loader itself uses, because the tests seed and read the date through
// Preferences directly.
const char* const kKey = "LastModifiedDataXmlKey";
// These are compared as plain text, so the loader must store and send back exactly the string it
// received.
const std::string kMonday = "Mon, 05 Jan 2026 10:00:00 GMT";
const std::string kTuesday = "Tue, 06 Jan 2026 10:00:00 GMT";

// The number of pictures tells one catalogue from another: Catalogue(3) holds 1_color to 3_color.
// The same argument gives the same text, so the cache can be compared with a fresh call.
std::string Catalogue(int pictures) {
    std::string xml = "<?xml version=\"1.0\"?>\n<data>";
    for (int i = 1; i <= pictures; ++i)
        xml += "<picture name=\"" + std::to_string(i) +
               "_color\" category=\"1\" type=\"Free\">"
               "<tags><tag name=\"all\" order=\"" +
               std::to_string(i) + "\"/></tags></picture>";
    return xml + "</data>";
}

// GameManager's data half behind the loader's interface, counting the hand-overs.
struct ItemsOwner : game::remote::IItemsDataLoader {
    game::core::GameManagerData data;
    int loads = 0;
    int updates = 0;
    // Counts the call and then does the real load, so a test sees both how often the loader asked
    // and what ended up in data.
    void LoadLocalItemsData() override {
        ++loads;
        data.LoadLocalItemsData();
    }
    void UpdateItemsData() override {
        ++updates;
        data.UpdateItemsData();
    }
    // Gives 0 while nothing has been loaded, so tests can compare it without a null check.
    size_t Pictures() const { return data.itemsData ? data.itemsData->structure.pictures.size() : 0; }
};

class XmlLoaderTest : public remote_tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        NewLoader();
    }

    // The loader of a new process (the old one, if any, is destroyed first).
    void NewLoader() {
        // A frame runs after the destruction so that the old loader is gone before a new one joins
        // the same node.
        if (loader) {
            engine::Node::Destroy(loader);
            headless().RunFrames(1);
        }
        // Clears the counters and the data of the last run. It must follow the destruction above,
        // as the old loader points at this same object. The cache file and Preferences stay, as
        // they would over a restart.
        owner = {};
        loader = node->AddComponent<XmlLoader>();
        // Config and owner are set before the first frame, so Awake and Start already find them.
        loader->ApplyConfig(Hosts());
        loader->itemsLoader = &owner;
        headless().RunFrames(1);  // Awake and Start
    }

    std::string CachePath() const { return Files::InData("my_data.xml"); }
    // A missing file and an empty one both read as "". Tests that must tell them apart use
    // Files::Exists.
    std::string Cached() const { return Files::ReadText(CachePath()).value_or(""); }
    // The default text sets a key that was never stored apart from one stored as an empty string.
    static std::string StoredKey() { return Preferences::GetString(kKey, "<none>"); }
    // Counts the bundled catalogue's pictures at run time, so the expected number follows the
    // resource when it changes.
    static size_t BuiltInPictures() {
        game::model::Data data;
        EXPECT_TRUE(engine::Xml::Read(engine::Resources::LoadText("my_data_android").value_or(""), data));
        return data.pictures.size();
    }

    // One LoadXmlData run to its end.
    void Check() {
        // The count taken first lets Check be used repeatedly: each run must add exactly one
        // request. The wait relies on LoadXmlData setting isDataXmlLoading before it returns,
        // otherwise the first look at the flag would end it at once. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        const size_t before = host.RequestCount(FakeDataHost::kCataloguePath);
        loader->LoadXmlData();
        ASSERT_TRUE(Pump([&] { return !loader->isDataXmlLoading; }));
        ASSERT_EQ(host.RequestCount(FakeDataHost::kCataloguePath), before + 1);
    }
    std::string LastIfModifiedSince() const {
        auto requests = host.RequestsTo(FakeDataHost::kCataloguePath);
        return requests.empty() ? "" : requests.back().Header("If-Modified-Since");
    }

    ItemsOwner owner;
    XmlLoader* loader = nullptr;
};

TEST_F(XmlLoaderTest, FirstDownloadIsUnconditionalAndStoresFileThenKey) {
    // A date is stored but this test writes no cache file. If the date were sent, a "not modified"
    // reply without a body would leave nothing to load.
    Preferences::SetString(kKey, kMonday);  // from an earlier run
    host.SetCatalogue(Catalogue(3), kTuesday);
    Check();
    EXPECT_FALSE(host.RequestsTo(FakeDataHost::kCataloguePath).back().HasHeader("If-Modified-Since"));
    EXPECT_EQ(Cached(), Catalogue(3));
    EXPECT_EQ(StoredKey(), kTuesday);
    EXPECT_TRUE(
        Logged("[Xml Loader] Try Download xml Data from url - " + host.UrlOf(FakeDataHost::kCataloguePath)));
    EXPECT_TRUE(Logged("[Xml Loader] XML Data file updated. newLastModified = " + kTuesday));
    EXPECT_EQ(owner.loads, 1);
    EXPECT_EQ(owner.updates, 0);
    EXPECT_EQ(owner.Pictures(), 3u);
    EXPECT_TRUE(game::core::GameSessionData::wasDataDeserialised);
}

TEST_F(XmlLoaderTest, ACacheThatCannotBeWrittenLeavesTheStoredDateAlone) {
    Preferences::SetString(kKey, kMonday);
    // A plain file takes the place of the folder in localDataPath, so the write has to fail while
    // the download itself succeeds.
    ASSERT_TRUE(Files::WriteText(Files::InData("blocker"), "a file where a folder is needed"));
    loader->localDataPath = Files::InData("blocker/my_data.xml");
    host.SetCatalogue(Catalogue(3), kTuesday);
    Check();
    // The date may move only with the file. A newer date beside an old or missing cache would get
    // "not modified" from then on, and the new catalogue would not arrive.
    EXPECT_EQ(StoredKey(), kMonday);
    EXPECT_TRUE(Logged("[Xml Loader] Could not write"));
    EXPECT_FALSE(Logged("XML Data file updated."));
    // The owner is still called once, as a first outcome counts even when nothing could be stored.
    EXPECT_EQ(owner.loads, 1);
}

// Later checks of one process, each after a first download of Catalogue(3) stamped Monday.
TEST_F(XmlLoaderTest, LaterChecksSendTheStoredDateAndOnlyAGoodNewCatalogueReplacesTheCache) {
    struct Case {
        const char* name;
        std::string body;      // served after the first download ("" keeps Catalogue(3))
        std::string modified;  // its Last-Modified
        Fault fault;
        std::string cached;  // expected cache afterwards
        std::string key;     // expected stored key afterwards
        // Expected UpdateItemsData calls from the second check; the first download counts as a
        // load.
        int updates;
        // Text that has to be logged during the second check.
        std::string logged;
    };
    const Case cases[] = {
        {"not modified", "", kMonday, Fault::None, Catalogue(3), kMonday, 0,
         "[Xml Loader] XML Data file not modified."},
        {"newer", Catalogue(5), kTuesday, Fault::None, Catalogue(5), kTuesday, 1,
         "[Xml Loader] XML Data file updated. newLastModified = " + kTuesday},
        // Without Last-Modified a later body is not stored, but the catalogue is read again.
        {"no date", Catalogue(5), "", Fault::None, Catalogue(3), kMonday, 1,
         "DeserializationData: Items count - 3"},
        {"garbage", "", kMonday, Fault::Garbage, Catalogue(3), kMonday, 0,
         "[Xml Loader] Downloaded catalogue does not parse, not stored"},
        {"wrong root", "<html><body>portal</body></html>", kTuesday, Fault::None, Catalogue(3), kMonday, 0,
         "not \"data\""},
        {"server error", "", kMonday, Fault::Status500, Catalogue(3), kMonday, 0,
         "[Xml Loader] HTTP/1.1 500"},
        // Every picture refused (names that could not be files): the menu would be empty for ever.
        {"no usable picture",
         "<data><picture name=\"../1_color\" category=\"1\"/><picture name=\"a/b\" category=\"1\"/></data>",
         kTuesday, Fault::None, Catalogue(3), kMonday, 0, "no usable picture among 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh process each time.
        NewLoader();
        host.ClearFaults();
        // The case before may have left five pictures and the later date behind. This first
        // download brings cache and key back to the common start.
        host.SetCatalogue(Catalogue(3), kMonday);
        Check();
        ASSERT_EQ(owner.loads, 1);

        if (!c.body.empty()) host.SetCatalogue(c.body, c.modified);
        // Set after the first download, so only the second check meets the fault.
        host.SetFault(FakeDataHost::kCataloguePath, c.fault);
        // Messages from the first download lie before this number and do not count for the case.
        const auto from = engine::Log::Memory().NextSeq();
        Check();
        EXPECT_EQ(LastIfModifiedSince(), kMonday);
        EXPECT_EQ(Cached(), c.cached);
        EXPECT_EQ(StoredKey(), c.key);
        EXPECT_EQ(owner.loads, 1);
        EXPECT_EQ(owner.updates, c.updates);
        EXPECT_TRUE(engine::Log::Memory().Contains(c.logged, from));
        // Five pictures are due only where the cache was replaced. In the "no date" case updates
        // is 1, but the cache is still Catalogue(3), so reading it again gives 3.
        EXPECT_EQ(owner.Pictures(), c.updates && c.cached == Catalogue(5) ? 5u : 3u);
    }
}

TEST_F(XmlLoaderTest, AFailedFirstDownloadFallsBackToTheCacheOrTheBuiltInCatalogue) {
    struct Case {
        const char* name;
        std::string cache;  // "" for none
        Fault fault;
        size_t pictures;
    };
    // Must be above zero, or the rows that fall back to the built-in catalogue would accept an
    // empty one.
    const size_t builtIn = BuiltInPictures();
    ASSERT_GT(builtIn, 0u);
    const Case cases[] = {
        {"cache, server error", Catalogue(4), Fault::Status500, 4},
        {"cache, garbage reply", Catalogue(4), Fault::Garbage, 4},
        {"no cache", "", Fault::Status500, builtIn},
        {"unreadable cache", "<data><picture", Fault::Status500, builtIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets up its own cache before NewLoader, so the new loader starts with the
        // file, or the lack of it, already in place.
        Files::Delete(CachePath());
        if (!c.cache.empty()) {
            ASSERT_TRUE(Files::WriteText(CachePath(), c.cache));
        }
        NewLoader();
        host.SetFault(FakeDataHost::kCataloguePath, c.fault);
        const auto from = engine::Log::Memory().NextSeq();
        Check();
        EXPECT_EQ(owner.loads, 1);
        EXPECT_EQ(owner.Pictures(), c.pictures);
        EXPECT_TRUE(engine::Log::Memory().Contains("[Xml Loader] ", from));
        // Four is the size of the readable cache, so this picks the cases in which the file has to
        // survive the bad reply.
        if (c.pictures == 4) {
            EXPECT_EQ(Cached(), c.cache);  // never replaced by the bad reply
        }
        // Falling back to the built-in catalogue must not write it to the cache.
        if (c.cache.empty()) {
            EXPECT_FALSE(Files::Exists(CachePath()));
        }
    }
}

TEST_F(XmlLoaderTest, AReplySlowerThanTheTimeOutFailsInTime) {
    // The time-out is in seconds, against a reply held back for four. The upper bound of 2500 ms
    // shows that the loader did not wait for the reply, and the lower one of 900 ms that it did
    // not fail early; the 100 ms of slack allow for coarse timing.
    loader->timeout = 1;
    host.SetCatalogue(Catalogue(3), kMonday);
    host.SetFault(FakeDataHost::kCataloguePath, Fault::Slow, 4000);
    const auto start = std::chrono::steady_clock::now();
    loader->LoadXmlData();
    // The failure must also set this flag, or the wait would run into Pump's limit.
    ASSERT_TRUE(Pump([&] { return loader->isFirstLoadingComplete; }));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(2500));
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_EQ(owner.loads, 1);
    EXPECT_FALSE(Files::Exists(CachePath()));
    EXPECT_FALSE(loader->isDataXmlLoading);
}

TEST_F(XmlLoaderTest, OneDownloadAtATime) {
    host.SetCatalogue(Catalogue(3), kMonday);
    // The delay keeps the first download open while the second call comes in. That call is dropped
    // and not queued, so three calls make two requests.
    host.SetFault(FakeDataHost::kCataloguePath, Fault::Slow, 150);
    loader->LoadXmlData();
    loader->LoadXmlData();
    ASSERT_TRUE(Pump([&] { return loader->isFirstLoadingComplete; }));
    loader->LoadXmlData();  // the first has ended: this one runs
    ASSERT_TRUE(Pump([&] { return !loader->isDataXmlLoading; }));
    EXPECT_EQ(host.RequestCount(FakeDataHost::kCataloguePath), 2u);
    EXPECT_EQ(LoggedCount("[Xml Loader] Try Download xml Data from url - "), 2u);
}

// Disabling gives the download up; the routine that waited for it must not touch it afterwards,
// and a later enable can download again.
TEST_F(XmlLoaderTest, DisabledDuringADownloadGivesItUp) {
    host.SetCatalogue(Catalogue(3), kMonday);
    host.SetFault(FakeDataHost::kCataloguePath, Fault::Slow, 150);
    loader->LoadXmlData();
    ASSERT_TRUE(loader->isDataXmlLoading);
    loader->SetEnabled(false);
    EXPECT_FALSE(loader->isDataXmlLoading);
    // 400 ms outlast the 150 ms delay, so a reply that was still being listened for would arrive
    // within the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    Pump([&] { return std::chrono::steady_clock::now() > until; });
    // Giving up is no outcome: the owner gets no call, and the Check after enabling does a full
    // download.
    EXPECT_EQ(owner.loads, 0);
    EXPECT_FALSE(Files::Exists(CachePath()));
    loader->SetEnabled(true);
    Check();
    EXPECT_EQ(Cached(), Catalogue(3));
}

TEST_F(XmlLoaderTest, RechecksOnTheTimerAndAfterALongPauseOnly) {
    loader->updateEveryMins = 1;
    // The running countdown is set along with the interval, so the 60 s hold from the start and
    // not just from the next reset.
    loader->_timer = 60;
    // These are 120 s, two whole intervals, without a request.
    headless().RunFrames(60 * 120);  // no timer before the first outcome
    EXPECT_EQ(host.RequestCount(FakeDataHost::kCataloguePath), 0u);
    host.SetCatalogue(Catalogue(3), kMonday);
    Check();

    // The countdown starts with the first outcome: 59 s stay below the interval, and two more
    // seconds cross it.
    headless().RunFrames(60 * 59);
    EXPECT_EQ(host.RequestCount(FakeDataHost::kCataloguePath), 1u);
    headless().RunFrames(60 * 2);
    EXPECT_TRUE(Logged("[Xml Loader] Reset Timer - 60 sec."));
    // The flag alone would also be false if no recheck had begun, so the request count is part of
    // the condition.
    ASSERT_TRUE(Pump(
        [&] { return host.RequestCount(FakeDataHost::kCataloguePath) == 2 && !loader->isDataXmlLoading; }));
    EXPECT_EQ(LastIfModifiedSince(), kMonday);

    auto& app = headless().app();
    app.SetPaused(true);
    EXPECT_TRUE(Logged("[Xml Loader] Pause start - "));
    // Only the clock moves here, no frames. A pause of 59 s does nothing, while exactly 60 s,
    // further down, starts a check as soon as the pause ends.
    headless().clock().Advance(59);
    app.SetPaused(false);
    EXPECT_TRUE(Logged("[Xml Loader] Pause end - "));
    EXPECT_FALSE(Logged("Check Data xml after long pause."));
    EXPECT_FALSE(loader->isDataXmlLoading);

    app.SetPaused(true);
    headless().clock().Advance(60);
    app.SetPaused(false);
    EXPECT_TRUE(Logged("[Xml Loader] Check Data xml after long pause."));
    ASSERT_TRUE(Pump(
        [&] { return host.RequestCount(FakeDataHost::kCataloguePath) == 3 && !loader->isDataXmlLoading; }));
    EXPECT_EQ(owner.loads, 1);
    // The host's catalogue stays the same throughout, so the rechecks bring no hand-over.
    EXPECT_EQ(owner.updates, 0);
}

TEST_F(XmlLoaderTest, OfflineDataNeverAsksTheHost) {
    game::configs::GameConfig config;
    config.useOfflineData = true;
    loader->config = &config;
    loader->LoadXmlData();
    loader->LoadXmlData();
    headless().RunFrames(5);
    // Offline, each call loads the local data at once, so two calls make two loads and no download
    // is in progress to hold back the second.
    EXPECT_EQ(owner.loads, 2);
    EXPECT_TRUE(loader->isFirstLoadingComplete);
    EXPECT_EQ(host.Requests().size(), 0u);
}

}  // namespace
