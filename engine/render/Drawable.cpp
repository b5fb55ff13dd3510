/*
 * Keeps the shared list of drawables and supplies the default depth and bounds helpers. Each
 * object remembers its slot in the list, which makes removal constant-time, and a sequence number
 * that stays fixed when slots move.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

namespace {
uint64_t NextSequence() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Drawable::Drawable() : index_(List().size()), sequence_(NextSequence()) {
    List().push_back(this);
}

// The copy takes over the layer but registers under its own slot and sequence number, so it counts
// as created later than its source.
Drawable::Drawable(const Drawable& o)
    : Component(o), index_(List().size()), sequence_(NextSequence()), layer_(o.layer_) {
    List().push_back(this);
}

Drawable::~Drawable() {
    // Swap-remove; the list order carries no meaning.
    Drawable* last = List().back();
    List()[index_] = last;
    last->index_ = index_;
    List().pop_back();
}

void Drawable::SetLayer(int layer) {
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

bool Drawable::LocalToWorldBounds(const Bounds& b, Rect& out) const {
    if (!node()) return false;
    const Affine2 w = node()->WorldMatrix();
    // All four corners are needed because rotation can make any of them the extreme: a unit square
    // turned by 45 degrees needs a rectangle about 1.41 wide. The z of the bounds is not used.
    const Vec2 c[4] = {w.Apply({b.min.x, b.min.y}), w.Apply({b.max.x, b.min.y}), w.Apply({b.min.x, b.max.y}),
                       w.Apply({b.max.x, b.max.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    out = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

float Drawable::SortDepth() const {
    return node() ? node()->WorldDepth() : 0.0f;
}

}  // namespace engine
