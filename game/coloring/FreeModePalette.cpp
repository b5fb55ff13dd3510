/*
 * Builds the swatch pages of the palettes and keeps, for each kind, the page and swatch in use;
 * current_ tells which kind counts. Init starts Build once, which makes the pages, hooks the
 * scrollers and restores the saved choice. From then on a swatch click, a finished slide or a kind
 * switch moves those ids and passes the new colour on to the click callback, the fill data or the
 * painter. Kind switches run as a routine, and while switchPaletteInProcessing is set, tab and
 * tool clicks are ignored. SelectTool remembers the last colouring tool, so the eraser and the
 * pipette can hand back to it.
 */
#include "game/coloring/FreeModePalette.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/FreeModeData.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/FreeModePaletteButton.h"
#include "game/coloring/FreeModePaletteRaw.h"
#include "game/coloring/FreeModeUiManager.h"
#include "game/coloring/SubtypePaletteSwitcher.h"
#include "game/coloring/SwitchSubtypePaletteManager.h"
#include "game/coloring/SwitchTypePaletteManager.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/utils/CommonStrings.h"

namespace game::coloring {

namespace {

constexpr PaletteType kPageKinds[] = {PaletteType::Base, PaletteType::Gradient, PaletteType::Art,
                                      PaletteType::Texture};

// Must accept the same kinds as kPageKinds: these are the ones that can be saved, restored and
// slid through. My Colors and None are not.
bool IsPageKind(PaletteType t) {
    return t == PaletteType::Base || t == PaletteType::Gradient || t == PaletteType::Art ||
           t == PaletteType::Texture;
}

std::string Format2(const char* head, const char* mid, PaletteType t, int page, const char* tail) {
    return std::string(head) + PaletteTypeName(t) + mid + std::to_string(page) + tail;
}

}  // namespace

// ---- saved choice ---------------------------------------------------------------------------------

std::string FreeModePalette::PaletteSaveData::ToJson() const {
    nlohmann::ordered_json j;
    // The kind is stored as its number, so renumbering PaletteType would change what an existing
    // saved choice means.
    j["paletteType"] = int32_t(paletteType);
    j["palettePageId"] = palettePageId;
    return j.dump();
}

void FreeModePalette::PaletteSaveData::Save(PaletteType type, int pageId) {
    paletteType = type;
    palettePageId = pageId;
    engine::Preferences::SetString(utils::CommonStrings::SavePaletteDataKey, ToJson());
    engine::Log::Info(Format2("Save palette data. Palette type = ", ". Page id = ", type, pageId, "."));
}

void FreeModePalette::PaletteSaveData::Load() {
    // Reset first, so an absent saved value leaves None and page 0, which Build turns into the
    // default.
    paletteType = PaletteType::None;
    palettePageId = 0;
    const std::string text = engine::Preferences::GetString(utils::CommonStrings::SavePaletteDataKey);
    if (text.empty()) return;
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        // Both values are read before either field changes, and at() throws when a key is missing,
        // so text with one key ends in the catch block with None and 0. Ranges are not checked
        // here; Build tests the kind and SelectCurColor corrects the page.
        const int type = j.at("paletteType").get<int>();
        const int page = j.at("palettePageId").get<int>();
        paletteType = PaletteType(type);
        palettePageId = page;
        engine::Log::Info(Format2("Success load palette data. Palette type = ", ". Page id = ", paletteType,
                                  palettePageId, "."));
    } catch (const std::exception& e) {
        paletteType = PaletteType::None;
        palettePageId = 0;
        engine::Log::Error(std::string("Error on load palette saved data! \nException: ") + e.what());
    }
}

// ---- build ------------------------------------------------------------------------------------------

