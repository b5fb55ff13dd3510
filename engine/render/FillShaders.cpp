/*
 * Defines the shaders that fill an area from a tap point outwards and that lay a texture over it.
 * Each bind function turns material properties into numbered slots of ShaderParams, and the
 * matching fragment function reads only those slots and its uv. Work that is the same for every
 * pixel, such as reciprocals and distances, is done in the bind step. Fill and FillFlat share one
 * pair of functions and differ in their flag; IsFlat tells when a material's fill has a single
 * colour throughout.
 */
#include "engine/render/FillShaders.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct FillIds {
    int tap = Shader::PropertyToId("_TapPosition");
    int dissolve = Shader::PropertyToId("_DissolveAmount");
    int edge = Shader::PropertyToId("_DissolveEdge");
    int color1 = Shader::PropertyToId("_GradientColor1");
    int color2 = Shader::PropertyToId("_GradientColor2");
    int isTexture = Shader::PropertyToId("_IsTexture");
    int texture = Shader::PropertyToId("_Texture");
    int textureScale = Shader::PropertyToId("_TextureScale");
    int tiling = Shader::PropertyToId("_TextureTiling");
    int highlight = Shader::PropertyToId("_Highlight");
    int highlightColor = Shader::PropertyToId("_HighlightColor");
};

// The ids are looked up once, on first use, and then shared by BindFill and IsFlat.
const FillIds& Ids() {
    static const FillIds ids;
    return ids;
}

// Parameter slots of the fill shader.
enum FillFloat { kTapX, kTapY, kRadius, kEdge, kInvFar, kTile, kHighlight, kFullCover, kNothing };
// Indexes into p.colors. BindFill and FillFragment must agree on these slots, as on the float
// slots above.
enum FillColor { kC1, kC2, kHighlightTint };

void BindFill(const Material& m, ShaderParams& p) {
    const FillIds& id = Ids();
    p.color = m.color();
    Vec4 tap = m.GetVector(id.tap);
    float a = m.GetFloat(id.dissolve, 1.0f);
    // A NaN or infinite amount counts as fully filled. The lower bound on edge keeps its
    // reciprocal finite.
    if (!std::isfinite(a)) a = 1.0f;
    float edge = std::max(m.GetFloat(id.edge, 0.015f), 1e-4f);
    // Farthest corner of the unit square from the tap: a = 1 must reach it from any tap.
    float fx = std::max(std::fabs(tap.x), std::fabs(1 - tap.x));
    float fy = std::max(std::fabs(tap.y), std::fabs(1 - tap.y));
    float far = std::max(std::sqrt(fx * fx + fy * fy), 1e-4f);
    p.floats[kTapX] = tap.x;
    p.floats[kTapY] = tap.y;
    // The soft edge sits inside the radius, so 1 covers everything and 0 nothing.
    p.floats[kRadius] = math::Clamp01(a) * (far + edge);
    p.floats[kEdge] = 1.0f / edge;
    p.floats[kInvFar] = 1.0f / far;
    p.floats[kTile] = m.GetFloat(id.textureScale, 1.0f) * m.GetFloat(id.tiling, 6.0f);
    p.floats[kHighlight] = 0.5f * math::Clamp01(m.GetFloat(id.highlight, 0.0f));
    // The two flags settle both ends exactly, so rounding in the distance cannot leave a faint
    // corner at 1 or a speck at the tap at 0.
    p.floats[kFullCover] = a >= 1.0f ? 1.0f : 0.0f;
    p.floats[kNothing] = a <= 0.0f ? 1.0f : 0.0f;
    p.colors[kC1] = m.GetColor(id.color1, Color::White());
    // Without a second colour the gradient runs from the first colour to itself, which is a plain
    // fill.
    p.colors[kC2] = m.GetColor(id.color2, p.colors[kC1]);
    p.colors[kHighlightTint] = m.GetColor(id.highlightColor, Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1));
    p.ints[0] = m.GetInt(id.isTexture, 0) == 1 ? 1 : 0;
    // Only a raw pointer is stored, so the params do not keep the texture alive. It may be null;
    // the fragment then falls back to the first colour.
    p.textures[0] = p.ints[0] ? m.GetTexture(id.texture).get() : nullptr;
}

