/*
 * Draws one textured quad, using the custom material when set and the built-in one otherwise.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Shaders.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RawImage::RawImage() : material_(Shaders::Ui()) {}

void RawImage::Draw(UiDrawContext& ctx) {
    auto* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    Material& m = custom_ ? *custom_ : material_;
    if (m.mainTexture() != texture_) m.SetMainTexture(texture_);
    static const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    // Corners run bottom-left, top-left, top-right, bottom-right; uv must use the same order, and
    // the indices split the quad along the 0 to 2 diagonal.
    Vec2 p[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vec2 uv[4] = {{uvRect.xMin(), uvRect.yMin()},
                  {uvRect.xMin(), uvRect.yMax()},
                  {uvRect.xMax(), uvRect.yMax()},
                  {uvRect.xMax(), uvRect.yMin()}};
    DrawTriangles(ctx, p, uv, 4, quad, 6, m);
}

}  // namespace engine::ui
