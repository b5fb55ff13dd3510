#pragma once
// One avatar to choose: a free-mode preview and the path it came from.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RawImage;
}

namespace game::menu {

class ProfileAvatarCell : public engine::Component {
public:
    VELMO_CLONEABLE(ProfileAvatarCell)

    engine::Ref<engine::ui::RawImage> raw;
    std::string pathToFile;

    // True when the preview decoded (the path is kept); otherwise the cell is destroyed.
    bool LoadAvatar(const std::string& path);
    // Bound to the cell's button: raises ProfileAvatarSelector::OnAvatarSelected.
    void OnClick();
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game::menu
