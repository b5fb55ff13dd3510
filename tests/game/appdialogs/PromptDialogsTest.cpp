/*
 * Drives the rate-us, feedback and TikTok prompts through their show rules, buttons, animations
 * and the back key. The fixture builds all three under one UI with handlers that record opened
 * URLs and posts and that read counters the tests change. Preferences carry the answers and the
 * counts at the last showing, so one step in a test often sets up the next. Time passes only as
 * the tests run frames, which is why the waits follow the animation lengths. Further tests cover
 * the counter arithmetic, sharing, and rendered screenshots.
 */
#include <gtest/gtest.h>

#include <climits>

#include "AppDialogsFixture.h"
#include "Shots.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/services/ScriptedShareSheet.h"
#include "engine/services/ScriptedUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/configs/AppDataConfig.h"
#include "game/dialogs/FeedbackDialog.h"
#include "game/dialogs/RateUsDialog.h"
#include "game/dialogs/StarsStage.h"
#include "game/dialogs/TikTokDialog.h"
#include "game/dialogs/TikTokDialogImage.h"
#include "game/scenes/PromptDialogs.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/Pathes.h"
#include "game/utils/ShareUtils.h"

using engine::Preferences;
using game::dialogs::FeedbackDialog;
using game::dialogs::RateUsDialog;
using game::dialogs::TikTokDialog;
using game::dialogs::TikTokDialogImage;
using game::scenes::PromptDialogs;
using game::utils::CommonStrings;

