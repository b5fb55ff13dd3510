// The community cells, image cache and windows against the fake host: publish from the finish
// panel, find the picture in the community listing, like it from the menu dialog, and the cache's
// safety rules (hostile names, corrupt files).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CommunityFixture.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/coloring/FinishCommunityDialog.h"
#include "game/common/GlobalEvents.h"
#include "game/community/CommunityImageCache.h"
#include "game/community/CommunityImageNotification.h"
#include "game/community/PublishedItem.h"
#include "game/community/UploadedItem.h"
#include "game/dialogs/MorePublicationsPopup.h"
#include "game/model/PublishedImage.h"
#include "game/menu/CommunityDialog.h"
#include "game/menu/ImageCellModel.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/menu/RemoteImageBehaviour.h"
#include "game/model/Item.h"
#include "game/model/RatedImagesData.h"
#include "game/scenes/AppDialogs.h"
#include "game/scenes/CommunityUi.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/Pathes.h"

using namespace community_tests;
using game::community::CommunityImageCache;
using game::community::UploadedItem;

namespace {

namespace fs = std::filesystem;
// Plays the other player. Tests that need the roles swapped write this id to the "UserID"
// preference, after which pictures by kUser count as someone else's.
const std::string kOther = "9a0c0305-e82c-3301-3f25-04e04f8911d3";

// Adds a canvas, the UI config and cache helpers to the fake host setup. Widgets are built under
// the canvas with the same CommunityUi and AppDialogs builders the scenes use, and each gets the
// fixture's loader by hand, so its requests reach the fake host.
class CommunityWindowsTest : public CommunityFixture {
protected:
    // The base class goes first because it prepares the host and data the rest relies on. The
    // screen is sized before anything is built: the pull-to-refresh test derives its threshold
    // from the width of 720.
    void SetUp() override {
        CommunityFixture::SetUp();
        engine::Screen::SetSize(720, 1280);
        canvas = game::scenes::SceneUi::CreateCanvas("Canvas", nullptr, {1080, 1920}, 0.5f, 0)->node();
        cfg = game::scenes::CommunityUi::Config();
    }

    std::string CacheRoot() const { return game::utils::Pathes::GetPathToCommunityImagesDirectory(); }
    // Paths are relative to the cache root, so a cached picture reads as "12_1_color/<user>.png".
    // The existence check matters because iterating a missing directory throws, and the root may
    // not exist before the first store.
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> out;
        if (!fs::exists(CacheRoot())) return out;
        for (auto& e : fs::recursive_directory_iterator(CacheRoot()))
            if (e.is_regular_file()) out.push_back(fs::relative(e.path(), CacheRoot()).string());
        return out;
    }
    // Counts downloads of one picture's files, whoever made them. The slash after the id keeps an
    // id from matching a longer one that begins the same way, and listing requests lack the
    // "/files/" part, so they are not counted.
    size_t ImageGets(const std::string& pictureId) const {
        size_t n = 0;
        for (const auto& r : host.Requests())
            if (r.path.find("/uploader/files/" + pictureId + "/") != std::string::npos) ++n;
        return n;
    }
    // The menu loads its previews through the LocalImageDownloader singleton, which is set by hand
    // here. Its node is not under the canvas, so destroying the canvas would leave it alive.
    game::menu::RemoteImageBehaviour* MenuPreview() {
        game::menu::LocalImageDownloader::instance_ =
            engine::Node::Create("LocalImageDownloader")->AddComponent<game::menu::LocalImageDownloader>();
        auto* preview = engine::Node::Create("Preview", canvas)->AddComponent<game::menu::RemoteImageBehaviour>();
        preview->loader = loader;
        return preview;
    }
    // Init starts the load, so the loader has to be set before it. With the file already cached,
    // loaded() is true as soon as this returns; otherwise the caller has to pump until the
    // download ends.
    UploadedItem* Cell(const std::string& url) {
        auto* cell = game::scenes::CommunityUi::BuildCell(cfg, canvas, 200);
        cell->loader = loader;
        cell->isCommunityItem = true;
        cell->Init(url, 0, 0, "menu_popup");
        return cell;
    }
    // The open picture of the colouring scene, with its free-mode preview written.
    void OpenPicture(int collection, const std::string& name) {
        // Collection 12 and name "1_color" together make the picture id "12_1_color" used on the
        // server. The assertion on the path leaves only this helper when it fails, not the calling
        // test.
        game::core::GameSessionData::CollectionId = collection;
        game::core::GameSessionData::Item = std::make_shared<game::model::Item>(name);
        auto path = game::utils::Pathes::GetPathToPreviewFreeMode(collection, name);
        ASSERT_TRUE(path);
        fs::create_directories(fs::path(*path).parent_path());
        const std::string png = Png(8);
        // The temporary stream is closed at the end of this statement, so the preview is complete
        // on disk before a panel reads it.
        std::ofstream(*path, std::ios::binary).write(png.data(), std::streamsize(png.size()));
    }