void FreeModePalette::Init(ClickAction onClick) {
    // Replaced on each call, even when the palette is already built: the swatches reach it through
    // this object, so a new callback works without a rebuild.
    onClick_ = std::move(onClick);
    // building_ covers the time the routine is suspended, when _palettesInitialized is still
    // false; without it a second call would add the pages twice.
    if (_palettesInitialized || building_) return;
    building_ = true;
    // The refresh button leaves the eraser for the last colouring tool.
    if (auto* f = _freeManager.get(); f && !refreshHook_) {
        engine::Ref<FreeModePalette> self(this);
        refreshHook_ = f->onRefreshClick.Add([self] {
            if (auto* p = self.get(); p && p->currentTool_ == ToolType::Erase) p->ReturnPreviousColoringTool(false);
        });
    }
    StartRoutine(Build());
}

// The swatch gets a Ref rather than a bare pointer, so a click or touch after the palette is gone
// does nothing.
void FreeModePalette::BindSwatch(FreeModePaletteButton* swatch, bool touchHooks) {
    engine::Ref<FreeModePalette> self(this);
    swatch->Init([self](const GradientColor& c, int page, int id, PaletteType type, bool) {
        if (auto* p = self.get()) p->OnSwatchClick(c, page, id, type);
    });
    if (touchHooks) {
        swatch->OnTouchButton = [self] {
            if (auto* p = self.get()) p->OnTouchPaletteScroll();
        };
        swatch->OnReleaseButton = [self] {
            if (auto* p = self.get()) p->OnReleasePaletteScroll();
        };
    }
}

void FreeModePalette::BuildPages(PaletteType type, const std::vector<GradientPalette>& pages) {
    Kind& kind = KindOf(type);
    auto* scroller = ScrollerOf(type);
    auto& makePage = type == PaletteType::Texture ? freeModePaletteRawTextureTemplate : freeModePaletteRawTemplate;
    // One entry per data page is made up front, so page ids match the data even when a page could
    // not be made and stays without swatches.
    kind.swatches.assign(pages.size(), {});
    for (size_t p = 0; p < pages.size(); ++p) {
        const size_t n = pages[p].colors.size();
        FreeModePaletteRaw* page =
            makePage ? makePage(paletteRawParent.get(), std::string("Palette ") + PaletteTypeName(type) + " " +
                                                            std::to_string(p))
                     : nullptr;
        if (!page || !colorTemplate) continue;
        // With 9 colours h is 4: a texture page puts indices 0 to 4 on top and 4 swatches below,
        // while the other kinds put 4 on top and 5 below.
        const size_t h = n / 2;
        for (size_t i = 0; i < n; ++i) {
            // Texture pages put the larger half on top.
            const bool top = type == PaletteType::Texture ? !(i > h) : i < h;
            auto* row = top ? page->topRowPalette.get() : page->botRowPalette.get();
            FreeModePaletteButton* swatch = colorTemplate(row ? row->node() : page->node());
            if (!swatch) continue;
            // These ids come back in the click callback and become the kind's pageId and colorId.
            swatch->SetButtonId(int(p), int(i));
            swatch->SetButtonType(type);
            // Every page swatch tells the panel it is touched, so a swipe that starts on one is known.
            BindSwatch(swatch, true);
            kind.swatches[p].emplace_back(swatch);
        }
        if (scroller) scroller->AddChild(page->node());
    }
    // The kind is read from the pages themselves: a page without one stays white.
    for (size_t p = 0; p < pages.size(); ++p) {
        if (pages[p].type != type) {
            engine::Log::Warning("The palette type is not specified.");
            continue;
        }
        for (size_t i = 0; i < pages[p].colors.size() && i < kind.swatches[p].size(); ++i)
            if (auto* s = kind.swatches[p][i].get()) s->SetNewColor(pages[p].colors[i]);
    }
}

