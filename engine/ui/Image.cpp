/*
 * Draws an image as triangles: a plain quad, a nine-part grid or a partial fill. Draw picks the
 * material first and then hands the rectangle to the method for the image's type, which submits
 * its geometry through DrawTriangles. Texture coordinates are worked out as fractions of the
 * sprite from 0 to 1 and mapped through the sprite's Uv.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Shaders.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShaders.h"

namespace engine::ui {

namespace {
// Two triangles over corners listed as bottom-left, top-left, top-right, bottom-right; the quads
// below must keep that order.
const uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
}

Image::Image() : material_(Shaders::Ui()), masked_(UiShaders::Masked()) {}

Vec2 Image::NativeSize() const {
    if (!sprite_.valid()) return {};
    Rect r = sprite_.PixelRect();
    // A ratio of zero or less counts as 1, which keeps the division defined; 200 pixels at 2 per
    // unit make 100 units.
    float ppu = sprite_.pixelsPerUnit > 0 ? sprite_.pixelsPerUnit : 1;
    return {r.width / ppu, r.height / ppu};
}

void Image::SetNativeSize() {
    if (auto* rt = rectTransform(); rt && sprite_.valid()) rt->SetSize(NativeSize());
}

void Image::Draw(UiDrawContext& ctx) {
    auto* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    // Plain colour needs no texture lookups: one uniform fragment per draw.
    static const Material flat(Shaders::Flat());
    const Material* chosen = &flat;
    const int maskId = UiShaders::MaskTexId();
    // A mask needs a material that samples it, so masked_ serves when no custom material is set.
    // Textures are written into the custom material object itself, so a shared one holds those of
    // the image that drew last.
    if (custom_ || mask_) {
        Material& own = custom_ ? *custom_ : masked_;
        if (own.mainTexture() != sprite_.texture) own.SetMainTexture(sprite_.texture);
        if (own.GetTexture(maskId) != mask_) own.SetTexture(maskId, mask_);
        chosen = &own;
    } else if (sprite_.texture) {
        if (material_.mainTexture() != sprite_.texture) material_.SetMainTexture(sprite_.texture);
        chosen = &material_;
    }
    const Material& m = *chosen;
    switch (type) {
        case Type::Simple:
            DrawSimple(ctx, r, m);
            break;
        case Type::Sliced:
            DrawSliced(ctx, r, m);
            break;
        case Type::Filled:
            DrawFilled(ctx, r, m);
            break;
    }
}

void Image::DrawSimple(UiDrawContext& ctx, Rect r, const Material& m) {
    if (preserveAspect && sprite_.valid()) {
        Vec2 n = NativeSize();
        if (n.x > 0 && n.y > 0) {
            // The smaller ratio keeps the whole sprite inside: 100 x 50 in a 200 x 200 rectangle
            // scales by 2 to 200 x 100, centred with 50 left above and below.
            float s = std::min(r.width / n.x, r.height / n.y);
            Vec2 size = n * s;
            r = Rect(r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y);
        }
    }
    Vec2 p[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vec2 uv[4] = {sprite_.Uv({0, 0}), sprite_.Uv({0, 1}), sprite_.Uv({1, 1}), sprite_.Uv({1, 0})};
    DrawTriangles(ctx, p, uv, 4, kQuad, 6, m);
}

void Image::DrawSliced(UiDrawContext& ctx, Rect r, const Material& m) {
    Rect pr = sprite_.PixelRect();
    Vec4 b = sprite_.border;
    // With no border there is nothing to slice, and the size tests also protect the divisions by
    // pr.width and pr.height further down.
    if (!sprite_.valid() || pr.width <= 0 || pr.height <= 0 ||
        (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0)) {
        DrawSimple(ctx, r, m);
        return;
    }
    float ppu = sprite_.pixelsPerUnit > 0 ? sprite_.pixelsPerUnit : 1;
    // Borders wider than the rectangle shrink together so the corners still meet.
    float l = b.x / ppu, bo = b.y / ppu, rr = b.z / ppu, t = b.w / ppu;
    // Left and right borders of 30 in a width of 40 scale by 2/3 to 20 each, which leaves the
    // middle column with no width.
    float sx = (l + rr) > r.width ? r.width / (l + rr) : 1,
          sy = (bo + t) > r.height ? r.height / (bo + t) : 1;
    l *= sx;
    rr *= sx;
    bo *= sy;
    t *= sy;
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
    // These fractions use the unscaled pixel borders, so a shrunken corner still shows all of its
    // art.
    float us[4] = {0, b.x / pr.width, 1 - b.z / pr.width, 1};
    float vs[4] = {0, b.y / pr.height, 1 - b.w / pr.height, 1};
    Vec2 p[16], uv[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            p[j * 4 + i] = {xs[i], ys[j]};
            uv[j * 4 + i] = sprite_.Uv({us[i], vs[j]});
        }
    uint32_t idx[54];
    size_t k = 0;
    for (uint32_t j = 0; j < 3; ++j)
        for (uint32_t i = 0; i < 3; ++i) {
            // Corners of one cell in the 4 x 4 vertex grid: a, the one above, the diagonal and the
            // one to the right. Nine cells of six indices fill the 54 entries.
            uint32_t a = j * 4 + i, bb = a + 4, c = a + 5, d = a + 1;
            uint32_t q[6] = {a, bb, c, a, c, d};
            for (uint32_t v : q) idx[k++] = v;
        }
    DrawTriangles(ctx, p, uv, 16, idx, 54, m);
}

void Image::DrawFilled(UiDrawContext& ctx, Rect r, const Material& m) {
    float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod != FillMethod::Radial360) {
        Vec2 f0{0, 0}, f1{1, 1};
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // The references select the axis to cut, and the same fractions drive positions and
        // texture coordinates, so the sprite is revealed rather than squeezed. A fill of 0.25 from
        // origin 1 covers 0.75 to 1.
        float& lo = horizontal ? f0.x : f0.y;
        float& hi = horizontal ? f1.x : f1.y;
        if (fillOrigin == 1)
            lo = 1 - f;
        else
            hi = f;
        Rect q = Rect::MinMax(r.x + r.width * f0.x, r.y + r.height * f0.y, r.x + r.width * f1.x,
                              r.y + r.height * f1.y);
        Vec2 p[4] = {{q.xMin(), q.yMin()}, {q.xMin(), q.yMax()}, {q.xMax(), q.yMax()}, {q.xMax(), q.yMin()}};
        Vec2 uv[4] = {sprite_.Uv({f0.x, f0.y}), sprite_.Uv({f0.x, f1.y}), sprite_.Uv({f1.x, f1.y}),
                      sprite_.Uv({f1.x, f0.y})};
        DrawTriangles(ctx, p, uv, 4, kQuad, 6, m);
        return;
    }
    // Radial: a fan from the centre to the rectangle's edge over the filled sweep.
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = f * 2 * kPi;
    Vec2 c = r.center();
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    std::vector<float> angles{0.0f};
    float corner = std::atan2(hh, hw);
    const float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    // Corners strictly inside the sweep become fan points so the outline follows the rectangle;
    // adding 4 pi keeps the fmod argument positive. For a square filled 0.25 clockwise from the
    // top, the top-right corner lies at pi/4 within a sweep of pi/2, giving two triangles.
    for (float ca : corners) {
        // Offset of this corner along the sweep, from the start.
        float a = std::fmod(dir * (ca - start) + 4 * kPi, 2 * kPi);
        if (a > 0 && a < sweep) angles.push_back(a);
    }
    angles.push_back(sweep);
    // The fan joins neighbouring points, so they must be in sweep order.
    std::sort(angles.begin(), angles.end());
    std::vector<Vec2> p{c}, uv{sprite_.Uv({0.5f, 0.5f})};
    for (float a : angles) {
        float ang = start + dir * a;
        float cs = std::cos(ang), sn = std::sin(ang);
        // Distance from the centre to the nearer edge along this ray. A ray almost parallel to one
        // pair of edges gets a huge distance for it, so the other pair decides.
        float t = std::min(std::fabs(cs) > 1e-6f ? hw / std::fabs(cs) : 1e30f,
                           std::fabs(sn) > 1e-6f ? hh / std::fabs(sn) : 1e30f);
        Vec2 q{c.x + cs * t, c.y + sn * t};
        p.push_back(q);
        uv.push_back(sprite_.Uv({(q.x - r.x) / r.width, (q.y - r.y) / r.height}));
    }
    std::vector<uint32_t> idx;
    for (uint32_t i = 1; i + 1 < p.size(); ++i) idx.insert(idx.end(), {0u, i, i + 1});
    DrawTriangles(ctx, p.data(), uv.data(), p.size(), idx.data(), idx.size(), m);
}

}  // namespace engine::ui