    engine::Node* canvas = nullptr;
    game::scenes::CommunityUiConfig cfg;
};

}  // namespace

// Both kinds of cell must derive the same cache path from a URL. If they differed, the picture
// would be downloaded twice and stored twice, which the request count would show.
TEST_F(CommunityWindowsTest, OneUrlIsOneCacheEntryForTheDialogsAndTheMenu) {
    service->AddPicture(kOwn, "12_1_color", kOther, Png());
    const std::string url = service->StoredUrl(kOwn, "12_1_color", kOther);
    auto key = CommunityImageCache::KeyOf(url);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->pictureId, "12_1_color");
    EXPECT_EQ(key->fileName, kOther + ".png");

    // A dialog cell fetches and caches the picture once; a second cell reads the cache.
    auto* first = Cell(url);
    ASSERT_TRUE(Pump([&] { return first->loaded(); }));
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"12_1_color/" + kOther + ".png"});
    auto* second = Cell(url);
    // There is no pump before this check: a cached picture has to be ready within Init itself.
    EXPECT_TRUE(second->loaded());
    EXPECT_EQ(ImageGets("12_1_color"), 1u);

    // The menu's cell for the same URL finds the same file: no request either.
    auto* preview = MenuPreview();
    game::menu::ImageCellModel model;
    model.isCommunity = true;
    model.categoryId = 12;
    model.picName = "1_color";
    model.picUrl = url;
    int done = 0;
    bool ok = false;
    // The callback counts its calls and keeps the success flag apart, so the wait below ends on a
    // failed load as well and the failure shows up as a clear expectation.
    preview->Load(model, [&](bool, bool success) {
        ++done;
        ok = success;
    });
    ASSERT_TRUE(Pump([&] { return done > 0; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(ImageGets("12_1_color"), 1u);
}

// Checks names at each point where they could turn into a path: parsing a URL, storing under a
// key, following a link inside the cache and handling a listing from the server.
TEST_F(CommunityWindowsTest, HostileNamesNeverBecomeCachePaths) {
    const std::string base = "https://h.example/d/uploader/files/";
    // Each entry breaks a different naming rule: a scheme other than http, dot segments, NUL
    // bytes, percent escapes, an id without its number, an empty or overlong name, a query after
    // the extension. The explicit lengths 7 and 12 keep the embedded NUL, which would otherwise
    // end the string.
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        base + "12_1_color/..",
        base + "12_1_color/" + std::string("a\0b.png", 7),
        base + "12_1_color/" + kUser + ".png/..%00.png",
        base + std::string("12_1_col\0or/", 12) + kUser + ".png",
        base + "_color/" + kUser + ".png",
        base + "12_1_color/.png",
        base + "12_1_color/" + kUser + ".png?x=1",
        base + "12_1_color/" + std::string(200, 'a') + ".png",
        base + "12_1_color/a%2f..%2fb.png",
    };
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(CommunityImageCache::PathOfUrl(url));
        // Here the picture id is valid and the whole URL is used as the file name, so Store has to
        // refuse on the name alone, without relying on KeyOf having run first.
        EXPECT_FALSE(CommunityImageCache::Store({"12_1_color", url}, Png()));
    }
    // Dots and queries elsewhere in a URL leave only the safe names, inside the cache.
    for (const auto& url : {base + "../../12_1_color/" + kUser + ".png/..", base + "12_1_color/x.png?y=../../z.png"}) {
        SCOPED_TRACE(url);
        auto path = CommunityImageCache::PathOfUrl(url);
        ASSERT_TRUE(path);
        // Only the folder is compared: whatever surrounds the id in the URL, the result must sit
        // directly in that picture's folder under the root.
        EXPECT_EQ(fs::path(*path).parent_path(), fs::path(CacheRoot() + "/12_1_color"));
    }
    // A folder of the cache that links outside it is not written through.
    const std::string outside = engine::Files::InData("outside");
    fs::create_directories(outside);
    fs::create_directories(CacheRoot());
    fs::create_directory_symlink(outside, CacheRoot() + "/12_2_color");
    // The key itself is well formed, so the refusal can only come from the folder being a link.
    // The directory outside must stay empty.
    EXPECT_FALSE(CommunityImageCache::Store({"12_2_color", kUser + ".png"}, Png()));
    EXPECT_TRUE(fs::is_empty(outside));

    // Served by the host: a listing of hostile URLs never leaves a file anywhere but the cache.
    service->SetListing(support::FakeCommunityService::Listing::Hostile);
    Result r;
    loader->DownloadRandomImagesByPictureId("12_1_color", r.Sink());
    ASSERT_TRUE(Pump([&] { return r.called; }));
    // The listing may be null when the loader rejects the whole reply, and that is acceptable
    // here. If some entries pass, each one gets a cell, so it goes through the download and store
    // path too.
    if (r.listing)
        for (const auto& f : r.listing->files) Cell(f.url);
    // A refused URL gives no event to wait for, so the test lets things settle and then looks at
    // the disk.
    Settle(30);
    for (const auto& f : CacheFiles()) EXPECT_EQ(f.find(".."), std::string::npos) << f;
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(fs::exists(engine::Files::InData("passwd")));
}

