#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int kSubBits = 8;
constexpr int64_t kSub = 1 << kSubBits;  // fixed-point units per pixel
// Keeps the 64-bit edge functions far from overflow; vertices further out are clamped.
constexpr float kMaxCoord = 1 << 20;
constexpr float kInvSub = 1.0f / kSub;

// Rook pattern: x steps through every 1/16 column, y = 5x mod 16, each at the cell centre.
struct SamplePattern {
    int64_t x[Rasterizer::kSamples];
    int64_t y[Rasterizer::kSamples];
    constexpr SamplePattern() : x(), y() {
        for (int k = 0; k < Rasterizer::kSamples; ++k) {
            x[k] = k * (kSub / 16) + kSub / 32;
            y[k] = ((5 * k) % 16) * (kSub / 16) + kSub / 32;
        }
    }
};
constexpr SamplePattern kPattern;

// llround is a library call on baseline x86-64; halves round away from zero as it does.
inline int64_t Round(float v) {
    return static_cast<int64_t>(v + (v >= 0 ? 0.5f : -0.5f));
}

// Row spans solve a * i + b >= 0 for the pixel column i. A 64-bit division per edge and row is
// slow, so a floating-point estimate (off by at most one) is corrected with exact integer checks.
// First i in [lo, hi + 1] that satisfies it, for a > 0 (hi + 1 when none does).
inline int64_t FirstInside(int64_t a, int64_t b, double inv, int64_t lo, int64_t hi) {
    const double q = -static_cast<double>(b) * inv;
    int64_t i = q <= static_cast<double>(lo)
                    ? lo
                    : (q >= static_cast<double>(hi + 1) ? hi + 1 : static_cast<int64_t>(q));
    while (i > lo && a * (i - 1) + b >= 0) --i;
    while (i <= hi && a * i + b < 0) ++i;
    return i;
}
// Last i in [lo - 1, hi] that satisfies it, for a < 0 (lo - 1 when none does).
inline int64_t LastInside(int64_t a, int64_t b, double inv, int64_t lo, int64_t hi) {
    const double q = -static_cast<double>(b) * inv;
    int64_t i = q <= static_cast<double>(lo - 1)
                    ? lo - 1
                    : (q >= static_cast<double>(hi) ? hi : static_cast<int64_t>(q));
    while (i < hi && a * (i + 1) + b >= 0) ++i;
    while (i >= lo && a * i + b < 0) --i;
    return i;
}

// Portable: std::popcount becomes a library call without a -m flag for the instruction.
inline int PopCount16(uint32_t m) {
    m = m - ((m >> 1) & 0x5555u);
    m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
    m = (m + (m >> 4)) & 0x0F0Fu;
    return static_cast<int>((m + (m >> 8)) & 0x1Fu);
}

// std::lround without the library call: halves away from zero, exact for floats (in double,
// adding a half to a float is exact).
inline int RoundHalfAway(float v) {
    const double d = v;
    return d >= 0 ? static_cast<int>(d + 0.5) : -static_cast<int>(-d + 0.5);
}

inline uint8_t Byte(float v) {
    return Color32::ToByte(v);
}

// Src-over of a premultiplied source onto a straight-alpha pixel.
inline void BlendPremultiplied(Color32& d, float pr, float pg, float pb, float sa) {
    if (sa <= 0.0f) return;
    if (sa >= 1.0f) {
        d = Color32(Byte(pr), Byte(pg), Byte(pb), 255);
        return;
    }
    constexpr float k = 1.0f / 255.0f;
    const float ia = 1.0f - sa;
    if (d.a == 255) {
        d.r = Byte(pr + d.r * k * ia);
        d.g = Byte(pg + d.g * k * ia);
        d.b = Byte(pb + d.b * k * ia);
        return;
    }
    const float da = d.a * k * ia;
    const float oa = sa + da;
    if (oa <= 0.0f) return;
    const float inv = 1.0f / oa;
    d.r = Byte((pr + d.r * k * da) * inv);
    d.g = Byte((pg + d.g * k * da) * inv);
    d.b = Byte((pb + d.b * k * da) * inv);
    d.a = Byte(oa);
}

inline void Store(Color32& d, const Color& c) {
    if (c.a >= 254.5f / 255.0f) {
        d = Color32(Byte(c.r), Byte(c.g), Byte(c.b), 255);
    } else if (c.a > 0.0f) {
        BlendPremultiplied(d, c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    }
}

#if defined(__SSE2__)
// A pixel's channels as float lanes (0..255).
inline __m128 Lanes(const Color32& d) {
    int32_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bits), _mm_setzero_si128());
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, _mm_setzero_si128()));
}

// Color32::ToByte on the colour lanes (NaN and negatives give 0, 1 and above 255), as an opaque pixel.
inline Color32 OpaqueBytes(__m128 v) {
    v = _mm_add_ps(_mm_mul_ps(_mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f)), _mm_set1_ps(255.0f)),
                   _mm_set1_ps(0.5f));
    __m128i b = _mm_cvttps_epi32(v);
    b = _mm_packs_epi32(b, b);
    // One 32-bit word, so the pixel is stored whole (a store in pieces stalls the load that reads
    // it back).
    const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(b, b))) | 0xFF000000u;
    Color32 c;
    std::memcpy(static_cast<void*>(&c), &bits, sizeof c);
    return c;
}
#endif

// A fragment over a pixel at partial coverage k (0..1).
inline void BlendPartial(Color32& d, const Color& f, float k) {
    const float fa = f.a * k;
#if defined(__SSE2__)
    // BlendPremultiplied over an opaque pixel (or as a whole pixel), the three channels at once.
    const float sa = std::min(1.0f, fa);
    if (sa <= 0.0f) return;
    if (sa >= 1.0f || d.a == 255) {
        __m128 v = _mm_mul_ps(_mm_loadu_ps(&f.r), _mm_set1_ps(fa));
        if (sa < 1.0f)
            v = _mm_add_ps(v, _mm_mul_ps(_mm_mul_ps(Lanes(d), _mm_set1_ps(1.0f / 255.0f)), _mm_set1_ps(1.0f - sa)));
        d = OpaqueBytes(v);
        return;
    }
#endif
    BlendPremultiplied(d, f.r * fa, f.g * fa, f.b * fa, std::min(1.0f, fa));
}

}  // namespace

// An attribute plane over the draw: value = base + ddx * x + ddy * y in target pixels (base worked
// out in double at the target's origin, so far-away vertices cost no float precision).
struct Rasterizer::Plane {
    static constexpr int kAttrs = 6;  // u, v, r, g, b, a
    float base[kAttrs] = {}, ddx[kAttrs] = {}, ddy[kAttrs] = {};
};

namespace {
// A flat colour blended at one partial coverage: premultiplied channels and the inverse alpha, 8.8.
struct FlatEdge {
    int r, g, b, ia;
    bool ready = false;
#if defined(__SSE2__)
    __m128 ev, iav;  // the blend's sums as float lanes (see ShadeFlat)
#endif
};
}  // namespace

