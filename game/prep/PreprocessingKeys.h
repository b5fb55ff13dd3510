#pragma once
// The tool window's keyboard and its palette edit fields, in place of the editor's buttons:
//   S saves the numbers, R toggles the random highlight, F shows or hides the fronts, W makes the
//   picture white for a preview, P saves the preview; held arrows move the preview rig, held + and
//   - zoom its camera in and out, 0 resets it. The Swap and Black buttons read the "from", "to" and
//   "black #" fields. The preview actions are slots, bound by whoever builds the rig.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace game::prep {

class PreprocessingManager;

class PreprocessingKeys : public engine::Component {
public:
    PreprocessingManager* tool = nullptr;
    engine::Ref<engine::ui::InputField> fromField, toField, blackField;
    // Where the outcome of an edit is shown (optional).
    engine::Ref<engine::ui::Text> status;

    std::function<void()> savePreview;
    std::function<void(engine::Vec2 direction)> movePreview;  // once per frame while held
    std::function<void(int direction)> zoomPreview;           // -1 zooms in, +1 out; per frame while held
    std::function<void()> resetPreview;

    void Update() override;
    // The Swap button: moves palette number "from" to "to" (1-based); a field that does not hold a
    // whole number makes both -1 and nothing changes.
    void OnSwapButtonClick();
    // The Black button: flips whether palette number "black #" is drawn black.
    void OnChangeColorButtonClick();

private:
    void Show(const std::string& line);
};

}  // namespace game::prep