// The two kinds of cell recover differently from the same bad file. The menu preview reports one
// failure and fetches on the next load, while a dialog cell goes on to the server within the same
// load. Both delete the file first, otherwise every later load would fail on it again.
TEST_F(CommunityWindowsTest, ACorruptCachedImageIsOneFailureAndIsFetchedAgain) {
    service->AddPicture(kOwn, "12_1_color", kOther, Png());
    const std::string url = service->StoredUrl(kOwn, "12_1_color", kOther);
    const std::string path = *CommunityImageCache::PathOfUrl(url);
    // The bytes begin like a PNG but do not decode, so looking at the first characters is not
    // enough to detect the damage. The folder is created here because nothing may have been cached
    // yet.
    auto corrupt = [&] {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << "\x89PNG not really";
    };

    // The menu cell: the placeholder once, the file gone; the next load fetches and re-caches.
    corrupt();
    auto* preview = MenuPreview();
    game::menu::ImageCellModel model;
    model.isCommunity = true;
    model.picUrl = url;
    std::vector<bool> results;
    auto sink = [&](bool, bool ok) { results.push_back(ok); };
    preview->Load(model, sink);
    ASSERT_TRUE(Pump([&] { return !results.empty(); }));
    Settle();
    // Settling before this check would expose a second callback from the same load; exactly one
    // failure is allowed.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(preview->showsError());
    EXPECT_FALSE(fs::exists(path));
    // The failed load must not have touched the network, so the single request counted further
    // down belongs to the second load.
    EXPECT_EQ(ImageGets("12_1_color"), 0u);
    preview->Load(model, sink);
    ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
    EXPECT_TRUE(results[1]);
    EXPECT_EQ(ImageGets("12_1_color"), 1u);
    EXPECT_TRUE(CommunityImageCache::LoadOrDiscard(path));

    // A dialog cell: the bad file goes and the picture comes from the server in the same load.
    corrupt();
    auto* cell = Cell(url);
    // In contrast to a good cached file, the bad one leaves the cell unloaded when Init returns,
    // and the download completes it later.
    EXPECT_FALSE(cell->loaded());
    ASSERT_TRUE(Pump([&] { return cell->loaded(); }));
    // The total covers both halves of the test: one request from the menu preview's second load
    // and one from this cell.
    EXPECT_EQ(ImageGets("12_1_color"), 2u);
    EXPECT_TRUE(CommunityImageCache::LoadOrDiscard(path));
    EXPECT_TRUE(AnyLogLineHolds("Cached image does not decode, deleted"));
}