struct Rasterizer::DrawState {
    enum class Shading { Flat, Textured, VertexColor, Ui, Fragment };
    FlatEdge edges[Rasterizer::kSamples];  // by coverage in samples
    Image* target;
    const Vertices* v;
    const Shader* shader;
    Shader::FragmentFn fragment;
    ShaderParams params;
    Color tint;
    bool uniform, useUv, useColor;
    Shading shading;
    Color flat;      // the uniform shader's colour, tint applied
    Color32 flat32;  // the same as a byte pixel, when opaque
    bool flatOpaque;
    Plane plane;
    int x0, y0, x1, y1;  // inclusive pixel bounds of the draw
};

// What a textured draw's runs share: the opaque store for its UV step and factor.
struct Rasterizer::TexturedRuns {
    Texture::OpaqueStore store;
};

namespace {

// Sample of sub-row r: x offset (in 1/256 pixel) of the rook pattern's sample in that row.
struct SubRows {
    double x[Rasterizer::kSamples];  // pixels
    double y[Rasterizer::kSamples];  // pixels
    constexpr SubRows() : x(), y() {
        for (int k = 0; k < Rasterizer::kSamples; ++k) {
            const int r = static_cast<int>(kPattern.y[k] / (kSub / 16));
            x[r] = static_cast<double>(kPattern.x[k]) / kSub;
            y[r] = static_cast<double>(kPattern.y[k]) / kSub;
        }
    }
};
constexpr SubRows kSubRows;
// The same in float, aligned for four-lane loads.
struct SubRowsF {
    alignas(16) float x[Rasterizer::kSamples];
    alignas(16) float y[Rasterizer::kSamples];
    constexpr SubRowsF() : x(), y() {
        for (int r = 0; r < Rasterizer::kSamples; ++r) {
            x[r] = static_cast<float>(kSubRows.x[r]);
            y[r] = static_cast<float>(kSubRows.y[r]);
        }
    }
};
constexpr SubRowsF kSubRowsF;

#if defined(__SSE2__)
// How many of sub-rows r0 .. r1 cross the edge right of each of the first N column boundaries,
// an edge at x = rel + y * slope (pixels from the first boundary). Four sub-rows at a time in
// float: every crossing lies within a few pixels of the boundary, where float keeps the position
// to well under 1e-5 pixel.
template <int N, bool Whole>
[[gnu::always_inline]] inline void CountBeyond(float rel, float slope, int r0, int r1, int* beyond) {
    const __m128 vb = _mm_set1_ps(rel), vs = _mm_set1_ps(slope);
    __m128i n[N];
    for (int t = 0; t < N; ++t) n[t] = _mm_setzero_si128();
    const __m128i lo = _mm_set1_epi32(r0 - 1), hi = _mm_set1_epi32(r1 + 1);
    const int q0 = Whole ? 0 : r0 >> 2, q1 = Whole ? Rasterizer::kSamples / 4 - 1 : r1 >> 2;
    for (int q = q0; q <= q1; ++q) {
        const __m128 xc =
            _mm_sub_ps(_mm_add_ps(vb, _mm_mul_ps(_mm_load_ps(&kSubRowsF.y[4 * q]), vs)), _mm_load_ps(&kSubRowsF.x[4 * q]));
        // Lanes outside r0 .. r1 do not count.
        __m128 valid = _mm_castsi128_ps(_mm_set1_epi32(-1));
        if constexpr (!Whole) {
            const __m128i lane = _mm_add_epi32(_mm_set1_epi32(4 * q), _mm_set_epi32(3, 2, 1, 0));
            valid = _mm_castsi128_ps(_mm_and_si128(_mm_cmpgt_epi32(lane, lo), _mm_cmplt_epi32(lane, hi)));
        }
        for (int t = 0; t < N; ++t)
            n[t] = _mm_sub_epi32(
                n[t], _mm_castps_si128(_mm_and_ps(_mm_cmpgt_ps(xc, _mm_set1_ps(static_cast<float>(t))), valid)));
    }
    for (int t = 0; t < N; ++t) {
        __m128i v = _mm_add_epi32(n[t], _mm_shuffle_epi32(n[t], _MM_SHUFFLE(1, 0, 3, 2)));
        v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
        beyond[t] = _mm_cvtsi128_si32(v);
    }
}
#endif

inline int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Smallest integer >= v, for v already limited to int range.
inline int CeilToInt(double v) {
    const int i = static_cast<int>(v);
    return static_cast<double>(i) < v ? i + 1 : i;
}

inline int64_t Snap(float v) {
    return Round(math::Clamp(v, -kMaxCoord, kMaxCoord) * kSub);
}

}  // namespace

void Rasterizer::Blend(Color32& dst, const Color& src) {
    Store(dst, src);
}

void Rasterizer::Draw(Image& target, const Vertices& vertices, const Material& material) {
    Draw(target, vertices, material, Options());
}

void Rasterizer::DrawMesh(Image& target, const Mesh& mesh, const Affine2& toPixels,
                          const Material& material) {
    DrawMesh(target, mesh, toPixels, material, Options());
}

void Rasterizer::DrawMesh(Image& target, const Mesh& mesh, const Affine2& toPixels, const Material& material,
                          const Options& options) {
    const auto& pos = mesh.positions();
    scratch_.resize(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) scratch_[i] = toPixels.Apply(pos[i].xy());
    Vertices v;
    v.positions = scratch_.data();
    v.uvs = mesh.hasUvs() ? mesh.uvs().data() : nullptr;
    v.colors = mesh.hasColors() ? mesh.colors().data() : nullptr;
    v.count = pos.size();
    v.indices = mesh.triangles().data();
    v.indexCount = mesh.triangles().size();
    if (const std::vector<uint32_t>* outline = mesh.outline()) {
        v.outline = outline->data();
        v.outlineCount = outline->size();
    }
    Draw(target, v, material, options);
}

void Rasterizer::BuildOutline(const Vec2* positions, size_t count, const uint32_t* indices, size_t indexCount,
                              std::vector<uint32_t>& out) {
    out.clear();
    // Undirected key with the direction's sign: a shared edge, walked once each way, sums to zero.
    std::vector<std::pair<uint64_t, int>> keys;
    keys.reserve(indexCount);
    const size_t n = indexCount - indexCount % 3;
    for (size_t t = 0; t < n; t += 3) {
        uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= count || b >= count || c >= count) continue;
        const Vec2 pa = positions[a], pb = positions[b], pc = positions[c];
        const double area = (static_cast<double>(pb.x) - pa.x) * (static_cast<double>(pc.y) - pa.y) -
                            (static_cast<double>(pc.x) - pa.x) * (static_cast<double>(pb.y) - pa.y);
        if (area == 0) continue;
        if (area < 0) std::swap(b, c);
        for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            if (p == q) continue;
            keys.push_back(p < q ? std::pair{uint64_t(p) << 32 | q, 1} : std::pair{uint64_t(q) << 32 | p, -1});
        }
    }
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size();) {
        size_t k = i;
        int sum = 0;
        for (; k < keys.size() && keys[k].first == keys[i].first; ++k) sum += keys[k].second;
        const uint32_t lo = static_cast<uint32_t>(keys[i].first >> 32), hi = static_cast<uint32_t>(keys[i].first);
        for (; sum > 0; --sum) out.insert(out.end(), {lo, hi});
        for (; sum < 0; ++sum) out.insert(out.end(), {hi, lo});
        i = k;
    }
}

