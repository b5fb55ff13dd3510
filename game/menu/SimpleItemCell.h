#pragma once
// A profile gallery cell: one free-mode preview, faded in; a file that does not decode removes
// the cell.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RawImage;
}

namespace game::menu {

class SimpleItemCell : public engine::Component {
public:
    VELMO_CLONEABLE(SimpleItemCell)
    static constexpr double kFadeSeconds = 0.2;

    engine::Ref<engine::ui::RawImage> rawImage;

    // True when the preview decoded; otherwise the cell is destroyed.
    bool LoadImage(const std::string& path);
    void OnCloned(const engine::CloneMap& map) override;

    // Decodes into rawImage and fades it in; false when the file does not decode.
    static bool ShowFile(engine::ui::RawImage* raw, const std::string& path);
};

}  // namespace game::menu