// One long scenario whose steps build on each other: the upload from the panel is what the
// community page lists, and the listed URL is what the dialog opens. Likes, stored publications
// and the current user id carry over from step to step, so moving a block changes the numbers
// expected after it.
TEST_F(CommunityWindowsTest, PublishFromTheFinishPanelThenFindAndLikeItFromTheMenuDialog) {
    using game::coloring::FinishCommunityDialog;
    OpenPicture(12, "1_color");
    service->AddPicture(kOwn, "12_1_color", kOther, Png(), 3, 0);
    // The community page mixes own pictures in rounds of four: enough others to fill rounds.
    for (int i = 0; i < 6; ++i)
        service->AddPicture(kOwn, "12_" + std::to_string(i + 2) + "_color", kOther, Png());
    engine::Preferences::SetInt(game::utils::CommonStrings::PublishesCountKey, 2);
    // Captured by reference, so the panel sees later changes. 49 is just refused and 50 just
    // accepted, which pins the limit from both sides.
    int progress = 49;
    auto* panel = game::scenes::CommunityUi::BuildFinishDialog(cfg, canvas, [&] { return progress; }, nullptr);
    panel->loader = loader;
    panel->OpenDialog();
    // Only kOther's version of "12_1_color" is listed; the six others have different picture ids.
    ASSERT_TRUE(Pump([&] { return panel->items.size() == 1; }));
    EXPECT_TRUE(panel->publishButton->node()->activeSelf());
    EXPECT_FALSE(panel->likeButton->node()->activeSelf());

    // The gates: too little progress, then the rules screen; refusing it publishes nothing.
    panel->publishButton->Click();
    EXPECT_EQ(panel->communityNotification->shownTerm, "Dialogs/Community/NoPost");
    panel->CloseDialog();
    Settle();
    progress = 50;
    panel->OpenDialog();
    ASSERT_TRUE(Pump([&] { return panel->items.size() == 1; }));
    panel->publishButton->Click();
    ASSERT_TRUE(panel->rulesScreen->activeSelf());
    panel->rulesDontAgreeButton->Click();
    EXPECT_FALSE(panel->rulesScreen->activeSelf());
    Settle();
    EXPECT_EQ(host.RequestCount("/" + kOwn + "/uploader/"), 2u);  // the two listings only

    // A toast that is still showing makes the next request be dropped, so it is stopped before
    // each step whose term is checked later.
    panel->communityNotification->StopShow();
    panel->publishButton->Click();
    panel->rulesAgreeButton->Click();
    ASSERT_TRUE(Pump([&] { return game::core::GameSessionData::imgWasPublished; }));
    EXPECT_TRUE(FinishCommunityDialog::WasPublicationRulesAgree());
    // The count started at 2 and one publication has been spent. Refusing the rules earlier cost
    // nothing.
    EXPECT_EQ(FinishCommunityDialog::PublicationsLeft(), 1);
    EXPECT_EQ(panel->countPublicationsText->text(), "1");
    panel->communityNotification->StopShow();
    EXPECT_TRUE(fs::exists(CacheRoot() + "/12_1_color/" + kUser + ".png"));
    ASSERT_EQ(panel->items.size(), 2u);
    // The new cell goes to the front and becomes the current one, which moves the other player's
    // version to index 1.
    EXPECT_EQ(panel->items[0].get(), panel->currentItem.get());
    EXPECT_TRUE(panel->items[0]->isPlayerItem);
    // StopShow hides the toast but leaves shownTerm as it was, so the term can still be checked
    // after it.
    EXPECT_EQ(panel->communityNotification->shownTerm, "Coloring/Notif/UploadSuccess");
    EXPECT_TRUE(service->Counts(kOwn, "12_1_color", kUser));
    // Publishing again in the same visit renews the player's cell, it does not add one.
    panel->OnPublishButtonClick();
    ASSERT_TRUE(Pump([&] { return FinishCommunityDialog::PublicationsLeft() == 0; }));
    EXPECT_EQ(panel->items.size(), 2u);
    // A rewarded publication shows in the open panel.
    game::common::GlobalEvents::OnPublicationsAdded.Invoke();
    EXPECT_EQ(panel->countPublicationsText->text(), "0");
    engine::Preferences::SetInt(game::utils::CommonStrings::PublishesCountKey, 4);
    game::common::GlobalEvents::OnPublicationsAdded.Invoke();
    EXPECT_EQ(panel->countPublicationsText->text(), "4");

    // Liking another player's version from the panel: once, then refused locally.
    UploadedItem* other = panel->items[1].get();
    ASSERT_TRUE(Pump([&] { return other->loaded(); }));
    // Selecting another player's version brings up the like button, which was hidden when the
    // panel opened.
    other->OnClick();
    EXPECT_TRUE(panel->likeButton->node()->activeSelf());
    panel->communityNotification->StopShow();
    panel->likeButton->Click();
    panel->likeButton->Click();  // not interactable until the service answered
    // The picture began with 3 likes. The text goes to 4 before any frame has run, so it does not
    // wait for the server, and the second click adds nothing.
    EXPECT_EQ(panel->likesText->text(), "4");
    ASSERT_TRUE(Pump([&] { return panel->likeButton->interactable(); }));
    panel->communityNotification->StopShow();
    panel->likeButton->Click();
    EXPECT_EQ(panel->communityNotification->shownTerm, "Coloring/Notif/AlreadyRate");
    Settle();
    EXPECT_EQ(service->Counts(kOwn, "12_1_color", kOther), (std::pair{4, 0}));

    // On the community page's listing, as the menu builds it.
    Result page;
    loader->DownloadRandomImages(page.Sink());
    ASSERT_TRUE(Pump([&] { return page.called; }));
    ASSERT_TRUE(page.listing);
    std::string published;
    for (const auto& f : page.listing->files)
        if (f.GetFileName(true) == kUser) published = f.url;
    ASSERT_FALSE(published.empty());

    // Another player opens it in the menu dialog and likes it; a second like is refused locally.
    engine::Preferences::SetString("UserID", kOther);
    auto* dialog = game::scenes::CommunityUi::BuildMenuDialog(cfg, canvas);
    dialog->loader = loader;
    game::menu::ImageCellModel model;
    model.isCommunity = true;
    model.categoryId = 12;
    model.picName = "1_color";
    model.picUrl = published;
    dialog->OpenDialog(model, [] {});
    ASSERT_TRUE(Pump([&] { return dialog->Items().size() == 1 && dialog->Items()[0]->loaded(); }));
    Settle(5);
    EXPECT_EQ(dialog->likesText->text(), "0");
    EXPECT_FLOAT_EQ(dialog->likeButtonGroup->GetAlpha(), 1.0f);
    dialog->likeButton->Click();
    EXPECT_EQ(dialog->likesText->text(), "1");
    EXPECT_FALSE(dialog->likeButton->interactable());
    dialog->likeButton->Click();  // not interactable until the service answered
    ASSERT_TRUE(Pump([&] { return dialog->likeButton->interactable(); }));
    EXPECT_EQ(service->Counts(kOwn, "12_1_color", kUser), (std::pair{1, 0}));
    dialog->communityNotification->StopShow();
    dialog->likeButton->Click();
    EXPECT_EQ(dialog->communityNotification->shownTerm, "Coloring/Notif/AlreadyRate");
    Settle();
    EXPECT_EQ(service->Counts(kOwn, "12_1_color", kUser), (std::pair{1, 0}));
    // Counts the likes that were really sent. The refused ones and the clicks on a disabled button
    // never reached the server.
    EXPECT_EQ(host.RequestCount("/" + kOwn + "/uploader/liker.php"), 2u);  // one from each window

    // The publisher's own picture cannot be liked.
    engine::Preferences::SetString("UserID", kUser);
    dialog->CloseDialog();
    Settle();
    dialog->OpenDialog(model, [] {});
    dialog->communityNotification->StopShow();
    dialog->likeButton->Click();
    EXPECT_EQ(dialog->communityNotification->shownTerm, "Coloring/Notif/CantLikeYourArt");
}

