/*
 * Builds the free-mode palette panel at the bottom of the colouring canvas and wires its parts to
 * one another. The panel is a stack of bands, from the bottom up: colour pages, strips of page
 * cells, kind tabs and tools, with the brush sizes parked outside at the left. Build creates the
 * shared circle texture and gradient material first, then FreeModePalette, since later parts point
 * to it and most click handlers reach it through a Ref. The strip cells are made at once from the
 * palette data, while pages and swatches are left to template functions the palette can call.
 * Built returns the three components the caller needs.
 */
#include "game/scenes/FreeModePaletteUi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShaders.h"
#include "game/coloring/ColoringUtils.h"
#include "game/coloring/DeviceCanvasScaler.h"
#include "game/coloring/FreeModePalette.h"
#include "game/coloring/FreeModePaletteButton.h"
#include "game/coloring/FreeModePaletteRaw.h"
#include "game/coloring/FreeModeUiManager.h"
#include "game/coloring/GeneralUiManager.h"
#include "game/coloring/Palettes.h"
#include "game/coloring/SubtypePaletteCell.h"
#include "game/coloring/SubtypePaletteSwitcher.h"
#include "game/coloring/SwitchSubtypePaletteManager.h"
#include "game/coloring/SwitchTypePaletteManager.h"
#include "game/coloring/TypePaletteButton.h"
#include "game/common/SnapScroller/ClampedHorizontalScrollSnap.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/common/SnapScroller/InfiniteScroll.h"
#include "game/scenes/FreeModePaletteConfig.h"
#include "game/scenes/SceneUi.h"

