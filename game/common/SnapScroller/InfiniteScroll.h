#pragma once
// Endless scrolling: as the content moves, a child that drifts a lap's half beyond the view is moved
// to the other end, so the same few children fill an endless row. Horizontal only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game::common {

class InfiniteScroll : public engine::Component {
public:
    // When set, the owner calls Init (the snap scroller's InitInfiniteScroll); else it runs at creation.
    bool InitByUser = false;
    // Extra distance past the margin before a child moves over.
    float threshold = 0;

    void Init();
    bool initialized() const { return _hasInit; }
    // Replaces the content's children with items.
    void SetNewItems(const std::vector<engine::Node*>& items);
    void OnScroll(engine::Vec2 pos);

    void Awake() override;
    void OnDestroy() override;

private:
    void ListItems();

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _content;
    // Turned off once the row starts recycling, or they would put the moved children back.
    engine::Ref<engine::ui::ContentSizeFitter> _contentSizeFitter;
    engine::Ref<engine::ui::LayoutGroup> _layoutGroup;
    std::vector<engine::Ref<engine::ui::RectTransform>> items;
    bool _horizontal = false;
    bool _vertical = false;
    bool _hasInit = false;
    bool _hasMeasured = false;
    float _recordOffsetX = 0;
    float _disableMarginX = 0;
    engine::EventHandlerId listener_ = 0;
};

}  // namespace game::common