engine::Routine FreeModePalette::Build() {
    // My Colors: one page of recent colours, white until the pipette and the selector fill it.
    Kind& mine = KindOf(PaletteType::MyColors);
    mine.swatches.assign(1, {});
    if (freeModePaletteRawTemplate && colorTemplate) {
        if (FreeModePaletteRaw* page = freeModePaletteRawTemplate(paletteRawParent.get(), "Palette MyColors 0")) {
            for (int i = 0; i < kMyColorsCount; ++i) {
                auto* row = i < kMyColorsCount / 2 ? page->topRowPalette.get() : page->botRowPalette.get();
                FreeModePaletteButton* swatch = colorTemplate(row ? row->node() : page->node());
                if (!swatch) continue;
                swatch->SetButtonId(0, i);
                swatch->SetButtonType(PaletteType::MyColors);
                BindSwatch(swatch, true);
                swatch->SetNewColor(GradientColor::White());
                mine.swatches[0].emplace_back(swatch);
            }
            if (auto* s = myColorsPalettesScrollSnap.get()) s->AddChild(page->node());
        }
    }
    static const Palettes kNone;
    const Palettes& data = palettes ? *palettes : kNone;
    for (PaletteType t : kPageKinds) BuildPages(t, *data.PagesOf(t));
    // Pages are added before the scrollers are set up for endless scrolling, so the setup sees the
    // full list.
    for (PaletteType t : kPageKinds) {
        if (auto* s = ScrollerOf(t)) s->InitInfiniteScroll();
        HookScroller(t);
        if (auto* router = switchSubtypeManager.get()) router->SetCell(t, 0);
    }

    co_await engine::Wait::EndOfFrame();

    paletteSaveData.Load();
    PaletteType saved = paletteSaveData.paletteType;
    // Only the kinds that have pages are restored; anything else (My Colors included) is the default.
    if (IsPageKind(saved) && PageCount(saved) > 0) {
        SelectTool(saved == PaletteType::Texture ? ToolType::Texture : ToolType::Fill);
        SwitchToPaletteImmediately(saved, paletteSaveData.palettePageId, 0);
    } else {
        SelectTool(ToolType::Fill);
        SwitchToPaletteImmediately(PaletteType::Art, 0, 0);
    }
    if (auto* router = switchSubtypeManager.get())
        for (PaletteType t : {PaletteType::Base, PaletteType::Art, PaletteType::Gradient, PaletteType::Texture})
            if (auto* s = router->SwitcherOf(t)) s->UpdateViewCells();
    SetBrushSize(BrushSizeType::L);
    SelectCurColor();
    // SelectCurColor passes no colour on when it finds no swatch; in that case this line gives the
    // painter the white from GetCurColor.
    if (setPainterColor) setPainterColor(GetCurColor());
    building_ = false;
    _palettesInitialized = true;
}

void FreeModePalette::HookScroller(PaletteType type) {
    auto* s = ScrollerOf(type);
    if (!s) return;
    engine::Ref<FreeModePalette> self(this);
    auto id = s->OnSelectionChangeEndEvent.Add([self, type](int page) {
        if (auto* p = self.get()) p->OnSlidePaletteEnd(type, page);
    });
    s->OnTuchScroll = [self] {
        if (auto* p = self.get()) p->OnTouchPaletteScroll();
    };
    s->OnReleaseScroll = [self] {
        if (auto* p = self.get()) p->OnReleasePaletteScroll();
    };
    hooks_.emplace_back(s, id);
}

void FreeModePalette::OnDestroy() {
    for (auto& [ref, id] : hooks_)
        if (auto* s = ref.get()) {
            s->OnSelectionChangeEndEvent.Remove(id);
            s->OnTuchScroll = nullptr;
            s->OnReleaseScroll = nullptr;
        }
    hooks_.clear();
    if (auto* f = _freeManager.get(); f && refreshHook_) f->onRefreshClick.Remove(refreshHook_);
    refreshHook_ = 0;
}

// ---- colours ------------------------------------------------------------------------------------------

int FreeModePalette::PageCount(PaletteType type) const {
    // Counts the data's pages, including any without swatches, so a count above 0 does not promise
    // that Swatch finds one.
    return int(KindOf(type).swatches.size());
}