void Rasterizer::Draw(Image& target, const Vertices& v, const Material& material, const Options& options) {
    if (target.empty() || !v.positions || !v.indices || v.indexCount < 3) return;
    const Shader* shader = material.shader() ? material.shader() : Shaders::Flat();

    DrawState s;
    s.target = &target;
    s.v = &v;
    s.shader = shader;
    s.fragment = shader->fragment();
    shader->Bind(material, s.params);
    s.tint = options.tint;
    s.uniform = shader->Has(Shader::kUniform);
    s.useUv = shader->Has(Shader::kUsesUv) && v.uvs;
    s.useColor = shader->Has(Shader::kUsesVertexColor) && v.colors;
    s.flatOpaque = false;
    s.shading = DrawState::Shading::Fragment;
    if (s.uniform) {
        s.flat = s.fragment(FragmentIn{{}, Color::White(), {}}, s.params) * s.tint;
        if (!(s.flat.a > 0.0f)) return;  // invisible: nothing to draw
        s.flatOpaque = s.flat.a >= 254.5f / 255.0f;
        s.flat32 = Color32(s.flat);
        s.shading = DrawState::Shading::Flat;
    } else if (shader == Shaders::Textured()) {
        s.shading = DrawState::Shading::Textured;
    } else if (shader == Shaders::VertexColor()) {
        s.shading = DrawState::Shading::VertexColor;
    } else if (shader == Shaders::Ui()) {
        s.shading = DrawState::Shading::Ui;
    }
    s.x0 = std::max(0, options.clip.x0);
    s.y0 = std::max(0, options.clip.y0);
    s.x1 = std::min(target.width(), options.clip.x1) - 1;
    s.y1 = std::min(target.height(), options.clip.y1) - 1;
    if (s.x1 < s.x0 || s.y1 < s.y0) return;

    // Snap every vertex once; the edges and the plane read the snapped values.
    snapped_.resize(v.count * 2);
    bool allFinite = true;
    for (size_t i = 0; i < v.count; ++i) {
        const Vec2 p = v.positions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            snapped_[2 * i] = snapped_[2 * i + 1] = INT32_MIN;
            allFinite = false;
            continue;
        }
        snapped_[2 * i] = static_cast<int32_t>(Snap(p.x));
        snapped_[2 * i + 1] = static_cast<int32_t>(Snap(p.y));
    }
    auto valid = [&](uint32_t i) { return i < v.count && (allFinite || snapped_[2 * i] != INT32_MIN); };
    const size_t n = v.indexCount - v.indexCount % 3;

    // Without attributes the fragment sees no UV and white, as a mesh without them gives.
    for (int q = 2; q < Plane::kAttrs; ++q) s.plane.base[q] = 1.0f;
    if (!s.uniform && (s.useUv || s.useColor)) {
        // One plane through the largest triangle; every vertex must lie on it.
        size_t best = n;
        int64_t bestArea = 0;
        for (size_t t = 0; t < n; t += 3) {
            const uint32_t a = v.indices[t], b = v.indices[t + 1], c = v.indices[t + 2];
            if (!valid(a) || !valid(b) || !valid(c)) continue;
            const int64_t ax = snapped_[2 * a], ay = snapped_[2 * a + 1];
            const int64_t area = std::abs((snapped_[2 * b] - ax) * (snapped_[2 * c + 1] - ay) -
                                          (snapped_[2 * c] - ax) * (snapped_[2 * b + 1] - ay));
            if (area > bestArea) bestArea = area, best = t;
        }
        if (best == n) return;  // nothing with an area
        auto attrs = [&](uint32_t i, float* a) {
            const Vec2 uv = s.useUv ? v.uvs[i] : Vec2{};
            const Color c = s.useColor ? v.colors[i] : Color::White();
            a[0] = uv.x, a[1] = uv.y, a[2] = c.r, a[3] = c.g, a[4] = c.b, a[5] = c.a;
        };
        const uint32_t id[3] = {v.indices[best], v.indices[best + 1], v.indices[best + 2]};
        const double x0 = snapped_[2 * id[0]] * (1.0 / kSub), y0 = snapped_[2 * id[0] + 1] * (1.0 / kSub);
        const double ex1 = snapped_[2 * id[1]] * (1.0 / kSub) - x0, ey1 = snapped_[2 * id[1] + 1] * (1.0 / kSub) - y0;
        const double ex2 = snapped_[2 * id[2]] * (1.0 / kSub) - x0, ey2 = snapped_[2 * id[2] + 1] * (1.0 / kSub) - y0;
        const double det = ex1 * ey2 - ex2 * ey1;
        float at[3][Plane::kAttrs];
        for (int k = 0; k < 3; ++k) attrs(id[k], at[k]);
        double gx[Plane::kAttrs], gy[Plane::kAttrs];
        for (int q = 0; q < Plane::kAttrs; ++q) {
            const double d1 = at[1][q] - at[0][q], d2 = at[2][q] - at[0][q];
            gx[q] = (d1 * ey2 - d2 * ey1) / det;
            gy[q] = (d2 * ex1 - d1 * ex2) / det;
        }
        // Attributes the shader does not read are constant (UV 0, colour white): always on the plane.
        bool affine = true;
        for (size_t i = 0; i < v.count && affine; ++i) {
            if (!valid(static_cast<uint32_t>(i))) continue;
            const double dx = snapped_[2 * i] * (1.0 / kSub) - x0, dy = snapped_[2 * i + 1] * (1.0 / kSub) - y0;
            auto near = [&](int q, float a) {
                const double want = at[0][q] + gx[q] * dx + gy[q] * dy;
                return std::fabs(want - a) <= 1e-4 + 1e-5 * std::fabs(a);
            };
            if (s.useUv) affine = near(0, v.uvs[i].x) && near(1, v.uvs[i].y);
            if (s.useColor && affine) {
                const Color& c = v.colors[i];
                affine = near(2, c.r) && near(3, c.g) && near(4, c.b) && near(5, c.a);
            }
        }
        if (!affine) {
            BeginDraw(target, s.y0, s.y1);
            for (size_t t = 0; t < n; t += 3) {
                const uint32_t a = v.indices[t], b = v.indices[t + 1], c = v.indices[t + 2];
                if (a >= v.count || b >= v.count || c >= v.count) continue;
                Triangle(s, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
            }
            Resolve(target);
            return;
        }
        // The plane is evaluated from the target's origin, not the clip's: a pixel gets the same
        // attributes whichever band or redrawn rectangle it is drawn in.
        Plane& pl = s.plane;
        for (int q = 0; q < Plane::kAttrs; ++q) {
            pl.ddx[q] = static_cast<float>(gx[q]);
            pl.ddy[q] = static_cast<float>(gy[q]);
            pl.base[q] = static_cast<float>(at[0][q] - gx[q] * x0 - gy[q] * y0);
        }
    }

    // Edges: the outline when given (and every vertex is usable), else every triangle's.
    edges_.clear();
    const int64_t right = (static_cast<int64_t>(s.x1) + 2) * kSub;
    auto addEdge = [&](uint32_t a, uint32_t b) {
        int64_t xa = snapped_[2 * a], ya = snapped_[2 * a + 1], xb = snapped_[2 * b], yb = snapped_[2 * b + 1];
        if (ya == yb) return;
        if (xa > right && xb > right) return;  // only reaches columns past the draw
        Edge e;
        e.dir = ya < yb ? 1 : -1;
        if (ya > yb) std::swap(xa, xb), std::swap(ya, yb);
        // Sample rows sit at 16 k + 8 (1/256 pixel); the first and last on [ya, yb).
        const int64_t k0 = FloorDiv(ya - 8 + 15, 16), k1 = FloorDiv(yb - 8 + 15, 16) - 1;
        if (k1 < k0) return;
        const int64_t first = FloorDiv(k0, 16), last = FloorDiv(k1, 16);
        if (last < s.y0 || first > s.y1) return;
        e.top = static_cast<int32_t>(ya);
        e.bottom = static_cast<int32_t>(yb);
        e.firstRow = static_cast<int32_t>(std::max<int64_t>(first, s.y0));
        e.lastRow = static_cast<int32_t>(std::min<int64_t>(last, s.y1));
        e.x = static_cast<double>(xa) / kSub;
        e.y = static_cast<double>(ya) / kSub;
        e.slope = static_cast<double>(xb - xa) / static_cast<double>(yb - ya);
        edges_.push_back(e);
    };
    if (v.outline && allFinite) {
        for (size_t i = 0; i + 1 < v.outlineCount; i += 2)
            if (v.outline[i] < v.count && v.outline[i + 1] < v.count) addEdge(v.outline[i], v.outline[i + 1]);
    } else {
        for (size_t t = 0; t < n; t += 3) {
            uint32_t a = v.indices[t], b = v.indices[t + 1], c = v.indices[t + 2];
            if (!valid(a) || !valid(b) || !valid(c)) continue;
            const int64_t ax = snapped_[2 * a], ay = snapped_[2 * a + 1];
            const int64_t area = (snapped_[2 * b] - ax) * (snapped_[2 * c + 1] - ay) -
                                 (snapped_[2 * c] - ax) * (snapped_[2 * b + 1] - ay);
            if (area == 0) continue;
            if (area < 0) std::swap(b, c);
            addEdge(a, b);
            addEdge(b, c);
            addEdge(c, a);
        }
    }
    if (edges_.empty()) return;
    // Each kind of shading walks the edges with its own run shading inlined.
    if (s.shading == DrawState::Shading::Flat) {
        FillEdges(s, [&](int j, int a, int b, int c) __attribute__((always_inline)) { ShadeFlat(s, j, a, b, c); });
    } else if (s.shading == DrawState::Shading::Textured && s.params.textures[0]) {
        const TexturedRuns t{s.params.textures[0]->PrepareOpaqueStore({s.plane.ddx[0], s.plane.ddx[1]},
                                                                      s.params.color * s.tint)};
        FillEdges(s, [&](int j, int a, int b, int c) __attribute__((always_inline)) {
            if (!ShadeTextured(s, t, j, a, b, c)) ShadeRun(s, j, a, b, c);
        });
        t.store.StoreAll(opaqueSpans_.data(), opaqueCount_);
        opaqueCount_ = 0;
        if (partialCount_ > 0) ShadePartial(s);
    } else {
        FillEdges(s, [&](int j, int a, int b, int c) __attribute__((always_inline)) { ShadeRun(s, j, a, b, c); });
    }
}

