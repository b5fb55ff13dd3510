#pragma once
// The promo carousel at the top of the menu: pages made from templates in a wrapping snap
// scroller, one pagination dot each, advancing by itself every timeToAutoScrollPages seconds
// while nobody drags it. On the first menu of the process it starts once the splash is gone.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/model/PromoPageType.h"

namespace engine::ui {
class Canvas;
}
namespace game::common {
class HorizontalScrollSnap;
}

namespace game::menu {

class PromoPageBase;

class PromoPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::Node> settingsButton;
    engine::Ref<common::HorizontalScrollSnap> scroll;
    float timeToAutoScrollPages = 5;
    std::vector<engine::Ref<engine::Node>> paginationToggles;
    std::vector<engine::Ref<engine::Node>> pageTemplates;
    std::vector<engine::Ref<PromoPageBase>> _pages;
    bool isAutoScrollEnable = false;
    float timeToScroll = 0;
    // Binds a new page's buttons to it (templates are cloned, their listeners are not).
    std::function<void(PromoPageBase*)> bindPage;

    void Start() override { StartRoutine(StartPanel()); }
    void Update() override;
    void OnDestroy() override;

    void AddPage(PromoPageBase* page);
    void StartAutoScroll();
    void StopAutoScroll();
    void RemovePageByIndex(int index);
    void RemovePageByType(model::PromoPageType type);
    void RemoveAllPagesByType(model::PromoPageType type);
    bool started() const { return started_; }

private:
    engine::Routine StartPanel();
    engine::EventHandlerId beginDrag_ = 0, endDrag_ = 0;
    engine::Ref<common::HorizontalScrollSnap> hooked_;
    bool started_ = false;
};

}  // namespace game::menu