namespace game::scenes {

using namespace engine;
using namespace engine::ui;
using namespace game::coloring;
using game::common::ClampedHorizontalScrollSnap;
using game::common::HorizontalScrollSnap;

namespace {

Color C(const std::string& html) {
    return SceneUi::ParseColor(html);
}

// A band across the parent from y (its bottom) with a height.
RectTransform* Band(const std::string& name, Node* parent, float y, float height) {
    auto* rt = RectTransform::Create(name, parent);
    // The anchors span the parent's width along its bottom edge, so a width delta of 0 means full
    // width. With the pivot at the bottom, y is the lower edge, and bands stack by adding up their
    // heights.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, y});
    return rt;
}

RectTransform* Centred(const std::string& name, Node* parent, Vec2 size, Vec2 pos = {}) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

ui::Image* Disc(Node* n, const std::shared_ptr<Texture>& circle, Color colour) {
    // The image is returned with its touch setting untouched: purely decorative discs switch it
    // off at the call, while the brush size buttons keep it to be clickable.
    auto* img = n->AddComponent<ui::Image>();
    img->SetTexture(circle);
    img->SetColor(colour);
    return img;
}

// A transparent full-size image whose touch catching the panel switches on and off.
ui::Image* Blocker(const std::string& name, Node* parent) {
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    auto* img = rt->node()->AddComponent<ui::Image>();
    img->SetColor({0, 0, 0, 0});
    // It starts out letting touches through. The palette holds the pointer and can turn this flag
    // on to keep touches from the views beneath.
    img->SetRaycastTarget(false);
    return img;
}

Text* Label(Node* parent, int size, Color colour) {
    auto* rt = RectTransform::Create("Label", parent);
    rt->Stretch();
    auto* t = rt->node()->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetColor(colour);
    t->alignment = TextAnchor::MiddleCenter;
    // Without wrapping, a name wider than its pill or tab stays on one line. Touches are switched
    // off below so that taps reach the button behind the label.
    t->wrap = false;
    t->SetRaycastTarget(false);
    return t;
}

// A scroll view over the parent whose content's children are the pages.
template <class Snap>
Snap* Pager(const std::string& name, Node* parent, Vec2 size, RectTransform** contentOut = nullptr) {
    // A positive width gives a centred view of that size, anything else a view that fills the
    // parent. The calls in Build pass an empty size and so take the second way.
    auto* view = size.x > 0 ? Centred(name, parent, size) : RectTransform::Create(name, parent);
    if (size.x <= 0) view->Stretch();
    auto* scroll = view->node()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    auto* content = RectTransform::Create("Content", view->node());
    content->Stretch();
    // With the pivot at its left edge, the content keeps its start in place when its width
    // changes.
    content->SetPivot({0, 0.5f});
    scroll->content = content;
    if (contentOut) *contentOut = content;
    // The snap component is added last, when the ScrollRect on the same node already has its
    // content.
    return view->node()->AddComponent<Snap>();
}

FreeModePaletteRaw* MakePage(Node* parent, const std::string& name, const FreeModePaletteConfig& cfg) {
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    auto* page = rt->node()->AddComponent<FreeModePaletteRaw>();
    // The first pass takes the parent's upper half, anchors 0.5 to 1, and the second its lower
    // half, 0 to 0.5. The zero size delta makes each row exactly fill its half. The rows start
    // empty, and their swatches come from colorTemplate.
    for (int r = 0; r < 2; ++r) {
        auto* row = RectTransform::Create(r == 0 ? "TopRow" : "BotRow", rt->node());
        row->SetAnchors({0, r == 0 ? 0.5f : 0.0f}, {1, r == 0 ? 1.0f : 0.5f});
        row->SetSizeDelta({0, 0});
        auto* layout = row->node()->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = cfg.swatchSpacing;
        layout->childAlignment = TextAnchor::MiddleCenter;
        (r == 0 ? page->topRowPalette : page->botRowPalette) = row;
    }
    return page;
}

FreeModePaletteButton* MakeSwatch(Node* parent, const FreeModePaletteConfig& cfg,
                                  const std::shared_ptr<Texture>& circle,
                                  const std::shared_ptr<Material>& gradient) {
    auto* rt = RectTransform::Create("Swatch", parent);
    rt->SetSizeDelta({cfg.swatchSize, cfg.swatchSize});
    auto* img = rt->node()->AddComponent<ui::Image>();
    // The circle serves as mask and as texture, so the swatch can keep its round shape when
    // another texture is shown in it.
    img->SetMask(circle);
    img->SetTexture(circle);
    rt->node()->AddComponent<Button>();
    auto* centre = Centred("CenterCircle", rt->node(), {cfg.centerOuterSize, cfg.centerOuterSize});
    Disc(centre->node(), circle, C(cfg.centerOuterColor))->SetRaycastTarget(false);
    auto* inner = Centred("Inner", centre->node(), {cfg.centerInnerSize, cfg.centerInnerSize});
    Disc(inner->node(), circle, C(cfg.centerInnerColor))->SetRaycastTarget(false);
    // Scaled to zero in x and y, the mark is invisible until its scale is raised. The inner disc
    // is its child and so appears and grows along with it.
    centre->node()->SetLocalScale({0, 0, 1});
    auto* swatch = rt->node()->AddComponent<FreeModePaletteButton>();
    swatch->colorImage = img;
    swatch->centerCircle = centre;
    // This is the one material shared by the swatches and not a copy. Setting colours on it
    // directly would change everything that uses it, so a swatch's own colours belong on a copy.
    swatch->templateMaterial = gradient;
    swatch->gradientSprite = circle;
    return swatch;
}

// One cell per page: a pill coloured like its page that grows and shows the page's name when chosen.
void MakeCells(RectTransform* stripContent, PaletteType type, const std::vector<GradientPalette>& pages,
               const FreeModePaletteConfig& cfg, const std::shared_ptr<Texture>& circle,
               const std::shared_ptr<Material>& gradient) {
    Node* content = stripContent->node();
    for (size_t p = 0; p < pages.size(); ++p) {
        // Cells are made in page order, so the cell at position p stands for page p. An empty list
        // simply gives an empty strip.
        auto* cellRt = RectTransform::Create("Cell " + std::to_string(p), content);
        auto* pill = Centred("Image", cellRt->node(), {cfg.cellImageWidth, cfg.cellImageHeight});
        auto* img = pill->node()->AddComponent<ui::Image>();
        auto* button = pill->node()->AddComponent<Button>();
        const auto& colors = pages[p].colors;
        // The middle colour decides whether the cell is drawn as a pattern or as a gradient: with
        // 8 colours it is index 4. A page without colours falls back to white, which avoids
        // indexing an empty list.
        const GradientColor shown = colors.empty() ? GradientColor::White() : colors[colors.size() / 2];
        if (shown.isTexture()) {
            // The pattern is a picture inside the pill, which clips it: a tablet makes it taller.
            img->SetColor({0, 0, 0, 0});
            // The pill's own image stays as a transparent touch surface for its button, and the
            // pattern above it lets touches through.
            pill->node()->AddComponent<RectMask>();
            auto* patternRt = RectTransform::Create("Pattern", pill->node());
            patternRt->Stretch();
            auto* pattern = patternRt->node()->AddComponent<ui::Image>();
            // A texture colour without a preview passes null here instead of following a missing
            // pointer.
            pattern->SetTexture(shown.texturePreview ? shown.texturePreview->texture : nullptr);
            pattern->SetMask(circle);
            pattern->SetRaycastTarget(false);
        } else {
            img->SetTexture(circle);
            // Each cell copies the material before setting its colours. Using the shared pointer
            // would give every cell the colours of the last one made.
            auto m = std::make_shared<Material>(*gradient);
            // The samples lie a quarter and three quarters into the page: 8 colours give indices 2
            // and 6, and a single colour gives 0 for both. The integer division stays below the
            // size, so neither index runs past the end.
            const GradientColor& a = colors.empty() ? shown : colors[colors.size() / 4];
            const GradientColor& b = colors.empty() ? shown : colors[colors.size() * 3 / 4];
            m->SetColor("_ColorFrom", a.firstColor.ToColor());
            // A gradient page shows both ends of one of its own gradients. Other kinds blend from
            // the earlier sample to the later one, so the pill hints at the page's range.
            m->SetColor("_ColorTo", type == PaletteType::Gradient ? a.secondColor.ToColor() : b.secondColor.ToColor());
            img->SetMaterial(m);
        }
        auto* text = Label(pill->node(), cfg.cellFontSize, C(cfg.cellTextColor));
        text->SetText(pages[p].name);
        text->outlineWidth = cfg.cellOutlineWidth;
        text->outlineColor = C(cfg.cellOutlineColor);
        // The name is present from the start but invisible; the cell holds the text and can reveal
        // it when it is chosen.
        text->SetAlpha(0);
        auto* cell = pill->node()->AddComponent<SubtypePaletteCell>();
        cell->isGradient = type == PaletteType::Gradient;
        cell->isTexture = type == PaletteType::Texture;
        // The cell component sits on the pill, not on the outer cell node, so the rectangle it
        // gets is its own and can grow while the strip's step stays the same.
        cell->_rectImage = pill;
        cell->_text = text;
        cell->_buttonImage = button;
        cell->selectGrow = cfg.cellSelectGrow;
        cell->wideSelectGrow = cfg.cellWideSelectGrow;
        cell->sideStep = cfg.cellSideStep;
        cell->wideSideStep = cfg.cellWideSideStep;
        cell->tabletLabelScaleX = cfg.cellTabletLabelScaleX;
        cell->tabletTextureScaleY = cfg.cellTabletTextureScaleY;
    }
}

Button* ToolButton(Node* parent, const std::string& term, float x, const FreeModePaletteConfig& cfg, ui::Image** back) {
    // The height leaves 16 units of the band free, 8 above and 8 below because the button is
    // centred: a band of 80 gives a button of 64.
    auto* rt = Centred(term, parent, {cfg.toolWidth, cfg.toolsHeight - 16}, {x, 0});
    auto* img = rt->node()->AddComponent<ui::Image>();
    img->SetColor(C(cfg.toolColor));
    Label(rt->node(), cfg.toolFontSize, C(cfg.toolTextColor))->SetTerm(term);
    // The background image is passed out for callers that recolour it later, such as the palette
    // for its active tool. A null back is accepted.
    if (back) *back = img;
    return rt->node()->AddComponent<Button>();
}

template <class F>
void OnClick(Button* b, Ref<FreeModePalette> palette, F f) {
    // The Ref is copied into the handler and checked at each click, so nothing runs once the
    // palette is gone. Since f receives a reference, the callers need no null check of their own.
    b->onClick.Add([palette, f] {
        if (auto* p = palette.get()) f(*p);
    });
}

}  // namespace

FreeModePaletteUi::Built FreeModePaletteUi::Build(Node* canvas, CanvasScaler* scaler, const FreeModePaletteConfig& cfg,
                                                  std::shared_ptr<const Palettes> palettes, Handlers handlers) {
    Built out;
    auto circle = Palettes::LoadAssetTexture("ui/swatch_mask.png");
    // If the picture can't be loaded, a plain white texture takes its place. Discs and pills then
    // appear as rectangles, but they can still be tinted and clicked.
    if (!circle) circle = std::make_shared<Texture>(2, 2, Color32(255, 255, 255, 255));
    auto gradient = std::make_shared<Material>(UiShaders::Gradient());
    // The base runs from white to white and is kept that way. The cells and the My Colors icon
    // copy it and set their colours on the copy.
    gradient->SetColor("_ColorFrom", Color::White());
    gradient->SetColor("_ColorTo", Color::White());
    // Stands in when no palettes are given, so the strips below can read data without a null
    // check. It is static, so the reference stays valid, and palette->palettes still receives the
    // original pointer, null included.
    static const Palettes kNone;
    const Palettes& data = palettes ? *palettes : kNone;

    auto* device = canvas->AddComponent<DeviceCanvasScaler>();
    device->canvasScaler = scaler;
    device->phoneMatch = cfg.phoneMatch;
    device->tabletMatch = cfg.tabletMatch;
    // The match is set at once because the canvas width is read just below and the strips' step
    // depends on it. Without a scaler the reference width is used instead.
    if (scaler) scaler->matchWidthOrHeight = device->MatchForScreen();
    // The strips step by a fixed width whatever the screen: a tablet's wider canvas keeps the
    // neighbouring cells in view.
    const float canvasWidth = scaler ? device->CanvasSize().x : cfg.referenceWidth;

    // The panel.
    auto* panel = Band("BottomPanel", canvas, 0, cfg.PanelHeight());
    // With the config's defaults the panel is 110 + 170 + 56 + 54 + 80 = 470 units high.
    panel->node()->AddComponent<ui::Image>()->SetColor(C(cfg.panelColor));
    auto* group = panel->node()->AddComponent<CanvasGroup>();
    auto* ui = panel->node()->AddComponent<FreeModeUiManager>();
    ui->canvasGroup = group;
    auto* palette = panel->node()->AddComponent<FreeModePalette>();
    // The click handlers below capture copies of this Ref, so they can outlast the palette without
    // calling into a destroyed component.
    Ref<FreeModePalette> pref(palette);
    ui->palette = palette;
    // The palette and the UI manager point at each other, so both must exist before either link is
    // set.
    palette->uiManager = ui;
    palette->palettes = palettes;
    palette->playClick = handlers.playClick;
    palette->activeIconColor = C(cfg.toolActiveColor);
    palette->inactiveIconColor = C(cfg.toolColor);

    // Pages.
    float y = cfg.bannerSpace;
    // The running y places each band on top of the one before. With the defaults the pages start
    // at 110, the strips at 280, the tabs at 336 and the tools at 390, which ends at the panel's
    // height of 470.
    auto* pages = Band("Pages", panel->node(), y, cfg.pagesHeight);
    palette->paletteRawParent = pages->node();
    const PaletteType kinds[] = {PaletteType::MyColors, PaletteType::Base, PaletteType::Gradient, PaletteType::Art,
                                 PaletteType::Texture};
    for (PaletteType k : kinds) {
        // The five pagers fill the same band and lie on top of one another. They have no pages
        // yet; those are made later through the templates below.
        auto* snap = Pager<HorizontalScrollSnap>(std::string(PaletteTypeName(k)) + "Pages", pages->node(), {});
        snap->UseFastSwipe = true;
        // My Colors gets no InfiniteScroll, so its pages end at the first and the last, while the
        // other kinds have the component for going round.
        if (k != PaletteType::MyColors) {
            auto* inf = snap->node()->AddComponent<game::common::InfiniteScroll>();
            inf->InitByUser = true;
            snap->infiniteScroll = inf;
        }
        switch (k) {
            case PaletteType::MyColors: palette->myColorsPalettesScrollSnap = snap; break;
            case PaletteType::Base: palette->basePalettesScrollSnap = snap; break;
            case PaletteType::Gradient: palette->gradientPalettesScrollSnap = snap; break;
            case PaletteType::Art: palette->artPalettesScrollSnap = snap; break;
            // Texture is the one kind in the list without a case of its own, so a kind added to
            // kinds needs its own case or it would overwrite this pointer.
            default: palette->texturePalettesScrollSnap = snap; break;
        }
    }
    // Added after the pagers so that it lies over them and can catch their touches.
    palette->palettesTouchBlocker = Blocker("PalettesTouchBlocker", pages->node());
    // The config is captured by copy because the palette keeps this function after Build has
    // returned and the caller's cfg may be gone. The swatch template below does the same and also
    // holds shares of the circle and the material.
    palette->freeModePaletteRawTemplate = [cfg](Node* parent, const std::string& name) {
        return MakePage(parent, name, cfg);
    };
    palette->freeModePaletteRawTextureTemplate = palette->freeModePaletteRawTemplate;
    palette->colorTemplate = [cfg, circle, gradient](Node* parent) { return MakeSwatch(parent, cfg, circle, gradient); };
    y += cfg.pagesHeight;

    // Strips.
    auto* strips = Band("Strips", panel->node(), y, cfg.stripHeight);
    auto* router = strips->node()->AddComponent<SwitchSubtypePaletteManager>();
    // This group covers the band as a whole, while each strip below gets one of its own, so the
    // row and a single strip can be hidden separately.
    router->canvasGroup = strips->node()->AddComponent<CanvasGroup>();
    router->freeModePalette = palette;
    router->tabletScaleX = cfg.stripsTabletScaleX;
    auto* line = Band("Line", strips->node(), 0, 2);
    line->node()->AddComponent<ui::Image>()->SetColor(C(cfg.lineColor));
    router->line = line->node();
    // My Colors is left out: it has pages but no strip of cells.
    for (PaletteType k : {PaletteType::Base, PaletteType::Gradient, PaletteType::Art, PaletteType::Texture}) {
        RectTransform* stripContent = nullptr;
        // As wide as the panel, one cell a step: the neighbouring cells show on both sides.
        auto* strip = Pager<ClampedHorizontalScrollSnap>(std::string(PaletteTypeName(k)) + "Strip", strips->node(),
                                                         {}, &stripContent);
        strip->UseFastSwipe = true;
        // The step is a fraction of the view's width, so dividing by the canvas width keeps it at
        // cellWidth units: 250 on a canvas of 720 gives about 0.347, and on one of 1000 it gives
        // 0.25. The lower bound of 1 prevents a division by zero.
        strip->PageStep = cfg.cellWidth / std::max(1.0f, canvasWidth);
        strip->transitionSpeed = cfg.stripSnapSpeed;
        // The snap keeps it on a cell; elastic edges of a view narrower than its steps would fight it.
        strip->GetComponent<ScrollRect>()->movementType = ScrollRect::MovementType::Unrestricted;
        // Drags anywhere on the strip reach it; taps go to the cells' pills.
        strip->node()->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0});
        // PagesOf must give a list for each of the four kinds, as its result is dereferenced here.
        // The cells are in place before the switcher receives the content.
        MakeCells(stripContent, k, *data.PagesOf(k), cfg, circle, gradient);
        auto* sw = strip->node()->AddComponent<SubtypePaletteSwitcher>();
        sw->freeModePalette = palette;
        sw->scroll = strip;
        sw->content = stripContent;
        sw->canvasGroup = strip->node()->AddComponent<CanvasGroup>();
        // The four strips share one band, so each starts invisible and deaf to touches. Without
        // the second setting, a hidden strip on top would take the drags meant for the visible
        // one.
        sw->canvasGroup->SetAlpha(0);
        sw->canvasGroup->blocksRaycasts = false;
        sw->myType = k;
        switch (k) {
            case PaletteType::Base: router->baseSwitcher = sw; break;
            case PaletteType::Gradient: router->gradientSwitcher = sw; break;
            case PaletteType::Art: router->artSwitcher = sw; break;
            default: router->textureSwitcher = sw; break;
        }
    }
    palette->switchSubtypeManager = router;
    // Created after the strips for the same reason as the pages' blocker: it has to lie over what
    // it blocks.
    palette->subtypesTouchBlocker = Blocker("SubtypesTouchBlocker", strips->node());
    y += cfg.stripHeight;

    // Kind tabs: a row whose tabs share its width; on a phone the My Colors tab is its icon until
    // chosen and the row stands inset by half its growth on each side.
    const bool tablet = ColoringUtils::IsTablet();
    auto* tabs = Band("Tabs", panel->node(), y, cfg.tabsHeight);
    auto* bar = tabs->node()->AddComponent<SwitchTypePaletteManager>();
    bar->canvasGroup = tabs->node()->AddComponent<CanvasGroup>();
    bar->myColorsContentWidth = cfg.myColorsContentWidth;
    bar->wideTabletPadding = cfg.wideTabletPadding;
    bar->slimTabletPadding = cfg.slimTabletPadding;
    auto* place = RectTransform::Create("Bar", tabs->node());
    place->Stretch();
    // With the default growth of 240 the row on a phone stands in by 120 on each side, 480 units
    // wide on a canvas of 720. The right offset is negative because offsets are measured from the
    // parent's edges.
    const float inset = tablet ? 0.0f : cfg.myColorsContentWidth * 0.5f;
    place->SetOffsetMin({inset, 0});
    place->SetOffsetMax({-inset, 0});
    auto* row = RectTransform::Create("Row", place->node());
    row->Stretch();
    auto* rowLayout = row->node()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = cfg.tabSpacing;
    // The layout must control the widths, or the LayoutElement values set on the tabs below would
    // have no effect.
    rowLayout->childControlWidth = true;
    rowLayout->childControlHeight = true;
    rowLayout->childForceExpandHeight = true;
    rowLayout->childAlignment = TextAnchor::MiddleCenter;
    bar->content = row;
    bar->horizontalLayout = rowLayout;
    const PaletteType tabKinds[] = {PaletteType::MyColors, PaletteType::Base, PaletteType::Gradient, PaletteType::Art};
    for (int i = 0; i < 4; ++i) {
        const bool myColors = i == 0;
        auto* rt = RectTransform::Create(std::string("Tab") + PaletteTypeName(tabKinds[i]), row->node());
        // The transparent image gives the tab a touch surface over its whole area, not just where
        // its text is.
        rt->node()->AddComponent<ui::Image>()->SetColor({0, 0, 0, 0});
        auto* button = rt->node()->AddComponent<Button>();
        auto* element = rt->node()->AddComponent<LayoutElement>();
        element->minWidth = 0;
        // On a phone My Colors takes its fixed 72 and the others share what is left equally. A row
        // of 480 with three gaps of 4 leaves 396, or 132 for each. On a tablet its width starts at
        // 0, and the tab component holds the label and the factor for sizing it.
        element->preferredWidth = myColors && !tablet ? cfg.tabIconWidth : 0;
        element->flexibleWidth = myColors ? 0 : 1;
        auto* tab = rt->node()->AddComponent<TypePaletteButton>();
        tab->type = tabKinds[i];
        tab->button = button;
        tab->layoutElement = element;
        tab->selectedTextColor = Color32(C(cfg.tabSelectedColor));
        tab->deselectedTextColor = Color32(C(cfg.tabDeselectedColor));
        tab->phoneSelectedWidthFactor = cfg.phoneSelectedWidthFactor;
        tab->tabletWidthFactor = cfg.tabletWidthFactor;
        auto* label = Label(rt->node(), cfg.tabFontSize, C(cfg.tabDeselectedColor));
        // With fewer terms than tabs the remaining labels get no text, and the list is not read
        // past its end.
        if (size_t(i) < cfg.tabTerms.size()) label->SetTerm(cfg.tabTerms[size_t(i)]);
        tab->text = label;
        if (myColors && !tablet) {
            // The label stays in place at zero alpha, so it can be shown when the tab is chosen.
            // The tab's icon field is filled in this branch alone, so on a tablet it keeps its
            // initial value.
            label->SetAlpha(0);
            auto* iconRt = Centred("Icon", rt->node(), {cfg.tabIconSize, cfg.tabIconSize});
            auto* icon = iconRt->node()->AddComponent<ui::Image>();
            icon->SetTexture(circle);
            icon->SetMask(circle);
            auto m = std::make_shared<Material>(*gradient);
            m->SetColor("_ColorFrom", C(cfg.tabIconColorFrom));
            m->SetColor("_ColorTo", C(cfg.tabIconColorTo));
            icon->SetMaterial(m);
            icon->SetRaycastTarget(false);
            tab->icon = icon;
        }
        Ref<FreeModePalette> p = pref;
        auto sound = handlers.playClick;
        // The click sound comes first and does not depend on the palette still being there. The
        // index is captured by value, and its four cases must keep the order of tabKinds.
        button->onClick.Add([p, i, sound] {
            if (sound) sound();
            auto* fp = p.get();
            if (!fp) return;
            if (i == 0) fp->OnMyColorsPaletteClick();
            if (i == 1) fp->OnBasePaletteClick();
            if (i == 2) fp->OnGradientPaletteClick();
            if (i == 3) fp->OnArtPaletteClick();
        });
        (i == 0 ? bar->myColorsTypeButton : i == 1 ? bar->baseTypeButton : i == 2 ? bar->gradientTypeButton
                                                                                : bar->artTypeButton) = tab;
    }
    palette->switchTypeManager = bar;
    y += cfg.tabsHeight;

    // Tools and undo.
    auto* tools = Band("Tools", panel->node(), y, cfg.toolsHeight);
    const ToolType toolKinds[] = {ToolType::Fill, ToolType::Brush, ToolType::Erase, ToolType::Texture,
                                  ToolType::Pipette};
    const float step = cfg.toolWidth + cfg.toolSpacing;
    for (int i = 0; i < 6; ++i) {
        // The six buttons are centred on the band: with the default step of 116 the centres run
        // from -290 to 290. Adding half a button on each side gives 688 units, which fits the
        // reference width of 720.
        const float x = (i - 2.5f) * step;
        const std::string term = size_t(i) < cfg.toolTerms.size() ? cfg.toolTerms[size_t(i)] : std::string();
        ui::Image* back = nullptr;
        Button* b = ToolButton(tools->node(), term, x, cfg, &back);
        // Undo is the sixth button, but toolKinds has five entries, so this branch must leave the
        // loop body before the array is indexed. It also keeps undo out of toolsButtons, as it is
        // an action and not a tool that stays selected.
        if (i == 5) {
            auto undo = handlers.onUndo;
            b->onClick.Add([undo] {
                if (undo) undo();
            });
            ui->undo = b;
            continue;
        }
        // Pairs the tool's number with its background image, so the palette can find the image to
        // recolour when a tool becomes active.
        palette->toolsButtons.push_back({int(toolKinds[i]), back});
        switch (toolKinds[i]) {
            case ToolType::Fill: OnClick(b, pref, [](FreeModePalette& p) { p.OnFillToolClick(); }); break;
            case ToolType::Brush: OnClick(b, pref, [](FreeModePalette& p) { p.OnBrushToolClick(); }); break;
            case ToolType::Erase: OnClick(b, pref, [](FreeModePalette& p) { p.OnEraseToolClick(); }); break;
            case ToolType::Texture: OnClick(b, pref, [](FreeModePalette& p) { p.OnTextureToolClick(); }); break;
            default: OnClick(b, pref, [](FreeModePalette& p) { p.OnPipetteToolClick(); }); break;
        }
    }

    // Brush sizes, above the panel at the left, out of sight until a brush or the eraser is chosen.
    const int sizes = 6;
    // Six buttons each with a gap, plus one closing gap: the default sizes of 60 and 10 give 6 *
    // 70 + 10 = 430.
    const float sizesWidth = sizes * (cfg.sizeButton + cfg.sizeSpacing) + cfg.sizeSpacing;
    auto* sizePanel = RectTransform::Create("BrushSizes", panel->node());
    sizePanel->SetAnchors({0, 1}, {0, 1});
    sizePanel->SetPivot({0, 0});
    sizePanel->SetSizeDelta({sizesWidth, cfg.sizeButton + 2 * cfg.sizeSpacing});
    // The panel hangs from the bottom panel's top left corner by its own lower left corner. Moved
    // left by its full width it is just out of sight, so an x of 0 would bring it fully into view.
    sizePanel->SetAnchoredPosition({-sizesWidth, cfg.sizeSpacing});
    sizePanel->node()->AddComponent<ui::Image>()->SetColor(C(cfg.sizePanelColor));
    palette->brushSizePanel = sizePanel;
    for (int i = 0; i < sizes; ++i) {
        auto* rt = RectTransform::Create("Size" + std::to_string(i), sizePanel->node());
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({cfg.sizeButton, cfg.sizeButton});
        // With the defaults the left edges run from 10 to 360 in steps of 70. The last button ends
        // at 420, which leaves the same gap of 10 at the right end.
        rt->SetAnchoredPosition({cfg.sizeSpacing + i * (cfg.sizeButton + cfg.sizeSpacing), 0});
        auto* ring = Disc(rt->node(), circle, C(cfg.toolColor));
        auto* b = rt->node()->AddComponent<Button>();
        // The dot previews the size: it grows from 0.2 of the button to 0.85, so from 12 to 51
        // units in a button of 60. A seventh size would reach 0.98 and nearly fill it.
        const float d = cfg.sizeButton * (0.2f + 0.13f * float(i));
        auto* dot = Centred("Dot", rt->node(), {d, d});
        Disc(dot->node(), circle, C(cfg.sizeDotColor))->SetRaycastTarget(false);
        palette->brushSizeButtons.push_back({i, ring});
        // The loop index is cast straight to the enum, so BrushSizeType must give the values 0 to
        // 5 to the sizes in ascending order. The result is captured by value because i changes
        // with each pass.
        const auto size = BrushSizeType(i);
        OnClick(b, pref, [size](FreeModePalette& p) { p.OnBrushSizeClick(size); });
    }

    // Added last because it links the device scaler, the finished panel and the UI manager. It
    // sits on the canvas node beside the scaler, not on the panel.
    auto* general = canvas->AddComponent<GeneralUiManager>();
    general->canvasScaler = device;
    general->bottomPanel = panel;
    general->freeModeUi = ui;
    // The result holds plain pointers to components that belong to their nodes, so they are valid
    // only as long as the canvas tree is.
    out.palette = palette;
    out.uiManager = ui;
    out.generalUi = general;
    return out;
}

}  // namespace game::scenes