// Returns null for a page or index out of range, negative ones included, so callers can pass
// stored ids unchecked.
FreeModePaletteButton* FreeModePalette::Swatch(PaletteType type, int page, int index) const {
    const Kind& k = KindOf(type);
    if (page < 0 || page >= int(k.swatches.size())) return nullptr;
    const auto& row = k.swatches[size_t(page)];
    if (index < 0 || index >= int(row.size())) return nullptr;
    return row[size_t(index)].get();
}

int FreeModePalette::CurrentPageOf(PaletteType type) const {
    return KindOf(type).pageId;
}

int FreeModePalette::CurrentColorOf(PaletteType type) const {
    return KindOf(type).colorId;
}

GradientColor FreeModePalette::GetCurColor() const {
    if (current_ == PaletteType::None) return GradientColor::White();
    const Kind& k = KindOf(current_);
    // A swatch past the end of its page is never read: the page's first, or white.
    const FreeModePaletteButton* s = Swatch(current_, k.pageId, k.colorId);
    // For example, colorId 12 on a page with 10 swatches falls back to index 0.
    if (!s) s = Swatch(current_, k.pageId, 0);
    return s ? s->color : GradientColor::White();
}

GradientColor FreeModePalette::SetInitValue(int) const {
    return PageCount(PaletteType::Base) > 0 ? GetCurColor() : GradientColor::White();
}

// Fills take Data->CurrentGradient and strokes take the painter's colour, so both are set here to
// stay in step.
void FreeModePalette::ApplyColor(const GradientColor& color) {
    if (auto* f = _freeManager.get(); f && f->Data) f->Data->CurrentGradient = color;
    if (setPainterColor) setPainterColor(color);
}

void FreeModePalette::SelectCurColor() {
    try {
        // The highlights go first, so at most one swatch is lit afterwards, also when the method
        // leaves early.
        UnselectColors();
        if (current_ == PaletteType::None) return;
        Kind& k = KindOf(current_);
        if (current_ == PaletteType::MyColors) {
            k.pageId = 0;
            // My Colors keeps the chosen swatch if it still exists; the paged kinds below go back
            // to the first swatch of their page.
            if (k.colorId < 0 || k.colorId >= int(k.swatches.empty() ? 0 : k.swatches[0].size())) k.colorId = 0;
        } else {
            if (k.swatches.empty()) return;
            // A saved page can lie past the end when the palettes have changed: page 7 of a kind
            // with 5 pages becomes page 0.
            if (k.pageId < 0 || k.pageId >= int(k.swatches.size())) k.pageId = 0;
            // The lit swatch is the current one.
            k.colorId = 0;
        }
        FreeModePaletteButton* s = Swatch(current_, k.pageId, k.colorId);
        if (!s) return;
        s->SetSelectedState(true);
        ApplyColor(s->color);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error SelectCurColor. Message: ") + e.what());
    }
}

// Walks the other kinds as well as the current one, because the lit swatch may belong to the kind
// just left.
void FreeModePalette::UnselectColors() {
    for (auto& page : KindOf(PaletteType::MyColors).swatches)
        for (auto& s : page)
            if (auto* b = s.get()) b->SetSelectedState(false);
    for (PaletteType t : kPageKinds)
        for (auto& page : KindOf(t).swatches)
            for (auto& s : page)
                if (auto* b = s.get(); b && b->type == t) b->SetSelectedState(false);
}

void FreeModePalette::ClearPalette() {
    isPaletteTouched = false;
    UnselectColors();
}

void FreeModePalette::OnSwatchClick(const GradientColor& color, int pageId, int colorId, PaletteType type) {
    // The ids are stored before onClick_ runs, so GetCurColor called from the callback already
    // answers with the clicked swatch. Unlike ApplyColor, this method leaves Data->CurrentGradient
    // alone and hands the colour to the callback.
    current_ = type;
    Kind& k = KindOf(type);
    k.pageId = pageId;
    k.colorId = colorId;
    UnselectColors();
    if (onClick_) onClick_(color, false);
    if (setPainterColor) setPainterColor(color);
}

