#include "game/scenes/FinishScreenUi.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/FinishImageNotification.h"
#include "game/coloring/FinishScreenItemManager.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/ShareBubble.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/scenes/SceneUi.h"

namespace game::scenes {

using engine::Node;
using engine::Vec2;
using namespace engine::ui;
using coloring::FinishScreenManager;

namespace {

engine::Color C(const std::string& html) { return SceneUi::ParseColor(html); }

// A rectangle anchored at a point of its parent.
RectTransform* Box(const char* name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos, Vec2 pivot = {0.5f, 0.5f}) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Text* Label(Node* parent, const std::string& term, int size, engine::Color color, bool bold) {
    auto* rt = RectTransform::Create("Label", parent);
    rt->Stretch();
    auto* t = rt->node()->AddComponent<Text>();
    t->SetTerm(term);
    t->SetFontSize(size);
    t->SetColor(color);
    if (bold) t->SetFont(Font::Bold());
    t->alignment = TextAnchor::MiddleCenter;
    t->SetRaycastTarget(false);
    return t;
}

// A button that runs fn on the screen while it lives.
Button* MakeButton(const char* name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos, engine::Color color,
                   const std::string& term, int fontSize, engine::Color textColor, FinishScreenManager* screen,
                   void (FinishScreenManager::*fn)()) {
    auto* rt = Box(name, parent, anchor, size, pos);
    rt->node()->AddComponent<Image>()->SetColor(color);
    auto* b = rt->node()->AddComponent<Button>();
    Label(rt->node(), term, fontSize, textColor, true);
    engine::Ref<FinishScreenManager> ref(screen);
    b->onClick.Add([ref, fn] {
        if (auto* s = ref.get()) (s->*fn)();
    });
    return b;
}

CanvasGroup* Group(Node* n) { return n->AddComponent<CanvasGroup>(); }

}  // namespace

FinishScreenManager* FinishScreenUi::Build(const FinishScreenConfig& cfg, engine::Camera* camera) {
    auto* canvas = SceneUi::CreateCanvas("FinishCanvas", nullptr, cfg.referenceResolution, cfg.matchWidthOrHeight,
                                         cfg.sortingOrder);
    Node* root = canvas->node();
    root->AddComponent<common::NativeBackObjectUI>()->objectType = common::UIObjectType::Finish;
    const engine::Color text = C(cfg.textColor), buttonText = C(cfg.buttonTextColor);

    // The back layer: the screen's background, which takes every touch meant for the colouring.
    auto* back = SceneUi::CreatePanel("Back", root, C(cfg.backgroundColor));
    auto* backGroup = Group(back->node());

    // The middle panel: the picture on its frame, the replay button, the shine.
    auto* middle = Box("MiddlePanel", root, {0.5f, 1}, {cfg.referenceResolution.x, cfg.middlePanelHeight},
                       {0, cfg.middlePanelStartY});
    auto* middleGroup = Group(middle->node());
    const float framed = cfg.pictureSize + 2 * cfg.framePadding;
    auto* frame = Box("Frame", middle->node(), {0.5f, 0.5f}, {framed, framed}, {0, 0});
    frame->node()->AddComponent<Image>()->SetColor(C(cfg.frameColor));
    auto* picture = Box("Picture", frame->node(), {0.5f, 0.5f}, {cfg.pictureSize, cfg.pictureSize}, {0, 0});
    auto* raw = picture->node()->AddComponent<RawImage>();
    raw->SetRaycastTarget(false);
    picture->node()->AddComponent<RectMask>();
    auto* shineRt = Box("Shine", picture->node(), {0, 1}, {cfg.shineWidth, cfg.pictureSize * 1.6f}, {-cfg.shineWidth, 0});
    shineRt->node()->SetLocalRotation(-20);
    auto* shine = shineRt->node()->AddComponent<Image>();
    shine->SetColor(C(cfg.shineColor));
    shine->SetRaycastTarget(false);

    auto rtex = std::make_shared<engine::RenderTexture>(cfg.finishTextureSize, cfg.finishTextureSize);
    raw->SetTexture(rtex);

    // The screen itself: its component first, so the buttons below can bind to it.
    auto* screen = root->AddComponent<FinishScreenManager>();
    screen->finishCamera = camera;
    screen->finishRT = rtex;
    screen->rawImage = raw;
    screen->imageTransform = picture;
    screen->middlePanel = middle;
    screen->backCanvasGroup = backGroup;
    screen->middlePanelCanvasGroup = middleGroup;
    screen->shine = shine;
    screen->shineEnd = {cfg.pictureSize - 76, -cfg.pictureSize - 45};

    const float half = cfg.pictureSize * 0.5f;
    const Vec2 playSize{cfg.playButtonSize, cfg.buttonHeight};
    auto* play = MakeButton("Replay", middle->node(), {0.5f, 0.5f}, playSize,
                            {half - playSize.x * 0.5f, -half - cfg.framePadding - cfg.buttonSpacing - playSize.y * 0.5f},
                            C(cfg.playButtonColor), "Finish/Replay", cfg.buttonFontSize, buttonText, screen,
                            &FinishScreenManager::OnReplayClick);
    screen->playButton = Group(play->node());

    // The top bar.
    auto* top = Box("FrontGroup", root, {0.5f, 1}, {cfg.referenceResolution.x, cfg.topBarHeight}, {0, 0}, {0.5f, 1});
    screen->frontCanvasGroup = Group(top->node());
    MakeButton("BackToColoring", top->node(), {0, 0.5f}, {cfg.buttonWidth, cfg.buttonHeight},
               {cfg.buttonWidth * 0.5f + 40, 0}, C(cfg.buttonColor), "Finish/BackToColoring", cfg.buttonFontSize,
               buttonText, screen, &FinishScreenManager::OnBackToColoringButtonClick);
    auto* title = Box("Title", top->node(), {0.5f, 0.5f}, {560, cfg.topBarHeight}, {0, 0});
    Label(title->node(), cfg.titleTerm, cfg.titleFontSize, text, true);
    MakeButton("Rate", top->node(), {1, 0.5f}, {cfg.buttonWidth, cfg.buttonHeight},
               {-cfg.buttonWidth * 0.5f - 40, 0}, C(cfg.buttonColor), "Finish/Rate", cfg.buttonFontSize, buttonText,
               screen, &FinishScreenManager::OnRateAppClick);

    // The bottom panel: its top edge stops bottomPanelAnchoredPositionY below the screen's top.
    auto* bottom = Box("BottomPanel", root, {0.5f, 1}, {cfg.referenceResolution.x * 2, cfg.bottomPanelHeight}, {0, 0},
                       {0.5f, 1});
    bottom->node()->AddComponent<Image>()->SetColor(C(cfg.bottomPanelColor));
    screen->bottomPanel = bottom;
    const float step = cfg.buttonWidth + cfg.buttonSpacing;
    const float rowY = -cfg.buttonSpacing - cfg.buttonHeight * 0.5f;
    MakeButton("SaveImage", bottom->node(), {0.5f, 1}, {cfg.buttonWidth, cfg.buttonHeight}, {-step, rowY},
               C(cfg.accentColor), "Finish/SaveImage", cfg.buttonFontSize, buttonText, screen,
               &FinishScreenManager::OnSaveImageClick);
    MakeButton("SaveVideo", bottom->node(), {0.5f, 1}, {cfg.buttonWidth, cfg.buttonHeight}, {0, rowY},
               C(cfg.buttonColor), "Finish/SaveVideo", cfg.buttonFontSize, buttonText, screen,
               &FinishScreenManager::OnSaveVideoClick);
    auto* share = MakeButton("Share", bottom->node(), {0.5f, 1}, {cfg.buttonWidth, cfg.buttonHeight}, {step, rowY},
                             C(cfg.buttonColor), "Finish/Share", cfg.buttonFontSize, buttonText, screen,
                             &FinishScreenManager::OnShareClick);

    // The next pictures: a caption and a row of items.
    const float nextTop = -2 * cfg.buttonSpacing - cfg.buttonHeight;
    auto* next = Box("NextPictures", bottom->node(), {0.5f, 1}, {cfg.referenceResolution.x, cfg.nextItemSize + 80},
                     {0, nextTop}, {0.5f, 1});
    screen->nextPicturesGroup = Group(next->node());
    auto* caption = Box("Caption", next->node(), {0.5f, 1}, {cfg.referenceResolution.x, 50}, {0, 0}, {0.5f, 1});
    Label(caption->node(), "Finish/NextPictures", cfg.nextFontSize, buttonText, false);
    auto* items = Box("Items", next->node(), {0.5f, 1}, {cfg.referenceResolution.x, cfg.nextItemSize}, {0, -56},
                      {0.5f, 1});
    screen->nextPicturesParent = items->node();
    const float itemSize = cfg.nextItemSize, itemStep = cfg.nextItemSize + cfg.nextItemSpacing;
    const int fontSize = cfg.nextFontSize;
    const engine::Color itemColor = C(cfg.nextItemColor), adIconColor = C(cfg.nextAdIconColor);
    const float adIconSize = cfg.nextAdIconSize;
    screen->finishScreenItemTemplate = [itemSize, itemStep, fontSize, itemColor, adIconColor, adIconSize, text](
                                           Node* parent, const model::ItemToSave& entry, std::function<void()> onStart) {
        const int index = static_cast<int>(parent->childCount());
        auto* rt = Box("Item", parent, {0, 0.5f}, {itemSize, itemSize}, {itemSize * 0.5f + index * itemStep, 0});
        rt->node()->AddComponent<Image>()->SetColor(itemColor);
        auto* b = rt->node()->AddComponent<Button>();
        auto* item = rt->node()->AddComponent<coloring::FinishScreenItemManager>();
        auto* thumb = RectTransform::Create("Preview", rt->node());
        thumb->Stretch();
        thumb->SetOffsetMin({6, 6});
        thumb->SetOffsetMax({-6, -6});
        auto* raw = thumb->node()->AddComponent<RawImage>();
        raw->SetRaycastTarget(false);
        item->preview = raw;
        auto* mark = RectTransform::Create("NotLoaded", rt->node());
        mark->Stretch();
        Label(mark->node(), "", fontSize, text, true)->SetText("?");
        item->notLoadedIcon = mark->node();
        auto* ad = Box("AdIcon", rt->node(), {1, 1}, {adIconSize, adIconSize}, {-adIconSize * 0.5f, -adIconSize * 0.5f});
        auto* adImage = ad->node()->AddComponent<Image>();
        adImage->SetColor(adIconColor);
        adImage->SetRaycastTarget(false);
        Label(ad->node(), "", static_cast<int>(adIconSize * 0.45f), text, true)->SetText("AD");
        item->adIcon = ad->node();
        item->SetItem(entry.collectionId, entry.itemName, std::move(onStart));
        engine::Ref<coloring::FinishScreenItemManager> ref(item);
        b->onClick.Add([ref] {
            if (auto* i = ref.get()) i->OnItemClick();
        });
        // Centre the row on the items offered so far.
        const float width = (index + 1) * itemStep - (itemStep - itemSize);
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (auto* c = parent->child(i)->GetComponent<RectTransform>())
                c->SetAnchoredPosition({itemSize * 0.5f + static_cast<float>(i) * itemStep +
                                            (parent->GetComponent<RectTransform>()->rect().width - width) * 0.5f,
                                        0});
    };

    // The save toast, under the top bar.
    auto* toast = Box("Toast", root, {0.5f, 1}, {cfg.toastWidth, cfg.toastHeight},
                      {0, -cfg.topBarHeight - cfg.toastHeight * 0.5f});
    toast->node()->AddComponent<Image>()->SetColor(C(cfg.toastColor));
    auto* toastGroup = Group(toast->node());
    toastGroup->SetAlpha(0);
    toastGroup->blocksRaycasts = false;
    auto* notif = toast->node()->AddComponent<coloring::FinishImageNotification>();
    notif->canvasGroup = toastGroup;
    notif->text = Label(toast->node(), "", cfg.toastFontSize, C(cfg.toastSuccessColor), true);
    notif->colorTextSuccess = C(cfg.toastSuccessColor);
    notif->colorTextFailed = C(cfg.toastFailedColor);
    screen->finishImageNotification = notif;

    // The share choices, in a bubble above the share button; a tap beside them closes it.
    auto* pivot = Box("SharePivot", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    const float choicesHeight = 3 * cfg.buttonHeight + 4 * cfg.buttonSpacing;
    auto* bubbleRt = Box("ShareBubble", pivot->node(), {0.5f, 0.5f}, {cfg.buttonWidth + 2 * cfg.buttonSpacing, choicesHeight},
                         {0, cfg.buttonHeight * 0.5f + cfg.buttonSpacing}, {0.5f, 0});
    auto* closer = Box("Closer", bubbleRt->node(), {0.5f, 0}, cfg.referenceResolution * 4.0f, {0, 0});
    closer->node()->AddComponent<Image>()->SetColor(engine::Color(0, 0, 0, 0));
    auto* bubble = root->AddComponent<coloring::ShareBubble>();
    engine::Ref<coloring::ShareBubble> bubbleRef(bubble);
    closer->node()->AddComponent<Button>()->onClick.Add([bubbleRef] {
        if (auto* b = bubbleRef.get()) b->OnBackgroundClick();
    });
    bubbleRt->node()->AddComponent<Image>()->SetColor(C(cfg.bottomPanelColor));
    struct Choice {
        const char* name;
        const char* term;
        void (FinishScreenManager::*fn)();
    };
    const Choice choices[] = {{"ShareImage", "Finish/ShareImage", &FinishScreenManager::OnShareImageButtonClick},
                              {"ShareVideo", "Finish/ShareVideo", &FinishScreenManager::OnShareVideoButtonClick},
                              {"ShareTikTok", "Finish/ShareTikTok", &FinishScreenManager::OnShareToTikTokClick}};
    float choiceY = choicesHeight - cfg.buttonSpacing - cfg.buttonHeight * 0.5f;
    for (const auto& c : choices) {
        auto* b = MakeButton(c.name, bubbleRt->node(), {0.5f, 0}, {cfg.buttonWidth, cfg.buttonHeight}, {0, choiceY},
                             C(cfg.buttonColor), c.term, cfg.buttonFontSize, buttonText, screen, c.fn);
        bubble->buttons.push_back(b->node()->GetComponent<RectTransform>());
        choiceY -= cfg.buttonHeight + cfg.buttonSpacing;
    }
    bubble->pivot = pivot;
    bubble->bubble = bubbleRt;
    bubble->shareButton = share->node()->GetComponent<RectTransform>();
    bubbleRt->node()->SetActive(false);
    screen->shareBubble = bubble;

    root->SetActive(false);
    return screen;
}

Node* FinishScreenUi::BuildDoneButton(const FinishScreenConfig& cfg, Node* canvas, std::function<void()> onDone) {
    auto* rt = Box("Done", canvas, {1, 1}, cfg.doneButtonSize, cfg.doneButtonPosition);
    rt->node()->AddComponent<Image>()->SetColor(C(cfg.doneButtonColor));
    auto* b = rt->node()->AddComponent<Button>();
    Label(rt->node(), "Coloring/Done", cfg.doneFontSize, C(cfg.buttonTextColor), true);
    b->onClick.Add([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    return rt->node();
}

}  // namespace game::scenes
