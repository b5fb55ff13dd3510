#pragma once
// The profile's page of the player's own publications, made in batches of itemsPool cells as the
// list is scrolled near its end.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/model/PublishedImage.h"

namespace engine::ui {
class ScrollRect;
}

namespace game::menu {

class PublicationsList : public engine::Component {
public:
    static constexpr float kNearEnd = 0.2f;

    engine::Ref<engine::Node> publishedItemTemplate;
    engine::Ref<engine::Node> content;
    engine::Ref<engine::Node> noPicturesIcon;
    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Ref<engine::Component> communityDialog;  // unused
    std::vector<model::PublishedImage> imagesData;
    int itemsPool = 10;
    int curItemsCount = 0;
    int allItemsCount = 0;
    // Fills one cell from its record (the publication cell's own Init); the click does nothing.
    std::function<void(engine::Node* cell, const model::PublishedImage& record)> initItem;
    // Tablets: columns and left padding of the grid, set by the profile.
    std::function<void()> applyTabletLayout;

    void Init();
    void CreateItems();
    void RemoveItems();
    void OnDestroy() override;

private:
    void OnScroll();
    engine::Ref<engine::ui::ScrollRect> hooked_;
    engine::EventHandlerId handler_ = 0;
};

}  // namespace game::menu
