/*
 * Polls the keyboard each update and passes commands to the preparation tool and the preview rig,
 * and turns the text fields into palette edits. One-shot keys act on the press, while the rig is
 * called only when the held direction or zoom changes, which move_ and zoom_ track between
 * updates. The button handlers hand their numbers to the tool, which checks and applies them, and
 * Show reports the result in the log and the optional status text.
 */
#include "game/prep/PreprocessingKeys.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/prep/PreprocessingManager.h"
#include "game/prep/PreprocessingPreviewManager.h"

namespace game::prep {

namespace {

constexpr const char* kTag = "[Prepare] ";

// A whole number with optional blanks around it; false for anything else.
bool ParseField(const engine::Ref<engine::ui::InputField>& field, int& out) {
    if (!field) return false;
    std::string s = field->text();
    const size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    // An empty or all-blank field ends here, before b and e are used as positions.
    if (b == std::string::npos) return false;
    s = s.substr(b, e - b + 1);
    // The whole text must be consumed: "12abc" puts 12 in out but still returns false, which is
    // why callers reset their numbers after a failure. A leading plus sign is rejected too.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

void PreprocessingKeys::Update() {
    using engine::Input;
    using engine::Key;
    if (!tool) return;
    if (Input::GetKeyDown(Key::S)) {
        Show(tool->SaveNumbers() ? "Numbers saved to " + tool->numbersPath() : "Numbers not saved");
    }
    if (Input::GetKeyDown(Key::R)) tool->ToggleRandomize();
    if (Input::GetKeyDown(Key::F)) tool->ToggleFront();
    if (Input::GetKeyDown(Key::W)) tool->PrepareForPreview();
    auto* rig = preview.get();
    // The keys above need only the tool; everything below drives the rig.
    if (!rig) return;
    if (Input::GetKeyDown(Key::P)) rig->SavePreview();
    if (Input::GetKeyDown(Key::Digit0)) rig->ResetPreview();
    // The first held of up, down, right and left moves the rig; letting go stops it.
    const int move = Input::GetKey(Key::Up)      ? 0
                     : Input::GetKey(Key::Down)  ? 1
                     : Input::GetKey(Key::Right) ? 2
                     : Input::GetKey(Key::Left)  ? 3
                                                 : -1;
    // Acts on changes only. With Up held, adding Right keeps 0; releasing Up then goes straight to
    // 2 without a stop in between.
    if (move != move_) {
        move_ = move;
        switch (move) {
            case 0:
                rig->MoveCameraUp();
                break;
            case 1:
                rig->MoveCameraDown();
                break;
            case 2:
                rig->MoveCameraRight();
                break;
            case 3:
                rig->MoveCameraLeft();
                break;
            default:
                rig->StopMoveCamera();
                break;
        }
    }
    // Plus wins when both keys are held, and -1 stands for zooming in.
    const int zoom = Input::GetKey(Key::Plus) ? -1 : Input::GetKey(Key::Minus) ? 1 : 0;
    if (zoom != zoom_) {
        zoom_ = zoom;
        if (zoom < 0)
            rig->ZoomCamera();
        else if (zoom > 0)
            rig->ZoomOutCamera();
        else
            rig->StopZoomCamera();
    }
}

void PreprocessingKeys::OnSwapButtonClick() {
    if (!tool) return;
    int from = -1, to = -1;
    if (!ParseField(fromField, from) || !ParseField(toField, to)) {
        engine::Log::Warning(std::string(kTag) + "Swap wants two whole numbers, from '" +
                             (fromField ? fromField->text() : "") + "' to '" +
                             (toField ? toField->text() : "") + "'");
        // One field may have parsed, so both are reset; -1 is below the first palette number and
        // SwapLayers refuses it.
        from = to = -1;
    }
    bool refused = false;
    const PrepResult r = tool->SwapColors(from, to, refused);
    // A refusal also comes back as Ok, so the error result is tested first and the flag second.
    if (r != PrepResult::Ok)
        Show("The palette could not be changed (see the log)");
    else if (refused)
        Show("Palette numbers go from 1 to " + std::to_string(tool->numbersData().info.colors.size()));
    else
        Show("Moved number " + std::to_string(from) + " to " + std::to_string(to));
}

void PreprocessingKeys::OnChangeColorButtonClick() {
    if (!tool) return;
    int number = -1;
    // ParseField may have stored the leading digits of a bad entry; without the reset that number
    // would be changed.
    if (!ParseField(blackField, number)) number = -1;
    bool refused = false;
    const PrepResult r = tool->ChangeColor(number, refused);
    if (r != PrepResult::Ok)
        Show("The palette could not be changed (see the log)");
    else if (refused)
        Show("Palette numbers go from 1 to " + std::to_string(tool->numbersData().info.colors.size()));
    else
        Show("Flipped black of number " + std::to_string(number));
}

void PreprocessingKeys::Show(const std::string& line) {
    engine::Log::Info(std::string(kTag) + line);
    if (auto* t = status.get()) t->SetText(line);
}

}  // namespace game::prep
