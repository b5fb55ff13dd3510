#pragma once
// Mirrors the category pager's horizontal position into the scroll rectangle on its own node.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class ScrollRect;
}

namespace game::menu {

class CategoriesGridAdapter;

class ScrollRectLinker : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<CategoriesGridAdapter> categoriesGridAdapter;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::ScrollRect> hooked_;
    engine::EventHandlerId handler_ = 0;
};

}  // namespace game::menu