std::shared_ptr<engine::Texture> FreeModePalette::GetColorTextureByName(const std::string& name) const {
    return palettes ? palettes->GetColorTextureByName(name) : nullptr;
}

void FreeModePalette::SavePaletteData() {
    // paletteTypeToSave is the paged kind shown last, not current_: with My Colors open, the kind
    // shown before it is saved with its present page. If none was shown, None and 0 are saved, and
    // Build then picks the Art default.
    if (IsPageKind(paletteTypeToSave)) {
        paletteSaveData.Save(paletteTypeToSave, KindOf(paletteTypeToSave).pageId);
    } else {
        paletteTypeToSave = PaletteType::None;
        paletteSaveData.Save(PaletteType::None, 0);
    }
}

// ---- pages --------------------------------------------------------------------------------------------

common::HorizontalScrollSnap* FreeModePalette::ScrollerOf(PaletteType type) const {
    switch (type) {
        case PaletteType::MyColors: return myColorsPalettesScrollSnap.get();
        case PaletteType::Base: return basePalettesScrollSnap.get();
        case PaletteType::Gradient: return gradientPalettesScrollSnap.get();
        case PaletteType::Art: return artPalettesScrollSnap.get();
        case PaletteType::Texture: return texturePalettesScrollSnap.get();
        default: return nullptr;
    }
}

void FreeModePalette::GoToPalettePage(int idNewPage) {
    if (!IsPageKind(current_)) return;
    if (auto* s = ScrollerOf(current_)) s->GoToScreen(idNewPage);
    // Updated at once, so when the scroller settles on this page OnSlidePaletteEnd finds no change
    // and leaves the subtype strip alone.
    KindOf(current_).pageId = idNewPage;
}

void FreeModePalette::SetCurrentPaletteIdByType(PaletteType type, int newId) {
    if (IsPageKind(type)) KindOf(type).pageId = newId;
}

void FreeModePalette::OnSlidePaletteEnd(PaletteType type, int newId) {
    // A scroller of another kind can settle after a switch; without this test it would change the
    // colour in use.
    if (type != current_ || !IsPageKind(type)) return;
    Kind& k = KindOf(type);
    if (isPaletteTouched && newId != k.pageId)
        // Straight to the new page's cell, the wrap included (a clamped strip cannot step round it).
        if (auto* router = switchSubtypeManager.get()) router->GoToCell(type, newId);
    k.pageId = newId;
    // A new page means a new colour: its first swatch becomes the current one.
    SelectCurColor();
}

void FreeModePalette::OnTouchPaletteScroll() {
    // Stays set after the release, because the slide ends later and OnSlidePaletteEnd still needs
    // it. ClearPalette resets it.
    isPaletteTouched = true;
    if (auto* b = subtypesTouchBlocker.get()) b->SetRaycastTarget(true);
}

void FreeModePalette::OnReleasePaletteScroll() {
    if (auto* b = subtypesTouchBlocker.get()) b->SetRaycastTarget(false);
}

void FreeModePalette::SetPalettesTouchBlocking(bool on) {
    if (auto* b = palettesTouchBlocker.get()) b->SetRaycastTarget(on);
}

void FreeModePalette::HideAllPalettes(bool immediately) {
    for (PaletteType t : {PaletteType::MyColors, PaletteType::Base, PaletteType::Gradient, PaletteType::Art,
                          PaletteType::Texture}) {
        auto* s = ScrollerOf(t);
        auto* rt = s ? s->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rt) continue;
        engine::Tweens::Kill(rt);
        // The content goes, not the scroller: re-enabling a scroller lays its pages out anew.
        auto* content = s->ScreensContainer();
        engine::Ref<engine::Node> ref(content ? content->node() : nullptr);
        // Pages are deactivated once they are out of sight. ShowPalette kills this tween, so a
        // pending hide does not switch off pages that are being shown.
        engine::Tweens::AnchorPosY(rt, kHiddenPageY, immediately ? 0.0 : timeToSwitch).OnComplete([ref] {
            if (auto* node = ref.get()) node->SetActive(false);
        });
    }
}