// Recording the like depends on the server's answer, which arrives after everything that asked for
// it is gone. The callback therefore must not rely on the dialog, its cells or the liker's node
// being alive.
TEST_F(CommunityWindowsTest, ALikeSentJustBeforeLeavingTheSceneIsStillRecorded) {
    service->AddPicture(kOwn, "12_1_color", kOther, Png());
    // The slow reply keeps the request open while the scene is torn down. Without it the answer
    // might arrive first, and the test would pass without proving anything.
    host.SetFault("/" + kOwn + "/uploader/liker.php", support::FakeDataHost::Fault::Slow, 300);
    auto* dialog = game::scenes::CommunityUi::BuildMenuDialog(cfg, canvas);
    dialog->loader = loader;
    game::menu::ImageCellModel model;
    model.isCommunity = true;
    model.picUrl = service->StoredUrl(kOwn, "12_1_color", kOther);
    dialog->OpenDialog(model, [] {});
    // Clicked right after opening, before any frame runs, so the like is sent before the listing
    // has arrived.
    dialog->likeButton->Click();
    // The scene goes: the dialog, its cells and the liker's object with it.
    engine::Node::Destroy(canvas);
    // The liker lives on a root node of its own, so destroying the canvas does not remove it. From
    // here on the canvas pointer must not be used.
    for (auto* root : engine::App::Get().scenes().ActiveScene()->Roots())
        if (root->name() == "ImageLiker") engine::Node::Destroy(root);
    ASSERT_TRUE(Pump([&] { return !records.ratedImagesData.images.empty(); }));
    EXPECT_TRUE(records.WasCommunityImageRatedBefore("12_1_color", kOther, false, false));
}

