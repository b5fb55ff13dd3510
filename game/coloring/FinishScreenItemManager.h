#pragma once
// One next picture on the finish screen: its thumbnail (the local preview file, else the content
// pack's preview) and, on a tap, the start action the finish screen gave it. A thumbnail that
// cannot be read shows the not-loaded mark; the item stays tappable.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/ContentPackOperation.h"

namespace engine {
class Node;
}
namespace engine::ui {
class RawImage;
}

namespace game::coloring {

class FinishScreenItemManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Finish Item] ";

    engine::Ref<engine::ui::RawImage> preview;
    engine::Ref<engine::Node> notLoadedIcon;

    void SetItem(int collectionId, const std::string& itemName, std::function<void()> onStart);
    void OnClick();
    bool isLoaded() const { return loaded_; }

    void OnDestroy() override;

private:
    void ShowNotLoaded();
    engine::ContentPackHandle handle_;
    std::function<void()> onStart_;
    bool loaded_ = false;
};

}  // namespace game::coloring
