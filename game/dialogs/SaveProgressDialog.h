#pragma once
// Shows the current picture's two saved previews (by numbers and free mode) before saving.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/dialogs/DialogManager.h"

namespace engine {
class Texture;
}
namespace engine::ui {
class RawImage;
}

namespace game::dialogs {

class SaveProgressDialog : public DialogManager {
public:
    engine::Ref<engine::ui::RawImage> previewByNumbers;
    engine::Ref<engine::ui::RawImage> previewFreeMode;
    std::shared_ptr<engine::Texture> _byNumbersTexture;
    std::shared_ptr<engine::Texture> _freeModeTexture;

    void ShowDialog() override;
    void HideDialog() override { DialogManager::HideDialog(); }

private:
    // Replaces the texture's pixels with the PNG at path; a missing or broken file leaves it as is.
    static void LoadInto(const std::optional<std::string>& path, engine::Texture& texture);
};

}  // namespace game::dialogs