// The uniform shaders' runs: called for each run of a flat draw, so kept inline.
[[gnu::always_inline]] inline void Rasterizer::ShadeFlat(DrawState& s, int j, int x0, int x1, int cover) {
    const int c = std::min(std::abs(cover), kSamples);
    Color32* row = s.target->Row(j);
    if (c == kSamples && s.flatOpaque) {
        Image::FillSpan(row + x0, row + x1 + 1, s.flat32);
        return;
    }
    const float k = static_cast<float>(c) / kSamples;
    const Color& f = s.flat;
    const float a = f.a * k;
    if (c < kSamples) {
        // Edge pixels over opaque ones blend in 8.8 fixed point (within a unit of the float blend).
        FlatEdge& e = s.edges[c];
        if (!e.ready) {
            e.r = static_cast<int>(RoundHalfAway(f.r * a * 255 * 256));
            e.g = static_cast<int>(RoundHalfAway(f.g * a * 255 * 256));
            e.b = static_cast<int>(RoundHalfAway(f.b * a * 255 * 256));
            e.ia = static_cast<int>(RoundHalfAway((1 - a) * 256));
#if defined(__SSE2__)
            // The same integer sums in float lanes (exact: they stay below 2^24), alpha kept at 255.
            e.ev = _mm_set_ps(255.0f * 256 + 128, static_cast<float>(e.b + 128), static_cast<float>(e.g + 128),
                              static_cast<float>(e.r + 128));
            e.iav = _mm_set_ps(0.0f, static_cast<float>(e.ia), static_cast<float>(e.ia), static_cast<float>(e.ia));
#endif
            e.ready = true;
        }
#if defined(__SSE2__)
        const __m128 ev = e.ev, iav = e.iav;
#endif
        for (int i = x0; i <= x1; ++i) {
            Color32& d = row[i];
            if (d.a != 255) {
                BlendPremultiplied(d, f.r * a, f.g * a, f.b * a, a);
                continue;
            }
#if defined(__SSE2__)
            __m128 v = _mm_mul_ps(_mm_add_ps(ev, _mm_mul_ps(Lanes(d), iav)), _mm_set1_ps(1.0f / 256));
            __m128i b = _mm_cvttps_epi32(_mm_min_ps(v, _mm_set1_ps(255.0f)));
            b = _mm_packs_epi32(b, b);
            const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(b, b)));
            d = Color32(static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
                        255);
#else
            d.r = static_cast<uint8_t>(std::min(255, (e.r + d.r * e.ia + 128) >> 8));
            d.g = static_cast<uint8_t>(std::min(255, (e.g + d.g * e.ia + 128) >> 8));
            d.b = static_cast<uint8_t>(std::min(255, (e.b + d.b * e.ia + 128) >> 8));
#endif
        }
        return;
    }
    // A translucent colour over whole pixels (k is 1).
    for (int i = x0; i <= x1; ++i) BlendPartial(row[i], f, k);
}

