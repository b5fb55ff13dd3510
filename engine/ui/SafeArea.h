#pragma once
// Keeps its rectangle on the screen's safe area: anchors follow the safe area as fractions of the
// screen, offsets are zero. Applied by the canvas pass.
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class Canvas;

class SafeArea : public Component {
public:
    VELMO_CLONEABLE(SafeArea)
    SafeArea();
    SafeArea(const SafeArea& o);
    ~SafeArea() override;

    void Apply();
    Canvas* GetComponentInParentCanvas() const;
    static const std::vector<SafeArea*>& All() { return all_; }

private:
    static inline std::vector<SafeArea*> all_;
};

}  // namespace engine::ui
