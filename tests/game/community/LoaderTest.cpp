/*
 * Drives the community loader against a fake data host and checks both what goes over the wire and
 * what comes back to the callback. The usual path is to add pictures to the fake service, start a
 * request, pump until the callback has run, and then read the host's request list, the returned
 * listing or the captured log lines. Host faults and listing modes outlast a single request, so
 * tests with several cases reset them before each case. Config edits are followed by Apply(),
 * which hands them to the loader.
 */
#include <gtest/gtest.h>

#include <map>

#include "CommunityFixture.h"

using namespace community_tests;
using game::community::Hub;
using Listing = support::FakeCommunityService::Listing;
using Fault = support::FakeDataHost::Fault;

namespace {

// Sibling folder names. Each becomes the first path segment of a request, as in
// /velmo-nimra-data/uploader/.
const std::string kNimra = "velmo-nimra-data";
const std::string kTorvik = "classic-coloring-velmo-torvik-data";

class LoaderTest : public CommunityFixture {
protected:
    // Runs one listing request to its callback.
    Result Run(const std::function<void(Result&)>& start) {
        // The callback fills this local by reference, so the pump has to see it run before the
        // function returns. After a time-out the caller still gets a result, with called false,
        // because a fatal gtest assertion cannot be used in a function that returns a value.
        Result r;
        start(r);
        EXPECT_TRUE(Pump([&] { return r.called; }));
        return r;
    }
    // Path and query of the newest request. With no requests it gives an empty string, since
    // back() on an empty vector is undefined.
    std::string LastTarget() const {
        auto all = host.Requests();
        return all.empty() ? "" : all.back().target;
    }
    // The get key in the form in which it appears after secret_key= in a query.
    std::string G() const { return support::FakeCommunityService::Md5Hex(kGetKey); }
};

}  // namespace

// Targets are compared as whole strings, so the order of the query parameters counts as well as
// their values, and secret_key has to come last.
TEST_F(LoaderTest, EachRequestHasItsFolderAndQueryInTheServicesOrder) {
    service->AddPicture(kOwn, "12_1_color", kUser, Png(), 3);
    struct Case {
        const char* name;
        std::function<void(Result&)> start;
        std::string target;
    };
    const std::string own = "/" + kOwn + "/uploader/";
    // The picture case passes 12 and "1_color" separately, and they must be joined to 12_1_color.
    // The single and top list calls take a second callback for errors; it also sets called, so a
    // failure ends the wait at once and then shows up as a missing listing.
    std::vector<Case> cases = {
        {"random", [&](Result& r) { loader->DownloadImagesData(loader->ListUrl("", "random"), r.Sink()); },
         own + "?get_by=random&secret_key=" + G()},
        {"cross hub", [&](Result& r) { loader->DownloadCrossHubRandomImagesByData(kNimra, r.Sink()); },
         "/" + kNimra + "/uploader/?get_by=cross_hub&secret_key=" + G()},
        {"picture", [&](Result& r) { loader->DownloadRandomImagesByPictureId(12, "1_color", r.Sink()); },
         own + "?get_by=picture_id&pic_id=12_1_color&secret_key=" + G()},
        {"sibling picture", [&](Result& r) { loader->LoadRandomImagesVelmoTorvikById("12_1_color", r.Sink()); },
         "/" + kTorvik + "/uploader/?get_by=picture_id&pic_id=12_1_color&secret_key=" + G()},
        {"single", [&](Result& r) { loader->DownloadSingleImage("12_1_color", kUser, r.Sink(), [&r] { r.called = true; }); },
         own + "?get_by=single&pic_id=12_1_color&file_name=" + kUser + "&secret_key=" + G()},
        {"top list", [&](Result& r) { loader->DownloadTopListImages(r.Sink(), [&r] { r.called = true; }); },
         own + "?get_by=top_list&secret_key=" + G()},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = Run(c.start);
        EXPECT_EQ(LastTarget(), c.target);
        ASSERT_TRUE(r.listing);
    }
    // The own lists find the stored picture with its counts and URL.
    Result r = Run([&](Result& r) { loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink()); });
    ASSERT_TRUE(r.listing);
    ASSERT_EQ(r.listing->files.size(), 1u);
    EXPECT_EQ(r.listing->files[0].url, service->StoredUrl(kOwn, "12_1_color", kUser));
    EXPECT_EQ(r.listing->files[0].GetLikes(), 3);
    EXPECT_FALSE(r.listing->files[0].isCrossHubFile());
    EXPECT_TRUE(Logged("[Community] Success download community images; Count - 1"));

    // The host check's choice moves every request to the other host.
    support::FakeDataHost other;
    // The URL is given as a lambda because the host is started only further down. The store is a
    // separate in-memory one without the picture, which does not matter here: just the arrival of
    // the request is checked.
    support::FakeCommunityService otherService(":memory:", kGetKey, kPostKey, [&] { return other.Url(); });
    otherService.MountOn(other);
    ASSERT_TRUE(other.Start());
    // These are static fields and Apply() is not called after setting them, so the loader has to
    // look at them when it builds a request, not when it is configured.
    game::core::GameSessionData::needOverrideHost = true;
    game::core::GameSessionData::overrideHost = other.HostName();
    Run([&](Result& r) { loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink()); });
    EXPECT_EQ(other.Requests().size(), 1u);
    other.Stop();
}

