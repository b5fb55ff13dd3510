/*
 * Builds the picture preparation scene in code: the picture parts, a camera above a bottom panel,
 * the palette strip, the edit fields and buttons, a preview inset and the key component. Build
 * fills one Built struct step by step, and later steps use pointers set by earlier ones, so the
 * order matters. The picture parts come first because the preview and highlight settings need
 * them, and the tool receives the finished strip and is initialised last. The small helpers make
 * the panel's repeated boxes, captions, fields and buttons.
 */
#include "game/scenes/PrepareScene.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/prep/ByNumbersFrontMeshesManager.h"
#include "game/prep/ByNumbersUiManager.h"
#include "game/prep/NumbersManager.h"
#include "game/prep/PreprocessingKeys.h"
#include "game/prep/PreprocessingManager.h"
#include "game/prep/PreprocessingPreviewManager.h"
#include "game/scenes/PrepareSceneConfig.h"
#include "game/scenes/PreprocessingScene.h"
#include "game/scenes/SceneUi.h"

namespace game::scenes {

using namespace engine;
using namespace engine::ui;

namespace {

Color C(const std::string& html) {
    return SceneUi::ParseColor(html);
}

// A box anchored at the parent's bottom-left, at (x, y) from it.
RectTransform* At(const std::string& name, Node* parent, Vec2 pos, Vec2 size) {
    auto* rt = RectTransform::Create(name, parent);
    // With both anchors on one point the size delta is the full size, and with the pivot on the
    // same corner the position is that of the box's lower-left corner.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Fills the parent except for 6 units at the left and right, on a single line. The text is no
// raycast target, so a tap on it reaches the field or button it labels.
Text* Caption(Node* parent, const std::string& text, int size, Color colour, TextAnchor align) {
    auto* rt = RectTransform::Create("Text", parent);
    rt->Stretch(6, 0, 6, 0);
    auto* t = rt->node()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(colour);
    t->alignment = align;
    t->wrap = false;
    t->SetRaycastTarget(false);
    return t;
}

InputField* Field(const std::string& name, Node* parent, Vec2 pos, const PrepareSceneConfig& cfg,
                  const std::string& placeholder) {
    auto* rt = At(name, parent, pos, {cfg.fieldWidth, cfg.fieldHeight});
    rt->node()->AddComponent<ui::Image>()->SetColor(C(cfg.fieldColor));
    auto* field = rt->node()->AddComponent<InputField>();
    // Four characters are enough for numbers up to 9999.
    field->characterLimit = 4;
    field->textComponent =
        Caption(rt->node(), "", cfg.fieldFontSize, C(cfg.fieldTextColor), TextAnchor::MiddleCenter);
    // The hint uses the text colour at 45% of its alpha, so it follows a change of fieldTextColor.
    Color faint = C(cfg.fieldTextColor);
    faint.a *= 0.45f;
    auto* hint = Caption(rt->node(), placeholder, cfg.fieldFontSize, faint, TextAnchor::MiddleCenter);
    hint->node()->SetName("Placeholder");
    field->placeholder = hint;
    return field;
}

// The click handler is left to the caller, because the key component it calls is created only at
// the end of Build.
Button* PanelButton(const std::string& name, Node* parent, Vec2 pos, const PrepareSceneConfig& cfg,
                    const std::string& text) {
    auto* rt = At(name, parent, pos, {cfg.buttonWidth, cfg.fieldHeight});
    rt->node()->AddComponent<ui::Image>()->SetColor(C(cfg.buttonColor));
    Caption(rt->node(), text, cfg.fieldFontSize, C(cfg.buttonTextColor), TextAnchor::MiddleCenter);
    return rt->node()->AddComponent<Button>();
}

// The strip's button prefab: swatch, number, progress badge.
Node* StripButtonTemplate(Node* parent, const PrepareSceneConfig& cfg) {
    auto* rt = RectTransform::Create("PaletteButtonTemplate", parent);
    rt->SetSizeDelta({cfg.stripButtonSize, cfg.stripButtonSize});
    rt->node()->AddComponent<ui::Image>();
    rt->node()->AddComponent<Button>();
    auto* number = RectTransform::Create("Number", rt->node());
    // Lifts the number by a quarter of the button to make room for the progress label. For a size
    // of 100 the number's box starts at 25, while the label's box runs from 2 to 34.
    number->Stretch(0, cfg.stripButtonSize * 0.25f, 0, 0);
    auto* t = number->node()->AddComponent<Text>();
    t->SetFontSize(cfg.numberFontSize);
    t->SetFont(Font::Bold());
    t->alignment = TextAnchor::MiddleCenter;
    t->wrap = false;
    t->SetRaycastTarget(false);
    auto* progress = RectTransform::Create("Progress", rt->node());
    progress->SetAnchors({0, 0}, {1, 0});
    progress->SetPivot({0.5f, 0});
    progress->SetSizeDelta({0, cfg.stripButtonSize * 0.32f});
    progress->SetAnchoredPosition({0, 2});
    auto* p = progress->node()->AddComponent<Text>();
    p->SetFontSize(cfg.progressFontSize);
    p->SetColor(C(cfg.progressColor));
    p->alignment = TextAnchor::MiddleCenter;
    p->wrap = false;
    p->outlineWidth = 1;
    p->SetRaycastTarget(false);
    auto* marker = RectTransform::Create("Selected", rt->node());
    marker->SetAnchors({0, 0}, {1, 0});
    // The pivot is the marker's top edge and the anchors are the button's bottom edge, so the
    // marker hangs 3 units below the button.
    marker->SetPivot({0.5f, 1});
    marker->SetSizeDelta({0, cfg.selectedMarkerHeight});
    marker->SetAnchoredPosition({0, -3});
    marker->node()->AddComponent<ui::Image>()->SetColor(C(cfg.selectedMarkerColor));
    marker->node()->SetActive(false);
    // The template stays inactive so that it is not drawn in the panel itself.
    rt->node()->SetActive(false);
    return rt->node();
}

}  // namespace

PrepareScene::Built PrepareScene::Build(Scene&, prep::PreprocessingManager& tool,
                                        const PrepareSceneConfig& cfg,
                                        const PreprocessingScene::Options& options) {
    ConstructionScope scope;
    Built b;
    // The canvas size is read before anything is built, so the tool must already have its picture
    // when Build is called.
    const Rect canvasRect = tool.picture().canvas;
    // The cap of 0.9 leaves the camera at least a tenth of the screen height and keeps 1 - share
    // above zero.
    const float share = std::clamp(cfg.panelHeightShare, 0.0f, 0.9f);

    // The picture, plate, fronts, labels and preview rig, as the headless commands have them.
    b.parts = PreprocessingScene::Build(tool, options);
    b.picture = b.parts.picture;
    b.fronts = b.parts.fronts;
    b.numbers = b.parts.numbers;
    b.fronts->meshMaterial->SetColor("_HighlightColor", C(cfg.highlightColor));
    // The rig's camera draws every frame here, for the inset.
    b.previewCamera = b.parts.preview->previewCamera.get();
    b.previewCamera->SetTargetTexture(b.parts.preview->previewRT);
    b.previewCamera->SetEnabled(true);
    b.previewCamera->SetDepth(-1);

    // The fixed scene camera over the area above the panel, framing the whole picture.
    Node* camNode = Node::Create("Main Camera");
    camNode->SetLocalPosition({0, 0, cfg.cameraDepth});
    b.camera = camNode->AddComponent<Camera>();
    b.camera->SetBackgroundColor(C(cfg.backgroundColor));
    b.camera->SetRect({0, share, 1, 1 - share});
    // Aspect of the area above the panel, taken once at build time. A 1080 by 1920 screen with a
    // share of 0.25 leaves 1080 by 1440, so 0.75. The lower bound avoids a division by zero when
    // the screen height is 0.
    const float aspect = float(Screen::Width()) / std::max(1.0f, float(Screen::Height()) * (1 - share));
    // Orthographic size is half the visible height, so half the width is turned into a height
    // through the aspect, and the larger value fits both sides. A 1000 by 1000 picture at aspect
    // 0.75 gives 500 and about 667, so the width decides.
    const float halfH = std::max(canvasRect.height * 0.5f, canvasRect.width * 0.5f / std::max(aspect, 0.01f));
    // The margin scales the view, so a value above 1 leaves a border; the floor keeps the size
    // positive for an empty canvas.
    b.camera->SetOrthographicSize(std::max(halfH * cfg.pictureMargin, 0.01f));

    // The bottom panel: the strip, then the edit fields and the status line.
    auto* canvas =
        SceneUi::CreateCanvas("PrepareCanvas", nullptr, cfg.referenceResolution, cfg.matchWidthOrHeight, 0);
    auto* panel = RectTransform::Create("Panel", canvas->node());
    // Uses the same share as the camera's rect, so the panel ends where the picture area begins.
    panel->SetAnchors({0, 0}, {1, share});
    panel->SetSizeDelta({0, 0});
    panel->node()->AddComponent<ui::Image>()->SetColor(C(cfg.panelColor));

    auto* stripView = RectTransform::Create("PaletteStrip", panel->node());
    stripView->SetAnchors({0, 1}, {1, 1});
    stripView->SetPivot({0.5f, 1});
    // The anchors span the panel, so the negative delta is what is taken off its width. For a
    // panel of 1000, padding 20 and button width 100, the strip is 860 wide and, shifted left by
    // 50, runs from 20 to 880. The progress box then takes 880 to 980.
    stripView->SetSizeDelta({-2 * cfg.stripPadding - cfg.buttonWidth, cfg.stripHeight});
    stripView->SetAnchoredPosition({-cfg.buttonWidth * 0.5f, -cfg.rowSpacing * 0.5f});
    auto* scroll = stripView->node()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->SetViewport(stripView);
    auto* content = RectTransform::Create("Content", stripView->node());
    content->SetAnchors({0, 0}, {0, 1});
    // The content starts with no width; the fitter below widens it to the buttons' preferred
    // width, and the left pivot makes it grow to the right.
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    auto* layout = content->node()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = cfg.stripSpacing;
    layout->childAlignment = TextAnchor::MiddleLeft;
    content->node()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll->content = content;
    Node* stripNode = Node::Create("ByNumbersUi", panel->node());
    b.strip = stripNode->AddComponent<prep::ByNumbersUiManager>();
    // The template hangs under the panel and not under Content, so the layout group does not give
    // it a place in the row.
    b.strip->buttonTemplate = StripButtonTemplate(panel->node(), cfg);
    b.strip->scroll = scroll;
    auto* progressBox = RectTransform::Create("PictureProgress", panel->node());
    progressBox->SetAnchors({1, 1}, {1, 1});
    progressBox->SetPivot({1, 1});
    progressBox->SetSizeDelta({cfg.buttonWidth, cfg.stripHeight});
    progressBox->SetAnchoredPosition({-cfg.stripPadding, -cfg.rowSpacing * 0.5f});
    b.strip->pictureProgress = Caption(progressBox->node(), "0%", cfg.numberFontSize, C(cfg.progressColor),
                                       TextAnchor::MiddleCenter);

    // Leaves room for the help line below. With spacing 10 and font size 20 the row starts at 42,
    // while the help box runs from 4 to 32.
    const float rowY = cfg.rowSpacing + cfg.statusFontSize * 1.6f;
    // Running left edge of the row: each control moves it on by its own width and a gap. The gap
    // after Swap is three spacings wide, which sets the black number's controls apart from the
    // From and To pair.
    float x = cfg.stripPadding;
    b.fromField = Field("From", panel->node(), {x, rowY}, cfg, cfg.fromPlaceholder);
    x += cfg.fieldWidth + cfg.rowSpacing;
    b.toField = Field("To", panel->node(), {x, rowY}, cfg, cfg.toPlaceholder);
    x += cfg.fieldWidth + cfg.rowSpacing;
    b.swapButton = PanelButton("Swap", panel->node(), {x, rowY}, cfg, cfg.swapText);
    x += cfg.buttonWidth + cfg.rowSpacing * 3;
    b.blackField = Field("BlackNumber", panel->node(), {x, rowY}, cfg, cfg.blackPlaceholder);
    x += cfg.fieldWidth + cfg.rowSpacing;
    b.blackButton = PanelButton("Black", panel->node(), {x, rowY}, cfg, cfg.blackText);
    x += cfg.buttonWidth + cfg.rowSpacing * 2;
    auto* statusBox = RectTransform::Create("Status", panel->node());
    statusBox->SetAnchors({0, 0}, {1, 0});
    statusBox->SetPivot({0, 0});
    // The width is what remains right of x, less the padding: in a panel of 1000 with x at 600 and
    // padding 20 the box is 380 wide and ends at 980.
    statusBox->SetSizeDelta({-x - cfg.stripPadding, cfg.fieldHeight});
    statusBox->SetAnchoredPosition({x, rowY});
    b.status = Caption(statusBox->node(), "", cfg.statusFontSize, C(cfg.statusColor), TextAnchor::MiddleLeft);
    auto* helpBox = RectTransform::Create("Help", panel->node());
    helpBox->SetAnchors({0, 0}, {1, 0});
    helpBox->SetPivot({0, 0});
    helpBox->SetSizeDelta({-2 * cfg.stripPadding, cfg.statusFontSize * 1.4f});
    helpBox->SetAnchoredPosition({cfg.stripPadding, cfg.rowSpacing * 0.4f});
    Caption(helpBox->node(), cfg.helpText, cfg.statusFontSize, C(cfg.statusColor), TextAnchor::MiddleLeft);

    auto* inset = RectTransform::Create("PreviewInset", canvas->node());
    inset->SetAnchors({1, 1}, {1, 1});
    inset->SetPivot({1, 1});
    inset->SetSizeDelta({cfg.previewInsetSize, cfg.previewInsetSize});
    inset->SetAnchoredPosition({-cfg.stripPadding, -cfg.stripPadding});
    auto* insetImage = inset->node()->AddComponent<RawImage>();
    // Shows the texture the preview camera draws into, so the inset changes with each frame of
    // that camera.
    insetImage->SetTexture(b.parts.preview->previewRT);
    insetImage->SetRaycastTarget(false);

    // The keys and the edit buttons.
    Node* keysNode = Node::Create("PrepareKeys");
    b.keys = keysNode->AddComponent<prep::PreprocessingKeys>();
    // The tool belongs to the caller and must outlive this component.
    b.keys->tool = &tool;
    b.keys->fromField = b.fromField;
    b.keys->toField = b.toField;
    b.keys->blackField = b.blackField;
    b.keys->status = b.status;
    // The handlers capture this pointer by value; a reference to the local b would dangle once
    // Build returns.
    auto* keys = b.keys;
    b.swapButton->onClick.Add([keys] { keys->OnSwapButtonClick(); });
    b.blackButton->onClick.Add([keys] { keys->OnChangeColorButtonClick(); });
    keys->preview = b.parts.preview;
    // By now the strip has its template, scroll view and progress label. It is attached before
    // Init so that the tool already has it while initialising.
    tool.AttachStrip(b.strip);
    tool.Init();
    return b;
}

}  // namespace game::scenes