template <class Shade>
void Rasterizer::FillEdges(DrawState& s, Shade shade) {
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.firstRow < b.firstRow; });
    const int width = s.target->width();
    // Columns x0 to x1 + 1 (past the draw, ignored).
    const size_t cols = static_cast<size_t>(width) + 1;
    if (delta_.size() < cols) delta_.assign(cols, 0);
    if (touched_.size() < cols / 64 + 1) touched_.assign(cols / 64 + 1, 0);
    int32_t* delta = delta_.data();
    uint64_t* bits = touched_.data();
    int last = s.y0;
    for (const Edge& e : edges_) last = std::max(last, e.lastRow);
    active_.clear();
    size_t next = 0;
    const int x0 = s.x0;
    for (int j = edges_.front().firstRow; j <= last; ++j) {
        while (next < edges_.size() && edges_[next].firstRow <= j) active_.push_back(static_cast<uint32_t>(next++));
        if (active_.empty()) {
            if (next >= edges_.size()) break;
            j = edges_[next].firstRow - 1;
            continue;
        }
        int minCol = s.x1 + 1, maxCol = s.x0 - 1;
        const int64_t rowY = static_cast<int64_t>(j) * kSub;
        for (size_t k = 0; k < active_.size();) {
            const Edge& e = edges_[active_[k]];
            const int64_t top = e.top - rowY - 8, bottom = e.bottom - rowY - 8;
            const int r0 = top <= 0 ? 0 : static_cast<int>((top + 15) >> 4);
            const int r1 = bottom <= 0 ? -1 : static_cast<int>(std::min<int64_t>(15, ((bottom + 15) >> 4) - 1));
            const double base = e.x + (j - e.y) * e.slope;  // the edge's x on the row's top
            auto mark = [&](int col, int n) {
                delta[col] += n;
                bits[col >> 6] |= 1ull << (col & 63);
            };
            auto add = [&](int col, int n) {
                mark(col, n);
                minCol = std::min(minCol, col);
                maxCol = std::max(maxCol, col);
            };
            // The columns the crossings can reach: a sample's column is the first whose sample
            // lies at or right of the crossing, and samples sit 1/32 to 31/32 into their pixel.
            const double xa = base + kSubRows.y[r0] * e.slope, xb = base + kSubRows.y[r1] * e.slope;
            const double cmin = std::min(xa, xb) - 31.0 / 32, cmax = std::max(xa, xb) - 1.0 / 32;
            const int count = r1 - r0 + 1;
            if (cmax <= x0) {
                add(x0, count * e.dir);  // all left of the draw: they count from its first column
            } else if (cmin > s.x1) {
                // all past the draw
            } else if (const int c0 = CeilToInt(cmin), c1 = CeilToInt(cmax); c0 == c1) {
                add(c0, count * e.dir);
            } else if (c1 - c0 <= 3 && c0 >= x0 && c1 <= s.x1 + 1) {
                // A few columns, all in reach: every crossing lies in (c0 - 1, c1], so no limit
                // applies, and a sub-row's column is c0 plus the boundaries c0 .. c1 - 1 its
                // crossing lies right of. Counted without branches.
                int beyond[3] = {0, 0, 0};
                const double b0 = c0;
#if defined(__SSE2__)
                const float rel = static_cast<float>(base - b0), slope = static_cast<float>(e.slope);
                const bool whole = count == kSamples;
                switch ((c1 - c0) * 2 + whole) {
                    case 2: CountBeyond<1, false>(rel, slope, r0, r1, beyond); break;
                    case 3: CountBeyond<1, true>(rel, slope, r0, r1, beyond); break;
                    case 4: CountBeyond<2, false>(rel, slope, r0, r1, beyond); break;
                    case 5: CountBeyond<2, true>(rel, slope, r0, r1, beyond); break;
                    case 6: CountBeyond<3, false>(rel, slope, r0, r1, beyond); break;
                    default: CountBeyond<3, true>(rel, slope, r0, r1, beyond); break;
                }
#else
                const double b1 = c0 + 1, b2 = c0 + 2;
                for (int r = r0; r <= r1; ++r) {
                    const double xc = base + kSubRows.y[r] * e.slope - kSubRows.x[r];
                    beyond[0] += xc > b0;
                    beyond[1] += xc > b1;
                    beyond[2] += xc > b2;
                }
#endif
                // Columns c0 .. c1 bound what is marked (a column whose count comes to zero
                // only costs the walk a look).
                minCol = std::min(minCol, c0);
                maxCol = std::max(maxCol, c1);
                int before = count;
                for (int t = 0; t < c1 - c0; ++t) {
                    if (before != beyond[t]) mark(c0 + t, (before - beyond[t]) * e.dir);
                    before = beyond[t];
                }
                if (before != 0) mark(c1, before * e.dir);
            } else {
                // Sub-row by sub-row. Neighbouring sub-rows mostly share a column: sum there
                // before storing, so the loop does not wait on its own stores.
                const double lo = x0 - 1.0, hi = s.x1 + 1.0;
                int run = INT_MIN, sum = 0;
                for (int r = r0; r <= r1; ++r) {
                    // Limited to x0 - 1 .. x1 + 1 so far-away crossings cannot overflow.
                    const double xc = std::min(hi, std::max(lo, base + kSubRows.y[r] * e.slope - kSubRows.x[r]));
                    int i = static_cast<int>(xc);
                    i += static_cast<double>(i) < xc;
                    i = std::max(i, x0);  // left of the draw counts from its first column
                    if (i != run) {
                        if (run != INT_MIN) add(run, sum);
                        run = i;
                        sum = 0;
                    }
                    sum += e.dir;
                }
                add(run, sum);
            }
            if (e.lastRow <= j) {
                active_[k] = active_.back();
                active_.pop_back();
            } else {
                ++k;
            }
        }
        if (maxCol < minCol) continue;
        // Walk the columns with a change in order; between them the coverage holds.
        int cover = 0, pos = s.x0;
        for (int w = minCol >> 6, wEnd = maxCol >> 6; w <= wEnd; ++w) {
            uint64_t m = bits[w];
            bits[w] = 0;
            while (m) {
                const int t = w * 64 + __builtin_ctzll(m);
                m &= m - 1;
                if (t > pos) {
                    if (cover != 0) shade(j, pos, t - 1, cover);
                    pos = t;
                }
                cover += delta[t];
                delta[t] = 0;
            }
        }
        if (cover != 0 && pos <= s.x1) shade(j, pos, s.x1, cover);
    }
}

