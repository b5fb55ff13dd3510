/*
 * Builds the finish screen as a node tree under one canvas and binds it to a FinishScreenManager
 * component on the canvas node. Build creates the layers roughly from back to front and stores the
 * parts the screen works with in that component's fields. The component is added before the first
 * button, because the click handlers hold a reference to it. The screen also receives a template
 * function that makes one next-picture item on demand. The tree is switched off at the end, so the
 * caller gets a complete but inactive screen. BuildDoneButton stands apart and adds one button to
 * a canvas the caller supplies.
 */
#include "game/scenes/FinishScreenUi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/FinishImageNotification.h"
#include "game/coloring/FinishScreenBottomPanel.h"
#include "game/coloring/FinishScreenItemManager.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/NextPicturesPanel.h"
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


// A button that runs fn on the screen while it lives.
Button* MakeButton(const char* name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos, engine::Color color,
                   const std::string& term, int fontSize, engine::Color textColor, FinishScreenManager* screen,
                   void (FinishScreenManager::*fn)()) {
    // The image, the button and its handler share one node, and the label fills it. Taking fn as a
    // member pointer lets this one helper serve the bars, the picture and the share bubble.
    auto* rt = SceneUi::Box(name, parent, anchor, size, pos);
    rt->node()->AddComponent<Image>()->SetColor(color);
    auto* b = rt->node()->AddComponent<Button>();
    SceneUi::FillLabel(rt->node(), term, fontSize, textColor, true);
    // The handler keeps a Ref and asks it for the screen at each click, so a click that finds the
    // screen gone does nothing. A captured raw pointer could still be called after the component
    // was destroyed.
    engine::Ref<FinishScreenManager> ref(screen);
    b->onClick.Add([ref, fn] {
        if (auto* s = ref.get()) (s->*fn)();
    });
    return b;
}

CanvasGroup* Group(Node* n) { return n->AddComponent<CanvasGroup>(); }

// A white ring with a gap, tinted by the image that shows it.
std::shared_ptr<engine::Texture> LoadingRing(int size, float thickness) {
    // Sizes below 8 are raised to 8, which also covers zero and negative values. A thickness
    // larger than the radius makes inner negative, and the ring then fills up to its centre.
    size = std::max(size, 8);
    engine::Image img(size, size);
    const float r = size * 0.5f, inner = r - thickness;
    constexpr float kPi = 3.14159265f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Half a pixel is added so that distances are taken from pixel centres. With size 8
            // the radius is 4 and dx runs from -3.5 to 3.5, which keeps the ring symmetric.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy);
            // A quarter of the ring is left out; the edges are smoothed over one pixel.
            const float angle = std::atan2(dy, dx);
            // atan2 gives angles from -pi to pi, so those above pi/2 form the quarter where dx is
            // negative and dy positive. These pixels stay as the image was created.
            if (angle > kPi * 0.5f) continue;
            // The nearer of the two edges decides the coverage, and the added half puts 50 percent
            // exactly on an edge. With size 40 and thickness 4 the radii are 20 and 16: d = 18
            // gives 2.5, clamped to 1; d = 20 gives 0.5, an alpha of 127; d = 20.5 gives 0.
            const float a = std::clamp(std::min(r - d, d - inner) + 0.5f, 0.0f, 1.0f);
            if (a > 0) img.At(x, y) = engine::Color32(255, 255, 255, static_cast<uint8_t>(a * 255));
        }
    return std::make_shared<engine::Texture>(std::move(img));
}

