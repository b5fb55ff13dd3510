/*
 * Takes content packs from a built-in folder, a disk cache and a fake local host through key
 * checks, catalogue updates, downloads and loads. Each test gets its own folder and host; remote
 * work is started by a ContentPacks call and then moved on by polling Http until the handle is
 * done. Remote files need a catalogue first, so most remote tests begin with UpdateCatalogues.
 * Calling Configure again on the same folder stands for a restart, as the cache on disk stays.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/ContentPackHash.h"
#include "engine/platform/ContentPacks.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/Png.h"
#include "tests/support/FakeDataHost.h"

using namespace engine;
using support::FakeDataHost;
namespace fs = std::filesystem;

namespace {

// Requests progress inside Http::Poll, so a plain sleep would wait in vain. The condition is
// tested first: something already done returns true without a poll, even with no time left.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Http::Poll(10);
    }
    return true;
}

// True means the operation ended, not that it worked; callers check Succeeded themselves.
bool Finish(const ContentPackHandle& op) { return PumpUntil([&] { return op->IsDone(); }); }

// All white and opaque but for the red of the first pixel, which marks the image: 10 for the
// built-in preview, 77 for the remote one. Both sides must be at least 1.
std::string PngBytes(int w, int h, uint8_t red) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
    px[0] = red;
    auto bytes = Png::Encode(w, h, 4, px);
    return std::string(bytes.begin(), bytes.end());
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read straight after.
    std::ofstream(p, std::ios::binary) << bytes;
}

class ContentPacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        // The process id keeps parallel test runs apart, and the counter keeps tests within one
        // process apart.
        root = fs::temp_directory_path() / ("velmo-contentpacks-" + std::to_string(getpid()) + "-" + std::to_string(++n));
        // The file ends in .svg, while the tests ask for it by the key 3/7_color.asset.
        WriteFile(root / "builtin/3/7_color.svg", "<svg id='builtin'/>");
        WriteFile(root / "builtin/Previews/3/7_color.png", PngBytes(2, 1, 10));
        big = std::string(200000, 'v');
        // The letters run a to z and start over, so index 25 is z and index 26 is a again. The
        // download test compares the whole text with what comes back.
        for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
        host.AddPackFile("12/1_color.asset", big);
        host.AddPackFile("Previews/12/1_color.png", PngBytes(3, 2, 77));
        ASSERT_TRUE(host.Start());
        // Comes after Start, since the URL points at the running host.
        Configure(host.UrlOf(FakeDataHost::kPackCataloguePath));
    }
    void TearDown() override {
        Http::AbortAll();
        // A rewrite set by a test may hold references to that test's locals, which are gone by
        // now, so it must be dropped before another request is made.
        ContentPacks::SetUrlRewrite(nullptr);
        host.Stop();
        fs::remove_all(root);
    }
    void Configure(const std::string& catalogUrl) {
        ContentPacks::Settings s;
        s.builtInFolder = (root / "builtin").string();
        s.cacheFolder = (root / "cache").string();
        s.catalogs = {{"remote", catalogUrl}};
        s.timeoutSeconds = 5;
        ContentPacks::Configure(s);
    }
    // Check and update, as the app does at start-up.
    void UpdateCatalogues() {
        auto check = ContentPacks::CheckForCatalogUpdates();
        ASSERT_TRUE(Finish(check));
        ASSERT_TRUE(check->Succeeded()) << check->Error();
        // Passes on just the ids the check reported; with nothing new that list is empty.
        auto update = ContentPacks::UpdateCatalogs(check->CatalogIds());
        ASSERT_TRUE(Finish(update));
        ASSERT_TRUE(update->Succeeded()) << update->Error();
    }

    fs::path root;
    std::string big;
    FakeDataHost host;
};

TEST(ContentPackKeys, SafeKeyTable) {
    // Dots are refused only when they make up a whole path segment, so a..b/c passes while a/../b
    // does not.
    for (const char* good : {"12/1_color.asset", "Previews/12/1_color.png", "a", "files/x.y.z", "a..b/c"})
        EXPECT_TRUE(ContentPacks::IsSafeKey(good)) << good;
    // These are std::string and not char pointers because one key holds a zero byte: the explicit
    // length 3 keeps the b behind it.
    for (const std::string& bad : std::vector<std::string>{"", "/etc/passwd", "..", "../x", "a/../b", "a/..", ".", "a/./b", "a//b", "a/",
                            "a\\..\\b", "a\nb", std::string("a\0b", 3), "a\x7f", "a\tb"})
        EXPECT_FALSE(ContentPacks::IsSafeKey(bad)) << bad;
}

TEST_F(ContentPacksTest, BuiltInPackNeedsNoNetwork) {
    auto size = ContentPacks::GetDownloadSize("3/7_color.asset");
    // Asserted without polling: a built-in pack is answered within the call itself.
    ASSERT_TRUE(size->IsDone());
    EXPECT_TRUE(size->Succeeded());
    EXPECT_EQ(size->Size(), 0);

    auto svg = ContentPacks::Load("3/7_color.asset");
    ASSERT_TRUE(svg->IsDone());
    ASSERT_TRUE(svg->Succeeded()) << svg->Error();
    EXPECT_EQ(svg->Text(), "<svg id='builtin'/>");
    EXPECT_EQ(svg->GetTexture(), nullptr);

    auto preview = ContentPacks::Load("Previews/3/7_color.png");
    ASSERT_TRUE(preview->Succeeded()) << preview->Error();
    ASSERT_NE(preview->GetTexture(), nullptr);
    EXPECT_EQ(preview->GetTexture()->width(), 2);
    EXPECT_EQ(preview->GetTexture()->image().At(0, 0).r, 10);

    auto download = ContentPacks::DownloadDependencies("3/7_color.asset");
    EXPECT_TRUE(download->Succeeded());
    // There was nothing to fetch, yet the status must read as complete, not as 0 percent of 0
    // bytes.
    EXPECT_EQ(download->GetDownloadStatus().Percent(), 100.0f);

    // The second key leads back into the built-in folder, but its .. segment makes it unsafe.
    for (const char* missing : {"9/none.asset", "../builtin/3/7_color.asset"}) {
        auto op = ContentPacks::Load(missing);
        EXPECT_TRUE(op->IsDone());
        EXPECT_FALSE(op->Succeeded()) << missing;
    }
    EXPECT_TRUE(host.Requests().empty());

    ContentPacks::Release(svg);
    EXPECT_FALSE(ContentPacks::IsValid(svg));
    // The handle is still held here, but its bytes are gone after Release. The preview, which was
    // not released, stays valid.
    EXPECT_TRUE(svg->Bytes().empty());
    EXPECT_TRUE(ContentPacks::IsValid(preview));
}

TEST_F(ContentPacksTest, CatalogueCheckUpdateAndCache) {
    auto first = ContentPacks::CheckForCatalogUpdates();
    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(first->CatalogIds(), std::vector<std::string>{"remote"});
    EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "");  // a check alone changes nothing
    UpdateCatalogues();
    EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "1");

    auto again = ContentPacks::CheckForCatalogUpdates();
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again->Succeeded());
    EXPECT_TRUE(again->CatalogIds().empty());

    // A broken or failing answer leaves the catalogue in use alone.
    host.SetPackCatalogueVersion("2");
    // Version 2 is on offer in both rounds. The failed check leaves nothing for the update to use,
    // so the update has to fetch for itself and fails too.
    for (auto fault : {FakeDataHost::Fault::Garbage, FakeDataHost::Fault::Status500}) {
        host.SetFault(FakeDataHost::kPackCataloguePath, fault);
        auto bad = ContentPacks::CheckForCatalogUpdates();
        ASSERT_TRUE(Finish(bad));
        EXPECT_FALSE(bad->Succeeded());
        EXPECT_TRUE(bad->CatalogIds().empty());
        auto update = ContentPacks::UpdateCatalogs({"remote"});
        ASSERT_TRUE(Finish(update));
        EXPECT_FALSE(update->Succeeded());
        EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "1");
    }
    host.ClearFaults();
    UpdateCatalogues();
    EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "2");

    // The cached copy is what a restart without network uses.
    host.Stop();
    // Nothing is expected to answer at this address, so the version and the size below can only
    // come from the cache folder.
    Configure("http://127.0.0.1:1/content/catalog.json");
    EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "2");
    auto size = ContentPacks::GetDownloadSize("12/1_color.asset");
    // The full size, because only the catalogue was cached and the file itself was never
    // downloaded.
    EXPECT_EQ(size->Size(), static_cast<int64_t>(big.size()));

    // A damaged cached catalogue counts as having none: the version is empty again.
    WriteFile(root / "cache/catalogs/remote.json", "{not json");
    Configure("http://127.0.0.1:1/content/catalog.json");
    EXPECT_EQ(ContentPacks::CatalogVersion("remote"), "");
}

TEST_F(ContentPacksTest, DownloadReportsProgressToHundredAndCaches) {
    UpdateCatalogues();
    auto size = ContentPacks::GetDownloadSize("12/1_color.asset");
    ASSERT_TRUE(size->Succeeded());
    EXPECT_EQ(size->Size(), static_cast<int64_t>(big.size()));

    std::vector<float> seen;
    auto op = ContentPacks::DownloadDependencies("12/1_color.asset");
    // Percent runs from 0 to 100, while PercentComplete, checked below, runs from 0 to 1.
    op->OnProgress([&](ContentPackOperation& o) { seen.push_back(o.GetDownloadStatus().Percent()); });
    bool done = false;
    op->OnDone([&](ContentPackOperation&) { done = true; });
    ASSERT_TRUE(Finish(op));
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    EXPECT_TRUE(done);
    ASSERT_FALSE(seen.empty());
    // Equal neighbours are allowed, so 40, 40, 100 would pass; a step backwards would not.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 100.0f);
    EXPECT_EQ(op->GetDownloadStatus().downloadedBytes, big.size());
    EXPECT_EQ(op->GetDownloadStatus().totalBytes, big.size());
    EXPECT_EQ(op->PercentComplete(), 1.0f);

    EXPECT_EQ(ContentPacks::GetDownloadSize("12/1_color.asset")->Size(), 0);
    auto load = ContentPacks::Load("12/1_color.asset");
    ASSERT_TRUE(load->IsDone());  // from the cache, no request
    EXPECT_EQ(load->Text(), big);
    // One request covers both the download and the Load after it.
    EXPECT_EQ(host.RequestCount("/content/files/12/1_color.asset"), 1u);

    // A remote-only preview is fetched by Load itself and comes back as a texture.
    auto preview = ContentPacks::Load("Previews/12/1_color.png");
    ASSERT_TRUE(Finish(preview));
    ASSERT_TRUE(preview->Succeeded()) << preview->Error();
    ASSERT_NE(preview->GetTexture(), nullptr);
    EXPECT_EQ(preview->GetTexture()->width(), 3);
    EXPECT_EQ(preview->GetTexture()->image().At(0, 0).r, 77);
}

TEST_F(ContentPacksTest, CorruptDownloadIsRefused) {
    UpdateCatalogues();
    // Done after the update, so the catalogue in use already holds the hash of the good bytes and
    // the served ones no longer match it.
    host.CorruptPackFile("12/1_color.asset");
    // Taken before the download, so that an older log line cannot satisfy the search.
    auto from = Log::Memory().NextSeq();
    auto op = ContentPacks::DownloadDependencies("12/1_color.asset");
    ASSERT_TRUE(Finish(op));
    EXPECT_FALSE(op->Succeeded());
    EXPECT_NE(op->Error().find("hash"), std::string::npos) << op->Error();
    EXPECT_TRUE(Log::Memory().Contains("[Content Packs] Refused files/12/1_color.asset", from));
    EXPECT_FALSE(fs::exists(ContentPacks::CachePathOf("files/12/1_color.asset")));
    // The refused bytes do not count as cached: the whole file is still to be fetched, and the
    // Load below has to try again.
    EXPECT_EQ(ContentPacks::GetDownloadSize("12/1_color.asset")->Size(), static_cast<int64_t>(big.size()));

    auto load = ContentPacks::Load("12/1_color.asset");
    ASSERT_TRUE(Finish(load));
    EXPECT_FALSE(load->Succeeded());
    EXPECT_TRUE(load->Bytes().empty());
}

TEST_F(ContentPacksTest, UnsafeCatalogueEntriesAreDropped) {
    host.AddPackFile("../evil.asset", "x");
    // Here the key is fine and the file path behind it is not; in the entry above, the key itself
    // is unsafe.
    host.AddPackFile("7/fine.asset", "y", "../../outside.svg");
    UpdateCatalogues();
    EXPECT_FALSE(ContentPacks::GetDownloadSize("7/fine.asset")->Succeeded());
    EXPECT_FALSE(ContentPacks::Load("../evil.asset")->Succeeded());
    // Bad entries are dropped one by one, and the rest of the catalogue stays usable.
    EXPECT_TRUE(ContentPacks::GetDownloadSize("12/1_color.asset")->Succeeded());
    EXPECT_TRUE(host.RequestsTo("/outside.svg").empty());
    EXPECT_EQ(ContentPacks::CachePathOf("../outside.svg"), "");
}

TEST_F(ContentPacksTest, RewriteReachesEveryRequest) {
    // Content URLs name a host that does not exist; the rewrite sends them to the fake.
    Configure("http://default-host.invalid/content/catalog.json");
    std::vector<std::string> asked;
    ContentPacks::SetUrlRewrite([&](const std::string& url) {
        asked.push_back(url);
        std::string out = url;
        // 20 is the length of default-host.invalid. Each URL must contain that name, or find
        // returns npos and replace throws.
        out.replace(out.find("default-host.invalid"), 20, host.HostName());
        return out;
    });
    UpdateCatalogues();  // the update takes what the check fetched
    auto refetch = ContentPacks::UpdateCatalogs({"remote"});  // nothing pending: fetched again
    ASSERT_TRUE(Finish(refetch));
    EXPECT_TRUE(refetch->Succeeded()) << refetch->Error();
    auto op = ContentPacks::DownloadDependencies("Previews/12/1_color.png");
    ASSERT_TRUE(Finish(op));
    EXPECT_TRUE(op->Succeeded()) << op->Error();
    // The list holds URLs as they were before the rewrite, so the made-up host is expected here.
    EXPECT_EQ(asked.back(), "http://default-host.invalid/content/files/Previews/12/1_color.png");
    EXPECT_EQ(asked.size(), 3u);  // check, second update, file
    EXPECT_EQ(host.RequestCount(FakeDataHost::kPackCataloguePath), 2u);
}

}  // namespace
