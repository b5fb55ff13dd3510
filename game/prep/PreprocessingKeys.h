#pragma once
// The tool window's keyboard and its palette edit fields, in place of the editor's buttons:
//   S saves the numbers, R toggles the random highlight, F shows or hides the fronts, W makes the
//   picture white for a preview, P saves the preview (and the numbers); a held arrow moves the
//   preview rig, a held + or - zooms its camera in or out, 0 resets it. The Swap and Black buttons
//   read the "from", "to" and "black #" fields.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace game::prep {

class PreprocessingManager;
class PreprocessingPreviewManager;

class PreprocessingKeys : public engine::Component {
public:
    PreprocessingManager* tool = nullptr;
    engine::Ref<engine::ui::InputField> fromField, toField, blackField;
    // Where the outcome of an edit is shown (optional).
    engine::Ref<engine::ui::Text> status;

    engine::Ref<PreprocessingPreviewManager> preview;

    void Update() override;
    // The Swap button: moves palette number "from" to "to" (1-based); a field that does not hold a
    // whole number makes both -1 and nothing changes.
    void OnSwapButtonClick();
    // The Black button: flips whether palette number "black #" is drawn black.
    void OnChangeColorButtonClick();

private:
    void Show(const std::string& line);

    int move_ = -1;  // the held arrow driving the rig, -1 for none
    int zoom_ = 0;
};

}  // namespace game::prep
