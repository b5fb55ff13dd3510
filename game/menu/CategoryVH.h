#pragma once
// A page view of the category pager: the page's title, its picture grid and the grid's buttons.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game::menu {

class CategoryGridAdapter;

class CategoryVH : public engine::Component {
public:
    VELMO_CLONEABLE(CategoryVH)
    static constexpr float kButtonFadeSeconds = 1.5f;

    engine::Ref<CategoryGridAdapter> grid;                     // "CategoryGrid"
    engine::Ref<engine::ui::Button> refreshButton;             // "CategoryGrid/RefreshButton"
    engine::Ref<engine::ui::CanvasGroup> refreshGroup;
    engine::Ref<engine::ui::Button> downloadButton;            // "CategoryGrid/DownloadButton"
    engine::Ref<engine::ui::CanvasGroup> downloadGroup;
    engine::Ref<engine::ui::CanvasGroup> refreshingIcon;       // "CategoryGrid/RefreshingCommunityIcon"
    engine::Ref<engine::ui::Text> title;                       // "Title"
    // The page index it shows; -1 while unbound.
    int index = -1;

    void FindParts();
    void SetActiveRefreshButton(bool state);
    void SetActiveDownloadButton(bool state);

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game::menu
