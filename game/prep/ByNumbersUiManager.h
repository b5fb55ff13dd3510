#pragma once
// The tool's palette strip: one numbered button per palette colour that still has layers to colour,
// in the colour it stands for (black for an entry drawn black), each with its progress badge, and
// the picture's progress beside the strip. A click hands the button's palette index to the
// controller. Buttons are clones of an inactive template with an Image and a Button on its root,
// "Number" and "Progress" texts and a "Selected" marker (shown on the chosen button) as children.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/prep/ByNumbersData.h"
#include "game/prep/NumbersData.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game::prep {

class ByNumbersUiManager : public engine::Component {
public:
    // The preference the strip's scroll offset survives a refresh in.
    static constexpr const char* kScrollPreference = "CurrentPaletteSVPosition";

    engine::Ref<engine::Node> buttonTemplate;
    engine::Ref<engine::ui::ScrollRect> scroll;  // its content holds the buttons
    engine::Ref<engine::ui::Text> pictureProgress;

    void Init(const ByNumbersData& data, const ByNumbersPaletteColors& info,
              std::function<void(int)> onClick);
    void SetProgress(const ByNumbersData& data);
    // Marks the button of palette index id as the chosen one (NumbersScroll.SelectPaletteButton).
    void SelectPaletteButton(int id);
    void RemoveAll();
    // The palette index each button stands for, in strip order.
    const std::vector<int>& buttonIds() const { return ids_; }
    engine::ui::Button* GetButton(int id) const;
    int selected() const { return selected_; }

    // The x of the content's anchored position, kept in the preference before a rebuild and put
    // back one frame after it (the layout settles first).
    void RememberScroll();
    void RestoreScroll();

private:
    std::vector<engine::Ref<engine::Node>> buttons_;
    std::vector<int> ids_;
    int selected_ = -1;
};

}  // namespace game::prep
