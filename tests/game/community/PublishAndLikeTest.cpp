/*
 * Sends uploads and likes through their scene components to the fake service, then checks the form
 * parts on the wire, the counts held by the service and the records kept for the player. A
 * component is created by Initialize(), given the loader, filled in through chained setters and
 * started by one final send call. Its callbacks write into an Outcome held by reference while the
 * test pumps. A publication or rating may be recorded only once the service has accepted it, so
 * the failure tests look at the records as well as the callbacks.
 */
#include <gtest/gtest.h>

#include "CommunityFixture.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/community/ImageLiker.h"
#include "game/community/ImageUploader.h"
#include "game/model/PublishedImagesData.h"
#include "game/model/RatedImagesData.h"

using namespace community_tests;
using game::community::ImageLiker;
using game::community::ImageUploader;

namespace {

// Author of the pictures being rated, different from kUser. It also stands for the wrong player in
// the upload reply cases.
const std::string kPublisher = "9a0c0305-e82c-3301-3f25-04e04f8911d3";

class PublishAndLikeTest : public CommunityFixture {
protected:
    // Counts callbacks instead of flagging them, so a second call, or a success together with an
    // error, can be seen. The callbacks hold a reference to it, so it must outlive them.
    struct Outcome {
        int completes = 0;
        int errors = 0;
        std::string text;
        bool Done() const { return completes + errors > 0; }
    };

    // Returns a configured uploader that has not been started; the caller has to call Upload(). An
    // empty png string gives an empty byte vector, which the test for nothing to send relies on.
    ImageUploader* Uploader(Outcome& o, const std::string& png) {
        auto* u = ImageUploader::Initialize();
        u->loader = loader;
        std::vector<uint8_t> bytes(png.begin(), png.end());
        return u->SetPictureId(12, "1_color")
            ->SetBytes(bytes)
            ->SetFieldName("myimage")
            ->OnComplete([&o] { ++o.completes; })
            ->OnError([&o] { ++o.errors; });
    }
    // Returns a liker that has not been started, so a test can still change its fields before
    // sending. Its timeout of 2 must stay below the Slow delay used in the time-out case. The
    // outcome's text holds the reply body on success and the message on error.
    ImageLiker* Liker(Outcome& o) {
        auto* l = ImageLiker::Initialize();
        l->loader = loader;
        l->timeout = 2;
        return l->SetPictureId("12_1_color")
            ->SetFileName(kPublisher)
            ->OnSuccess([&o](const std::string& body) {
                ++o.completes;
                o.text = body;
            })
            ->OnError([&o](const std::string& error) {
                ++o.errors;
                o.text = error;
            });
    }
    bool Wait(const Outcome& o) { return Pump([&] { return o.Done(); }); }
    size_t Published() const { return records.publishedImagesData.files.size(); }
};

}  // namespace

