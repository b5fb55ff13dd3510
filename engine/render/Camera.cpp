/*
 * Maps between world, viewport and screen coordinates for an orthographic camera and keeps the
 * list of living cameras. The conversions start from the node's position and the viewport clipped
 * to the target, and are computed afresh on each call, so a moved node or resized target shows at
 * once. Constructors append to the shared list and the destructor removes by swapping, which
 * scrambles its order; Enabled and Main therefore order cameras by depth and sequence.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
uint64_t NextSequence() {
    static uint64_t next = 0;
    return ++next;
}
constexpr float kTiny = 1e-6f;
}  // namespace

Camera::Camera() : index_(List().size()), sequence_(NextSequence()) {
    List().push_back(this);
}

// A copy is a camera of its own in the list: it gets a new index and sequence, while the settings
// are copied and the render texture is shared.
Camera::Camera(const Camera& o)
    : Component(o),
      index_(List().size()),
      sequence_(NextSequence()),
      size_(o.size_),
      rect_(o.rect_),
      mask_(o.mask_),
      clearFlags_(o.clearFlags_),
      background_(o.background_),
      depth_(o.depth_),
      near_(o.near_),
      far_(o.far_),
      target_(o.target_) {
    List().push_back(this);
}

Camera::~Camera() {
    // The last camera moves into the freed slot and its index_ is updated, so removal takes
    // constant time. When this camera is itself the last, the assignments change nothing.
    Camera* last = List().back();
    List()[index_] = last;
    last->index_ = index_;
    List().pop_back();
}

int Camera::targetWidth() const {
    return target_ ? target_->width() : Screen::Width();
}
int Camera::targetHeight() const {
    return target_ ? target_->height() : Screen::Height();
}

Rect Camera::ClippedRect() const {
    float x0 = math::Clamp01(rect_.x), y0 = math::Clamp01(rect_.y);
    float x1 = math::Clamp01(rect_.x + rect_.width), y1 = math::Clamp01(rect_.y + rect_.height);
    // The inner max keeps the size from going negative: a rect with x = 1.5 and width 0.5 clamps
    // to x0 = x1 = 1, an empty viewport at the right edge.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect Camera::pixelRect() const {
    Rect r = ClippedRect();
    float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    return {r.x * w, r.y * h, r.width * w, r.height * h};
}

int Camera::pixelWidth() const {
    return math::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return math::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    Rect p = pixelRect();
    // A viewport without height reports 1 instead of dividing by zero.
    return p.height > kTiny ? p.width / p.height : 1.0f;
}

Vec3 Camera::Position() const {
    return node() ? node()->position() : Vec3{};
}

Rect Camera::WorldView() const {
    Vec3 c = Position();
    float hh = size_, hw = size_ * aspect();
    return Rect::MinMax(c.x - hw, c.y - hh, c.x + hw, c.y + hh);
}

Affine2 Camera::WorldToPixelMatrix() const {
    Rect p = pixelRect();
    Vec3 c = Position();
    // Pixels per world unit, taken from the height alone, so both axes scale alike. On a 200 x 100
    // target with a full rect and size 5, s is 100 / 10 = 10, left is 100 and top is 50. A point 5
    // units above the camera lands on row 50 - 50 = 0.
    const float s = p.height / (2.0f * std::max(size_, kTiny));
    const float top = static_cast<float>(targetHeight()) - p.y - p.height * 0.5f;  // view centre row
    const float left = p.x + p.width * 0.5f;
    return {s, 0, 0, -s, left - s * c.x, top + s * c.y};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 px = WorldToPixelMatrix().Apply(world.xy());
    return {px.x, px.y, world.z - Position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = WorldToPixelMatrix().Inverse().Apply(screen.xy());
    return {w.x, w.y, Position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 c = Position();
    float hh = std::max(size_, kTiny), hw = hh * aspect();
    return {(world.x - c.x) / (2 * hw) + 0.5f, (world.y - c.y) / (2 * hh) + 0.5f, world.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 c = Position();
    float hh = size_, hw = size_ * aspect();
    return {c.x + (v.x - 0.5f) * 2 * hw, c.y + (v.y - 0.5f) * 2 * hh, c.z + v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Rect p = pixelRect();
    // Screen rows count down from the top while the viewport counts up from the bottom. On a
    // target 100 high with the viewport in its upper half (p.y = 50, height 50), s.y = 25 gives 75
    // from the bottom and (75 - 50) / 50 = 0.5.
    float fromBottom = static_cast<float>(targetHeight()) - s.y;
    return {(s.x - p.x) / std::max(p.width, kTiny), (fromBottom - p.y) / std::max(p.height, kTiny), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, static_cast<float>(targetHeight()) - (p.y + v.y * p.height), v.z};
}

void Camera::Render() {
    Renderer::RenderCamera(*this);
}

void Camera::Enabled(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : List())
        if (c->node() && !c->pendingDestroy() && c->isActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        // Sequence numbers are unique, so equal depths still have one definite order although
        // std::sort is not stable.
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->sequence_ < b->sequence_;
    });
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : List()) {
        // Applies the filter of Enabled and also skips cameras with a render texture. The
        // comparison below matches that sort, so the result is the first screen camera Enabled
        // would list.
        if (!c->node() || c->pendingDestroy() || !c->isActiveAndEnabled() || c->target_) continue;
        if (!best || c->depth_ < best->depth_ ||
            (c->depth_ == best->depth_ && c->sequence_ < best->sequence_))
            best = c;
    }
    return best;
}

}  // namespace engine
