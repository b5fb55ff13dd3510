#pragma once
// A virtualised grid on a scroll view: cells of a fixed size, cellsPerLine to a line, lines along
// the scroll axis. Only the cells in view exist as nodes; leaving cells are recycled (deactivated
// and kept) and reused for entering items, which the bind callback fills.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

class VirtualGrid : public Component {
public:
    VELMO_CLONEABLE(VirtualGrid)
    VirtualGrid() = default;
    // A clone gets the settings, not the cells or the callbacks.
    VirtualGrid(const VirtualGrid& o);
    ~VirtualGrid() override = default;

    enum class Axis { Vertical, Horizontal };  // the scrolling direction

    Ref<ScrollRect> scrollRect;  // on this node when unset
    Ref<Node> cellTemplate;      // cloned for new cells; keep it inactive
    Axis axis = Axis::Vertical;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int cellsPerLine = 1;
    float paddingStart = 0;  // before the first line (top, or left)
    float paddingEnd = 0;
    float paddingSide = 0;  // before the first cell of each line (left, or top)
    // Cells of a one-per-line list span the content's width (or height) less the side paddings.
    bool stretchCells = false;

    std::function<void(Node* cell)> onCreate;
    std::function<void(Node* cell, int index)> onBind;
    std::function<void(Node* cell, int index)> onRecycle;
    std::function<void(Node* cell)> onDestroyCell;

    int itemCount() const { return itemCount_; }
    // Resets the list: every cell is recycled, the visible ones are bound again.
    void SetItemCount(int count);
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);
    // Binds the visible cells again (their data changed).
    void RefreshVisible();

    // Scrolls so item index sits at pivot (0 start of the view, 1 its end, 0.5 centre), moved
    // further by offset along the scroll direction; clamped to the content.
    void ScrollTo(int index, float offset = 0, float pivot = 0);
    // done runs when the scroll arrives; a later scroll or a drag of the view cuts it short
    // without it.
    void SmoothScrollTo(int index, float duration, float offset = 0, float pivot = 0,
                        std::function<void()> done = {});
    bool smoothScrolling() const { return smoothActive_; }
    float normalizedPosition();
    void SetNormalizedPosition(float v);

    int FirstVisibleIndex();
    int LastVisibleIndex();
    Node* CellAt(int index) const;
    const std::map<int, Ref<Node>>& visibleCells() const { return visible_; }
    // Cells ever created (visible plus pooled).
    int createdCount() const { return created_; }

    // Places and binds the cells for the current scroll position.
    void UpdateVisible();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;

private:
    ScrollRect* Scroll() const;
    RectTransform* Content() const;
    float Step() const { return axis == Axis::Vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x; }
    float CellLength() const { return axis == Axis::Vertical ? cellSize.y : cellSize.x; }
    int Lines() const;
    float ContentLength() const;
    void LayoutContent();
    // Distance scrolled from the content's start, and the view's length.
    bool ViewSpan(float& start, float& length);
    void SetScrolled(float scrolled);
    void VisibleRange(int& first, int& last);
    void Place(Node* cell, int index);
    Node* Acquire();
    void Recycle(int index);
    void RecycleAll();

    int itemCount_ = 0;
    std::map<int, Ref<Node>> visible_;
    std::vector<Ref<Node>> pool_;
    int created_ = 0;
    EventHandlerId valueHandler_ = 0;
    Ref<ScrollRect> hooked_;

    bool smoothActive_ = false;
    float smoothFrom_ = 0, smoothTo_ = 0, smoothTime_ = 0, smoothDuration_ = 0;
    std::function<void()> smoothDone_;
};

}  // namespace engine::ui
