/*
 * Assembles the colour selector dialog, its open button, the loupe and the recent-colour keepers,
 * and returns raw pointers to the parts the caller must wire further. Small helpers make centred
 * boxes, discs, captions, buttons, sliders and the loupe's ring picture, and Build places them by
 * arithmetic on the config's sizes. Inside the dialog the sliders feed the wheel's manager, which
 * also holds the knob and the composed colour's image. The buttons reach the dialog through a Ref
 * and everything outside through the handlers. RegisterBackKey is a separate call that relies on
 * the object type Build puts on the dialog's root.
 */
#include "game/scenes/ColorToolsUi.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShaders.h"
#include "game/coloring/ColorCircle.h"
#include "game/coloring/ColorCircleManager.h"
#include "game/coloring/ColorSelector.h"
#include "game/coloring/ColorSlider.h"
#include "game/coloring/DeviceCanvasScaler.h"
#include "game/coloring/Palettes.h"
#include "game/coloring/PipetteSelector.h"
#include "game/coloring/PipetteTool.h"
#include "game/common/NativeBackController.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/dialogs/ColorSelectorDialog.h"
#include "game/scenes/ColorToolsConfig.h"
#include "game/scenes/SceneUi.h"

namespace game::scenes {

using engine::Color;
using engine::Node;
using engine::Vec2;
using namespace engine::ui;
using namespace game::coloring;

namespace {

Color C(const std::string& html) { return SceneUi::ParseColor(html); }

// Pins a box to the middle of its parent, so pos is the distance between the two centres, y
// upwards. The panel arithmetic in Build counts on this: in a panel 860 high, y = 430 is the top
// edge and y = -430 the bottom one. The pivot stays as RectTransform::Create sets it.
RectTransform* Centred(const char* name, Node* parent, Vec2 size, Vec2 pos = {}) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The circle texture is shared between discs and the colour is set per image. touches decides
// whether the disc takes part in hit tests; of the discs made here only the wheel's knob passes
// true.
engine::ui::Image* Disc(Node* n, const std::shared_ptr<engine::Texture>& circle, Color colour, bool touches) {
    auto* img = n->AddComponent<engine::ui::Image>();
    img->SetTexture(circle);
    img->SetColor(colour);
    img->SetRaycastTarget(touches);
    return img;
}

// term is a key such as "ColorSelector/Title", not the words to show. The text is no raycast
// target, so a press on a caption goes to whatever lies behind it.
Text* Label(const char* name, Node* parent, const char* term, int size, Color color, Vec2 box, Vec2 pos) {
    auto* t = Centred(name, parent, box, pos)->node()->AddComponent<Text>();
    t->SetTerm(term);
    t->SetFontSize(size);
    t->SetColor(color);
    t->alignment = TextAnchor::MiddleCenter;
    t->SetRaycastTarget(false);
    return t;
}

// The caption's box is as large as the button, so the text is centred on its whole face. The click
// is left for the caller to bind on the returned button.
Button* TermButton(const char* name, Node* parent, const char* term, const ColorToolsConfig& cfg, Color color,
                   Vec2 pos) {
    auto* rt = Centred(name, parent, {cfg.buttonWidth, cfg.buttonHeight}, pos);
    rt->node()->AddComponent<engine::ui::Image>()->SetColor(color);
    auto* b = rt->node()->AddComponent<Button>();
    Label("Label", rt->node(), term, cfg.buttonFontSize, C(cfg.buttonTextColor), rt->sizeDelta(), {});
    return b;
}

// A slider whose background runs from `low` at 0 to the tinted colour at 1, with a round handle.
ColorSlider* MakeSlider(const char* name, Node* parent, const ColorToolsConfig& cfg, Vec2 pos, Color low,
                        const std::shared_ptr<engine::Texture>& circle) {
    auto* rt = Centred(name, parent, {cfg.sliderWidth, cfg.sliderHeight}, pos);
    // Takes the presses: a transparent strip as tall as the handle.
    rt->node()->AddComponent<engine::ui::Image>()->SetColor(Color::Clear());
    auto* slider = rt->node()->AddComponent<Slider>();
    auto* bg = RectTransform::Create("Background", rt->node());
    bg->Stretch();
    auto* bgImage = bg->node()->AddComponent<engine::ui::Image>();
    // Each slider has a material of its own, since the two backgrounds differ at their low end:
    // white for saturation, black for value.
    auto m = std::make_shared<engine::Material>(UiShaders::Gradient());
    m->SetColor("_ColorFrom", Color::White());
    m->SetColor("_ColorTo", low);
    bgImage->SetMaterial(m);
    bgImage->SetRaycastTarget(false);
    // The gradient's "from" end is its left; mirrored, the tint sits at the slider's high end.
    bg->node()->SetLocalScale({-1, 1, 1});
    // Taller than the track; the slider keeps it on the value.
    auto* handle = RectTransform::Create("Handle", rt->node());
    // The height is given as the excess over the track: with a handle of 46 and a track of 36 it
    // is 10, which makes the disc 46 x 46 when its anchors span the track's height.
    handle->SetSizeDelta({cfg.handleSize, cfg.handleSize - cfg.sliderHeight});
    Disc(handle->node(), circle, Color::White(), false);
    Disc(Centred("Dot", handle->node(), {cfg.handleSize / 3, cfg.handleSize / 3})->node(), circle, Color::White(),
         false);
    slider->handleRect = handle;
    // Both components sit on one node: Slider has the handle and reports the value, ColorSlider
    // has the background to tint. Build subscribes through the Slider field, so it must be set
    // here.
    auto* cs = rt->node()->AddComponent<ColorSlider>();
    cs->background = bgImage;
    cs->Slider = slider;
    return cs;
}

// A ring of the given width (pixels of a size x size picture) with a thin edge on both sides,
// transparent inside and out.
engine::Image RingPicture(int size, float width, float edge, Color ring, Color rim) {
    // At least one pixel a side, so a loupe size of zero or less still gives a valid picture.
    engine::Image img(std::max(size, 1), std::max(size, 1));
    const float half = float(img.width()) / 2;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Distances run from the picture's middle to the pixel's centre, hence the half pixel;
            // this keeps the ring symmetric for even and odd sizes.
            const float dx = float(x) + 0.5f - half, dy = float(y) + 0.5f - half;
            // Depth inwards from the circle that touches the picture's sides. With size 110, width
            // 8 and edge 3, depths 0 to 3 get the rim colour, 3 to 8 the ring colour and 8 to 11
            // the rim colour again. The outer edge is thus part of width, while the inner one is
            // added to it.
            const float fromRim = half - std::sqrt(dx * dx + dy * dy);
            if (fromRim < 0 || fromRim > width + edge) continue;
            const bool isEdge = fromRim < edge || fromRim > width;
            img.At(x, y) = engine::Color32(isEdge ? rim : ring);
        }
    return img;
}

}  // namespace