// A publication cell waits for two separate answers, the picture and its counts. A missing picture
// must not prevent the counts from being answered.
TEST_F(CommunityWindowsTest, APublicationCellShowsThePictureAndItsCounts) {
    service->AddPicture(kOwn, "12_1_color", kUser, Png(), 4, 2);
    auto make = [&](const std::string& url) {
        auto* node = engine::Node::Create("PublishedItem", canvas);
        auto* cell = node->AddComponent<game::community::PublishedItem>();
        cell->loader = loader;
        cell->loadErrorIcon = engine::Node::Create("LoadErrorIcon", node);
        // Hidden first, so that an active icon later on can only be the cell's own doing.
        cell->loadErrorIcon->SetActive(false);
        cell->Init(game::model::PublishedImage{url});
        return cell;
    };
    auto* cell = make(service->StoredUrl(kOwn, "12_1_color", kUser));
    ASSERT_TRUE(Pump([&] { return cell->loaded() && cell->likesAnswered(); }));
    EXPECT_EQ(cell->pictureId, "12_1_color");
    EXPECT_EQ(cell->likes, 4);
    EXPECT_EQ(cell->dislikes, 2);
    EXPECT_TRUE(fs::exists(CacheRoot() + "/12_1_color/" + kUser + ".png"));
    EXPECT_FALSE(cell->loadErrorIcon->activeSelf());

    // A picture the server no longer has: the error icon, and the counts stay.
    auto* gone = make(service->StoredUrl(kOwn, "12_9_color", kUser));
    ASSERT_TRUE(Pump([&] { return gone->likesAnswered() && gone->loadErrorIcon->activeSelf(); }));
    EXPECT_FALSE(gone->loaded());

    struct Case {
        const char* reply;
        int likes, dislikes;
    };
    // The reply has the form "likes|dislikes", and each half is applied on its own. A half that is
    // missing, blank or not a number keeps the old value: "x|2" over 9 and 8 gives 9 and 2, while
    // "5" alone gives 5 and 8. Spaces around a number are ignored.
    for (const Case& c : {Case{"3|1", 3, 1}, Case{"x|2", 9, 2}, Case{"5", 5, 8}, Case{" 6 |\n", 6, 8}, Case{"", 9, 8}}) {
        SCOPED_TRACE(c.reply);
        // Reset for every case to values that no reply contains, so a kept value can be told from
        // a parsed one.
        cell->likes = 9;
        cell->dislikes = 8;
        cell->ApplyRateInfo(c.reply);
        EXPECT_EQ(cell->likes, c.likes);
        EXPECT_EQ(cell->dislikes, c.dislikes);
    }
}

