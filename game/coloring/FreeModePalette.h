#pragma once
// The colouring scene's bottom panel for free colouring: pages of swatches of five kinds (My Colors,
// Base, Gradient, Art, Texture) on wrapping page scrollers, the kind tabs and sub-palette strips that
// follow them, the tools and the brush sizes, and the palette choice remembered across pictures
// ("SavePaletteDataKey").
//
// Every colour chosen goes to the free-mode model's current gradient and to the painter. Pages are
// built once per scene by a routine that runs to its first wait inside Init; the scene's start waits
// for palettesInitialized(). A kind switch is one routine at a time: tabs and tools pressed while it
// runs are ignored.
//
// The current swatch of every kind is bounds-checked wherever it is read, and the swatch that
// SelectCurColor lights is the one recorded as current, so the colour in use is always the lit one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "game/coloring/ColoringPalette.h"
#include "game/coloring/PaletteType.h"
#include "game/coloring/Palettes.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
namespace game::common {
class HorizontalScrollSnap;
}

namespace game::coloring {

class ColoringFreeModeManager;
class FreeModePaletteButton;
class FreeModePaletteRaw;
class FreeModeUiManager;
class SwitchSubtypePaletteManager;
class SwitchTypePaletteManager;

class FreeModePalette : public ColoringPalette {
public:
    static constexpr const char* TAG = "[Free Mode Palette] ";
    static constexpr int kMyColorsCount = 14;
    static constexpr float kHiddenPageY = -750;

    // The remembered choice: the last kind among Base..Texture that was shown, and its page.
    struct PaletteSaveData {
        PaletteType paletteType = PaletteType::None;
        int palettePageId = 0;
        void Save(PaletteType type, int pageId);
        void Load();
        std::string ToJson() const;
    };

    // A tool or size button: its value and the icon lit while it is the chosen one.
    struct IconButton {
        int value = 0;
        engine::Ref<engine::ui::Image> icon;
    };

    // Scene references.
    std::shared_ptr<const Palettes> palettes;
    engine::Ref<ColoringFreeModeManager> _freeManager;
    engine::Ref<FreeModeUiManager> uiManager;
    // Templates: a new swatch or a new page (texture pages have their own look) under a parent.
    std::function<FreeModePaletteButton*(engine::Node* parent)> colorTemplate;
    std::function<FreeModePaletteRaw*(engine::Node* parent, const std::string& name)> freeModePaletteRawTemplate;
    std::function<FreeModePaletteRaw*(engine::Node* parent, const std::string& name)>
        freeModePaletteRawTextureTemplate;
    engine::Ref<engine::Node> paletteRawParent;
    engine::Ref<common::HorizontalScrollSnap> myColorsPalettesScrollSnap;
    engine::Ref<common::HorizontalScrollSnap> basePalettesScrollSnap;
    engine::Ref<common::HorizontalScrollSnap> gradientPalettesScrollSnap;
    engine::Ref<common::HorizontalScrollSnap> artPalettesScrollSnap;
    engine::Ref<common::HorizontalScrollSnap> texturePalettesScrollSnap;
    engine::Ref<SwitchTypePaletteManager> switchTypeManager;
    engine::Ref<SwitchSubtypePaletteManager> switchSubtypeManager;
    engine::Ref<engine::ui::Image> subtypesTouchBlocker;
    engine::Ref<engine::ui::Image> palettesTouchBlocker;
    engine::Ref<engine::ui::RectTransform> brushSizePanel;
    std::vector<IconButton> toolsButtons;      // value: ToolType
    std::vector<IconButton> brushSizeButtons;  // value: BrushSizeType
    engine::Color activeIconColor = engine::Color::White();
    engine::Color inactiveIconColor{1, 1, 1, 0};
    // Device hooks: the click sound and the pipette (either may be empty).
    std::function<void()> playClick;
    std::function<void(bool)> setPipetteState;
    std::function<void()> onPipetteButtonClick;

    // Run-time state.
    bool isPaletteTouched = false;
    bool isSubtypeSpinned = false;
    bool switchPaletteInProcessing = false;
    float timeToSwitch = 0.25f;
    PaletteType paletteTypeToSave = PaletteType::None;
    PaletteSaveData paletteSaveData;
    // Spelled with a Latin C here; the last colouring tool (never Erase or Pipette).
    ToolType PreviousColoringTool = ToolType::None;