void FreeModePalette::ShowPalette(PaletteType type) {
    auto* s = ScrollerOf(type);
    auto* rt = s ? s->GetComponent<engine::ui::RectTransform>() : nullptr;
    // A kind without pages is not shown and does not become the kind to save.
    if (!rt || PageCount(type) == 0) return;
    if (auto* content = s->ScreensContainer()) content->node()->SetActive(true);
    engine::Tweens::Kill(rt);
    engine::Tweens::AnchorPosY(rt, 0.0f, timeToSwitch);
    if (IsPageKind(type)) paletteTypeToSave = type;
}

void FreeModePalette::SwitchToPaletteImmediately(PaletteType type, int palettePageId, int colorId) {
    Kind& k = KindOf(type);
    k.pageId = palettePageId;
    k.colorId = colorId;
    // Set before the scroller moves, so that OnSlidePaletteEnd accepts the slide that follows.
    // Nothing is awaited here, and switchPaletteInProcessing is neither tested nor set.
    current_ = type;
    // This also starts hiding the kind about to be shown; ShowPalette must come after it, to kill
    // that tween and slide the pages back.
    HideAllPalettes(false);
    if (auto* tabs = switchTypeManager.get()) tabs->SwitchTypeButton(type);
    if (auto* router = switchSubtypeManager.get()) router->SwitchSubtypesPanel(type, false);
    ShowPalette(type);
    // A saved page past the end is put right when the colour is selected.
    if (auto* s = ScrollerOf(type); s && palettePageId >= 0 && palettePageId < PageCount(type))
        s->GoToScreen(palettePageId);
    if (auto* router = switchSubtypeManager.get()) router->SwitchSelectedSubtypeCell(type, true);
    if (type == PaletteType::Texture)
        if (auto* tabs = switchTypeManager.get()) tabs->ShowOrHidePanel(false, 0);
}

void FreeModePalette::StartKindSwitch(PaletteType newType) {
    if (switchPaletteInProcessing) return;
    StartRoutine(SwitchTypePaletteCo(newType));
}

engine::Routine FreeModePalette::SwitchTypePaletteCo(PaletteType newType) {
    if (switchPaletteInProcessing) co_return;
    // None asks for the kind that fits the tool: Texture for the texture tool, Base for the rest.
    if (newType == PaletteType::None)
        newType = currentTool_ == ToolType::Texture ? PaletteType::Texture : PaletteType::Base;
    // This exit must stay ahead of the flag below, because nothing on this path would lower it
    // again.
    if (newType == current_) co_return;
    // Up to the last line tab and tool clicks are dropped, since current_ changes midway while the
    // old pages are still on screen.
    switchPaletteInProcessing = true;
    if (IsPageKind(current_)) {
        auto* router = switchSubtypeManager.get();
        // A spinning subtype strip is allowed to finish, so that it does not settle after the
        // panel has changed kind.
        auto* strip = router ? router->SwitcherOf(current_) : nullptr;
        if (strip && strip->spinning())
            co_await strip->currentRoutine;
        else
            co_await engine::Wait::Frame();
    }
    // Remembered for ReturnPreviousPaletteType, which the fill and brush tools use to leave the
    // textures.
    previous_ = current_;
    current_ = newType;
    if (auto* tabs = switchTypeManager.get()) tabs->SwitchTypeButton(newType);
    if (auto* router = switchSubtypeManager.get()) {
        router->SwitchSubtypesPanel(newType, true);
        router->SwitchSelectedSubtypeCell(newType, false);
    }
    HideAllPalettes(false);
    if (auto* tabs = switchTypeManager.get()) tabs->ShowOrHidePanel(newType != PaletteType::Texture, timeToSwitch);
    if (auto* router = switchSubtypeManager.get()) router->ShowPanel(newType != PaletteType::MyColors, timeToSwitch);
    // The old pages slide out for one timeToSwitch and the new ones slide in for another, so the
    // switch takes two of them after the initial wait.
    co_await engine::Wait::Seconds(timeToSwitch);
    ShowPalette(newType);
    co_await engine::Wait::Seconds(timeToSwitch);
    SelectCurColor();
    switchPaletteInProcessing = false;
}