TEST_F(LoaderTest, MenuGalleryMixesOwnAndSiblingListsAndCallsBackOnce) {
    for (int i = 0; i < 8; ++i) service->AddPicture(kOwn, "1_" + std::to_string(i) + "_color", kUser, Png());
    service->AddPicture(kNimra, "2_a_color", kUser, Png());
    service->AddPicture("classic-coloring-velmo-quabel-data", "3_b_color", kUser, Png());
    config.useCrossHubNimra = true;
    config.useCrossHubQuabel = true;
    config.useCrossHubTavrin = true;  // its folder is empty
    Apply();

    Result r;
    loader->DownloadRandomImages(r.Sink());
    // Read before any pumping, so nothing has been answered yet: one request for the own folder
    // and one for each of the three enabled siblings.
    EXPECT_EQ(loader->activeRequests, 4);
    ASSERT_TRUE(Pump([&] { return r.called; }));
    // Gives a surplus second callback time to arrive; without this the count of one would be
    // checked too early to mean much.
    Settle();
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(loader->activeRequests, 0);
    ASSERT_TRUE(r.listing);
    std::map<Hub, int> byHub;
    for (auto& f : r.listing->files) ++byHub[f.HubOf()];
    // Comparing the whole map also shows that the empty Tavrin folder adds no entry: 8 own, 1
    // Quabel and 1 Nimra picture, ten files from four requests.
    EXPECT_EQ(byHub, (std::map<Hub, int>{{Hub::Own, 8}, {Hub::Quabel, 1}, {Hub::Nimra, 1}}));
    EXPECT_EQ(host.Requests().size(), 4u);
    EXPECT_TRUE(Logged("[Community] Succesfully loaded cross Hub random images - " + kNimra + " | count = 1"));
}

TEST_F(LoaderTest, OverlappingGalleryLoadsEachGetTheirOwnAnswers) {
    for (int i = 0; i < 4; ++i) service->AddPicture(kOwn, "1_" + std::to_string(i) + "_color", kUser, Png());
    service->AddPicture(kNimra, "2_a_color", kUser, Png());
    config.useCrossHubNimra = true;
    Apply();
    // The first load's answers come late, after the second load's: a counter shared by both would
    // end the first load at its first answer and again at its second.
    host.SetFault("/", Fault::Slow, 500);
    Result first, second;
    loader->DownloadRandomImages(first.Sink());
    // Both requests of the first load, own and Nimra, must have reached the host while the delay
    // is in force. If the fault were cleared earlier they could be answered quickly and the two
    // loads would no longer overlap.
    Settle(20);
    ASSERT_EQ(host.Requests().size(), 2u);
    host.ClearFaults();
    loader->DownloadRandomImages(second.Sink());
    ASSERT_TRUE(Pump([&] { return first.called && second.called; }));
    Settle(20);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    // Each load must hold its full set of 4 own and 1 Nimra pictures, so an answer credited to the
    // wrong load would show as a wrong count here.
    for (auto* r : {&first, &second}) {
        ASSERT_TRUE(r->listing);
        std::map<Hub, int> byHub;
        for (auto& f : r->listing->files) ++byHub[f.HubOf()];
        EXPECT_EQ(byHub, (std::map<Hub, int>{{Hub::Own, 4}, {Hub::Nimra, 1}}));
    }
    EXPECT_EQ(loader->activeRequests, 0);
}