// With no bursts configured this returns before making anything, so the screen's confettiCamera
// and confetti list stay as they were. Otherwise a separate camera draws the particles into a
// texture, and a stretched RawImage shows that texture on the canvas.
void BuildConfetti(const FinishScreenConfig& cfg, Node* root, FinishScreenManager* screen) {
    if (cfg.confetti.empty()) return;
    const int h = std::max(cfg.confettiTextureHeight, 16);
    const int sw = std::max(engine::Screen::Width(), 1), shh = std::max(engine::Screen::Height(), 1);
    // The texture takes the screen's proportions so that the stretched view does not distort the
    // particles: a height of 256 on a 1080 by 1920 screen gives 256 * 1080 / 1920 = 144. The lower
    // bounds above rule out a division by zero. The size follows the screen as it is at build
    // time.
    const int w = std::max(16, static_cast<int>(std::lround(float(h) * float(sw) / float(shh))));
    auto texture = std::make_shared<engine::RenderTexture>(w, h);
    Node* world = Node::Create("Confetti");
    // The node is created without a parent, so it stands outside the canvas tree and switching the
    // canvas root off does not reach it. The bursts below are its children and move with this
    // offset.
    world->SetLocalPosition({cfg.confettiWorldX, 0, 0});
    auto* cam = world->AddComponent<engine::Camera>();
    // Half the configured size, because an orthographic size is measured from the middle of the
    // view to its edge: a view 12 units high takes 6.
    cam->SetOrthographicSize(cfg.confettiViewSize * 0.5f);
    // The clear colour has zero alpha, so the finish screen shows through wherever no particle is
    // drawn.
    cam->SetBackgroundColor(engine::Color(0, 0, 0, 0));
    // The mask holds the single bit of confettiLayer, layer 5 giving 32, and the particle systems
    // below are put on the same layer. If the two differed, the camera would not draw the bursts.
    // The shift needs a layer from 0 to 31.
    cam->SetCullingMask(1u << cfg.confettiLayer);
    cam->SetTargetTexture(texture);
    cam->SetClipPlanes(-10, 10);
    cam->SetEnabled(false);
    screen->confettiCamera = cam;
    for (size_t i = 0; i < cfg.confetti.size(); ++i) {
        const FinishConfettiBurst& b = cfg.confetti[i];
        Node* n = Node::Create("Burst " + std::to_string(i), world);
        n->SetLocalPosition({b.position.x, b.position.y, 0});
        auto* ps = n->AddComponent<engine::ParticleSystem>();
        // The values are matched by position, so their order must follow the field order of the
        // settings type; two swapped numbers could still compile. The bursts share these settings
        // and differ in place and colour.
        ps->settings = {cfg.confettiBurstCount, cfg.confettiLifeMin, cfg.confettiLifeMax, cfg.confettiSpeedMin,
                        cfg.confettiSpeedMax,   cfg.confettiGravity, cfg.confettiDrag,    cfg.confettiSizeMin,
                        cfg.confettiSizeMax,    cfg.confettiEndSize, cfg.confettiFadePower, cfg.confettiSoftness};
        ps->startColor = C(b.color);
        ps->SetLayer(cfg.confettiLayer);
        screen->confetti.push_back(ps);
    }
    // Created under root after the panels and before the toast and the share bubble, which places
    // the confetti between them in the child order.
    auto* over = RectTransform::Create("ConfettiView", root);
    over->Stretch();
    auto* raw = over->node()->AddComponent<RawImage>();
    raw->SetTexture(texture);
    // The view covers the whole screen, so it must not take touches, or the buttons under it would
    // stop answering.
    raw->SetRaycastTarget(false);
}

}  // namespace