TEST_F(PublishAndLikeTest, UploadSendsThreePartsInOrderAndRecordsTheStoredUrlOnce) {
    const std::string png = Png();
    // Both rounds publish the same picture for the same player; the second one tests replacement.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Outcome o;
        Uploader(o, png)->Upload();
        ASSERT_TRUE(Wait(o));
        EXPECT_EQ(o.completes, 1);
        EXPECT_EQ(o.errors, 0);
    }
    auto posts = host.RequestsTo("/" + kOwn + "/uploader/");
    ASSERT_EQ(posts.size(), 2u);
    // The parts are checked by index, so their order is part of the contract: the image, then the
    // key, then the picture id. The size is asserted first because indexing past the end would be
    // undefined.
    const auto& parts = posts[0].parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "myimage");
    EXPECT_EQ(parts[0].fileName, kUser + ".png");
    EXPECT_EQ(parts[0].contentType, "image/png");
    EXPECT_EQ(parts[0].data, png);
    EXPECT_EQ(parts[1].name, "secret_key");
    // Uploads carry the digest of the post key, not of the get key that listing requests use.
    EXPECT_EQ(parts[1].data, support::FakeCommunityService::Md5Hex(kPostKey));
    EXPECT_EQ(parts[2].name, "picture_id");
    EXPECT_EQ(parts[2].data, "12_1_color");
    // Re-publishing stores under the same URL; the record keeps one entry.
    ASSERT_EQ(Published(), 1u);
    EXPECT_EQ(records.publishedImagesData.files[0].url, service->StoredUrl(kOwn, "12_1_color", kUser));
    // The service also holds a single picture after two uploads, so the second replaced the first.
    EXPECT_EQ(service->Count(kOwn), 1u);
    EXPECT_TRUE(Logged("[ImageUploader] Image successfully published. Path: " + service->StoredUrl(kOwn, "12_1_color", kUser)));
    // Each upload destroyed only its own object.
    headless().RunFrames(2);
    for (auto* root : engine::App::Get().scenes().ActiveScene()->Roots()) EXPECT_NE(root->name(), "ImageUploader");
    EXPECT_FALSE(AnyLogLineHolds(kPostKey));
    EXPECT_FALSE(AnyLogLineHolds(support::FakeCommunityService::Md5Hex(kPostKey)));
}