// An empty listing and a failed request both leave the panel without pictures, but the player is
// told different things. Progress is fixed at 80, above the limit of 50, so only the publication
// count can stop the publish button in the last part.
TEST_F(CommunityWindowsTest, TheFinishPanelSaysWhyThereIsNothingToShowAndWhenNoPublicationIsLeft) {
    OpenPicture(12, "1_color");
    auto* popup = game::scenes::AppDialogs::BuildMorePublicationsPopup(canvas, nullptr, {});
    auto* panel = game::scenes::CommunityUi::BuildFinishDialog(cfg, canvas, [] { return 80; }, popup);
    panel->loader = loader;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* text1;
        const char* text2;
    };
    const std::vector<Case> cases = {
        {"empty", [&] { service->SetListing(support::FakeCommunityService::Listing::Empty); },
         "Dialogs/SharedImages/NoImages", "Dialogs/Community/BeFirst"},
        {"failed", [&] { host.SetFault("/" + kOwn + "/uploader/", support::FakeDataHost::Fault::Status500); },
         "Dialogs/Community/NotLoadedImages", "Dialogs/Community/CheckInternet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The listing is requested when the panel opens, so the server has to be arranged before
        // that.
        c.arrange();
        panel->OpenDialog();
        ASSERT_TRUE(Pump([&] { return panel->noPicturesIcon->activeSelf(); }));
        EXPECT_EQ(panel->noPicturesText1->term(), c.text1);
        EXPECT_EQ(panel->noPicturesText2->term(), c.text2);
        panel->CloseDialog();
        Settle();
        // Clears only the host's faults. The empty listing set by the first case stays in force
        // for the rest of the test.
        host.ClearFaults();
    }

    // No publication left: the popup that offers one, and no upload.
    engine::Preferences::SetInt(game::utils::CommonStrings::PublishesCountKey, 0);
    panel->OpenDialog();
    panel->publishButton->Click();
    EXPECT_TRUE(popup->node()->activeSelf());
    // With no publication left the popup takes the place of the rules screen, so the player is not
    // asked to accept rules for nothing.
    EXPECT_FALSE(panel->rulesScreen->activeSelf());
    Settle();
    EXPECT_EQ(host.RequestCount("/" + kOwn + "/uploader/"), 3u);  // the three listings
}

// The picture was never added, so its URL is well formed but the host has no file for it. The log
// line is the only sign that the load has ended, since the cell keeps its cover and spinner.
TEST_F(CommunityWindowsTest, ACellWhosePictureCannotBeFetchedStaysCoveredAndNamesTheUrl) {
    const std::string url = service->StoredUrl(kOwn, "12_9_color", kOther);
    auto* cell = Cell(url);
    ASSERT_TRUE(Pump([&] { return AnyLogLineHolds(" - " + url); }));
    Settle();
    EXPECT_FALSE(cell->loaded());
    EXPECT_FLOAT_EQ(cell->overlayImage->color().a, 1.0f);
    EXPECT_TRUE(cell->loadingCircle->activeSelf());
}