    // ColoringPalette.
    void Init(ClickAction onClick) override;
    bool palettesInitialized() const override { return _palettesInitialized; }
    ToolType CurrentTool() const override { return currentTool_; }
    void SelectTool(ToolType toolType) override;
    void ReturnPreviousColoringTool(bool usedPipette) override;
    GradientColor GetCurColor() const override;
    void SelectCurColor() override;
    std::shared_ptr<engine::Texture> GetColorTextureByName(const std::string& name) const override;
    void UpdateUndoRedo(bool undoReady) override;
    void SavePaletteData() override;
    void ClearPalette() override;
    void ShowUi() override;
    void HideUi() override;

    GradientColor SetInitValue(int colorId) const;
    void UnselectColors();
    void GoToPalettePage(int idNewPage);
    void SetCurrentPaletteIdByType(PaletteType type, int newId);
    // The recent colour in use (the recent colours keep it as they move).
    void SetCurrentMyColorId(int id) { KindOf(PaletteType::MyColors).colorId = id; }
    BrushSizeType CurrentBrushSize() const { return currentBrushSize_; }
    void SetBrushSize(BrushSizeType type);
    PaletteType CurrentPaletteType() const { return current_; }
    int CurrentPageOf(PaletteType type) const;
    int CurrentColorOf(PaletteType type) const;
    int PageCount(PaletteType type) const;
    // The swatch of a kind's page, or null outside the pages.
    FreeModePaletteButton* Swatch(PaletteType type, int page, int index) const;
    common::HorizontalScrollSnap* ScrollerOf(PaletteType type) const;
    void PlayClick() const;
    void SetPalettesTouchBlocking(bool on);

    // Buttons.
    void OnMyColorsPaletteClick();
    void OnBasePaletteClick();
    void OnGradientPaletteClick();
    void OnArtPaletteClick();
    void OnFillToolClick();
    void OnBrushToolClick();
    void OnEraseToolClick();
    void OnTextureToolClick();
    void OnPipetteToolClick();
    void OnBrushSizeClick(BrushSizeType type);
    // Page scrollers.
    void OnSlidePaletteEnd(PaletteType type, int newId);
    void OnTouchPaletteScroll();
    void OnReleasePaletteScroll();

    void OnDestroy() override;

private:
    struct Kind {
        std::vector<std::vector<engine::Ref<FreeModePaletteButton>>> swatches;  // [page][swatch]
        int pageId = 0;
        int colorId = 0;
    };
    Kind& KindOf(PaletteType t) { return kinds_[size_t(t)]; }
    const Kind& KindOf(PaletteType t) const { return kinds_[size_t(t)]; }
    engine::Routine Build();
    void BuildPages(PaletteType type, const std::vector<GradientPalette>& pages);
    void HookScroller(PaletteType type);
    void BindSwatch(FreeModePaletteButton* swatch, bool touchHooks);
    void OnSwatchClick(const GradientColor& color, int pageId, int colorId, PaletteType type);
    void ApplyColor(const GradientColor& color);
    void OnToolClick(ToolType tool);
    void LightIcons();
    void SlideBrushPanel(bool in);
    void StartKindSwitch(PaletteType newType);
    engine::Routine SwitchTypePaletteCo(PaletteType newType);
    void SwitchToPaletteImmediately(PaletteType type, int palettePageId, int colorId);
    void HideAllPalettes(bool immediately);
    void ShowPalette(PaletteType type);
    void ReturnPreviousPaletteType();

    ClickAction onClick_;
    bool _palettesInitialized = false;
    bool building_ = false;
    Kind kinds_[6];
    PaletteType current_ = PaletteType::None;
    PaletteType previous_ = PaletteType::None;
    ToolType currentTool_ = ToolType::None;
    BrushSizeType currentBrushSize_ = BrushSizeType::XS;
    std::vector<std::pair<engine::Ref<common::HorizontalScrollSnap>, engine::EventHandlerId>> hooks_;
    engine::EventHandlerId refreshHook_ = 0;
};

}  // namespace game::coloring
