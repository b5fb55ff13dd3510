/*
 * Builds the rate-us, feedback and TikTok prompts as UI nodes and returns each one hidden. Small
 * helpers make boxes, labels and buttons, and two root helpers add the full-screen root, its
 * back-key kind, the dialog component and the panel. Each builder then lays out its texts and
 * buttons and ties the clicks to the dialog's own methods. Links, progress and sharing reach the
 * dialogs as functions in Handlers, with Game supplying the ones backed by the running game. The
 * kind given to a root must match the one RegisterBackKeys binds to that dialog class.
 */
#include "game/scenes/PromptDialogs.h"

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/CommonUiManager.h"
#include "game/common/NativeBackController.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/configs/AppDataConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"
#include "game/scenes/AppDialogsConfig.h"
#include "game/dialogs/FeedbackDialog.h"
#include "game/dialogs/RateUsDialog.h"
#include "game/dialogs/StarsStage.h"
#include "game/dialogs/TikTokDialog.h"
#include "game/dialogs/TikTokDialogImage.h"
#include "game/scenes/PromptDialogsConfig.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/Pathes.h"
#include "game/utils/ShareUtils.h"

namespace game::scenes {

using common::UIObjectType;
using engine::Node;
using engine::Vec2;
using namespace engine::ui;
using namespace game::dialogs;

namespace {

// Loads both configs on construction, so sizes and colours are ready for the first box. Each
// builder makes its own as a local, so a click callback must not keep a reference to it: the
// callback runs long after the builder has returned.
struct Style {
    AppDialogsConfig common;
    PromptDialogsConfig prompt;
    Style() {
        common.LoadAssets();
        prompt.LoadAssets();
    }
};

engine::Color C(const std::string& html) { return SceneUi::ParseColor(html); }

// Both anchors sit at the parent's centre, so size is the real size rather than a difference from
// the parent's, and pos is an offset from that centre. That is why the builders write the panel's
// bottom edge as -h / 2 and its top edge as h / 2.
RectTransform* Box(const char* name, Node* parent, Vec2 size, Vec2 pos) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Text* Label(const char* name, Node* parent, const char* term, int size, engine::Color color, Vec2 box, Vec2 pos,
            bool bold = false) {
    auto* t = Box(name, parent, box, pos)->node()->AddComponent<Text>();
    // A null term leaves the text unset, for labels whose text is a fixed glyph or is filled in
    // later.
    if (term) t->SetTerm(term);
    t->SetFontSize(size);
    t->SetColor(color);
    if (bold) t->SetFont(Font::Bold());
    t->alignment = TextAnchor::MiddleCenter;
    // Labels lie on top of buttons, so they must let the pointer through or they would take the
    // click. The rating stars turn this back on because there the label itself is the button.
    t->SetRaycastTarget(false);
    return t;
}

// A button that runs fn on its dialog while the dialog lives.
template <class D, class F>
Button* MakeButton(const Style& s, const char* name, Node* parent, const char* term, engine::Color color, Vec2 pos,
                   D* dialog, F fn, float width = 0) {
    const auto& c = s.common;
    // Zero or a negative width means the config's button width. The height is not a parameter, so
    // a button of another height has to be resized after this returns.
    auto* rt = Box(name, parent, {width > 0 ? width : c.buttonWidth, c.buttonHeight}, pos);
    rt->node()->AddComponent<Image>()->SetColor(color);
    auto* b = rt->node()->AddComponent<Button>();
    // The label gets the button's size as it is now. Resizing the button later does not resize the
    // label, so change both.
    Label("Label", rt->node(), term, c.buttonFontSize, C(c.buttonTextColor), rt->sizeDelta(), {0, 0});
    // The callback holds a Ref and its own copy of fn, and a click after the dialog is gone does
    // nothing. Since fn outlives the builder, the lambdas passed in capture nothing and take the
    // dialog as their argument.
    engine::Ref<D> ref(dialog);
    b->onClick.Add([ref, fn] {
        if (auto* d = ref.get()) fn(*d);
    });
    return b;
}

// The full-screen root with its back-key kind, the dialog on it, and a centred panel.
template <class D>
D* Root(const Style& s, const char* name, Node* parent, UIObjectType type, RectTransform*& panel, float height) {
    // Adds no images: the caller supplies the backdrop and the panel's background, unlike
    // SlideInRoot, which makes both.
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    rt->node()->AddComponent<common::NativeBackObjectUI>()->objectType = type;
    auto* d = rt->node()->AddComponent<D>();
    panel = Box("Panel", rt->node(), {s.common.panelWidth, height}, {0, 0});
    // Only the panel is scaled, so the root still fills the screen. Everything inside is laid out
    // in unscaled units: with a layoutScale of 0.5, a panel 800 high covers 400 of the root's
    // units.
    panel->node()->SetLocalScale({s.common.layoutScale, s.common.layoutScale, 1});
    return d;
}

// A slide-in dialog's backdrop and body groups; the body is the panel.
template <class D>
D* SlideInRoot(const Style& s, const char* name, Node* parent, UIObjectType type, RectTransform*& panel,
               float height) {
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    rt->node()->AddComponent<common::NativeBackObjectUI>()->objectType = type;
    auto* d = rt->node()->AddComponent<D>();
    // Back and Body are siblings with a CanvasGroup each, so fading one leaves the other alone.
    // Putting the body under the backdrop would make it fade along with it.
    auto* back = RectTransform::Create("Back", rt->node());
    back->Stretch();
    // The opacity comes from DialogManager's constant rather than from the config colour.
    back->node()->AddComponent<Image>()->SetColor(C(s.common.backdropColor).WithAlpha(DialogManager::kBackdropAlpha));
    d->back = back->node()->AddComponent<CanvasGroup>();
    panel = Box("Body", rt->node(), {s.common.panelWidth, height}, {0, 0});
    panel->node()->SetLocalScale({s.common.layoutScale, s.common.layoutScale, 1});
    panel->node()->AddComponent<Image>()->SetColor(C(s.common.panelColor));
    d->body = panel->node()->AddComponent<CanvasGroup>();
    // The rect the dialog holds is the same panel the builder fills, so texts and buttons travel
    // with the body when it moves.
    d->_bodyRect = panel;
    return d;
}

// Used as the builders' return expression, so the dialog is switched off after all its parts are
// wired but while the builder's ConstructionScope is still open.
template <class D>
D* Hidden(D* d) {
    d->node()->SetActive(false);
    return d;
}

}  // namespace

// The handlers look up the game's state when they are called, not when they are made, so this can
// run before GameManager exists.
PromptDialogs::Handlers PromptDialogs::Game() {
    Handlers h;
    h.openUrl = [](const std::string& url) { engine::Services::Urls().OpenUrl(url); };
    h.startedItemsCount = [] {
        auto* gm = core::GameManager::Instance.get();
        // Without a manager or its items data the count is 0, so the dialog needs no check of its
        // own.
        return gm && gm->itemsData ? gm->itemsData->GetStartedItemsCount() : 0;
    };
    h.currentProgress = [] {
        auto* gm = core::GameManager::Instance.get();
        const auto& item = core::GameSessionData::Item;
        // No open item also gives 0, the same answer as an item with no progress.
        if (!gm || !gm->itemsData || !item) return 0;
        return gm->itemsData->GetFreeModeItemProgress(core::GameSessionData::CollectionId, item->itemName);
    };
    // The video's path is worked out at the moment of posting.
    h.postVideo = [] { utils::ShareUtils::ShareToTikTok(utils::Pathes::GetPathToShareVideo()); };
    return h;
}

// Stacks three stages of the panel's full size in one panel, with only the stars stage active at
// first. The ui pointer may be null. The dialog keeps the address of app, so app must outlive it.
RateUsDialog* PromptDialogs::BuildRateUsDialog(Node* parent, common::CommonUiManager* ui,
                                               const configs::AppDataConfig& app, const Handlers& handlers) {
    const Style s;
    const auto& c = s.common;
    const auto& p = s.prompt;
    engine::ConstructionScope scope;
    RectTransform* panel = nullptr;
    auto* d = Root<RateUsDialog>(s, "RateUsDialog", parent, UIObjectType::Dialog_RateUs, panel, p.rateUsHeight);
    // The backdrop is the root's own image so the base dialog fades it in.
    auto* backdrop = d->node()->AddComponent<Image>();
    backdrop->SetColor(C(c.backdropColor));
    d->backImage = backdrop;
    panel->node()->AddComponent<Image>()->SetColor(C(c.panelColor));
    d->openUrl = handlers.openUrl;
    d->appData = &app;
    const float h = p.rateUsHeight, w = c.panelWidth;
    // Centre of the bottom row, one button height above the panel's lower edge. With h = 800 and
    // buttons 100 high it is -300, so the buttons end at -350 and leave a margin of 50.
    const float buttonY = -h / 2 + c.buttonHeight;

    // Stars stage: the question and the row of stars.
    auto* starsRoot = Box("StarsStage", panel->node(), {w, h}, {0, 0});
    starsRoot->node()->AddComponent<CanvasGroup>();
    auto* stars = starsRoot->node()->AddComponent<StarsStage>();
    d->starsPanel = stars;
    Label("Title", starsRoot->node(), "Dialogs/RateUs/Title", c.fontSize + 8, C(c.textColor), {w - 200, 150},
          {0, h * 0.27f}, true);
    Label("Text", starsRoot->node(), "Dialogs/RateUs/Question", c.fontSize, C(c.textColor), {w - 80, 160},
          {0, h * 0.1f});
    // Each star takes one square cell of starSpacing, so the row is exactly as wide as its stars
    // together.
    auto* row = Box("Stars", starsRoot->node(), {p.starSpacing * p.starCount, p.starSpacing}, {0, -h * 0.18f});
    stars->starsPanel = row;
    for (int i = 0; i < p.starCount; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        // Centres the row for odd and even counts. Five stars 100 apart sit at -200, -100, 0, 100
        // and 200, and four at -150, -50, 50 and 150. Dividing by 2.0f matters, since an integer
        // division would lose the half step.
        auto* star = Label(name.c_str(), row->node(), nullptr, p.starFontSize, C(p.starColor),
                           {p.starSpacing, p.starSpacing}, {(i - (p.starCount - 1) / 2.0f) * p.starSpacing, 0});
        star->SetText(p.starGlyph);
        star->SetRaycastTarget(true);
        // A second glyph lies exactly over the first in the filled colour. Its alpha is zeroed
        // after Label, which sets the whole colour, so a new row shows plain stars. It stays
        // transparent to the pointer, and the click lands on the star below.
        auto* filled = Label("Filled", star->node(), nullptr, p.starFontSize, C(p.starFilledColor),
                             {p.starSpacing, p.starSpacing}, {0, 0});
        filled->SetText(p.starGlyph);
        filled->SetAlpha(0);
        auto* b = star->node()->AddComponent<Button>();
        b->tintTransition = false;
        // MakeButton does not fit here because the glyph is the button and the callback needs an
        // index. That index is captured by value and counts from zero, so the fourth star passes
        // 3.
        engine::Ref<RateUsDialog> ref(d);
        b->onClick.Add([ref, i] {
            if (auto* x = ref.get()) x->OnStarClick(i);
        });
    }

    // E-mail stage (one to three stars).
    auto* email = Box("EmailStage", panel->node(), {w, h}, {0, 0});
    d->emailStage = email->node()->AddComponent<CanvasGroup>();
    Label("Text", email->node(), "Dialogs/RateUs/EmailText", c.fontSize, C(c.textColor), {w - 80, h * 0.5f},
          {0, h * 0.15f});
    // The paired buttons stand 20 either side of the centre line, 40 apart. With a button width of
    // 300 their centres are at 170 and -170. The other prompts place their lower pairs the same
    // way.
    MakeButton(s, "Send", email->node(), "Dialogs/RateUs/Send", C(c.buttonColor), {c.buttonWidth / 2 + 20, buttonY},
               d, [](RateUsDialog& x) { x.OnSendEmailButtonClick(); });
    MakeButton(s, "Later", email->node(), "Dialogs/RateUs/Later", C(c.secondaryButtonColor),
               {-c.buttonWidth / 2 - 20, buttonY}, d, [](RateUsDialog& x) { x.OnLaterButtonClick(); });
    email->node()->SetActive(false);

    // Store stage (four and five stars).
    auto* store = Box("RateUsStage", panel->node(), {w, h}, {0, 0});
    d->rateUsStage = store->node()->AddComponent<CanvasGroup>();
    // No term is set: the dialog receives the label itself, so this text is left to it.
    d->rateUsText = Label("Text", store->node(), nullptr, c.fontSize, C(c.textColor), {w - 80, h * 0.45f},
                          {0, h * 0.2f});
    // One button height plus 30 above the bottom row, so the gap between the rows is 30. A width
    // of w - 160 leaves 80 free on each side of the panel.
    MakeButton(s, "Rate", store->node(), "Dialogs/RateUs/Rate", C(c.buttonColor), {0, buttonY + c.buttonHeight + 30},
               d, [](RateUsDialog& x) { x.OnGoToMarket(); }, w - 160);
    MakeButton(s, "Later", store->node(), "Dialogs/RateUs/Later", C(c.secondaryButtonColor),
               {c.buttonWidth / 2 + 20, buttonY}, d, [](RateUsDialog& x) { x.OnLaterButtonClick(); });
    MakeButton(s, "Never", store->node(), "Dialogs/RateUs/Never", C(c.secondaryButtonColor),
               {-c.buttonWidth / 2 - 20, buttonY}, d, [](RateUsDialog& x) { x.OnNeverButtonClick(); });
    // With this stage and the e-mail stage off, their buttons do not overlap the stars, which
    // share the same area.
    store->node()->SetActive(false);

    // Closing at any stage: "later".
    auto* close = MakeButton(s, "Close", panel->node(), nullptr, C(c.secondaryButtonColor),
                             {w / 2 - p.closeSize / 2 - 20, h / 2 - p.closeSize / 2 - 20}, d,
                             [](RateUsDialog& x) { x.OnLaterButtonClick(); }, p.closeSize);
    // MakeButton took closeSize as the width but used the config's height, so the button is made
    // square here. Its label copied the old size and needs the same change. The button hangs on
    // the panel, not on a stage, so it stays when the stages change.
    close->GetComponent<RectTransform>()->SetSizeDelta({p.closeSize, p.closeSize});
    if (auto* label = close->node()->Find("Label")) {
        label->GetComponent<RectTransform>()->SetSizeDelta({p.closeSize, p.closeSize});
        label->GetComponent<Text>()->SetText("X");
    }
    // Only this dialog is stored on the ui manager; callers of the other two builders have the
    // returned pointer to go by.
    if (ui) ui->rateUsDialog = d;
    return Hidden(d);
}

// The slide-in root already brings the backdrop and the panel's image, so only texts and buttons
// are added. As with the rate-us dialog, app is kept by address and must outlive the dialog.
FeedbackDialog* PromptDialogs::BuildFeedbackDialog(Node* parent, const configs::AppDataConfig& app,
                                                   const Handlers& handlers) {
    const Style s;
    const auto& c = s.common;
    const auto& p = s.prompt;
    engine::ConstructionScope scope;
    RectTransform* panel = nullptr;
    auto* d = SlideInRoot<FeedbackDialog>(s, "FeedbackDialog", parent, UIObjectType::Dialog_Feedback, panel,
                                         p.feedbackHeight);
    // The function is stored, not its result, so the count is as fresh as the moment the dialog
    // asks for it.
    d->startedItemsCount = handlers.startedItemsCount;
    d->openUrl = handlers.openUrl;
    d->appData = &app;
    const float h = p.feedbackHeight, w = c.panelWidth;
    const float buttonY = -h / 2 + c.buttonHeight;
    // Title and text are placed by shares of the height, so they spread out or close up when
    // feedbackHeight changes.
    Label("Title", panel->node(), "Dialogs/Feedback/Title", c.fontSize + 8, C(p.feedbackAccent), {w - 80, 120},
          {0, h * 0.32f}, true);
    Label("Text", panel->node(), "Dialogs/Feedback/Text", c.fontSize, C(c.textColor), {w - 80, h * 0.4f},
          {0, h * 0.08f});
    MakeButton(s, "Review", panel->node(), "Dialogs/Feedback/Review", C(p.feedbackAccent),
               {0, buttonY + c.buttonHeight + 30}, d, [](FeedbackDialog& x) { x.OnReviewClick(); }, w - 160);
    MakeButton(s, "Later", panel->node(), "Dialogs/Feedback/Later", C(c.secondaryButtonColor),
               {c.buttonWidth / 2 + 20, buttonY}, d, [](FeedbackDialog& x) { x.OnLaterClick(); });
    MakeButton(s, "Never", panel->node(), "Dialogs/Feedback/Never", C(c.secondaryButtonColor),
               {-c.buttonWidth / 2 - 20, buttonY}, d, [](FeedbackDialog& x) { x.OnNeverClick(); });
    return Hidden(d);
}

// Takes no app config: progress and posting both come from the handlers. The number of cards
// follows the config list.
TikTokDialog* PromptDialogs::BuildTikTokDialog(Node* parent, const Handlers& handlers) {
    const Style s;
    const auto& c = s.common;
    const auto& p = s.prompt;
    engine::ConstructionScope scope;
    RectTransform* panel = nullptr;
    auto* d =
        SlideInRoot<TikTokDialog>(s, "TikTokDialog", parent, UIObjectType::Dialog_TikTok, panel, p.tikTokHeight);
    d->currentProgress = handlers.currentProgress;
    d->postVideo = handlers.postVideo;
    const float h = p.tikTokHeight, w = c.panelWidth;
    const float buttonY = -h / 2 + c.buttonHeight;
    // Title and text hang at fixed distances from the top edge, so a taller panel adds room below
    // them rather than between them.
    Label("Title", panel->node(), "Dialogs/TikTok/Title", c.fontSize + 8, C(c.textColor), {w - 80, 120},
          {0, h / 2 - 100}, true);
    Label("Text", panel->node(), "Dialogs/TikTok/Text", c.fontSize - 4, C(c.textColor), {w - 80, 150},
          {0, h / 2 - 230});
    // The count is made signed so that the centring below stays in signed arithmetic. Three cards
    // 300 apart sit at -300, 0 and 300, and an empty list adds no cards.
    const int n = static_cast<int>(p.cards.size());
    for (int i = 0; i < n; ++i) {
        const auto& card = p.cards[i];
        const std::string name = "Card" + std::to_string(i + 1);
        auto* rt = Box(name.c_str(), panel->node(), {p.cardWidth, p.cardHeight},
                       {(i - (n - 1) / 2.0f) * p.cardSpacing, 40});
        rt->node()->AddComponent<Image>()->SetColor(C(card.color));
        auto* image = rt->node()->AddComponent<TikTokDialogImage>();
        // The component gets its own card's rect and start values here and its two counter labels
        // further down. Those labels are created without text.
        image->rect = rt;
        image->showsStartValue = card.shows;
        image->likesStartValue = card.likes;
        const engine::Color ink = C(p.counterColor);
        Label("PlayIcon", rt->node(), nullptr, p.counterFontSize * 2, ink, {p.cardWidth, 120}, {0, 40})
            ->SetText("\u25B6");
        // Counters are measured from the card's lower edge: this one is centred 95 above it and
        // the likes 40 above it. At 50 high each, they leave a gap of 5.
        auto* shows = Label("Shows", rt->node(), nullptr, p.counterFontSize, ink, {p.cardWidth - 20, 50},
                            {0, -p.cardHeight / 2 + 95}, true);
        auto* likes = Label("Likes", rt->node(), nullptr, p.counterFontSize, ink, {p.cardWidth - 20, 50},
                            {0, -p.cardHeight / 2 + 40});
        Label("Heart", rt->node(), nullptr, p.counterFontSize, ink, {40, 50}, {-p.cardWidth / 2 + 40, -p.cardHeight / 2 + 40})
            ->SetText("\u2665");
        image->showsText = shows;
        image->likesText = likes;
        // Added once its labels are set, so the list holds only wired cards, in config order from
        // left to right.
        d->images.push_back(image);
    }
    MakeButton(s, "Post", panel->node(), "Dialogs/TikTok/Post", C(p.tikTokAccent), {0, buttonY + c.buttonHeight + 30},
               d, [](TikTokDialog& x) { x.OnPostClick(); }, w - 160);
    MakeButton(s, "Later", panel->node(), "Dialogs/TikTok/Later", C(c.secondaryButtonColor),
               {c.buttonWidth / 2 + 20, buttonY}, d, [](TikTokDialog& x) { x.OnLaterClick(); });
    MakeButton(s, "Never", panel->node(), "Dialogs/TikTok/Never", C(c.secondaryButtonColor),
               {-c.buttonWidth / 2 - 20, buttonY}, d, [](TikTokDialog& x) { x.OnNeverClick(); });
    return Hidden(d);
}

// Ties each dialog kind to its class and to what the back key does there. A new dialog needs an
// entry here as well as the kind on its root.
void PromptDialogs::RegisterBackKeys() {
    using common::NativeBackController;
    // Back on the rate-us dialog goes through its own handler, while the two slide-in dialogs
    // below are closed directly, without calling their Later or Never handlers.
    NativeBackController::RegisterWindow<RateUsDialog>(UIObjectType::Dialog_RateUs,
                                                       [](RateUsDialog& d) { d.OnBackClick(); });
    NativeBackController::RegisterWindow<FeedbackDialog>(UIObjectType::Dialog_Feedback,
                                                         [](FeedbackDialog& d) { d.CloseDialog(); });
    NativeBackController::RegisterWindow<TikTokDialog>(UIObjectType::Dialog_TikTok,
                                                       [](TikTokDialog& d) { d.CloseDialog(); });
}

}  // namespace game::scenes