// Requests are not queued: one made while a toast shows is lost, and the first toast runs its full
// time. Callers that need the next toast to appear must call StopShow first.
TEST_F(CommunityWindowsTest, AToastRequestDuringAToastIsDroppedAndStopShowClearsTheWay) {
    auto* toast = game::scenes::CommunityUi::BuildToast(cfg, canvas, 0);
    struct Case {
        std::function<void()> show;
        const char* term;
        double seconds;
    };
    const std::vector<Case> cases = {
        {[&] { toast->ShowPublishNotif(true); }, "Coloring/Notif/UploadSuccess", 4},
        {[&] { toast->ShowPublishNotif(false); }, "Coloring/Notif/UploadFailed", 4},
        {[&] { toast->ShowRateNotif(true); }, "Coloring/Notif/Like", 3},
        {[&] { toast->ShowAlreadyRate(); }, "Coloring/Notif/AlreadyRate", 3},
        {[&] { toast->ShowCantLikeYourArt(); }, "Coloring/Notif/CantLikeYourArt", 3},
        {[&] { toast->ShowNoPublish(); }, "Dialogs/Community/NoPost", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        c.show();
        EXPECT_EQ(toast->shownTerm, c.term);
        // The text is compared through the label itself, so a dropped request that still changed
        // the visible words would be caught.
        toast->ShowAlreadyRate();  // dropped while this one shows
        EXPECT_EQ(toast->infoText->term(), c.term);
        // At 60 frames per second a 4 second toast is checked at frame 234 and again at frame 246,
        // six frames either side of 240. A 3 second one is checked at 174 and 186. The toast has
        // to be gone by then, or the next case's request would be dropped.
        headless().RunFrames(static_cast<int>(c.seconds * 60) - 6);
        EXPECT_TRUE(toast->isShowing);
        headless().RunFrames(12);
        EXPECT_FALSE(toast->isShowing);
    }
    toast->ShowPublishNotif(true);
    toast->StopShow();
    // No frame runs between the calls: StopShow hides the toast at once instead of fading it out,
    // and the next request is accepted immediately.
    EXPECT_FLOAT_EQ(toast->canvasGroup->GetAlpha(), 0.0f);
    toast->ShowRateNotif(true);
    EXPECT_EQ(toast->infoText->term(), "Coloring/Notif/Like");
}

// A picture from a sibling edition is listed from that edition's data path and cannot be coloured
// here, so its button opens a store page. The hook records which hub was asked for instead of
// leaving the game.
TEST_F(CommunityWindowsTest, ASiblingPictureListsItsEditionsVersionsAndItsButtonOpensTheStorePage) {
    service->AddPicture("velmo-nimra-data", "12_1_color", kOther, Png());
    service->AddPicture("velmo-nimra-data", "12_1_color", kUser, Png());
    auto* dialog = game::scenes::CommunityUi::BuildMenuDialog(cfg, canvas);
    dialog->loader = loader;
    std::vector<game::community::Hub> opened;
    dialog->openStorePage = [&](game::community::Hub hub) { opened.push_back(hub); };
    int runs = 0;
    game::menu::ImageCellModel model;
    model.isCommunity = true;
    model.isCrossHubNimra = true;
    model.picUrl = service->StoredUrl("velmo-nimra-data", "12_1_color", kOther);
    dialog->OpenDialog(model, [&] { ++runs; });
    ASSERT_TRUE(Pump([&] { return dialog->Items().size() == 2; }));
    EXPECT_TRUE(dialog->velmoNimraBadge->activeSelf());
    EXPECT_FALSE(dialog->velmoDorselBadge->activeSelf());
    EXPECT_EQ(host.RequestCount("/velmo-nimra-data/uploader/"), 1u);
    EXPECT_TRUE(dialog->Items()[1]->isPlayerItem);  // the player's own version, badged
    dialog->coloringButton->Click();
    EXPECT_EQ(opened, std::vector{game::community::Hub::Nimra});
    // The open action must not run for a sibling picture, and the dialog stays open behind the
    // store page.
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(dialog->node()->activeSelf());

    // An own-edition picture runs the open action and closes.
    dialog->CloseDialog();
    Settle();
    // Only the flag changes; the URL still points at the sibling's data. The button therefore
    // decides by the model's flag and not by the address.
    model.isCrossHubNimra = false;
    dialog->OpenDialog(model, [&] { ++runs; });
    dialog->coloringButton->Click();
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(dialog->node()->activeSelf());
    EXPECT_EQ(opened.size(), 1u);
}

// Pulling past the threshold arms a refresh, and coming back carries it out. The listing count is
// what shows whether a refresh happened.
TEST_F(CommunityWindowsTest, PullingTheGalleryPastTheThresholdAndBackRefreshesItOnce) {
    service->AddPicture(kOwn, "12_1_color", kOther, Png());
    auto* dialog = game::scenes::CommunityUi::BuildMenuDialog(cfg, canvas);
    dialog->loader = loader;
    game::menu::ImageCellModel model;
    model.isCommunity = true;
    model.picUrl = service->StoredUrl(kOwn, "12_1_color", kOther);
    dialog->OpenDialog(model, [] {});
    ASSERT_TRUE(Pump([&] { return !engine::Http::ActiveCount(); }));
    const float threshold = dialog->valueToRefreshCommunityItems;
    // The threshold scales with the screen width: 720 * 300 / 1440 = 150.
    EXPECT_FLOAT_EQ(threshold, 720 * 300 / 1440.0f);
    auto* content = dialog->contentScroll->content.get();
    // Moves the content and calls the handler directly, so each position is delivered exactly once
    // and no input or scroll physics is involved.
    auto pullTo = [&](float x) {
        content->SetAnchoredPosition({x, 0});
        dialog->OnScrollValueChanged();
    };
    const auto listings = [&] { return host.RequestCount("/" + kOwn + "/uploader/"); };
    ASSERT_EQ(listings(), 1u);
    pullTo(threshold * 0.5f);
    // The icon fades in with the pull: 75 of 150 gives half opacity.
    EXPECT_FLOAT_EQ(dialog->refreshIcon->GetAlpha(), 0.5f);
    pullTo(threshold);  // exactly the threshold does not arm
    pullTo(0);
    Settle();
    EXPECT_EQ(listings(), 1u);
    // At 151 the refresh is armed. The stop at 75 on the way back and the repeated 0 afterwards
    // must not start another, so the count ends at 2.
    pullTo(threshold + 1);
    pullTo(threshold * 0.5f);
    pullTo(0);
    ASSERT_TRUE(Pump([&] { return listings() == 2; }));
    pullTo(0);
    Settle();
    EXPECT_EQ(listings(), 2u);
    // A refresh replaces the cells; if it appended them there would be two.
    EXPECT_EQ(dialog->Items().size(), 1u);
}