TEST_F(LoaderTest, FailedAndHostileRepliesFailCleanly) {
    service->AddPicture(kOwn, "12_1_color", kUser, Png());
    // The Slow delay in the time-out case has to outlast this timeout, so change the two together.
    config.timeout = 1;
    Apply();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool listing;  // a listing (possibly empty) rather than null
        size_t files;
    };
    const std::string list = "/" + kOwn + "/uploader/";
    // Failure and emptiness are kept apart: an unusable reply gives a null listing, while a
    // well-formed reply with no entries gives an empty one. In the hostile case the listing as a
    // whole succeeds and one file is left in it.
    std::vector<Case> cases = {
        {"500", [&] { host.SetFault(list, Fault::Status500); }, false, 0},
        {"time-out", [&] { host.SetFault(list, Fault::Slow, 2500); }, false, 0},
        {"garbage", [&] { host.SetFault(list, Fault::Garbage); }, false, 0},
        {"malformed JSON", [&] { service->SetListing(Listing::MalformedJson); }, false, 0},
        {"no files", [&] { service->SetListing(Listing::NoFiles); }, false, 0},
        {"huge body", [&] { service->SetListing(Listing::Huge); }, false, 0},
        {"stalled body", [&] { service->SetListing(Listing::StalledBody); }, false, 0},
        {"empty files", [&] { service->SetListing(Listing::Empty); }, true, 0},
        {"likes as numbers", [&] { service->SetListing(Listing::LikesAsNumbers); }, true, 1},
        {"hostile entries", [&] { service->SetListing(Listing::Hostile); }, true, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the normal state before arranging, because a fault or listing mode left by the
        // previous case would otherwise decide this one's result.
        host.ClearFaults();
        service->SetListing(Listing::Stored);
        c.arrange();
        // Snapshot of the data folder. It must be equal after the reply, so no reply, however odd,
        // may create or remove a file there.
        auto filesBefore = engine::Files::List(engine::Files::DataFolder(), true);
        Result r = Run([&](Result& r) { loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink()); });
        ASSERT_EQ(r.listing != nullptr, c.listing);
        if (r.listing) EXPECT_EQ(r.listing->files.size(), c.files);
        else EXPECT_TRUE(Logged("[Community] Error download community images: "));
        EXPECT_EQ(engine::Files::List(engine::Files::DataFolder(), true), filesBefore);
    }
    // The menu gallery still calls back, with an empty listing, when its only request fails.
    host.SetFault(list, Fault::Status500);
    // No sibling is enabled, so the own list is the single request. The same 500 that gives a
    // picture request a null listing must give the gallery a listing that is present but empty.
    Result r;
    loader->DownloadRandomImages(r.Sink());
    ASSERT_TRUE(Pump([&] { return r.called; }));
    ASSERT_TRUE(r.listing);
    EXPECT_TRUE(r.listing->files.empty());
}

TEST_F(LoaderTest, MalformedIdsAreNeverSent) {
    // The last id is built with an explicit length of 6 so that the zero byte stays inside it;
    // from the plain literal the string would end after 12_a.
    const std::vector<std::string> bad = {"", "x&get_by=top_list", "12_../../x", "a/b", "..", std::string("12_a\0b", 6)};
    for (const std::string& id : bad) {
        SCOPED_TRACE(id);
        Result r = Run([&](Result& r) { loader->DownloadRandomImagesByPictureId(id, r.Sink()); });
        EXPECT_FALSE(r.listing);
        // Each bad value is tried once as the picture id and once as the file name beside a good
        // id, so two errors are due. The counter is captured by reference and must outlive both
        // callbacks, which the pump below ensures.
        int errors = 0;
        loader->DownloadSingleImage(id, kUser, nullptr, [&] { ++errors; });
        loader->DownloadSingleImage("12_1_color", id, nullptr, [&] { ++errors; });
        ASSERT_TRUE(Pump([&] { return errors == 2; }));
    }
    // These characters are all acceptable; the id is refused because its first part is not a
    // number. The empty request list at the end then covers every call in this test.
    Result r = Run([&](Result& r) { loader->DownloadRandomImagesByPictureId("abc_1_color", r.Sink()); });
    EXPECT_FALSE(r.listing);
    EXPECT_TRUE(host.Requests().empty());
}