void FreeModePalette::ReturnPreviousPaletteType() {
    // No switch has happened yet when, for example, a saved texture page was restored at the
    // start; Art is then the way back.
    if (previous_ == PaletteType::None) previous_ = PaletteType::Art;
    StartKindSwitch(previous_);
}

// ---- tabs ---------------------------------------------------------------------------------------------

void FreeModePalette::OnMyColorsPaletteClick() {
    if (switchPaletteInProcessing) return;
    // Choosing a palette ends erasing: the last colouring tool comes back before the pages change.
    if (currentTool_ == ToolType::Erase) ReturnPreviousColoringTool(false);
    StartKindSwitch(PaletteType::MyColors);
}
void FreeModePalette::OnBasePaletteClick() {
    if (switchPaletteInProcessing) return;
    if (currentTool_ == ToolType::Erase) ReturnPreviousColoringTool(false);
    StartKindSwitch(PaletteType::Base);
}
void FreeModePalette::OnGradientPaletteClick() {
    if (switchPaletteInProcessing) return;
    if (currentTool_ == ToolType::Erase) ReturnPreviousColoringTool(false);
    StartKindSwitch(PaletteType::Gradient);
}
void FreeModePalette::OnArtPaletteClick() {
    if (switchPaletteInProcessing) return;
    if (currentTool_ == ToolType::Erase) ReturnPreviousColoringTool(false);
    StartKindSwitch(PaletteType::Art);
}

// ---- tools --------------------------------------------------------------------------------------------

void FreeModePalette::PlayClick() const {
    if (playClick) playClick();
}

void FreeModePalette::OnFillToolClick() { OnToolClick(ToolType::Fill); }
void FreeModePalette::OnBrushToolClick() { OnToolClick(ToolType::Brush); }
void FreeModePalette::OnEraseToolClick() { OnToolClick(ToolType::Erase); }
void FreeModePalette::OnTextureToolClick() { OnToolClick(ToolType::Texture); }
void FreeModePalette::OnPipetteToolClick() { OnToolClick(ToolType::Pipette); }

void FreeModePalette::OnToolClick(ToolType tool) {
    // Tested before the click sound, so a refused tap is silent.
    if (switchPaletteInProcessing) return;
    PlayClick();
    switch (tool) {
        case ToolType::Fill:
        case ToolType::Brush:
            // Fill and brush leave the textures for the kind shown before. That switch runs on as
            // a routine, while the tool changes at once.
            if (current_ == PaletteType::Texture) ReturnPreviousPaletteType();
            SelectTool(tool);
            if (setPipetteState) setPipetteState(false);
            if (tool == ToolType::Brush) {
                // The eraser may have left the painter white, so the brush takes the current
                // colour again.
                if (auto* f = _freeManager.get(); f && f->Data && setPainterColor)
                    setPainterColor(f->Data->CurrentGradient);
                if (setBrushSize) setBrushSize(BrushSizeOf(currentBrushSize_));
            }
            break;
        case ToolType::Erase:
            SelectTool(ToolType::Erase);
            if (setPipetteState) setPipetteState(false);
            // Erasing paints with white, at the size chosen for the brush.
            if (setPainterColor) setPainterColor(GradientColor::White());
            if (setBrushSize) setBrushSize(BrushSizeOf(currentBrushSize_));
            break;
        case ToolType::Texture:
            if (current_ != PaletteType::Texture) StartKindSwitch(PaletteType::Texture);
            SelectTool(ToolType::Texture);
            if (setPipetteState) setPipetteState(false);
            break;
        case ToolType::Pipette:
            // A second tap on the pipette does nothing beyond the click. The callback runs while
            // currentTool_ is still the old tool.
            if (currentTool_ != ToolType::Pipette) {
                if (onPipetteButtonClick) onPipetteButtonClick();
                SelectTool(ToolType::Pipette);
            }
            break;
        case ToolType::None:
            break;
    }
}