namespace {

class PromptDialogsTest : public AppDialogsFixture {
protected:
    // The config and handlers are filled before the dialogs are built from them. The callbacks
    // capture the fixture and read its counters when called, so a test can change started or
    // progress after construction. URLs land in a list instead of being opened.
    PromptDialogsTest() {
        app.productName = "Velmo Dorsel+";
        app.mailToFeedback = "feedback@velmo.example";
        app.applicationId = "com.velmo.dorsel";
        handlers.openUrl = [this](const std::string& url) { opened.push_back(url); };
        handlers.startedItemsCount = [this] { return started; };
        handlers.currentProgress = [this] { return progress; };
        handlers.postVideo = [this] { ++posts; };
        engine::Node* parent = ui->node();
        rateUs = PromptDialogs::BuildRateUsDialog(parent, ui, app, handlers);
        feedback = PromptDialogs::BuildFeedbackDialog(parent, app, handlers);
        tikTok = PromptDialogs::BuildTikTokDialog(parent, handlers);
        PromptDialogs::RegisterBackKeys();
    }
    // The path is relative to the dialog's node. A failed ASSERT leaves only this helper, so the
    // calling test carries on after a missing button.
    void Click(game::dialogs::DialogManager* d, const char* path) {
        engine::Node* n = d->node()->Find(path);
        ASSERT_NE(n, nullptr) << path;
        n->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    static bool Active(engine::Component* c) { return c->node()->activeInHierarchy(); }
    // The content is just three letters: these tests depend on the file's presence and name, not
    // on a playable video.
    void WriteVideo() { ASSERT_TRUE(engine::Files::WriteText(game::utils::Pathes::GetPathToShareVideo(), "mp4")); }

    game::configs::AppDataConfig app;
    PromptDialogs::Handlers handlers;
    std::vector<std::string> opened;
    int started = 0, progress = 0, posts = 0;
    RateUsDialog* rateUs = nullptr;
    FeedbackDialog* feedback = nullptr;
    TikTokDialog* tikTok = nullptr;
};

}  // namespace

TEST_F(PromptDialogsTest, RateUsIsAppWideAndStarsLeadToMailOrStore) {
    EXPECT_EQ(ui->rateUsDialog.get(), rateUs);
    EXPECT_FALSE(Shown(rateUs));
    // Star indexes count from zero: 0 to 2 lead to the mail stage, 3 and 4 to the store stage.
    struct Case {
        int star;
        bool email;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}};
    for (auto [star, email] : cases) {
        SCOPED_TRACE(star);
        rateUs->ShowDialog();
        game.RunFrames(1);
        EXPECT_TRUE(Active(rateUs->starsPanel.get()));
        EXPECT_FALSE(Active(rateUs->emailStage.get()));
        EXPECT_FALSE(Active(rateUs->rateUsStage.get()));
        rateUs->OnStarClick(star);
        // For every star but the middle one, the mirrored tap would pick the other stage: star 1
        // is followed by 3. An accepted second tap would therefore show the wrong panel below.
        rateUs->OnStarClick(4 - star);  // a second tap while the stars fill is no second answer
        // The wait grows with the number of stars to fill: 0.35 s for star 0 and 0.55 s for star
        // 4.
        Seconds(0.05 * (star + 1) + 0.2 + 0.1);
        auto* shown = email ? rateUs->emailStage.get() : rateUs->rateUsStage.get();
        auto* other = email ? rateUs->rateUsStage.get() : rateUs->emailStage.get();
        EXPECT_TRUE(Active(shown));
        EXPECT_FALSE(Active(other));
        Seconds(0.3);
        EXPECT_FLOAT_EQ(shown->GetAlpha(), 1.0f);
        EXPECT_FALSE(Active(rateUs->starsPanel.get())) << "the stars fade out";
        rateUs->OnNeverButtonClick();  // stores nothing: the next show starts from the stars again
        Seconds(0.1);
        EXPECT_FALSE(Shown(rateUs));
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(rateUs->rateUsText->text(), "Thank you! Would you rate us on Google Play? It helps a lot.");
}

TEST_F(PromptDialogsTest, RateUsMailsWithEscapedFieldsOrOpensTheStore) {
    // A space must become %20 and a literal plus %2B. The product name ends in a plus, so the
    // subject checked below depends on both.
    EXPECT_EQ(RateUsDialog::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
    rateUs->ShowDialog();
    rateUs->OnStarClick(1);
    Seconds(0.5);
    Click(rateUs, "Panel/EmailStage/Send");
    ASSERT_EQ(opened.size(), 1u);
    // The body closes with an encoded colon and a CRLF, so the user starts typing on a fresh line.
    EXPECT_EQ(opened[0],
              "mailto:feedback@velmo.example?subject=Velmo%20Dorsel%2B"
              "&body=Here%20is%20what%20I%20would%20like%20to%20tell%20you%3A%0D%0A");
    Seconds(0.1);
    EXPECT_FALSE(Shown(rateUs));

    rateUs->ShowDialog();
    rateUs->OnStarClick(4);
    Seconds(0.6);
    Click(rateUs, "Panel/RateUsStage/Rate");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "https://play.google.com/store/apps/details?id=com.velmo.dorsel");
    Seconds(0.1);
    EXPECT_FALSE(Shown(rateUs));
}

// Shown once two pictures are started and again after every four more; review and never end it.
TEST_F(PromptDialogsTest, FeedbackShowRuleAndWhatEachAnswerStores) {
    // The steps share stored preferences, so their order matters. Showing at 2 stores 2; at 5 only
    // three more are started and the dialog is refused, while 6 makes four and is allowed.
    struct Step {
        int started;
        bool can;
        const char* reason;
    } steps[] = {{0, false, "Not enough started items."}, {1, false, "Not enough started items."},
                 {2, true, "Can show."}, {5, false, "Not enough started items."}, {6, true, "Can show."}};
    for (auto& s : steps) {
        SCOPED_TRACE(s.started);
        started = s.started;
        EXPECT_EQ(feedback->CanShowDialog(), s.can);
        // The expected line is put together from "Can" and either " show." or "'t show - " with
        // the reason. The reason column is therefore not used for allowed steps.
        EXPECT_TRUE(game.Logged(std::string("[Feedback Dialog] Can") + (s.can ? " show." : "'t show - ") +
                                (s.can ? "" : s.reason)));
        if (s.can) {
            feedback->ShowDialog();
            EXPECT_EQ(Preferences::GetInt(CommonStrings::STARTED_ITEMS_ON_FEEDBACK_KEY), s.started);
            Click(feedback, "Body/Later");
            Seconds(0.1);
            EXPECT_FALSE(Shown(feedback));
            EXPECT_FALSE(Preferences::HasKey(CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY));
        }
    }
    for (const char* button : {"Body/Review", "Body/Never"}) {
        SCOPED_TRACE(button);
        // Without this, the key stored by Review would still be there and the check for Never
        // would pass without its own write.
        Preferences::DeleteKey(CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY);
        feedback->ShowDialog();
        Click(feedback, button);
        EXPECT_EQ(Preferences::GetInt(CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY), 1);
        // A count of 100 is far beyond the next threshold, so only the stored flag can cause the
        // refusal.
        started = 100;
        EXPECT_FALSE(feedback->CanShowDialog());
        EXPECT_TRUE(game.Logged("[Feedback Dialog] Can't show - Never show."));
    }
    // Exactly one URL across the whole test: Review opens the store page, while Later and Never
    // open nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.velmo.dorsel"});
}

TEST_F(PromptDialogsTest, FeedbackSlidesInAndTakesTouchesOnceInPlace) {
    started = 2;
    auto* body = feedback->_bodyRect.get();
    // The resting position is read before the show, because ShowDialog moves the body to its
    // starting offset.
    const engine::Vec2 rest = body->anchoredPosition();
    feedback->ShowDialog();
    EXPECT_TRUE(Shown(feedback));
    EXPECT_EQ(game::core::GameSessionData::activeDialog.get(), feedback->node());
    EXPECT_FLOAT_EQ(body->anchoredPosition().y, 750);
    // Touches stay off while the body is moving, so a button cannot be hit before the slide has
    // ended.
    EXPECT_FALSE(feedback->body->blocksRaycasts);
    // About halfway through the fade; the wide bounds leave room for the easing curve and frame
    // rounding.
    Seconds(0.5);
    EXPECT_GT(feedback->body->GetAlpha(), 0.2f);
    EXPECT_LT(feedback->body->GetAlpha(), 0.8f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(body->anchoredPosition().y, rest.y);
    EXPECT_TRUE(feedback->body->blocksRaycasts);
    EXPECT_FLOAT_EQ(feedback->back->GetAlpha(), 1.0f);
}

// First match wins: no video, never, then the finishes since the last showing, else the progress.
TEST_F(PromptDialogsTest, TikTokShowRule) {
    // With a stored showing, the gap in finishes decides: 8 - 5 = 3 is refused and 9 - 5 = 4
    // allowed. A counter below the stored value, 1 after 5, is allowed as well. The INT_MIN to
    // INT_MAX row has a gap that does not fit in an int, so the comparison must not overflow.
    // Without a stored showing, progress decides, with 25 as the lowest value that passes.
    struct Case {
        bool video, never;
        int shownAt;  // -1: never shown
        int finishes, progress;
        bool can;
        const char* log;
    } cases[] = {
        {false, false, -1, 1, 90, false, "[TikTok Dialog] Can't show - No share video."},
        {false, false, 1, 9, 90, false, "[TikTok Dialog] Can't show - No share video."},
        {true, true, -1, 9, 90, false, "[TikTok Dialog] Can't show - Never show."},
        {true, false, -1, 1, 24, false, "[TikTok Dialog] Can't first show - Progress = 24"},
        {true, false, -1, 1, 25, true, "[TikTok Dialog] Can first show - Progress = 25"},
        {true, false, 5, 8, 0, false, "[TikTok Dialog] Can't show - Not enough count."},
        {true, false, 5, 9, 0, true, "[TikTok Dialog] Can show."},
        {true, false, 5, 1, 0, true, "[TikTok Dialog] Can show."},
        {true, false, INT_MIN, INT_MAX, 0, true, "[TikTok Dialog] Can show."},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.log);
        // Each case starts from empty preferences and no video, so an earlier row cannot decide a
        // later one.
        Preferences::DeleteAll();
        engine::Files::Delete(game::utils::Pathes::GetPathToShareVideo());
        if (c.video) WriteVideo();
        if (c.never) Preferences::SetInt(CommonStrings::NEVER_SHOW_TIKTOK_DIALOG_KEY, 1);
        // For -1 the key stays absent, which is what selects the first-show branch.
        if (c.shownAt != -1) Preferences::SetInt(CommonStrings::TIKTOK_KEY, c.shownAt);
        Preferences::SetInt(CommonStrings::FINISH_COUNTER_KEY, c.finishes);
        progress = c.progress;
        // The log accumulates and several rows expect the same text. Comparing counts proves that
        // this call wrote the line, and wrote it once.
        const size_t before = game.LoggedCount(c.log);
        EXPECT_EQ(tikTok->CanShowDialog(), c.can);
        EXPECT_EQ(game.LoggedCount(c.log), before + 1);
    }
}

TEST_F(PromptDialogsTest, TikTokRemembersItsFinishAndNeverEndsIt) {
    WriteVideo();
    progress = 60;
    // At finish 5 nothing is stored yet, so progress 60 allows the first show, which stores 5.
    // Finishes 6 to 8 are one to three later and refused; 9 is four later and allowed.
    for (int finish = 5; finish <= 9; ++finish) {
        SCOPED_TRACE(finish);
        Preferences::SetInt(CommonStrings::FINISH_COUNTER_KEY, finish);
        const bool expected = finish == 5 || finish == 9;
        ASSERT_EQ(tikTok->CanShowDialog(), expected);
        if (!expected) continue;
        tikTok->ShowDialog();
        EXPECT_EQ(Preferences::GetInt(CommonStrings::TIKTOK_KEY), finish);
        Click(tikTok, "Body/Later");
        Seconds(0.1);
        EXPECT_FALSE(Shown(tikTok));
    }
    // ShowDialog does not consult the show rule, so the dialog can be reopened here although no
    // further finish was counted.
    tikTok->ShowDialog();
    Click(tikTok, "Body/Post");
    EXPECT_EQ(posts, 1);
    tikTok->ShowDialog();
    Seconds(0.1);
    Back();
    Seconds(0.1);
    EXPECT_FALSE(Shown(tikTok)) << "back closes it";
    tikTok->ShowDialog();
    Click(tikTok, "Body/Never");
    // The last stored finish is 9, so 100 would easily pass the count rule; the refusal has to
    // come from Never.
    Preferences::SetInt(CommonStrings::FINISH_COUNTER_KEY, 100);
    EXPECT_FALSE(tikTok->CanShowDialog());
    EXPECT_EQ(posts, 1);
}

TEST_F(PromptDialogsTest, TikTokCardsPulseInTurnWhileOpen) {
    WriteVideo();
    tikTok->ShowDialog();
    ASSERT_EQ(tikTok->images.size(), 3u);
    auto* first = tikTok->images[0].get();
    auto* second = tikTok->images[1].get();
    game.RunFrames(1);
    EXPECT_EQ(first->showsText->text(), "10.0 K");
    // 1 s slide-in, 1 s pause, then the first card's 3 s pulse.
    Seconds(2.2);
    EXPECT_GT(first->rect->node()->localScale().x, 1.05f);
    // Now at about 5.1 s, just past the end of the first pulse. The count has grown by a quarter,
    // from 10000 to 12500, and the second card still holds its starting value.
    Seconds(2.9);
    EXPECT_EQ(first->_showsValue, 12500);
    EXPECT_EQ(first->_likesValue, 1500);
    EXPECT_EQ(first->showsText->text(), "12.5 K");
    EXPECT_FLOAT_EQ(first->rect->node()->localScale().x, 1.0f);
    EXPECT_EQ(second->_showsValue, 254000);
    // The second card's pulse has ended as well: 254000 plus a quarter, 63500, makes 317500.
    Seconds(3);
    EXPECT_EQ(second->_showsValue, 317500);
    Click(tikTok, "Body/Later");
    // Twelve seconds outlast three pulses of 3 s each. Had the round gone on, another pulse would
    // have raised the first card from 12500 to 15625.
    Seconds(12);
    EXPECT_EQ(first->_showsValue, 12500) << "closing stops the round of pulses";
}

// The quarter is cut to a whole number, so 3 gains nothing and 4 becomes 5. 1717986918 gains
// 429496729 and lands exactly on INT_MAX; growing INT_MAX itself must stay there instead of
// wrapping to a negative count.
TEST(TikTokCounters, GrowByAQuarterSaturatingAndReadShort) {
    struct Grow {
        int from, to;
    } grows[] = {{0, 0}, {3, 3}, {4, 5}, {10000, 12500}, {1717986917, 2147483646}, {1717986918, INT_MAX},
                 {INT_MAX, INT_MAX}};
    for (auto g : grows) EXPECT_EQ(TikTokDialogImage::Grown(g.from), g.to) << g.from;

    engine::Localization::Reset();
    // Values below 10000 are written in full, then one decimal is kept with K, and with M from a
    // million. The unit is chosen before rounding, so 999999 reads 1000.0 K and not 1.0 M. Halves
    // round up: 1250000 is exactly 1.25 M and reads 1.3 M, where rounding half to even would give
    // 1.2.
    struct Text {
        int value;
        const char* text;
    } texts[] = {{0, "0"},           {9999, "9999"},        {10000, "10.0 K"},    {12550, "12.6 K"},
                 {999999, "1000.0 K"}, {1000000, "1.0 M"},   {1250000, "1.3 M"},
                 {INT_MAX, "2147.5 M"}};
    for (auto t : texts) EXPECT_EQ(TikTokDialogImage::CounterText(t.value), t.text) << t.value;
    // The separator comes from the localization table, so the same value reads 10,0 K here. The
    // table is shared state, hence the resets before and after.
    engine::Localization::SetTable("ru", {{"Format/DecimalSeparator", ","}});
    EXPECT_EQ(TikTokDialogImage::CounterText(10000), "10,0 K");
    engine::Localization::Reset();
}

TEST_F(PromptDialogsTest, BackClosesEachPrompt) {
    started = 2;
    WriteVideo();
    progress = 50;
    for (game::dialogs::DialogManager* d : std::vector<game::dialogs::DialogManager*>{rateUs, feedback, tikTok}) {
        SCOPED_TRACE(d->node()->name());
        d->ShowDialog();
        Seconds(0.1);
        // An open prompt must have registered itself for the back key, and closing must take the
        // entry out again; a leftover would swallow the next press.
        ASSERT_FALSE(back->uiObjects.empty());
        Back();
        Seconds(0.1);
        EXPECT_FALSE(Shown(d));
        EXPECT_TRUE(back->uiObjects.empty());
    }
    // Each press was used up by its prompt and did not go on to open the exit dialog.
    EXPECT_FALSE(ui->exitDialog->node()->activeInHierarchy());
}

TEST_F(PromptDialogsTest, ShareUtilsSharesWithTheLinkAndPostsOnlyVideosAndImages) {
    auto share = scripted.share;
    // Naming a target app that is not installed logs the problem and shares nothing, with no
    // fallback to the share sheet.
    game::utils::ShareUtils::Share("/nowhere/share_image.png", "com.other.app");
    EXPECT_TRUE(game.Logged("[Share] Sharing target app not exists on device - com.other.app"));
    EXPECT_TRUE(share->shares().empty());

    const std::string video = game::utils::Pathes::GetPathToShareVideo();
    // The video has not been written yet, so the call stops at the missing file before anything is
    // shared.
    game::utils::ShareUtils::ShareToTikTok(video);
    EXPECT_TRUE(game.Logged("[Share] File not exists - " + video));
    EXPECT_TRUE(share->shares().empty());

    WriteVideo();
    game::utils::ShareUtils::ShareToTikTok(video);  // not installed: the share sheet
    ASSERT_EQ(share->shares().size(), 1u);
    EXPECT_EQ(share->shares()[0].files, std::vector<std::string>{video});
    EXPECT_EQ(share->shares()[0].targetPackage, "");
    EXPECT_TRUE(game.Logged("TikTok not installed."));

    // With the app installed, the video is posted directly. The text file is neither posted nor
    // handed to the share sheet, so the share count stays at the one made before.
    scripted.apps->Add(game::utils::ShareUtils::TikTokPackage);
    const std::string text = engine::Files::InData("notes.txt");
    ASSERT_TRUE(engine::Files::WriteText(text, "x"));
    for (const std::string& f : {video, text}) game::utils::ShareUtils::ShareToTikTok(f);
    ASSERT_EQ(share->posts().size(), 1u);
    EXPECT_EQ(share->posts()[0].second, video);
    EXPECT_EQ(share->shares().size(), 1u);
    // Only the end of the path counts: a folder name containing .png does not turn the mp4 into a
    // picture.
    EXPECT_TRUE(game::utils::ShareUtils::IsFileMP4("/a.png.d/share_video.mp4"));
    EXPECT_FALSE(game::utils::ShareUtils::IsFilePNG("/a.png.d/share_video.mp4"));
}

// Screens of the three dialogs on a phone-sized canvas, for a person to look at.
TEST(PromptDialogShots, EachDialogRendersLegibly) {
    testsupport::HeadlessGame game(true);
    // The screen size is global, so the old values are kept and put back at the end.
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    engine::Screen::SetSize(720, 1280);
    engine::Services::UseScripted();
    game::configs::AppDataConfig app;
    engine::Node* root = nullptr;
    {
        engine::ConstructionScope scope;
        root = engine::Node::Create("Root");
        auto* canvas = game::scenes::SceneUi::CreateCanvas("Canvas", root, {720, 1280}, 0.5f, 0);
        game::scenes::SceneUi::CreatePanel("Menu", canvas->node(), {0.93f, 0.9f, 0.98f, 1});
        // From here root is the canvas node, so the dialogs are built beneath the canvas and above
        // the menu panel.
        root = canvas->node();
    }
    // No callbacks are set, so showing the dialogs has to work with empty handlers.
    PromptDialogs::Handlers none;
    auto* rateUs = PromptDialogs::BuildRateUsDialog(root, nullptr, app, none);
    auto* feedback = PromptDialogs::BuildFeedbackDialog(root, app, none);
    auto* tikTok = PromptDialogs::BuildTikTokDialog(root, none);
    // Seconds become frames at 60 per second, so 0.25 gives 15 frames. The instant close and one
    // more frame clear the dialog away before the next one is shown.
    auto shot = [&](game::dialogs::DialogManager* d, const char* name, double seconds) {
        game.RunFrames(static_cast<int>(seconds * 60));
        EXPECT_TRUE(testsupport::SaveShot(engine::FrameBuffer::Screen(), name));
        d->CloseDialogInstantly();
        game.RunFrames(1);
    };
    rateUs->ShowDialog();
    shot(rateUs, "prompt_rate_us_stars.png", 0.5);
    rateUs->ShowDialog();
    rateUs->OnStarClick(2);
    // Filling three stars and switching stage takes about 0.35 s, so a shot at 0.25 s still
    // catches the stars.
    shot(rateUs, "prompt_rate_us_filling.png", 0.25);
    rateUs->ShowDialog();
    rateUs->OnStarClick(4);
    shot(rateUs, "prompt_rate_us_store.png", 1);
    rateUs->ShowDialog();
    rateUs->OnStarClick(1);
    shot(rateUs, "prompt_rate_us_email.png", 1);
    feedback->ShowDialog();
    shot(feedback, "prompt_feedback.png", 1.5);
    tikTok->ShowDialog();
    shot(tikTok, "prompt_tiktok.png", 2.5);
    // The dialogs already built are shown again in the new language, without being rebuilt.
    ASSERT_TRUE(engine::Localization::SetLanguage("ru"));
    feedback->ShowDialog();
    shot(feedback, "prompt_feedback_ru.png", 1.5);
    tikTok->ShowDialog();
    shot(tikTok, "prompt_tiktok_ru.png", 1.5);
    // Language, services and screen size outlive this test, so each is restored for whatever runs
    // next.
    engine::Localization::Reset();
    engine::Services::Reset();
    engine::Screen::SetSize(w, h);
}
