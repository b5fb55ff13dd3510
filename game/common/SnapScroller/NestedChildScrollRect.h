#pragma once
// A scroll view inside another: a drag across its own direction is handed whole (begin, steps, end)
// to the nearest parent scroll view, so a vertical list inside a horizontal pager still pages.
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace game::common {

class NestedChildScrollRect : public engine::ui::ScrollRect {
public:
    VELMO_CLONEABLE(NestedChildScrollRect)
    void Awake() override;

    void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    engine::Node* parentScrollNode() const { return parentNode_.get(); }
    bool routingToParent() const { return routeToParent_; }

private:
    engine::Ref<engine::ui::ScrollRect> parentScroll_;
    engine::Ref<engine::Node> parentNode_;
    bool routeToParent_ = false;
};

}  // namespace game::common