TEST_F(LoaderTest, KeysTravelOnlyAsDigestsAndNeverReachTheLog) {
    config.debugLog = true;  // the editor's request and reply lines too
    Apply();
    service->AddPicture(kOwn, "12_1_color", kUser, Png());
    Run([&](Result& r) { loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink()); });
    // The second request fails on purpose, so that the lines logged on errors are searched for
    // keys too.
    host.SetFault("/", Fault::Status500);
    Run([&](Result& r) { loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink()); });
    auto requests = host.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Proves that the digest really was part of the request URL. Without this, its absence from
    // the log would show nothing.
    EXPECT_NE(requests[0].target.find("secret_key=" + G()), std::string::npos);
    EXPECT_TRUE(Logged("[Community] Load Community Images from url - "));
    // The URL line is logged, yet neither the raw keys nor their digests may appear in any line.
    // The raw get key must not be in a request target either.
    for (const std::string& secret : {kGetKey, kPostKey, G(), support::FakeCommunityService::Md5Hex(kPostKey)}) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(AnyLogLineHolds(secret));
        for (auto& r : requests) EXPECT_EQ(r.target.find(kGetKey), std::string::npos);
    }
    // A wrong key is refused by the service and reported as a failure.
    host.ClearFaults();
    // Only the loader's key changes. The service still compares with the digest of kGetKey, so the
    // two no longer match.
    config.getKey = "Wrong0Key1";
    Apply();
    Result r = Run([&](Result& r) { loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink()); });
    EXPECT_FALSE(r.listing);
}

TEST_F(LoaderTest, ListedImagesAreFetchedWithinTheImageRules) {
    service->AddPicture(kOwn, "12_1_color", kUser, Png(8));
    const std::string url = service->StoredUrl(kOwn, "12_1_color", kUser);
    // ImageOptions() is asked for on each call, so a fetch follows whatever config was applied
    // last.
    auto fetch = [&] {
        auto r = engine::Http::GetTexture(url, loader->ImageOptions());
        EXPECT_TRUE(Pump([&] { return r->IsDone(); }));
        return r;
    };
    // A fetch under the normal settings comes first, so that the failures below can be put down to
    // the change each case makes.
    auto good = fetch();
    ASSERT_TRUE(good->IsSuccess()) << good->Error();
    EXPECT_EQ(good->GetTexture()->width(), 8);

    using Image = support::FakeCommunityService::Image;
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The picture is 8 pixels wide, and the cap of 63 is one below 8 times 8. The last case works
    // because the fake host serves plain http on the loopback address.
    std::vector<Case> cases = {
        {"not a PNG", [&] { service->SetImage(Image::NotPng); }},
        {"truncated PNG", [&] { service->SetImage(Image::Truncated); }},
        {"more pixels than allowed", [&] { config.maxImagePixels = 63; Apply(); }},
        {"body over the cap", [&] { config.maxImageBytes = 16; Apply(); }},
        {"plain http where only https is allowed", [&] { config.allowLoopbackHttp = false; Apply(); }},
    };
    // Copied before any case runs. The cases edit the shared config, so each round starts by
    // restoring this copy and applying it.
    const auto defaults = config;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        service->SetImage(Image::Stored);
        config = defaults;
        Apply();
        c.arrange();
        auto r = fetch();
        EXPECT_FALSE(r->IsSuccess());
        EXPECT_EQ(r->GetTexture(), nullptr);
    }
}