Color FillFragment(const FragmentIn& in, const ShaderParams& p) {
    if (p.floats[kNothing] != 0) return Color::Clear();
    float dx = in.uv.x - p.floats[kTapX], dy = in.uv.y - p.floats[kTapY];
    float d = std::sqrt(dx * dx + dy * dy);
    float cover = p.floats[kFullCover] != 0 ? 1.0f : math::Clamp01((p.floats[kRadius] - d) * p.floats[kEdge]);
    if (cover <= 0) return Color::Clear();
    Color c;
    if (p.ints[0]) {
        float u = in.uv.x * p.floats[kTile], v = in.uv.y * p.floats[kTile];
        // Wrap here so the pattern repeats whatever the texture's own wrap mode.
        Vec2 t{u - std::floor(u), v - std::floor(v)};
        c = p.textures[0] ? p.textures[0]->Sample(t) * p.colors[kC1] : p.colors[kC1];
    } else {
        // The gradient is measured against the farthest corner, not the current radius, so colours
        // stay in place while the fill spreads.
        c = Color::LerpUnclamped(p.colors[kC1], p.colors[kC2], std::min(d * p.floats[kInvFar], 1.0f));
    }
    if (p.floats[kHighlight] > 0) {
        // The tint affects colour only, so alpha is put back. At full highlight the mix is one
        // half: a channel of 1 moves toward 200 / 255 and ends near 0.89.
        float a = c.a;
        c = Color::LerpUnclamped(c, p.colors[kHighlightTint], p.floats[kHighlight]);
        c.a = a;
    }
    c = c * p.color;
    // Alpha is straight, so cover scales alpha alone; scaling the colour too would darken the soft
    // edge.
    c.a *= cover;
    return c;
}

void BindOverlay(const Material& m, ShaderParams& p) {
    static const int rectId = Shader::PropertyToId("_MainTexRect");
    p.color = m.color();
    const Texture* t = m.mainTexture().get();
    p.textures[0] = t && t->width() > 0 ? t : nullptr;
    Vec4 r = m.GetVector(rectId, {0, 0, 1, 1});
    // Written as a negated comparison so that NaN sizes, like zero and negative ones, fall back to
    // the full rect before the divisions.
    if (!(r.z > 0) || !(r.w > 0)) r = {0, 0, 1, 1};
    // Kept as scale and offset, so the fragment multiplies instead of dividing.
    p.vectors[0] = {1.0f / r.z, 1.0f / r.w, -r.x / r.z, -r.y / r.w};
}

Color OverlayFragment(const FragmentIn& in, const ShaderParams& p) {
    if (!p.textures[0]) return Color::Clear();
    const Vec4& st = p.vectors[0];
    return p.textures[0]->Sample({in.uv.x * st.x + st.z, in.uv.y * st.y + st.w}) * p.color;
}

}  // namespace

const Shader* FillShaders::Fill() {
    static const Shader s("Fill", BindFill, FillFragment, Shader::kUsesUv);
    return &s;
}

const Shader* FillShaders::FillFlat() {
    static const Shader s("FillFlat", BindFill, FillFragment, Shader::kUniform);
    return &s;
}

// True only when uv cannot affect FillFragment's result: full cover, no texture and equal gradient
// colours. The defaults and the texture test must match BindFill. A NaN amount passes the
// comparison here and is bound as 1, so the two agree.
bool FillShaders::IsFlat(const Material& m) {
    const FillIds& id = Ids();
    if (m.GetFloat(id.dissolve, 1.0f) < 1.0f || m.GetInt(id.isTexture, 0) == 1) return false;
    Color c1 = m.GetColor(id.color1, Color::White());
    return m.GetColor(id.color2, c1) == c1;
}

const Shader* FillShaders::Overlay() {
    static const Shader s("Overlay", BindOverlay, OverlayFragment, Shader::kUsesUv);
    return &s;
}

void FillShaders::Register() {
    Shader::Register(Fill());
    Shader::Register(FillFlat());
    Shader::Register(Overlay());
}

}  // namespace engine