ColorToolsUi::Built ColorToolsUi::Build(Node* canvas, DeviceCanvasScaler* scaler, const ColorToolsConfig& cfg,
                                        Handlers handlers) {
    Built out;
    auto circle = Palettes::LoadAssetTexture("ui/swatch_mask.png");
    // If the file can't be loaded, a plain white texture takes its place: the tools are still
    // built, with squares where the discs would be.
    if (!circle) circle = std::make_shared<engine::Texture>(2, 2, engine::Color32(255, 255, 255, 255));

    // The selector dialog: backdrop, panel, title, wheel, sliders, composed colour and buttons.
    auto* root = RectTransform::Create("ColorSelectorDialog", canvas);
    root->Stretch();
    // This type is the link to RegisterBackKey, which registers the close action under the same
    // value; change both together.
    root->node()->AddComponent<common::NativeBackObjectUI>()->objectType = common::UIObjectType::Dialog_SelectorColor;
    auto* back = RectTransform::Create("Back", root->node());
    back->Stretch();
    auto* backImage = back->node()->AddComponent<engine::ui::Image>();
    // The alpha is replaced by the dialogs' common backdrop value, so alpha digits in
    // backdropColor have no effect.
    backImage->SetColor(C(cfg.backdropColor).WithAlpha(dialogs::DialogManager::kBackdropAlpha));
    auto* dialog = root->node()->AddComponent<dialogs::ColorSelectorDialog>();
    dialog->backImage = backImage;
    out.dialog = dialog;

    auto* panel = Centred("Panel", root->node(), {cfg.panelWidth, cfg.panelHeight});
    panel->node()->AddComponent<engine::ui::Image>()->SetColor(C(cfg.panelColor));
    const float top = cfg.panelHeight / 2;
    Label("Title", panel->node(), "ColorSelector/Title", cfg.titleFontSize, C(cfg.textColor),
          {cfg.panelWidth - 40, 60}, {0, top - 50});

    // The wheel hangs 100 units below the panel's top, which leaves room for the title. With the
    // default sizes wheelY is 430 - 100 - 220 = 110, so the wheel reaches from 330 down to -110.
    const float wheelY = top - 100 - cfg.wheelSize / 2;
    auto* wheel = Centred("Wheel", panel->node(), {cfg.wheelSize, cfg.wheelSize}, {0, wheelY});
    auto* wheelImage = wheel->node()->AddComponent<engine::ui::Image>();
    wheelImage->SetTexture(
        std::make_shared<engine::Texture>(ColorCircleManager::WheelPicture(cfg.wheelPictureSize)));
    auto* manager = wheel->node()->AddComponent<ColorCircleManager>();
    manager->canvasScaler = scaler;
    manager->_rectTransform = wheel;
    out.wheel = manager;

    // A child of the wheel, so its position is measured from the wheel's centre, where it starts.
    auto* knob = Centred("Knob", wheel->node(), {cfg.knobSize, cfg.knobSize});
    Disc(knob->node(), circle, C(cfg.knobRingColor), true);
    // The inner disc is 12 units smaller, which shows 6 units of the outer disc all round as the
    // ring. knobSize has to stay above 12.
    auto* knobColour = Centred("Colour", knob->node(), {cfg.knobSize - 12, cfg.knobSize - 12});
    auto* knobCircle = knob->node()->AddComponent<ColorCircle>();
    knobCircle->manager = manager;
    knobCircle->colorImage = Disc(knobColour->node(), circle, Color::Red(), false);
    // Knob and manager point at each other, and both links are needed.
    manager->circle = knobCircle;

    // y runs down the panel as the centre of the next slider. By default it starts at 110 - 220 -
    // 30 - 18 = -158, the caption goes to -136, and the slider is then lowered by 12 to -170. The
    // caption's box ends at -151, one unit above the track's top at -152.
    float y = wheelY - cfg.wheelSize / 2 - cfg.sliderGap - cfg.sliderHeight / 2;
    Label("SaturationLabel", panel->node(), "ColorSelector/Saturation", cfg.labelFontSize, C(cfg.textColor),
          {cfg.sliderWidth, 30}, {0, y + cfg.sliderHeight / 2 + 4});
    y -= 12;
    manager->saturationSlider = MakeSlider("Saturation", panel->node(), cfg, {0, y}, Color::White(), circle);
    // One track height, the gap and another 12 further down: the second caption lands at -226 and
    // the second slider at -260, 90 below the first.
    y -= cfg.sliderGap + cfg.sliderHeight + 12;
    Label("ValueLabel", panel->node(), "ColorSelector/Value", cfg.labelFontSize, C(cfg.textColor),
          {cfg.sliderWidth, 30}, {0, y + cfg.sliderHeight / 2 + 4});
    y -= 12;
    manager->valueSlider = MakeSlider("Value", panel->node(), cfg, {0, y}, Color::Black(), circle);
    // The sliders drive the wheel (see ColorCircleManager::SetColor).
    engine::Ref<ColorCircleManager> mref(manager);
    // The listeners keep a Ref and test it on each call, so a slider change does nothing when
    // there is no wheel manager to take it.
    manager->saturationSlider->Slider->onValueChanged.Add([mref](float v) {
        if (auto* m = mref.get()) m->OnSaturationChange(v);
    });
    manager->valueSlider->Slider->onValueChanged.Add([mref](float v) {
        if (auto* m = mref.get()) m->OnValueChange(v);
    });

    // This row is measured from the panel's bottom, while everything above is measured from its
    // top. By default the row is centred at -364 and the composed colour reaches up to -324, 46
    // units below the value slider's track. A larger wheel or larger sliders use up that space,
    // and panelHeight must then grow with them.
    const float buttonsY = -top + 30 + cfg.buttonHeight / 2;
    auto* finalRt = Centred("FinalColor", panel->node(), {cfg.finalSize, cfg.finalSize},
                            {-cfg.panelWidth / 2 + 30 + cfg.finalSize / 2, buttonsY});
    Disc(finalRt->node(), circle, C(cfg.knobRingColor), false);
    auto* finalInner = Centred("Colour", finalRt->node(), {cfg.finalSize - 10, cfg.finalSize - 10});
    manager->finalColor = Disc(finalInner->node(), circle, Color::Red(), false);

    engine::Ref<dialogs::ColorSelectorDialog> dref(dialog);
    auto* add = TermButton("Add", panel->node(), "ColorSelector/Add", cfg, C(cfg.addColor),
                           {cfg.panelWidth / 2 - 30 - cfg.buttonWidth / 2, buttonsY});
    // The handler runs before the dialog closes, so the colour is taken while the selector is
    // still open. It is copied into the listener because the handlers parameter ends with Build;
    // an empty one is skipped and the dialog still closes.
    add->onClick.Add([dref, onAdd = handlers.onAdd] {
        if (onAdd) onAdd();
        if (auto* d = dref.get()) d->CloseDialog();
    });
    // Left of the add button with a gap of 20: a margin of 30, that gap, one whole button and half
    // of this one. By default its centre is at 310 - 50 - 300 = -40, so it covers -140 to 60 and
    // the add button 80 to 280.
    auto* close = TermButton("Close", panel->node(), "ColorSelector/Close", cfg, C(cfg.closeColor),
                             {cfg.panelWidth / 2 - 50 - cfg.buttonWidth * 1.5f, buttonsY});
    close->onClick.Add([dref] {
        if (auto* d = dref.get()) d->CloseDialog();
    });
    // Switched off only after the whole tree is in place; the open button below brings it up
    // through ShowDialog.
    root->node()->SetActive(false);

    // The open button: a small wheel at the top right of the picture.
    auto* open = RectTransform::Create("ColorSelectorButton", canvas);
    open->SetAnchors({1, 1}, {1, 1});
    // With anchor and pivot both in the top right corner, the insets count from the screen's
    // corner to the button's own, so they enter as negative offsets.
    open->SetPivot({1, 1});
    open->SetSizeDelta({cfg.openSize, cfg.openSize});
    open->SetAnchoredPosition({-cfg.openRight, -cfg.openTop});
    auto* openImage = open->node()->AddComponent<engine::ui::Image>();
    openImage->SetTexture(std::make_shared<engine::Texture>(ColorCircleManager::WheelPicture(int(cfg.openSize))));
    auto* openButton = open->node()->AddComponent<Button>();
    openButton->onClick.Add([dref, playClick = handlers.playClick] {
        if (playClick) playClick();
        if (auto* d = dref.get()) d->ShowDialog();
    });

    // The loupe: a ring around the colour under the finger, above everything else.
    auto* loupeRt = RectTransform::Create("PipetteSelector", canvas);
    loupeRt->SetAnchors({0, 0}, {0, 0});
    // The pivot is the middle of the bottom edge and the anchor the canvas's bottom left corner,
    // so a position given to the loupe is where its lowest point sits.
    loupeRt->SetPivot({0.5f, 0});
    loupeRt->SetSizeDelta({cfg.loupeSize, cfg.loupeSize});
    auto* loupe = loupeRt->node()->AddComponent<PipetteSelector>();
    loupe->offsetTap = cfg.offsetTap;
    // The colour disc, with a ring drawn over its rim: all of it hidden until the screen is frozen.
    auto* loupeImage = RectTransform::Create("Selector", loupeRt->node());
    loupeImage->Stretch();
    auto* colourImage = Disc(loupeImage->node(), circle, Color::White(), false);
    // The colour is drawn by a gradient, so a picked gradient can be shown as well as a plain
    // colour; the circle then has to be set as the mask to keep the shape round.
    auto m = std::make_shared<engine::Material>(UiShaders::Gradient());
    m->SetColor("_ColorFrom", Color::White());
    m->SetColor("_ColorTo", Color::White());
    colourImage->SetMaterial(m);
    colourImage->SetMask(circle);
    auto* ring = RectTransform::Create("Ring", loupeImage->node());
    ring->Stretch();
    auto* ringImage = ring->node()->AddComponent<engine::ui::Image>();
    ringImage->SetTexture(std::make_shared<engine::Texture>(
        RingPicture(int(cfg.loupeSize), cfg.loupeRing, cfg.loupeEdge, C(cfg.loupeRingColor), C(cfg.loupeEdgeColor))));
    ringImage->SetRaycastTarget(false);
    loupe->selectorImage = colourImage;
    loupeImage->node()->SetActive(false);
    // The outer node and the Selector node inside it are switched off separately, and both must be
    // on for the disc to show.
    loupeRt->node()->SetActive(false);
    out.loupe = loupe;

    // Both keepers share this node, which stays active. Their palette is not known here: the
    // caller sets freeModePalette on each.
    Node* keepers = Node::Create("RecentColors", canvas);
    out.pipetteTool = keepers->AddComponent<PipetteTool>();
    out.colorSelector = keepers->AddComponent<ColorSelector>();
    return out;
}

// Needed once besides Build, as Build only tags the dialog's root and does not say what the back
// key does with it.
void ColorToolsUi::RegisterBackKey() {
    common::NativeBackController::RegisterWindow<dialogs::ColorSelectorDialog>(
        common::UIObjectType::Dialog_SelectorColor, [](dialogs::ColorSelectorDialog& d) { d.CloseDialog(); });
}

}  // namespace game::scenes
