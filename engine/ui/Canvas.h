#pragma once
// Root of a UI tree drawn over the cameras. A root canvas spans the screen: its rectangle is the
// screen size divided by the scale factor (from a CanvasScaler on the same node when there is one),
// in UI space with the origin at the bottom-left. Canvases draw and take touches in sorting order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
public:
    VELMO_CLONEABLE(Canvas)
    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Used when there is no scaler.
    void SetScaleFactor(float s) { ownScale_ = s > 0 ? s : 1; }
    float scaleFactor() const;
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // The screen's safe area in this canvas's units (y up, origin bottom-left).
    Rect SafeArea() const;
    // Screen pixels (top-left origin) to this canvas's units and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // Fits the root rectangle to the screen and runs the layout of the tree.
    void Refresh();

    static const std::vector<Canvas*>& All() { return all_; }
    // Active root canvases, lowest sorting order first (creation order breaks ties).
    static std::vector<Canvas*> Roots();
    // Refreshes every active root canvas; done before hit testing and drawing.
    static void UpdateAll();

private:
    void Register();
    static inline std::vector<Canvas*> all_;
    static inline uint64_t nextSequence_ = 0;
    uint64_t sequence_ = 0;
    int sortingOrder_ = 0;
    float ownScale_ = 1;
};

}  // namespace engine::ui