// The textured shader: the texture times one factor, UV the only attribute. The same values as
// ShadeRun's general path, without its attribute array and stepping; false where that path is
// needed (a whole-pixel run the texture cannot store opaque).
[[gnu::always_inline]] inline bool Rasterizer::ShadeTextured(DrawState& s, const TexturedRuns& t, int j, int x0,
                                                             int x1, int cover) {
    const int c = std::min(std::abs(cover), kSamples);
    const Plane& pl = s.plane;
    const float px = x0 + 0.5f, py = j + 0.5f;
    const Vec2 uv{pl.base[0] + pl.ddx[0] * px + pl.ddy[0] * py, pl.base[1] + pl.ddx[1] * px + pl.ddy[1] * py};
    Color32* at = s.target->Row(j) + x0;
    const int count = x1 - x0 + 1;
    if (c < kSamples) {
        // Kept for ShadePartial: the pixels of one draw are distinct, so they can wait. Each UV is
        // the span's at that pixel.
        const Vec2 step{pl.ddx[0], pl.ddx[1]};
        const float k = static_cast<float>(c) / kSamples;
        if (partialCount_ + static_cast<size_t>(count) > partial_.size()) {
            const size_t grown = std::max<size_t>(256, 2 * (partialCount_ + static_cast<size_t>(count)));
            partial_.resize(grown);
            partialUv_.resize(grown);
        }
        PartialPixel* pixel = partial_.data() + partialCount_;
        Vec2* pixelUv = partialUv_.data() + partialCount_;
        for (int i = 0; i < count; ++i) {
            pixel[i] = {at + i, k};
            pixelUv[i] = {uv.x + step.x * static_cast<float>(i), uv.y + step.y * static_cast<float>(i)};
        }
        partialCount_ += static_cast<size_t>(count);
        return true;
    }
    // Whole pixels wait too, and are stored together once the edges are walked.
    if (!t.store.Accepts(uv, count)) return false;
    if (opaqueCount_ == opaqueSpans_.size()) opaqueSpans_.resize(std::max<size_t>(64, 2 * opaqueCount_));
    opaqueSpans_[opaqueCount_++] = {uv, count, at};
    return true;
}

void Rasterizer::ShadeRun(DrawState& s, int j, int x0, int x1, int cover) {
    if (s.shading == DrawState::Shading::Flat) {
        ShadeFlat(s, j, x0, x1, cover);
        return;
    }
    const int c = std::min(std::abs(cover), kSamples);
    Color32* row = s.target->Row(j);
    const int count = x1 - x0 + 1;
    // Attributes at the first pixel centre of the run, then one step per pixel.
    const Plane& pl = s.plane;
    const float px = x0 + 0.5f, py = j + 0.5f;
    float a[Plane::kAttrs];
    for (int q = 0; q < Plane::kAttrs; ++q) a[q] = pl.base[q] + pl.ddx[q] * px + pl.ddy[q] * py;
    if (span_.size() < static_cast<size_t>(count)) span_.resize(static_cast<size_t>(count));
    Color* out = span_.data();
    const ShaderParams& p = s.params;
    const Color tinted = p.color * s.tint;
    // The engine's span shaders: the colour of pixel i is sample(i) x factor(i), the factor a
    // vertex colour stepped along the run (or constant) times the tint.
    const bool span = s.shading == DrawState::Shading::Textured || s.shading == DrawState::Shading::VertexColor ||
                      s.shading == DrawState::Shading::Ui;
#if defined(__SSE2__)
    bool scaled = false;
    __m128 factor = _mm_setzero_ps();
#endif
    if (span) {
        const bool tex = s.shading != DrawState::Shading::VertexColor && p.textures[0];
        const bool stepped = s.shading != DrawState::Shading::Textured;
        Color col(a[2], a[3], a[4], a[5]);
        const Color dc(pl.ddx[2], pl.ddx[3], pl.ddx[4], pl.ddx[5]);
        // The textured shader's runs come here only when ShadeTextured could not store them.
        if (tex && stepped && c == kSamples && dc.r == 0 && dc.g == 0 && dc.b == 0 && dc.a == 0 &&
            p.textures[0]->StoreOpaqueSpan({a[0], a[1]}, {pl.ddx[0], pl.ddx[1]}, count,
                                           col * tinted, row + x0))
            return;  // sampled, scaled and stored in one pass
        if (tex) p.textures[0]->SampleSpan({a[0], a[1]}, {pl.ddx[0], pl.ddx[1]}, count, out);
        if (!tex && (!stepped || (dc.r == 0 && dc.g == 0 && dc.b == 0 && dc.a == 0))) {
            // One colour along the run.
            const Color m = stepped ? col * tinted : tinted;
            if (c == kSamples && m.a >= 254.5f / 255.0f) {
                Color32 px(m);
                px.a = 255;
                Image::FillSpan(row + x0, row + x1 + 1, px);
                return;
            }
            std::fill(out, out + count, m);
#if defined(__SSE2__)
        } else if (c == kSamples && (!stepped || (dc.r == 0 && dc.g == 0 && dc.b == 0 && dc.a == 0))) {
            // One factor along the run: applied as the pixels are stored.
            const Color m = stepped ? col * tinted : tinted;
            factor = _mm_loadu_ps(&m.r);
            scaled = true;
#endif
        } else if (stepped) {
            for (int i = 0; i < count; ++i) {
                const Color m = col * tinted;
                out[i] = tex ? out[i] * m : m;
                col = Color(col.r + dc.r, col.g + dc.g, col.b + dc.b, col.a + dc.a);
            }
        } else if (tex) {
            for (int i = 0; i < count; ++i) out[i] = out[i] * tinted;
        }
    } else {
        FragmentIn in;
        in.pixel = {x0 + 0.5f, j + 0.5f};
        for (int i = 0; i < count; ++i) {
            in.uv = {a[0], a[1]};
            in.color = {a[2], a[3], a[4], a[5]};
            out[i] = s.fragment(in, p) * s.tint;
            for (int q = 0; q < Plane::kAttrs; ++q) a[q] += pl.ddx[q];
            in.pixel.x += 1.0f;
        }
    }
    if (c == kSamples) {
#if defined(__SSE2__)
        const __m128 inv255 = _mm_set1_ps(1.0f / 255.0f);
        for (int i = 0; i < count; ++i) {
            __m128 colour = _mm_loadu_ps(&out[i].r);
            if (scaled) colour = _mm_mul_ps(colour, factor);
            const float fa = _mm_cvtss_f32(_mm_shuffle_ps(colour, colour, _MM_SHUFFLE(3, 3, 3, 3)));
            if (fa >= 254.5f / 255.0f) {
                row[x0 + i] = OpaqueBytes(colour);
                continue;
            }
            if (!(fa > 0.0f)) continue;
            Color32& d = row[x0 + i];
            if (d.a != 255) {
                _mm_storeu_ps(&out[i].r, colour);
                Store(d, out[i]);
                continue;
            }
            // BlendPremultiplied over an opaque pixel, the three channels at once.
            const __m128 pv = _mm_mul_ps(colour, _mm_set1_ps(fa));
            d = OpaqueBytes(_mm_add_ps(pv, _mm_mul_ps(_mm_mul_ps(Lanes(d), inv255), _mm_set1_ps(1.0f - fa))));
        }
#else
        for (int i = 0; i < count; ++i) Store(row[x0 + i], out[i]);
#endif
        return;
    }
    const float k = static_cast<float>(c) / kSamples;
    for (int i = 0; i < count; ++i) BlendPartial(row[x0 + i], out[i], k);
}