FinishScreenManager* FinishScreenUi::Build(const FinishScreenConfig& cfg, engine::Camera* camera) {
    auto* canvas = SceneUi::CreateCanvas("FinishCanvas", nullptr, cfg.referenceResolution, cfg.matchWidthOrHeight,
                                         cfg.sortingOrder);
    Node* root = canvas->node();
    root->AddComponent<common::NativeBackObjectUI>()->objectType = common::UIObjectType::Finish;
    const engine::Color text = C(cfg.textColor), buttonText = C(cfg.buttonTextColor);

    // The back layer: the screen's background, which takes every touch meant for the colouring.
    auto* back = SceneUi::CreatePanel("Back", root, C(cfg.backgroundColor));
    // The background and the middle panel have groups of their own, so the opacity of one can
    // change without the other.
    auto* backGroup = Group(back->node());

    // The middle panel: the picture on its frame, the replay button, the shine.
    auto* middle = SceneUi::Box("MiddlePanel", root, {0.5f, 1}, {cfg.referenceResolution.x, cfg.middlePanelHeight},
                       {0, cfg.middlePanelStartY});
    auto* middleGroup = Group(middle->node());
    // The picture's place: its frame and the picture fill it, the replay button hangs below it.
    auto* slot = SceneUi::Box("PictureSlot", middle->node(), {0.5f, 0.5f}, {cfg.pictureSize, cfg.pictureSize}, {0, 0});
    auto* frame = RectTransform::Create("Frame", slot->node());
    // Negative insets push the frame out past the slot on each side: padding 12 around a picture
    // of 600 gives a frame of 624. The frame is created before the picture and so lies behind it.
    frame->Stretch(-cfg.framePadding, -cfg.framePadding, -cfg.framePadding, -cfg.framePadding);
    frame->node()->AddComponent<Image>()->SetColor(C(cfg.frameColor));
    auto* picture = RectTransform::Create("Picture", slot->node());
    picture->Stretch();
    auto* raw = picture->node()->AddComponent<RawImage>();
    raw->SetRaycastTarget(false);
    // The mask clips the shine, a child of this node, to the picture's rectangle, so the strip can
    // wait outside it unseen.
    picture->node()->AddComponent<RectMask>();
    // The strip hangs from the picture's top left corner and waits one strip width to the left of
    // it. Its length of 1.6 picture sides makes up for the tilt set on the next line.
    auto* shineRt = SceneUi::Box("Shine", picture->node(), {0, 1}, {cfg.shineWidth, cfg.pictureSize * 1.6f}, {-cfg.shineWidth, 0});
    shineRt->node()->SetLocalRotation(-20);
    auto* shine = shineRt->node()->AddComponent<Image>();
    shine->SetColor(C(cfg.shineColor));
    shine->SetRaycastTarget(false);

    // One square texture is shared by the RawImage that displays it and by the screen, which gets
    // it as finishRT along with the camera. Build itself does not set it as the camera's target.
    auto rtex = std::make_shared<engine::RenderTexture>(cfg.finishTextureSize, cfg.finishTextureSize);
    raw->SetTexture(rtex);

    // The screen itself: its component first, so the buttons below can bind to it.
    auto* screen = root->AddComponent<FinishScreenManager>();
    screen->finishCamera = camera;
    screen->finishCanvas = canvas;
    screen->finishRT = rtex;
    screen->rawImage = raw;
    screen->imageTransform = slot;
    screen->middlePanel = middle;
    screen->backCanvasGroup = backGroup;
    screen->middlePanelCanvasGroup = middleGroup;
    screen->shine = shine;
    // For a picture of 600 this is (524, -645), to the right and downwards, while the strip starts
    // at (-shineWidth, 0).
    screen->shineEnd = {cfg.pictureSize - 76, -cfg.pictureSize - 45};

    // Positions refer to the button's centre, hence the half sizes in the offset below. A button
    // of 90 by 70 with a spacing of 10 lands at (-55, 45) from the corner, which leaves 10 units
    // free to its right and below it.
    const Vec2 playSize{cfg.playButtonSize, cfg.buttonHeight};
    // In the picture's bottom right corner: the bottom panel, raised over a banner, can reach
    // the space below the picture.
    auto* play = MakeButton("Replay", slot->node(), {1, 0}, playSize,
                            {-cfg.buttonSpacing - playSize.x * 0.5f, cfg.buttonSpacing + playSize.y * 0.5f},
                            C(cfg.playButtonColor), "Finish/Replay", cfg.buttonFontSize, buttonText, screen,
                            &FinishScreenManager::OnReplayClick);
    // The replay button has its own group inside the middle panel's, so it can be faded apart from
    // the picture.
    screen->playButton = Group(play->node());

    // The top bar.
    auto* top = SceneUi::Box("FrontGroup", root, {0.5f, 1}, {cfg.referenceResolution.x, cfg.topBarHeight}, {0, 0}, {0.5f, 1});
    screen->frontCanvasGroup = Group(top->node());
    // The centre is half a width plus 40 from the bar's end, so the margin stays 40 units whatever
    // buttonWidth is. The rate button mirrors this on the right.
    MakeButton("BackToColoring", top->node(), {0, 0.5f}, {cfg.buttonWidth, cfg.buttonHeight},
               {cfg.buttonWidth * 0.5f + 40, 0}, C(cfg.buttonColor), "Finish/BackToColoring", cfg.buttonFontSize,
               buttonText, screen, &FinishScreenManager::OnBackToColoringButtonClick);
    auto* title = SceneUi::Box("Title", top->node(), {0.5f, 0.5f}, {560, cfg.topBarHeight}, {0, 0});
    SceneUi::FillLabel(title->node(), cfg.titleTerm, cfg.titleFontSize, text, true);
    MakeButton("Rate", top->node(), {1, 0.5f}, {cfg.buttonWidth, cfg.buttonHeight},
               {-cfg.buttonWidth * 0.5f - 40, 0}, C(cfg.buttonColor), "Finish/Rate", cfg.buttonFontSize, buttonText,
               screen, &FinishScreenManager::OnRateAppClick);

    // The bottom panel: its top edge stops bottomPanelAnchoredPositionY below the screen's top.
    auto* bottom = SceneUi::Box("BottomPanel", root, {0.5f, 1}, {0, cfg.bottomPanelHeight}, {0, 0}, {0.5f, 1});
    // Box anchors to a single point, so the anchors are widened here to the parent's full width.
    // The size delta then counts as a difference from the parent and is set again: 0 means exactly
    // as wide as the screen.
    bottom->SetAnchors({0, 1}, {1, 1});
    bottom->SetSizeDelta({0, cfg.bottomPanelHeight});
    bottom->node()->AddComponent<Image>()->SetColor(C(cfg.bottomPanelColor));
    screen->bottomPanel = bottom;
    // Neighbouring centres are one width plus one gap apart, so 200 and 20 give -220, 0 and 220.
    // The row's centre lies one gap and half a button height below the panel's top.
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
    auto* bottomPanel = bottom->node()->AddComponent<coloring::FinishScreenBottomPanel>();
    screen->freeModePanel = bottomPanel;

    // The next pictures: a panel below the buttons that the player pulls up to the top bar.
    auto* showing = SceneUi::Box("NextPicturesOpen", root, {0.5f, 1}, {0, 0}, {0, -cfg.topBarHeight}, {0.5f, 1});
    // The panel starts below the button row, with one gap above the row and one below it: a
    // spacing of 20 and a height of 70 give -110.
    const float nextTop = -2 * cfg.buttonSpacing - cfg.buttonHeight;
    auto* next = SceneUi::Box("NextPictures", bottom->node(), {0.5f, 1}, {0, cfg.nextPanelHeight}, {0, nextTop}, {0.5f, 1});
    next->SetAnchors({0, 1}, {1, 1});
    // Between stretched anchors a negative width is an inset: a margin of 16 makes the panel 32
    // units narrower than its parent.
    next->SetSizeDelta({-2 * cfg.nextPanelMargin, cfg.nextPanelHeight});
    next->node()->AddComponent<Image>()->SetColor(C(cfg.nextPanelColor));
    bottomPanel->nextPicturePanel = Group(next->node());
    auto* holder = RectTransform::Create("Holder", next->node());
    holder->Stretch();
    // The header's parts are placed by fractions of nextHeaderHeight so that they scale together.
    // With 100 the arrow sits 20 below the top and the caption runs from 35 to 95, still inside
    // the header.
    auto* arrowRt = SceneUi::Box("Arrow", holder->node(), {0.5f, 1}, cfg.nextArrowSize, {0, -cfg.nextHeaderHeight * 0.2f});
    auto* arrow = arrowRt->node()->AddComponent<Image>();
    arrow->SetColor(C(cfg.nextArrowColor));
    arrow->SetRaycastTarget(false);
    auto* caption = SceneUi::Box("Caption", holder->node(), {0.5f, 1}, {0, cfg.nextHeaderHeight * 0.6f},
                        {0, -cfg.nextHeaderHeight * 0.35f}, {0.5f, 1});
    caption->SetAnchors({0, 1}, {1, 1});
    caption->SetSizeDelta({0, cfg.nextHeaderHeight * 0.6f});
    bottomPanel->nextPicsText = SceneUi::FillLabel(caption->node(), "Finish/NextPictures", cfg.nextFontSize, buttonText, false);
    auto* items = RectTransform::Create("Items", holder->node());
    // The grid's area gives up the header's height, which keeps the pictures clear of the arrow
    // and the caption.
    items->Stretch(0, 0, 0, cfg.nextHeaderHeight);
    auto* grid = items->node()->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // The column count is fixed, so further pictures add rows and leave the width of the grid
    // unchanged.
    grid->constraintCount = cfg.nextColumns;
    grid->cellSize = {cfg.nextItemSize, cfg.nextItemSize};
    grid->spacing = {cfg.nextItemSpacing, cfg.nextItemSpacing};
    grid->padding = {cfg.nextGridPadding, cfg.nextGridPadding, 0, cfg.nextGridPadding};
    grid->childAlignment = TextAnchor::UpperCenter;
    bottomPanel->nextPicturesParent = items->node();
    auto* panel = next->node()->AddComponent<coloring::NextPicturesPanel>();
    panel->finishScreenManager = screen;
    // This is a marker without size at the lower edge of the top bar. It hangs from root and not
    // from the bottom panel, so it stays in place when that panel moves.
    panel->showingPosition = showing;
    panel->canvas = canvas;
    panel->arrow = arrow;
    panel->holder = holder;
    panel->previewsGrid = grid;
    screen->nextPicsPanel = panel;

    // The item template outlives this call, while cfg is a reference that may not. The values it
    // needs are therefore copied into locals and captured by value.
    const int fontSize = cfg.nextFontSize;
    const engine::Color itemColor = C(cfg.nextItemColor), adIconColor = C(cfg.nextAdIconColor);
    const engine::Color overlayColor = C(cfg.nextOverlayColor), ringColor = C(cfg.loadingCircleColor);
    const float adIconSize = cfg.nextAdIconSize, ringSize = cfg.loadingCircleSize;
    const double turn = cfg.loadingCircleTurnSeconds;
    // The ring is drawn once and shared by the items through the captured pointer, so making an
    // item builds no new texture. The cast drops the fraction, 48.7 becoming 48.
    auto ring = LoadingRing(static_cast<int>(ringSize), cfg.loadingCircleThickness);
    screen->finishScreenItemTemplate = [fontSize, itemColor, adIconColor, adIconSize, text, overlayColor, ringColor,
                                        ringSize, turn, ring](Node* parent, const model::ItemToSave& entry,
                                                              std::function<void()> onStart) {
        // No size is set here, because the grid's cellSize decides it once the item is among the
        // grid's children.
        auto* rt = RectTransform::Create("Item", parent);
        rt->node()->AddComponent<Image>()->SetColor(itemColor);
        auto* b = rt->node()->AddComponent<Button>();
        auto* item = rt->node()->AddComponent<coloring::FinishScreenItemManager>();
        auto* thumb = RectTransform::Create("Preview", rt->node());
        thumb->Stretch(6, 6, 6, 6);
        auto* raw = thumb->node()->AddComponent<RawImage>();
        raw->SetRaycastTarget(false);
        item->preview = raw;
        auto* overlay = RectTransform::Create("Overlay", rt->node());
        overlay->Stretch(6, 6, 6, 6);
        auto* cover = overlay->node()->AddComponent<Image>();
        cover->SetColor(overlayColor);
        item->overlayImage = cover;
        auto* circle = SceneUi::Box("LoadingCircle", rt->node(), {0.5f, 0.5f}, {ringSize, ringSize}, {0, 0});
        auto* ringImage = circle->node()->AddComponent<Image>();
        ringImage->SetTexture(ring);
        ringImage->SetColor(ringColor);
        ringImage->SetRaycastTarget(false);
        // The spin starts with the item and repeats without end. A full turn finishes where it
        // began, so restarting shows no jump, and linear easing keeps the speed even from one lap
        // to the next.
        engine::Tweens::Rotate(circle->node(), -360, turn)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
        item->loadingCircle = circle->node();
        auto* mark = RectTransform::Create("NotLoaded", rt->node());
        mark->Stretch();
        SceneUi::FillLabel(mark->node(), "", fontSize, text, true)->SetText("?");
        item->notLoadedIcon = mark->node();
        // The offset of half a size keeps the square inside the item's top right corner: a size of
        // 40 puts its centre at (-20, -20), with a label font of 18.
        auto* ad = SceneUi::Box("AdIcon", rt->node(), {1, 1}, {adIconSize, adIconSize}, {-adIconSize * 0.5f, -adIconSize * 0.5f});
        auto* adImage = ad->node()->AddComponent<Image>();
        adImage->SetColor(adIconColor);
        adImage->SetRaycastTarget(false);
        SceneUi::FillLabel(ad->node(), "", static_cast<int>(adIconSize * 0.45f), text, true)->SetText("AD");
        item->adIcon = ad->node();
        // This comes after the preview, overlay, circle and icon fields are filled, so that
        // SetItem finds them set. The entry is read here and not captured, so it need only live
        // for this call.
        item->SetItem(entry.collectionId, entry.itemName, std::move(onStart));
        engine::Ref<coloring::FinishScreenItemManager> ref(item);
        b->onClick.Add([ref] {
            if (auto* i = ref.get()) i->OnItemClick();
        });
    };

    // Confetti: bursts in a corner of the world no other camera looks at, drawn over the screen.
    BuildConfetti(cfg, root, screen);

    // The save toast, under the top bar.
    auto* toast = SceneUi::Box("Toast", root, {0.5f, 1}, {cfg.toastWidth, cfg.toastHeight},
                      {0, -cfg.topBarHeight - cfg.toastHeight * 0.5f});
    toast->node()->AddComponent<Image>()->SetColor(C(cfg.toastColor));
    auto* toastGroup = Group(toast->node());
    // Zero alpha hides the toast but would not by itself stop it from catching touches, so
    // blocksRaycasts is cleared as well.
    toastGroup->SetAlpha(0);
    toastGroup->blocksRaycasts = false;
    auto* notif = toast->node()->AddComponent<coloring::FinishImageNotification>();
    notif->canvasGroup = toastGroup;
    notif->text = SceneUi::FillLabel(toast->node(), "", cfg.toastFontSize, C(cfg.toastSuccessColor), true);
    notif->colorTextSuccess = C(cfg.toastSuccessColor);
    notif->colorTextFailed = C(cfg.toastFailedColor);
    screen->finishImageNotification = notif;

    // The share choices, in a bubble above the share button; a tap beside them closes it.
    auto* pivot = SceneUi::Box("SharePivot", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Three buttons with a gap above, between and below them: heights of 70 and gaps of 20 give
    // 210 + 80 = 290. The factors must follow the number of entries in choices.
    const float choicesHeight = 3 * cfg.buttonHeight + 4 * cfg.buttonSpacing;
    // The bubble grows upwards from its bottom edge. With the pivot node on the share button's
    // centre, the offset of half a button plus a gap leaves one gap between that button and the
    // bubble.
    auto* bubbleRt = SceneUi::Box("ShareBubble", pivot->node(), {0.5f, 0.5f}, {cfg.buttonWidth + 2 * cfg.buttonSpacing, choicesHeight},
                         {0, cfg.buttonHeight * 0.5f + cfg.buttonSpacing}, {0.5f, 0});
    // At four times the reference resolution the closer reaches well past the screen's edges even
    // when the bubble is off centre. As a child of the bubble it comes and goes with it, and the
    // choices created later lie above it.
    auto* closer = SceneUi::Box("Closer", bubbleRt->node(), {0.5f, 0}, cfg.referenceResolution * 4.0f, {0, 0});
    closer->node()->AddComponent<Image>()->SetColor(engine::Color(0, 0, 0, 0));
    // The component sits on root and not on the bubble's own node, because that node is switched
    // off below while the bubble is closed.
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
    // Heights count up from the bubble's bottom, so the first choice is the top one. With the
    // numbers above the centres are 235, 145 and 55, and the last button ends 20 units above the
    // bottom edge.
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

    // Switched off last, once the wiring is complete. The caller must activate the root to show
    // the screen.
    root->SetActive(false);
    return screen;
}

Node* FinishScreenUi::BuildDoneButton(const FinishScreenConfig& cfg, Node* canvas, std::function<void()> onDone) {
    auto* rt = SceneUi::Box("Done", canvas, {1, 1}, cfg.doneButtonSize, cfg.doneButtonPosition);
    rt->node()->AddComponent<Image>()->SetColor(C(cfg.doneButtonColor));
    auto* b = rt->node()->AddComponent<Button>();
    SceneUi::FillLabel(rt->node(), "Coloring/Done", cfg.doneFontSize, C(cfg.buttonTextColor), true);
    // The callback is stored in the button without a Ref, so whatever it captures must live as
    // long as the button can be clicked. An empty function is accepted and makes the click do
    // nothing.
    b->onClick.Add([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    return rt->node();
}

}  // namespace game::scenes