TEST_F(PublishAndLikeTest, AnUploadThatIsNotAcceptedRecordsNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::string base = host.Url() + "/" + kOwn + "/uploader/files/";
    // The first three cases fail in the transport or at the service. In the others the service
    // answers, but the body is not the URL of this upload. A good reply ends in 12_1_color/, then
    // kUser and .png; the last two cases each differ from it in just one of those parts.
    std::vector<Case> cases = {
        {"500", [&] { host.SetFault("/" + kOwn + "/uploader/", support::FakeDataHost::Fault::Status500); }},
        {"time-out", [&] { host.SetFault("/" + kOwn + "/uploader/", support::FakeDataHost::Fault::Slow, 3500); }},
        {"wrong key", [&] { config.postKey = "Wrong0Key1"; Apply(); }},
        {"error text", [&] { service->SetUploadReply("Error: upload failed"); }},
        {"empty reply", [&] { service->SetUploadReply(""); }},
        {"html page", [&] { service->SetUploadReply("<html><body>OK</body></html>"); }},
        {"file URL", [&] { service->SetUploadReply("file:///tmp/12_1_color/" + kUser + ".png"); }},
        {"another picture", [&] { service->SetUploadReply(base + "12_2_color/" + kUser + ".png"); }},
        {"another player", [&] { service->SetUploadReply(base + "12_1_color/" + kPublisher + ".png"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearFaults();
        // Passing nullopt brings back the service's own reply. The resets must come before
        // arrange(), or they would undo what the case sets up.
        service->SetUploadReply(std::nullopt);
        config.postKey = kPostKey;
        Apply();
        c.arrange();
        Outcome o;
        Uploader(o, Png())->Upload();
        ASSERT_TRUE(Wait(o));
        EXPECT_EQ(o.errors, 1);
        EXPECT_EQ(o.completes, 0);
        // The records are shared by all cases, so an entry wrongly added by one would still be
        // there and fail the later ones as well. The check of the file shows that nothing was
        // written to disk either.
        EXPECT_EQ(Published(), 0u);
        EXPECT_FALSE(engine::Files::Exists(engine::Files::InData("published_img_data.json")));
    }
    EXPECT_TRUE(Logged("[ImageUploader] Error While Sending: "));
    // Nothing to send: refused before any request.
    host.ClearFaults();
    // The host's list still holds the requests made by the cases above, so the check compares with
    // a count taken here and not with zero.
    size_t before = host.Requests().size();
    Outcome empty;
    Uploader(empty, "")->Upload();
    ASSERT_TRUE(Wait(empty));
    EXPECT_EQ(empty.errors, 1);
    EXPECT_EQ(host.Requests().size(), before);
}

TEST_F(PublishAndLikeTest, LeavingTheSceneMidUploadStillKeepsThePublication) {
    // The delay keeps the request pending while the node is destroyed, which happens right after
    // Upload() without any pumping in between.
    host.SetFault("/" + kOwn + "/uploader/", support::FakeDataHost::Fault::Slow, 300);
    Outcome o;
    auto* u = Uploader(o, Png());
    u->Upload();
    engine::Node::Destroy(u->node());
    // Waits for the record and not for the outcome, because the callbacks are not expected to run
    // once the node is gone.
    ASSERT_TRUE(Pump([&] { return Published() == 1; }));
    Settle();
    EXPECT_EQ(o.completes + o.errors, 0);  // the caller went with its scene
}

TEST_F(PublishAndLikeTest, LikesAndCountsGoToTheLikeService) {
    // Starts with 4 likes and 1 dislike, so the counts reply is 4|1, likes first. The sibling's
    // copy of the picture starts with none.
    service->AddPicture(kOwn, "12_1_color", kPublisher, Png(), 4, 1);
    service->AddPicture("velmo-nimra-data", "12_1_color", kPublisher, Png());
    Outcome counts;
    Liker(counts)->GetRateInfo();
    ASSERT_TRUE(Wait(counts));
    EXPECT_EQ(counts.text, "4|1");
    EXPECT_EQ(host.Requests().back().target, "/" + kOwn + "/uploader/liker.php?pic_id=12_1_color&file_name=" + kPublisher +
                                                 "&secret_key=" + support::FakeCommunityService::Md5Hex(kGetKey));
    int likes = 0, dislikes = 0;
    EXPECT_TRUE(ImageLiker::ParseRateInfo(counts.text, likes, dislikes));
    EXPECT_EQ(likes, 4);
    EXPECT_EQ(dislikes, 1);

    Outcome like, dislike, sibling;
    Liker(like)->Rate(true);
    ASSERT_TRUE(Wait(like));
    Liker(dislike)->Rate(false);
    ASSERT_TRUE(Wait(dislike));
    // The same picture id and file name go to the sibling's folder, so the two folders' counts
    // have to be kept apart.
    Liker(sibling)->SetIsOstrel3DImage(true)->RateVelmoNimra(true);
    ASSERT_TRUE(Wait(sibling));
    EXPECT_EQ(like.completes + dislike.completes + sibling.completes, 3);
    // One like and one dislike take the own picture from 4 and 1 to 5 and 2. The sibling's like
    // shows up only in its own folder, as 1 and 0.
    EXPECT_EQ(service->Counts(kOwn, "12_1_color", kPublisher), (std::pair{5, 2}));
    EXPECT_EQ(service->Counts("velmo-nimra-data", "12_1_color", kPublisher), (std::pair{1, 0}));

    auto posts = host.RequestsTo("/" + kOwn + "/uploader/liker.php");
    ASSERT_EQ(posts.size(), 3u);  // the counts GET and two ratings
    // Index 0 is the counts request. The ratings follow in the order they were sent, since each
    // was waited for before the next began.
    const auto& a = posts[1].parts;
    const auto& b = posts[2].parts;
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(a[0].name, "likeimage");
    EXPECT_EQ(b[0].name, "dislikeimage");
    // The name of the first part tells a like from a dislike. That part is sent as a file without
    // content, and its file name says whose picture is rated.
    for (const auto* p : {&a, &b}) {
        EXPECT_EQ((*p)[0].fileName, kPublisher);
        EXPECT_EQ((*p)[0].contentType, "text/txt");
        EXPECT_TRUE((*p)[0].data.empty());
        EXPECT_EQ((*p)[1].name, "secret_key");
        EXPECT_EQ((*p)[2].name, "picture_id");
        EXPECT_EQ((*p)[2].data, "12_1_color");
    }
    EXPECT_EQ(host.RequestCount("/velmo-nimra-data/uploader/liker.php"), 1u);
    // The rated records: one per distinct rating, the sibling's with only its 3D flag.
    ASSERT_EQ(records.ratedImagesData.images.size(), 2u);
    // The like and the dislike of the own picture share one record, so three ratings leave two.
    EXPECT_TRUE(records.WasCommunityImageRatedBefore("12_1_color", kPublisher, false, false));
    EXPECT_TRUE(records.WasCommunityImageRatedBefore("12_1_color", kPublisher, true, false));
}

TEST_F(PublishAndLikeTest, AFailedLikeLeavesNoRecord) {
    service->AddPicture(kOwn, "12_1_color", kPublisher, Png());
    struct Case {
        const char* name;
        std::function<void(ImageLiker*)> arrange;
    };
    // The unknown picture has a well-formed id but is not in the store. The two hostile values
    // contain line breaks, which end a header line in a multipart body, and must lead to an error
    // as well.
    std::vector<Case> cases = {
        {"500", [&](ImageLiker*) { host.SetFault("/" + kOwn + "/uploader/liker.php", support::FakeDataHost::Fault::Status500); }},
        {"time-out", [&](ImageLiker*) { host.SetFault("/" + kOwn + "/uploader/liker.php", support::FakeDataHost::Fault::Slow, 3500); }},
        {"unknown picture", [&](ImageLiker* l) { l->SetPictureId("12_9_color"); }},
        {"hostile file name", [&](ImageLiker* l) { l->SetFileName("a\"\r\nContent-Type: x"); }},
        {"hostile picture id", [&](ImageLiker* l) { l->SetPictureId("12_1_color\r\n--x"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.ClearFaults();
        Outcome o;
        auto* l = Liker(o);
        // Runs after Liker() has filled in good values, so that a case can overwrite one of them
        // before the rating is sent.
        c.arrange(l);
        l->Rate(true);
        ASSERT_TRUE(Wait(o));
        EXPECT_EQ(o.errors, 1);
        EXPECT_FALSE(o.text.empty());
        EXPECT_TRUE(records.ratedImagesData.images.empty());
    }
    // No case may have reached the stored counts, including the one whose reply came too late.
    EXPECT_EQ(service->Counts(kOwn, "12_1_color", kPublisher), (std::pair{0, 0}));
    EXPECT_TRUE(Logged("[ImageLiker] Error While Sending: "));
}

TEST_F(PublishAndLikeTest, PublicationsOutliveARestartOfTheHost) {
    Outcome o;
    Uploader(o, Png())->Upload();
    ASSERT_TRUE(Wait(o));
    ASSERT_EQ(o.completes, 1);

    // The host goes down and comes back on the same store.
    service->Release();
    host.Stop();
    support::FakeDataHost again;
    support::FakeCommunityService reopened(dbPath, kGetKey, kPostKey, [&] { return again.Url(); });
    reopened.MountOn(again);
    ASSERT_TRUE(again.Start());
    game::core::GameSessionData::needOverrideHost = true;
    game::core::GameSessionData::overrideHost = again.HostName();

    Result r;
    loader->DownloadRandomImages(r.Sink());
    ASSERT_TRUE(Pump([&] { return r.called; }));
    ASSERT_TRUE(r.listing);
    // A gallery needs four own pictures; the single publication is found by its picture's list.
    Result one;
    loader->DownloadRandomImagesByPictureId("12_1_color", one.Sink());
    ASSERT_TRUE(Pump([&] { return one.called; }));
    ASSERT_TRUE(one.listing);
    ASSERT_EQ(one.listing->files.size(), 1u);
    // The upload was sent as kUser with .png added; asked with true, the entry gives the name
    // without the extension.
    EXPECT_EQ(one.listing->files[0].GetFileName(true), kUser);
    reopened.Release();
    again.Stop();
}