#if defined(__GNUC__) && defined(__x86_64__)
// BlendPartial on two pixels at a time where both take its opaque path (some cover, and a whole
// pixel or an opaque one under it), one pixel a register half; the others one by one. The same
// operations on every lane: where the cover is whole, the pixel under it is added times 1 - 1 = 0.
__attribute__((target("avx2"))) size_t Rasterizer::BlendPartialPairs(const Color* out, const Color& tinted,
                                                                     const PartialPixel* partial, size_t n) {
    const __m128 t4 = _mm_loadu_ps(&tinted.r);
    const __m256 t = _mm256_set_m128(t4, t4), one = _mm256_set1_ps(1.0f), inv255 = _mm256_set1_ps(1.0f / 255.0f);
    auto opaque = [](float a, const Color32& d) { return a > 0.0f && (a >= 1.0f || d.a == 255); };
    alignas(32) float sas[8];
    size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        Color32& d0 = *partial[i].pixel;
        Color32& d1 = *partial[i + 1].pixel;
        const float k0 = partial[i].coverage, k1 = partial[i + 1].coverage;
        const __m256 f = _mm256_mul_ps(_mm256_loadu_ps(&out[i].r), t);
        const __m256 fa = _mm256_mul_ps(_mm256_permute_ps(f, _MM_SHUFFLE(3, 3, 3, 3)),
                                        _mm256_set_m128(_mm_set1_ps(k1), _mm_set1_ps(k0)));
        const __m256 sa = _mm256_min_ps(one, fa);
        _mm256_store_ps(sas, sa);
        if (!opaque(sas[0], d0) || !opaque(sas[4], d1)) {
            BlendPartial(d0, out[i] * tinted, k0);
            BlendPartial(d1, out[i + 1] * tinted, k1);
            continue;
        }
        const __m256 under = _mm256_set_m128(Lanes(d1), Lanes(d0));
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(f, fa),
                                       _mm256_mul_ps(_mm256_mul_ps(under, inv255), _mm256_sub_ps(one, sa)));
        d0 = OpaqueBytes(_mm256_castps256_ps128(v));
        d1 = OpaqueBytes(_mm256_extractf128_ps(v, 1));
    }
    return i;
}
#endif

void Rasterizer::ShadePartial(DrawState& s) {
    const size_t n = partialCount_;
    if (span_.size() < n) span_.resize(n);
    Color* out = span_.data();
    s.params.textures[0]->SampleAt(partialUv_.data(), static_cast<int>(n), out);
    const Color tinted = s.params.color * s.tint;
    size_t i = 0;
#if defined(__GNUC__) && defined(__x86_64__)
    if (Texture::WideSampling()) i = BlendPartialPairs(out, tinted, partial_.data(), n);
#endif
    for (; i < n; ++i) BlendPartial(*partial_[i].pixel, out[i] * tinted, partial_[i].coverage);
    partialCount_ = 0;
}

void Rasterizer::BeginDraw(const Image& target, int y0, int y1) {
    // Slots cover only the clipped rows, so a band of a target costs a band of memory.
    slotBase_ = static_cast<size_t>(y0) * target.width();
    const size_t pixels = static_cast<size_t>(y1 - y0 + 1) * target.width();
    if (slots_.size() < pixels) slots_.resize(pixels, PixelSlot{0, 0});
    entries_.clear();
    if (++stamp_ == 0) {  // wrapped: forget every old stamp
        std::fill(slots_.begin(), slots_.end(), PixelSlot{0, 0});
        stamp_ = 1;
    }
}

void Rasterizer::Accumulate(uint32_t pixel, float coverage, const Color& c) {
    PixelSlot& slot = slots_[pixel - slotBase_];
    if (slot.stamp != stamp_) {
        slot.stamp = stamp_;
        slot.entry = static_cast<uint32_t>(entries_.size());
        entries_.push_back(Entry{pixel, 0, 0, 0, 0, 0});
    }
    Entry& e = entries_[slot.entry];
    const float ca = c.a * coverage;
    e.coverage += coverage;
    e.r += c.r * ca;
    e.g += c.g * ca;
    e.b += c.b * ca;
    e.a += ca;
}

void Rasterizer::Resolve(Image& target) {
    Color32* px = target.data();
    for (const Entry& e : entries_) {
        // Overlapping triangles can exceed full coverage; normalise rather than over-brighten.
        const float k = e.coverage > 1.0f ? 1.0f / e.coverage : 1.0f;
        BlendPremultiplied(px[e.pixel], e.r * k, e.g * k, e.b * k, std::min(1.0f, e.a * k));
    }
    entries_.clear();
}