void FreeModePalette::SelectTool(ToolType toolType) {
    if (toolType == currentTool_) return;
    // The eraser and pipette are not remembered: brush, then eraser, then pipette still leaves
    // Brush as the tool to return to.
    if (currentTool_ != ToolType::Erase && currentTool_ != ToolType::Pipette) PreviousColoringTool = currentTool_;
    currentTool_ = toolType;
    LightIcons();
    const bool painting = IsPaintingTool(toolType);
    SlideBrushPanel(painting);
    if (setEnabledPainting) setEnabledPainting(painting);
}

void FreeModePalette::ReturnPreviousColoringTool(bool usedPipette) {
    // Coming back from the pipette, Texture gives way to Fill, which can use a picked colour;
    // without the pipette Texture itself returns.
    if (PreviousColoringTool == ToolType::Texture && usedPipette) PreviousColoringTool = ToolType::Fill;
    switch (PreviousColoringTool) {
        case ToolType::Brush:
        case ToolType::Texture:
        case ToolType::Fill:
            SelectTool(PreviousColoringTool);
            break;
        default:
            SelectTool(ToolType::Fill);
            break;
    }
}

void FreeModePalette::SetBrushSize(BrushSizeType type) {
    currentBrushSize_ = type;
    LightIcons();
    if (setBrushSize) setBrushSize(BrushSizeOf(type));
}

void FreeModePalette::OnBrushSizeClick(BrushSizeType type) {
    PlayClick();
    SetBrushSize(type);
}

void FreeModePalette::LightIcons() {
    for (auto& b : toolsButtons)
        if (auto* i = b.icon.get()) {
            // Quick taps would otherwise leave two tweens recolouring one icon.
            engine::Tweens::Kill(i);
            engine::Tweens::ColorTo(i, b.value == int(currentTool_) ? activeIconColor : inactiveIconColor,
                                    timeToSwitch);
        }
    for (auto& b : brushSizeButtons)
        if (auto* i = b.icon.get()) {
            engine::Tweens::Kill(i);
            engine::Tweens::ColorTo(i, b.value == int(currentBrushSize_) ? activeIconColor : inactiveIconColor,
                                    timeToSwitch);
        }
}

void FreeModePalette::SlideBrushPanel(bool in) {
    auto* panel = brushSizePanel.get();
    if (!panel) return;
    engine::Tweens::Kill(panel);
    // Out means shifted left by its own width: a panel with a sizeDelta of 300 rests at x = -300.
    const float x = in ? 0.0f : -panel->sizeDelta().x;
    engine::Tweens::AnchorPosX(panel, x, timeToSwitch);
}

// ---- the tool panel around it ---------------------------------------------------------------------------

void FreeModePalette::UpdateUndoRedo(bool undoReady) {
    // The undo flag and the two calls below are passed straight on; the palette keeps no state for
    // them.
    if (auto* ui = uiManager.get()) ui->UpdateUndoRedo(undoReady);
}

void FreeModePalette::ShowUi() {
    if (auto* ui = uiManager.get()) ui->ShowUi();
}

void FreeModePalette::HideUi() {
    if (auto* ui = uiManager.get()) ui->HideUi();
}

}  // namespace game::coloring
