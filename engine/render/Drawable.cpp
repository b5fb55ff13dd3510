#include "engine/render/Drawable.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    // The four corners at once, each coordinate with Apply's operations in Apply's order; the
    // extremes as below, corner by corner (so NaN and zeros' signs come out the same).
    const __m128 cx = _mm_setr_ps(b.min.x, b.max.x, b.min.x, b.max.x);
    const __m128 cy = _mm_setr_ps(b.min.y, b.min.y, b.max.y, b.max.y);
    alignas(16) float xs[4], ys[4];
    _mm_store_ps(xs, _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(w.a), cx), _mm_mul_ps(_mm_set1_ps(w.c), cy)),
                                _mm_set1_ps(w.tx)));
    _mm_store_ps(ys, _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(w.b), cx), _mm_mul_ps(_mm_set1_ps(w.d), cy)),
                                _mm_set1_ps(w.ty)));
#else
    float xs[4], ys[4];
    const Vec2 c[4] = {w.Apply({b.min.x, b.min.y}), w.Apply({b.max.x, b.min.y}), w.Apply({b.min.x, b.max.y}),
                       w.Apply({b.max.x, b.max.y})};
    for (int k = 0; k < 4; ++k) xs[k] = c[k].x, ys[k] = c[k].y;
#endif
    float x0 = xs[0], x1 = xs[0], y0 = ys[0], y1 = ys[0];
    for (int k = 0; k < 4; ++k) {
        x0 = std::min(x0, xs[k]), x1 = std::max(x1, xs[k]);
        y0 = std::min(y0, ys[k]), y1 = std::max(y1, ys[k]);
    }
    out = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

float Drawable::SortDepth() const {
    return node() ? node()->WorldDepth() : 0.0f;
}

}  // namespace engine