void Rasterizer::Triangle(DrawState& s, int i0, int i1, int i2) {
    const Vertices& v = *s.v;
    Vec2 p[3] = {v.positions[i0], v.positions[i1], v.positions[i2]};
    int idx[3] = {i0, i1, i2};
    int64_t X[3], Y[3];
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(p[k].x) || !std::isfinite(p[k].y)) return;
        X[k] = Round(math::Clamp(p[k].x, -kMaxCoord, kMaxCoord) * kSub);
        Y[k] = Round(math::Clamp(p[k].y, -kMaxCoord, kMaxCoord) * kSub);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        std::swap(idx[1], idx[2]);
        area = -area;
    }

    // Pixel bounds of the triangle, clipped.
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int bx0 = static_cast<int>(std::max<int64_t>(s.x0, minX >> kSubBits));
    const int bx1 = static_cast<int>(std::min<int64_t>(s.x1, maxX >> kSubBits));
    const int by0 = static_cast<int>(std::max<int64_t>(s.y0, minY >> kSubBits));
    const int by1 = static_cast<int>(std::min<int64_t>(s.y1, maxY >> kSubBits));
    if (bx1 < bx0 || by1 < by0) return;

    // Edge functions E = A x + B y + C, positive inside; C carries the top-left bias.
    struct Edge {
        int64_t A, B, C, minOff, maxOff;
        double inv;  // 1 / (A * kSub)
        int64_t off[kSamples];
        // Offsets in ascending order and, for each position, the samples from there on, so the
        // samples an edge keeps are found by a binary search instead of sixteen tests.
        bool sorted;
        int64_t sortedOff[kSamples];
        uint32_t suffix[kSamples + 1];
        void Sort() {
            int ids[kSamples];
            for (int k = 0; k < kSamples; ++k) {
                int p = k;
                while (p > 0 && off[ids[p - 1]] > off[k]) {
                    ids[p] = ids[p - 1];
                    --p;
                }
                ids[p] = k;
            }
            suffix[kSamples] = 0;
            for (int p = kSamples - 1; p >= 0; --p) {
                sortedOff[p] = off[ids[p]];
                suffix[p] = suffix[p + 1] | (1u << ids[p]);
            }
            sorted = true;
        }
        // Samples with b + off >= 0.
        uint32_t Mask(int64_t b) {
            if (!sorted) Sort();
            const int64_t t = -b;
            int p = 0;
            for (int step = kSamples / 2; step >= 1; step /= 2)
                if (sortedOff[p + step - 1] < t) p += step;
            return suffix[p];
        }
    } edges[3];
    for (int e = 0; e < 3; ++e) {
        const int a = e, b = (e + 1) % 3;
        const int64_t dx = X[b] - X[a], dy = Y[b] - Y[a];
        Edge& E = edges[e];
        E.A = -dy;
        E.B = dx;
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        E.C = dy * X[a] - dx * Y[a] - (topLeft ? 0 : 1);
        E.inv = E.A != 0 ? 1.0 / static_cast<double>(E.A * kSub) : 0.0;
        E.sorted = false;
        E.minOff = INT64_MAX;
        E.maxOff = INT64_MIN;
        for (int k = 0; k < kSamples; ++k) {
            E.off[k] = E.A * kPattern.x[k] + E.B * kPattern.y[k];
            E.minOff = std::min(E.minOff, E.off[k]);
            E.maxOff = std::max(E.maxOff, E.off[k]);
        }
    }

    // Attribute planes over the snapped vertices: value = base + ddx * (x - ox) + ddy * (y - oy),
    // referred to the triangle's own corner (within the target) so far-away vertices cost no float
    // precision, and a pixel gets the same attributes whichever band or rectangle draws it.
    const int ox = static_cast<int>(std::max<int64_t>(0, minX >> kSubBits));
    const int oy = static_cast<int>(std::max<int64_t>(0, minY >> kSubBits));
    constexpr int kAttrs = 6;  // u, v, r, g, b, a
    float base[kAttrs] = {}, ddx[kAttrs] = {}, ddy[kAttrs] = {};
    const bool varying = !s.uniform;
    if (varying) {
        double x0 = X[0] * (1.0 / kSub), y0 = Y[0] * (1.0 / kSub);
        double ex1 = X[1] * (1.0 / kSub) - x0, ey1 = Y[1] * (1.0 / kSub) - y0;
        double ex2 = X[2] * (1.0 / kSub) - x0, ey2 = Y[2] * (1.0 / kSub) - y0;
        double det = ex1 * ey2 - ex2 * ey1;
        float attr[3][kAttrs];
        for (int k = 0; k < 3; ++k) {
            Vec2 uv = s.useUv ? v.uvs[idx[k]] : Vec2{};
            Color c = s.useColor ? v.colors[idx[k]] : Color::White();
            float* a = attr[k];
            a[0] = uv.x, a[1] = uv.y, a[2] = c.r, a[3] = c.g, a[4] = c.b, a[5] = c.a;
        }
        for (int q = 0; q < kAttrs; ++q) {
            double d1 = attr[1][q] - attr[0][q], d2 = attr[2][q] - attr[0][q];
            double gx = (d1 * ey2 - d2 * ey1) / det, gy = (d2 * ex1 - d1 * ex2) / det;
            ddx[q] = static_cast<float>(gx);
            ddy[q] = static_cast<float>(gy);
            base[q] = static_cast<float>(attr[0][q] + gx * (ox - x0) + gy * (oy - y0));
        }
    }
    auto shade = [&](float px, float py) -> Color {
        float a[kAttrs];
        for (int q = 0; q < kAttrs; ++q) a[q] = base[q] + ddx[q] * (px - ox) + ddy[q] * (py - oy);
        FragmentIn in{{a[0], a[1]}, {a[2], a[3], a[4], a[5]}, {px, py}};
        return s.fragment(in, s.params) * s.tint;
    };

    Image& target = *s.target;
    const int width = target.width();
    for (int j = by0; j <= by1; ++j) {
        int64_t loF = bx0, hiF = bx1, loT = bx0, hiT = bx1;
        int64_t rowBase[3];
        bool empty = false;
        for (int e = 0; e < 3; ++e) {
            const Edge& E = edges[e];
            rowBase[e] = E.B * (static_cast<int64_t>(j) * kSub) + E.C;
            const int64_t a = E.A * kSub, bF = rowBase[e] + E.minOff, bT = rowBase[e] + E.maxOff;
            if (a > 0) {
                loF = FirstInside(a, bF, E.inv, loF, hiF);
                loT = FirstInside(a, bT, E.inv, loT, hiT);
            } else if (a < 0) {
                hiF = LastInside(a, bF, E.inv, loF, hiF);
                hiT = LastInside(a, bT, E.inv, loT, hiT);
            } else {
                if (bF < 0) loF = hiF + 1;
                if (bT < 0) empty = true;
            }
        }
        if (empty || loT > hiT) continue;
        if (loF > hiF) {
            loF = hiT + 1;
            hiF = hiT;
        }
        Color32* row = target.Row(j);
        const uint32_t rowIndex = static_cast<uint32_t>(j) * static_cast<uint32_t>(width);

        auto partial = [&](int i) {
            uint32_t mask = (1u << kSamples) - 1;
            for (int e = 0; e < 3 && mask; ++e) {
                Edge& E = edges[e];
                const int64_t b = E.A * (static_cast<int64_t>(i) * kSub) + rowBase[e];
                if (b + E.minOff >= 0) continue;
                if (b + E.maxOff < 0) {
                    mask = 0;
                    break;
                }
                mask &= E.Mask(b);
            }
            if (!mask) return;
            const int n = PopCount16(mask);
            Color c;
            if (s.uniform) {
                c = s.flat;
            } else {
                // Shade at the centroid of the covered samples, which lies inside the triangle.
                int64_t sx = 0, sy = 0;
                for (int k = 0; k < kSamples; ++k)
                    if (mask & (1u << k)) sx += kPattern.x[k], sy += kPattern.y[k];
                c = shade(i + static_cast<float>(sx) / n * kInvSub, j + static_cast<float>(sy) / n * kInvSub);
            }
            if (n == kSamples) {
                Store(row[i], c);
            } else {
                Accumulate(rowIndex + static_cast<uint32_t>(i), static_cast<float>(n) / kSamples, c);
            }
        };

        const int l0 = static_cast<int>(loT), l1 = static_cast<int>(std::min(loF - 1, hiT));
        for (int i = l0; i <= l1; ++i) partial(i);
        if (loF <= hiF) {
            const int f0 = static_cast<int>(loF), f1 = static_cast<int>(hiF);
            if (s.uniform) {
                if (s.flatOpaque) {
                    std::fill(row + f0, row + f1 + 1, s.flat32);
                } else {
                    const Color& c = s.flat;
                    for (int i = f0; i <= f1; ++i)
                        BlendPremultiplied(row[i], c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            } else {
                const float py = j + 0.5f;
                float a[kAttrs];
                for (int q = 0; q < kAttrs; ++q)
                    a[q] = base[q] + ddx[q] * (f0 + 0.5f - ox) + ddy[q] * (py - oy);
                FragmentIn in;
                for (int i = f0; i <= f1; ++i) {
                    in.uv = {a[0], a[1]};
                    in.color = {a[2], a[3], a[4], a[5]};
                    in.pixel = {i + 0.5f, py};
                    Store(row[i], s.fragment(in, s.params) * s.tint);
                    for (int q = 0; q < kAttrs; ++q) a[q] += ddx[q];
                }
            }
        }
        const int r0 = static_cast<int>(std::max(hiF + 1, loT)), r1 = static_cast<int>(hiT);
        for (int i = std::max(r0, l1 + 1); i <= r1; ++i) partial(i);
    }
}

}  // namespace engine
