#pragma once
// Lets a scrollbar drive a snap scroller: pressing or dragging it stops the snap, letting go snaps to
// the page under the content.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/common/SnapScroller/IScrollSnap.h"

namespace game::common {

class ScrollSnapScrollbarHelper : public engine::Component,
                                  public engine::ui::IPointerDownHandler,
                                  public engine::ui::IPointerUpHandler,
                                  public engine::ui::IBeginDragHandler,
                                  public engine::ui::IDragHandler,
                                  public engine::ui::IEndDragHandler {
public:
    // The scroller this scrollbar belongs to; it outlives the scrollbar on the same scroll view.
    IScrollSnap* ss = nullptr;

    void OnPointerDown(engine::ui::PointerEventData&) override { OnScrollBarDown(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { OnScrollBarUp(); }
    void OnBeginDrag(engine::ui::PointerEventData&) override { OnScrollBarDown(); }
    void OnDrag(engine::ui::PointerEventData&) override {
        if (ss) ss->CurrentPage();
    }
    void OnEndDrag(engine::ui::PointerEventData&) override { OnScrollBarUp(); }

private:
    void OnScrollBarDown() {
        if (!ss) return;
        ss->SetLerp(false);
        ss->StartScreenChange();
    }
    void OnScrollBarUp() {
        if (!ss) return;
        ss->SetLerp(false);
        ss->ChangePage(ss->CurrentPage());
    }
};

}  // namespace game::common
