#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <climits>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__) && defined(__x86_64__)
#define VELMO_WIDE_SAMPLES 1
#include <immintrin.h>
#endif
#endif

namespace engine {

namespace {
void DropAlpha(Image& img) {
    Color32* p = img.data();
    for (size_t i = 0, n = static_cast<size_t>(img.width()) * img.height(); i < n; ++i) p[i].a = 255;
}
}  // namespace

Texture::Texture(int width, int height, Color32 fill) : image_(width, height, fill) {}

Texture::Texture(Image image) : image_(std::move(image)) {}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    if (format_ == TextureFormat::RGB8) DropAlpha(image_);
    revision_.Bump();
}

void Texture::SetFormat(TextureFormat f) {
    format_ = f;
    if (f == TextureFormat::RGB8) DropAlpha(image_);
    revision_.Bump();
}

void Texture::ReadPixels(const Image& src, int srcX, int srcY, int w, int h, int dstX, int dstY) {
    int x0 = std::max(0, srcX), y0 = std::max(0, srcY);
    int x1 = std::min(src.width(), srcX + w), y1 = std::min(src.height(), srcY + h);
    VELMO_CHECK_MSG(x1 > x0 && y1 > y0, "[Texture]",
                    name_ + ": rectangle " + std::to_string(w) + "x" + std::to_string(h) + " at (" +
                        std::to_string(srcX) + ", " + std::to_string(srcY) + ") misses the " +
                        std::to_string(src.width()) + "x" + std::to_string(src.height()) + " source",
                    return);
    if (image_.empty()) image_.Resize(dstX + (x1 - x0), dstY + (y1 - y0));
    const bool opaque = format_ == TextureFormat::RGB8;
    for (int y = y0; y < y1; ++y) {
        int ty = dstY + (y - y0);
        if (ty < 0 || ty >= image_.height()) continue;
        const Color32* s = src.Row(y);
        Color32* d = image_.Row(ty);
        for (int x = x0; x < x1; ++x) {
            int tx = dstX + (x - x0);
            if (tx < 0 || tx >= image_.width()) continue;
            d[tx] = s[x];
            if (opaque) d[tx].a = 255;
        }
    }
    revision_.Bump();
}

namespace {

inline int WrapIndex(int i, int n, WrapMode mode) {
    if (mode == WrapMode::Repeat) {
        if ((n & (n - 1)) == 0) return i & (n - 1);
        i %= n;
        return i < 0 ? i + n : i;
    }
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// std::floor is a library call on baseline x86-64; this inlines.
inline int FastFloor(float v) {
    int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

// Keeps huge or NaN coordinates from overflowing the integer conversion.
inline float Tame(float v) {
    if (!(v == v)) return 0.0f;
    return math::Clamp(v, -1.0e6f, 1.0e6f);
}

inline Color SampleImage(const Image& image, WrapMode wrap, FilterMode filter, Vec2 uv) {
    const int w = image.width(), h = image.height();
    float x = Tame(uv.x) * w;
    float y = (1.0f - Tame(uv.y)) * h;
    if (filter == FilterMode::Point) {
        int i = WrapIndex(FastFloor(x), w, wrap);
        int j = WrapIndex(FastFloor(y), h, wrap);
        return image.At(i, j).ToColor();
    }
    x -= 0.5f;
    y -= 0.5f;
    int x0 = FastFloor(x), y0 = FastFloor(y);
    float tx = x - static_cast<float>(x0), ty = y - static_cast<float>(y0);
    int i0 = WrapIndex(x0, w, wrap), i1 = WrapIndex(x0 + 1, w, wrap);
    int j0 = WrapIndex(y0, h, wrap), j1 = WrapIndex(y0 + 1, h, wrap);
    const Color32 &p00 = image.At(i0, j0), &p10 = image.At(i1, j0);
    const Color32 &p01 = image.At(i0, j1), &p11 = image.At(i1, j1);
    const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
    constexpr float k = 1.0f / 255.0f;
    if (p00.a == p10.a && p00.a == p01.a && p00.a == p11.a) {
        return {(p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11) * k,
                (p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11) * k,
                (p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11) * k, p00.a * k};
    }
    // Mixed alpha: weight colours by alpha so transparent texels do not darken the edge.
    const float a00 = w00 * p00.a, a10 = w10 * p10.a, a01 = w01 * p01.a, a11 = w11 * p11.a;
    const float sa = a00 + a10 + a01 + a11;
    if (sa <= 0.0f) return {p00.r * k, p00.g * k, p00.b * k, 0.0f};
    const float inv = k / sa;
    return {(p00.r * a00 + p10.r * a10 + p01.r * a01 + p11.r * a11) * inv,
            (p00.g * a00 + p10.g * a10 + p01.g * a01 + p11.g * a11) * inv,
            (p00.b * a00 + p10.b * a10 + p01.b * a01 + p11.b * a11) * inv, sa * k};
}

}  // namespace

Color Texture::Sample(Vec2 uv) const {
    if (image_.width() == 0) return Color::White();
    return SampleImage(image_, wrap_, filter_, uv);
}

namespace {

template <WrapMode M>
inline int Wrap(int i, int n) {
    if constexpr (M == WrapMode::Clamp) {
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    } else {
        return WrapIndex(i, n, M);
    }
}

// Bilinear samples along a span, computed as SampleImage computes each one (same operations in
// the same order, so the same values), with the wrap mode and the row lookups hoisted and the
// four texels kept while consecutive samples fall between the same ones (a magnified texture).
// FixedY: step.y is zero, so every sample lies on the row of the first (uv.y + 0 * q is uv.y, and
// 1 - uv.y is the same for either sign of zero).
// Fetch: the samples move a good part of a texel each, so the texels are read for every sample
// rather than after a test that would mostly mispredict.
template <WrapMode M, bool FixedY, bool Fetch>
void BilinearSpan(const Image& image, Vec2 uv, Vec2 step, int n, Color* out) {
    const int w = image.width(), h = image.height();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    constexpr float k = 1.0f / 255.0f;
    int lastX = INT_MIN, lastY = INT_MIN;
    bool sameAlpha = false;
    const Color32 *p00 = nullptr, *p10 = nullptr, *p01 = nullptr, *p11 = nullptr;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto texel = [&](const Color32& p) {
        int32_t bits;
        std::memcpy(&bits, &p, sizeof bits);
        const __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bits), zero);
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero));
    };
    const __m128 kv = _mm_set1_ps(k);
    const __m128 rgb = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    __m128 t00 = _mm_setzero_ps(), t10 = t00, t01 = t00, t11 = t00, alpha = t00;
#endif
    const float yFixed = (1.0f - uv.y) * fh - 0.5f;
    const int y0Fixed = FastFloor(yFixed);
    const float tyFixed = yFixed - static_cast<float>(y0Fixed);
    for (int q = 0; q < n; ++q) {
        const float x = (uv.x + step.x * q) * fw - 0.5f;
        const int x0 = FastFloor(x);
        const float tx = x - static_cast<float>(x0);
        float ty;
        int y0;
        if constexpr (FixedY) {
            y0 = y0Fixed, ty = tyFixed;
        } else {
            const float y = (1.0f - (uv.y + step.y * q)) * fh - 0.5f;
            y0 = FastFloor(y);
            ty = y - static_cast<float>(y0);
        }
        if (Fetch || x0 != lastX || (!FixedY && y0 != lastY)) {
            lastX = x0, lastY = y0;
            const int i0 = Wrap<M>(x0, w), i1 = Wrap<M>(x0 + 1, w);
            const Color32* r0 = image.Row(Wrap<M>(y0, h));
            const Color32* r1 = image.Row(Wrap<M>(y0 + 1, h));
            p00 = &r0[i0], p10 = &r0[i1], p01 = &r1[i0], p11 = &r1[i1];
            sameAlpha = p00->a == p10->a && p00->a == p01->a && p00->a == p11->a;
#if defined(__SSE2__)
            t00 = texel(*p00), t10 = texel(*p10), t01 = texel(*p01), t11 = texel(*p11);
            alpha = _mm_andnot_ps(rgb, _mm_mul_ps(t00, kv));  // (0, 0, 0, p00->a * k)
#endif
        }
        const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
#if defined(__SSE2__)
        // The four channels at once, each lane the scalar expression of SampleImage.
        if (sameAlpha) {
            __m128 sum = _mm_mul_ps(t00, _mm_set1_ps(w00));
            sum = _mm_add_ps(sum, _mm_mul_ps(t10, _mm_set1_ps(w10)));
            sum = _mm_add_ps(sum, _mm_mul_ps(t01, _mm_set1_ps(w01)));
            sum = _mm_add_ps(sum, _mm_mul_ps(t11, _mm_set1_ps(w11)));
            _mm_storeu_ps(&out[q].r, _mm_or_ps(_mm_and_ps(_mm_mul_ps(sum, kv), rgb), alpha));
            continue;
        }
        // Mixed alpha: colours weighted by alpha so transparent texels do not darken the edge.
        const float b00 = w00 * p00->a, b10 = w10 * p10->a, b01 = w01 * p01->a, b11 = w11 * p11->a;
        const float sa = b00 + b10 + b01 + b11;
        if (sa <= 0.0f) {
            _mm_storeu_ps(&out[q].r, _mm_and_ps(_mm_mul_ps(t00, kv), rgb));
            continue;
        }
        const float inv = k / sa;
        __m128 sum = _mm_mul_ps(t00, _mm_set1_ps(b00));
        sum = _mm_add_ps(sum, _mm_mul_ps(t10, _mm_set1_ps(b10)));
        sum = _mm_add_ps(sum, _mm_mul_ps(t01, _mm_set1_ps(b01)));
        sum = _mm_add_ps(sum, _mm_mul_ps(t11, _mm_set1_ps(b11)));
        _mm_storeu_ps(&out[q].r,
                      _mm_or_ps(_mm_and_ps(_mm_mul_ps(sum, _mm_set1_ps(inv)), rgb), _mm_set_ps(sa * k, 0, 0, 0)));
#else
        if (!sameAlpha) {
            out[q] = SampleImage(image, M, FilterMode::Bilinear, {uv.x + step.x * q, uv.y + step.y * q});
            continue;
        }
        out[q] = {(p00->r * w00 + p10->r * w10 + p01->r * w01 + p11->r * w11) * k,
                  (p00->g * w00 + p10->g * w10 + p01->g * w01 + p11->g * w11) * k,
                  (p00->b * w00 + p10->b * w10 + p01->b * w01 + p11->b * w11) * k, p00->a * k};
#endif
    }
}

#if defined(__SSE2__)
// A float copy larger than this many texels costs more memory than its spans save.
constexpr int kMaxSpanTexels = 256 * 256;

enum class Index { RepeatPow2, Repeat, Clamp };

// Column (or row) of the framed float copy holding texel i; the next one is its neighbour.
template <Index I>
inline int FramedIndex(int i, int n) {
    if constexpr (I == Index::RepeatPow2) {
        return (i & (n - 1)) + 1;
    } else if constexpr (I == Index::Repeat) {
        return WrapIndex(i, n, WrapMode::Repeat) + 1;
    } else {
        return (i < -1 ? -1 : (i > n - 1 ? n - 1 : i)) + 1;
    }
}

// FastFloor on four lanes (truncation corrected downwards), with the fractions left over.
inline __m128i Floor4(__m128 v, __m128& frac) {
    __m128i i = _mm_cvttps_epi32(v);
    i = _mm_add_epi32(i, _mm_castps_si128(_mm_cmplt_ps(v, _mm_cvtepi32_ps(i))));
    frac = _mm_sub_ps(v, _mm_cvtepi32_ps(i));
    return i;
}

// A sample of a texture of mixed alpha from the framed float copy: the four texels at p0 and
// p0 + stride (the next row) weighted (each weight on all four lanes), colours weighted by alpha
// too where the four alphas differ. Alpha in the fourth lane; all four lanes 0..1.
inline __m128 MixedTexel(const float* p0, size_t stride, __m128 w00, __m128 w10, __m128 w01, __m128 w11) {
    const __m128 kv = _mm_set1_ps(1.0f / 255.0f), rgb = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const float* p1 = p0 + stride;
    const __m128 t00 = _mm_loadu_ps(p0), t10 = _mm_loadu_ps(p0 + 4);
    const __m128 t01 = _mm_loadu_ps(p1), t11 = _mm_loadu_ps(p1 + 4);
    const float a00 = p0[3], a10 = p0[7], a01 = p1[3], a11 = p1[7];
    if (a00 == a10 && a00 == a01 && a00 == a11) {
        __m128 sum = _mm_mul_ps(t00, w00);
        sum = _mm_add_ps(sum, _mm_mul_ps(t10, w10));
        sum = _mm_add_ps(sum, _mm_mul_ps(t01, w01));
        sum = _mm_add_ps(sum, _mm_mul_ps(t11, w11));
        return _mm_or_ps(_mm_and_ps(_mm_mul_ps(sum, kv), rgb), _mm_andnot_ps(rgb, _mm_mul_ps(t00, kv)));
    }
    const float b00 = _mm_cvtss_f32(w00) * a00, b10 = _mm_cvtss_f32(w10) * a10;
    const float b01 = _mm_cvtss_f32(w01) * a01, b11 = _mm_cvtss_f32(w11) * a11;
    const float sa = b00 + b10 + b01 + b11;
    if (sa <= 0.0f) return _mm_and_ps(_mm_mul_ps(t00, kv), rgb);
    const float inv = (1.0f / 255.0f) / sa;
    __m128 sum = _mm_mul_ps(t00, _mm_set1_ps(b00));
    sum = _mm_add_ps(sum, _mm_mul_ps(t10, _mm_set1_ps(b10)));
    sum = _mm_add_ps(sum, _mm_mul_ps(t01, _mm_set1_ps(b01)));
    sum = _mm_add_ps(sum, _mm_mul_ps(t11, _mm_set1_ps(b11)));
    return _mm_or_ps(_mm_and_ps(_mm_mul_ps(sum, _mm_set1_ps(inv)), rgb), _mm_set_ps(sa * (1.0f / 255.0f), 0, 0, 0));
}

// BilinearSpan's samples read from the framed float copy: the same coordinates, weights and sums
// in the same order, so the same values. Mixed: the copy holds each texel's alpha in its fourth
// lane, and colours are weighted by it where the four texels' alphas differ; else the texture has
// one alpha (alpha) and the fourth lanes are zero. Each sample goes to sink(q, rgba) as it is
// made, four at a time through sink.Four(q, rgba[4]) where that pays.
template <Index I, bool FixedY, bool Mixed, class Sink>
inline void FramedBilinear(const float* texels, int w, int h, float alpha, Vec2 uv, Vec2 step, int n, Sink& sink) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const size_t stride = static_cast<size_t>(w + 2) * 4;
    const __m128 kv = _mm_set1_ps(1.0f / 255.0f);
    const __m128 a = _mm_set_ps(alpha * (1.0f / 255.0f), 0, 0, 0);
    const float yFixed = (1.0f - uv.y) * fh - 0.5f;
    const int y0Fixed = FastFloor(yFixed);
    const float tyFixed = yFixed - static_cast<float>(y0Fixed);
    const float* rowFixed = texels + static_cast<size_t>(FramedIndex<I>(y0Fixed, h)) * stride;
    const __m128 rgb = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    // The weights come as vectors of four equal lanes.
    auto texel4v = [&](const float* p0, __m128 w00, __m128 w10, __m128 w01, __m128 w11) {
        const float* p1 = p0 + stride;
        if constexpr (Mixed) return MixedTexel(p0, stride, w00, w10, w01, w11);
        __m128 sum = _mm_mul_ps(_mm_loadu_ps(p0), w00);
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(p0 + 4), w10));
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(p1), w01));
        sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(p1 + 4), w11));
        if constexpr (!Sink::kAlpha) return _mm_mul_ps(sum, kv);  // the sink ignores the alpha lane
        return _mm_or_ps(_mm_mul_ps(sum, kv), a);                  // the alpha lane sums zeros
    };
    auto texel4 = [&](const float* p0, float w00, float w10, float w01, float w11) {
        return texel4v(p0, _mm_set1_ps(w00), _mm_set1_ps(w10), _mm_set1_ps(w01), _mm_set1_ps(w11));
    };
    // Four samples at a time: the scalar coordinates and weights below on four lanes (q is exact
    // as a float, FastFloor is truncation corrected downwards).
    int q = 0;
    if (n >= 4 && n < (1 << 24)) {
        const __m128 uvx = _mm_set1_ps(uv.x), uvy = _mm_set1_ps(uv.y), sx = _mm_set1_ps(step.x),
                     sy = _mm_set1_ps(step.y), fwv = _mm_set1_ps(fw), fhv = _mm_set1_ps(fh),
                     half = _mm_set1_ps(0.5f), one = _mm_set1_ps(1.0f), lanes = _mm_set_ps(3, 2, 1, 0);
        alignas(16) int xi[4], yi[4];
        for (; q + 4 <= n; q += 4) {
            const __m128 qf = _mm_add_ps(_mm_set1_ps(static_cast<float>(q)), lanes);
            __m128 tx, ty;
            const __m128i x0 = Floor4(_mm_sub_ps(_mm_mul_ps(_mm_add_ps(uvx, _mm_mul_ps(sx, qf)), fwv), half), tx);
            if constexpr (I == Index::RepeatPow2) {
                // FramedIndex on four lanes, as offsets into the row: ((x & (w - 1)) + 1) x 4.
                const __m128i col = _mm_add_epi32(_mm_and_si128(x0, _mm_set1_epi32(w - 1)), _mm_set1_epi32(1));
                _mm_store_si128(reinterpret_cast<__m128i*>(xi), _mm_slli_epi32(col, 2));
            } else {
                _mm_store_si128(reinterpret_cast<__m128i*>(xi), x0);
            }
            if constexpr (FixedY) {
                ty = _mm_set1_ps(tyFixed);
            } else {
                const __m128 y = _mm_sub_ps(_mm_mul_ps(_mm_sub_ps(one, _mm_add_ps(uvy, _mm_mul_ps(sy, qf))), fhv), half);
                _mm_store_si128(reinterpret_cast<__m128i*>(yi), Floor4(y, ty));
            }
            const __m128 ux = _mm_sub_ps(one, tx), uy = _mm_sub_ps(one, ty);
            const __m128 w00 = _mm_mul_ps(ux, uy), w10 = _mm_mul_ps(tx, uy), w01 = _mm_mul_ps(ux, ty),
                         w11 = _mm_mul_ps(tx, ty);
            __m128 rgba[4];
            if constexpr (Mixed) {
                // A magnified texture: the four samples mostly fall between the same four texels,
                // read and compared once; each sample is still texel4v's expressions on its lane
                // (written out here on four lanes: one body shared with texel4v measured 2-4 % more
                // instructions a frame).
                if (xi[0] == xi[1] && xi[1] == xi[2] && xi[2] == xi[3] &&
                    (FixedY || (yi[0] == yi[1] && yi[1] == yi[2] && yi[2] == yi[3]))) {
                    const float* r0 = FixedY ? rowFixed : texels + static_cast<size_t>(FramedIndex<I>(yi[0], h)) * stride;
                    const float* p0 = r0 + (I == Index::RepeatPow2 ? static_cast<size_t>(xi[0])
                                                                   : static_cast<size_t>(FramedIndex<I>(xi[0], w)) * 4);
                    const float* p1 = p0 + stride;
                    const __m128 t00 = _mm_loadu_ps(p0), t10 = _mm_loadu_ps(p0 + 4);
                    const __m128 t01 = _mm_loadu_ps(p1), t11 = _mm_loadu_ps(p1 + 4);
                    const float a00 = p0[3], a10 = p0[7], a01 = p1[3], a11 = p1[7];
                    auto lane = [](__m128 v, auto k) {
                        return _mm_shuffle_ps(v, v, _MM_SHUFFLE(k.value, k.value, k.value, k.value));
                    };
                    auto each = [&](auto fn) {
                        fn(std::integral_constant<int, 0>{});
                        fn(std::integral_constant<int, 1>{});
                        fn(std::integral_constant<int, 2>{});
                        fn(std::integral_constant<int, 3>{});
                    };
                    if (a00 == a10 && a00 == a01 && a00 == a11) {
                        const __m128 alphaLane = _mm_andnot_ps(rgb, _mm_mul_ps(t00, kv));
                        each([&](auto k) {
                            __m128 sum = _mm_mul_ps(t00, lane(w00, k));
                            sum = _mm_add_ps(sum, _mm_mul_ps(t10, lane(w10, k)));
                            sum = _mm_add_ps(sum, _mm_mul_ps(t01, lane(w01, k)));
                            sum = _mm_add_ps(sum, _mm_mul_ps(t11, lane(w11, k)));
                            rgba[k.value] = _mm_or_ps(_mm_and_ps(_mm_mul_ps(sum, kv), rgb), alphaLane);
                        });
                    } else {
                        const __m128 b00 = _mm_mul_ps(w00, _mm_set1_ps(a00)), b10 = _mm_mul_ps(w10, _mm_set1_ps(a10));
                        const __m128 b01 = _mm_mul_ps(w01, _mm_set1_ps(a01)), b11 = _mm_mul_ps(w11, _mm_set1_ps(a11));
                        const __m128 sa = _mm_add_ps(_mm_add_ps(_mm_add_ps(b00, b10), b01), b11);
                        const __m128 inv = _mm_div_ps(kv, sa), alpha = _mm_mul_ps(sa, kv);
                        alignas(16) float sas[4];
                        _mm_store_ps(sas, sa);
                        each([&](auto k) {
                            if (sas[k.value] <= 0.0f) {
                                rgba[k.value] = _mm_and_ps(_mm_mul_ps(t00, kv), rgb);
                                return;
                            }
                            __m128 sum = _mm_mul_ps(t00, lane(b00, k));
                            sum = _mm_add_ps(sum, _mm_mul_ps(t10, lane(b10, k)));
                            sum = _mm_add_ps(sum, _mm_mul_ps(t01, lane(b01, k)));
                            sum = _mm_add_ps(sum, _mm_mul_ps(t11, lane(b11, k)));
                            rgba[k.value] = _mm_or_ps(_mm_and_ps(_mm_mul_ps(sum, lane(inv, k)), rgb),
                                                      _mm_andnot_ps(rgb, lane(alpha, k)));
                        });
                    }
                    sink.Four(q, rgba);
                    continue;
                }
            }
            auto sample = [&]<int K>() {
                const float* r0 = FixedY ? rowFixed : texels + static_cast<size_t>(FramedIndex<I>(yi[K], h)) * stride;
                constexpr int lane = _MM_SHUFFLE(K, K, K, K);
                const size_t at = I == Index::RepeatPow2 ? static_cast<size_t>(xi[K])
                                                         : static_cast<size_t>(FramedIndex<I>(xi[K], w)) * 4;
                rgba[K] = texel4v(r0 + at,
                                  _mm_shuffle_ps(w00, w00, lane), _mm_shuffle_ps(w10, w10, lane),
                                  _mm_shuffle_ps(w01, w01, lane), _mm_shuffle_ps(w11, w11, lane));
            };
            sample.template operator()<0>();
            sample.template operator()<1>();
            sample.template operator()<2>();
            sample.template operator()<3>();
            sink.Four(q, rgba);
        }
    }
    for (; q < n; ++q) {
        const float x = (uv.x + step.x * q) * fw - 0.5f;
        const int x0 = FastFloor(x);
        const float tx = x - static_cast<float>(x0);
        float ty;
        const float* r0;
        if constexpr (FixedY) {
            ty = tyFixed, r0 = rowFixed;
        } else {
            const float y = (1.0f - (uv.y + step.y * q)) * fh - 0.5f;
            const int y0 = FastFloor(y);
            ty = y - static_cast<float>(y0);
            r0 = texels + static_cast<size_t>(FramedIndex<I>(y0, h)) * stride;
        }
        sink(q, texel4(r0 + static_cast<size_t>(FramedIndex<I>(x0, w)) * 4, (1 - tx) * (1 - ty), tx * (1 - ty),
                       (1 - tx) * ty, tx * ty));
    }
}

// The samples as colours.
struct ColorSink {
    static constexpr bool kAlpha = true;
    Color* out;
    void operator()(int q, __m128 c) { _mm_storeu_ps(&out[q].r, c); }
    void Four(int q, const __m128* c) {
        for (int k = 0; k < 4; ++k) _mm_storeu_ps(&out[q + k].r, c[k]);
    }
};

// The samples times a factor as opaque pixels: per lane min(max(c x f, 0), 1) x 255 + 0.5,
// truncated (Color32::ToByte), alpha 255. Unit: every factor lies in [0, 1], so c x f lies in 0 to
// 1 and a few ulps (c is a sum of texels / 255 with weights that add up to one), where the limits
// change no byte.
template <bool Unit>
struct OpaqueSink {
    static constexpr bool kAlpha = false;  // alpha is 255 whatever the lane holds
    Color32* out;
    __m128 factor;
    __m128i Ints(__m128 c) const {
        __m128 v = _mm_mul_ps(c, factor);
        if constexpr (!Unit) v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    }
    void operator()(int q, __m128 c) {
        __m128i b = Ints(c);
        b = _mm_packs_epi32(b, b);
        const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(b, b))) | 0xFF000000u;
        std::memcpy(static_cast<void*>(&out[q]), &bits, sizeof bits);
    }
    void Four(int q, const __m128* c) {
        const __m128i lo = _mm_packs_epi32(Ints(c[0]), Ints(c[1])), hi = _mm_packs_epi32(Ints(c[2]), Ints(c[3]));
        const __m128i px = _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + q), px);
    }
};

template <Index I, bool FixedY, bool Mixed>
void FramedBilinearSpan(const float* texels, int w, int h, float alpha, Vec2 uv, Vec2 step, int n, Color* out) {
    ColorSink sink{out};
    FramedBilinear<I, FixedY, Mixed>(texels, w, h, alpha, uv, step, n, sink);
}

// OpaqueSink's stores of one span.
template <Index I, bool FixedY, bool Unit>
void FramedBilinearOpaqueFour(const float* texels, int w, int h, float alpha, Vec2 uv, Vec2 step, int n,
                              const Color& factor, Color32* out) {
    OpaqueSink<Unit> sink{out, _mm_loadu_ps(&factor.r)};
    FramedBilinear<I, FixedY, false>(texels, w, h, alpha, uv, step, n, sink);
}

#ifdef VELMO_WIDE_SAMPLES
// Floor4 on eight lanes.
__attribute__((target("avx2"))) inline __m256i Floor8(__m256 v, __m256& frac) {
    __m256i i = _mm256_cvttps_epi32(v);
    i = _mm256_add_epi32(i, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_cvtepi32_ps(i), _CMP_LT_OQ)));
    frac = _mm256_sub_ps(v, _mm256_cvtepi32_ps(i));
    return i;
}

// FramedIndex on eight lanes, for the modes that have one without a division.
template <Index I>
__attribute__((target("avx2"))) inline __m256i FramedIndex8(__m256i i, int n) {
    if constexpr (I == Index::RepeatPow2) {
        return _mm256_add_epi32(_mm256_and_si256(i, _mm256_set1_epi32(n - 1)), _mm256_set1_epi32(1));
    } else {
        const __m256i c = _mm256_min_epi32(_mm256_max_epi32(i, _mm256_set1_epi32(-1)), _mm256_set1_epi32(n - 1));
        return _mm256_add_epi32(c, _mm256_set1_epi32(1));
    }
}

// Lanes 2k (low half) and 2k + 1 (high half) for _mm256_permutevar8x32_ps.
__attribute__((target("avx2"), always_inline)) inline __m256i PairPick(int k) {
    return _mm256_set_epi32(2 * k + 1, 2 * k + 1, 2 * k + 1, 2 * k + 1, 2 * k, 2 * k, 2 * k, 2 * k);
}

// texel4v's sum for two samples, one a register half: the four texels from p0 (row) and p0 +
// stride (the next row) for the low half, from p1 for the high half; pick broadcasts each
// sample's weights over its half.
__attribute__((target("avx2"), always_inline)) inline __m256 PairSum(__m256 t00, __m256 t10, __m256 t01, __m256 t11,
                                                                     __m256i pick, __m256 w00, __m256 w10, __m256 w01,
                                                                     __m256 w11) {
    __m256 sum = _mm256_mul_ps(t00, _mm256_permutevar8x32_ps(w00, pick));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(t10, _mm256_permutevar8x32_ps(w10, pick)));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(t01, _mm256_permutevar8x32_ps(w01, pick)));
    return _mm256_add_ps(sum, _mm256_mul_ps(t11, _mm256_permutevar8x32_ps(w11, pick)));
}
// The same with the texels loaded from p0 (low half) and p1 (high half).
__attribute__((target("avx2"), always_inline)) inline __m256 PairSum(const float* p0, const float* p1, size_t stride,
                                                                     __m256i pick, __m256 w00, __m256 w10, __m256 w01,
                                                                     __m256 w11) {
    return PairSum(_mm256_loadu2_m128(p1, p0), _mm256_loadu2_m128(p1 + 4, p0 + 4),
                   _mm256_loadu2_m128(p1 + stride, p0 + stride), _mm256_loadu2_m128(p1 + stride + 4, p0 + stride + 4),
                   pick, w00, w10, w01, w11);
}

// One channel of eight samples from its plane: the texels of each row from one load, summed as
// texel4v sums them; then OpaqueSink's byte, which already lies in 0..255 (the sum of weights that
// add up to one times texels up to 255, times a factor in [0, 1] or clamped to it), so the packs'
// saturation has nothing to do.
template <bool Unit>
__attribute__((target("avx2"), always_inline)) inline __m256i PlanarChannel8(const float* pl, size_t planeStride,
                                                                             __m256i at, __m256i next, __m256 w00,
                                                                             __m256 w10, __m256 w01, __m256 w11,
                                                                             __m256 factor) {
    const __m256 top = _mm256_loadu_ps(pl), bottom = _mm256_loadu_ps(pl + planeStride);
    __m256 sum = _mm256_mul_ps(_mm256_permutevar8x32_ps(top, at), w00);
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_permutevar8x32_ps(top, next), w10));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_permutevar8x32_ps(bottom, at), w01));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_permutevar8x32_ps(bottom, next), w11));
    __m256 v = _mm256_mul_ps(_mm256_mul_ps(sum, _mm256_set1_ps(1.0f / 255.0f)), factor);
    if constexpr (!Unit) v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    return _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(v, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
}

// FramedBilinear's opaque stores eight samples at a time on AVX2. Every lane does FramedBilinear's
// operations in the same order, so the same bytes come out (no FMA: the target adds AVX2 alone,
// and a product is never fused with its sum). Where the eight samples' texels lie in eight
// neighbouring columns of two rows (a magnified texture), each channel's texels come from one
// load of each row of its plane (planes: r, g, b copies of the framed texels, one float each) and
// the eight samples are summed a channel at a time; else two samples share a register, one in
// each half. The last eight may reach past the span: those lanes sample texels the index modes
// keep inside the copy, and are not stored. A draw's spans come together, so what they share is
// set up once.
template <Index I, bool FixedY, bool Unit>
__attribute__((target("avx2"))) void FramedBilinearOpaqueWide(const float* texels, const float* planes, int w,
                                                              int h, float alpha, Vec2 step,
                                                              const Color& factor,
                                                              const Texture::OpaqueStore::Span* spans,
                                                              size_t count) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const size_t stride = static_cast<size_t>(w + 2) * 4, planeStride = static_cast<size_t>(w + 2);
    const size_t planeSize = planeStride * static_cast<size_t>(h + 2);
    const __m256 sx = _mm256_set1_ps(step.x), sy = _mm256_set1_ps(step.y), fwv = _mm256_set1_ps(fw),
                 fhv = _mm256_set1_ps(fh), half = _mm256_set1_ps(0.5f), one = _mm256_set1_ps(1.0f),
                 kv = _mm256_set1_ps(1.0f / 255.0f), k255 = _mm256_set1_ps(255.0f),
                 lanes = _mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0);
    const __m128 f4 = _mm_loadu_ps(&factor.r);
    const __m256 f = _mm256_set_m128(f4, f4);
    const __m256 fc[3] = {_mm256_set1_ps(factor.r), _mm256_set1_ps(factor.g), _mm256_set1_ps(factor.b)};
    alignas(32) int xi[8], yi[8];
    for (size_t k = 0; k < count; ++k) {
        const Vec2 uv = spans[k].uv;
        const int n = spans[k].n;
        Color32* const out = spans[k].out;
        if (n >= (1 << 24)) {
            // Past what float lanes count exactly: the four-wide code, which steps such spans one by one.
            FramedBilinearOpaqueFour<I, FixedY, Unit>(texels, w, h, alpha, uv, step, n, factor, out);
            continue;
        }
        const __m256 uvx = _mm256_set1_ps(uv.x), uvy = _mm256_set1_ps(uv.y);
        const float yFixed = (1.0f - uv.y) * fh - 0.5f;
        const int y0Fixed = FastFloor(yFixed);
        const __m256 tyFixed = _mm256_set1_ps(yFixed - static_cast<float>(y0Fixed));
        for (int q = 0; q < n; q += 8) {
            const __m256 qf = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(q)), lanes);
            __m256 tx, ty = tyFixed;
            const __m256i x0 = Floor8(
                _mm256_sub_ps(_mm256_mul_ps(_mm256_add_ps(uvx, _mm256_mul_ps(sx, qf)), fwv), half), tx);
            __m256i y0 = _mm256_set1_epi32(y0Fixed);
            if constexpr (!FixedY) {
                const __m256 y = _mm256_sub_ps(
                    _mm256_mul_ps(_mm256_sub_ps(one, _mm256_add_ps(uvy, _mm256_mul_ps(sy, qf))), fhv), half);
                y0 = Floor8(y, ty);
            }
            const __m256 ux = _mm256_sub_ps(one, tx), uy = _mm256_sub_ps(one, ty);
            const __m256 w00 = _mm256_mul_ps(ux, uy), w10 = _mm256_mul_ps(tx, uy),
                         w01 = _mm256_mul_ps(ux, ty), w11 = _mm256_mul_ps(tx, ty);
            __m256i pixels;
            bool planar = false;
            if constexpr (I != Index::Repeat) {
                const __m256i col = FramedIndex8<I>(x0, w);
                // Columns and rows move one way along the span, so the ends bound them.
                const int c0 = _mm_cvtsi128_si32(_mm256_castsi256_si128(col)),
                          c7 = _mm256_extract_epi32(col, 7);
                const int lo = std::min(c0, c7), hi = std::max(c0, c7);
                const int row = FixedY ? y0Fixed : _mm_cvtsi128_si32(_mm256_castsi256_si128(y0));
                if (planes && hi + 1 - lo <= 7 && (FixedY || row == _mm256_extract_epi32(y0, 7))) {
                    planar = true;
                    const __m256i at = _mm256_sub_epi32(col, _mm256_set1_epi32(lo)),
                                  next = _mm256_add_epi32(at, _mm256_set1_epi32(1));
                    const size_t r0 =
                        static_cast<size_t>(FramedIndex<I>(row, h)) * planeStride + static_cast<size_t>(lo);
                    const float* pl = planes + r0;
                    const __m256i r =
                        PlanarChannel8<Unit>(pl, planeStride, at, next, w00, w10, w01, w11, fc[0]);
                    const __m256i g = PlanarChannel8<Unit>(pl + planeSize, planeStride, at, next, w00, w10,
                                                           w01, w11, fc[1]);
                    const __m256i b = PlanarChannel8<Unit>(pl + 2 * planeSize, planeStride, at, next, w00,
                                                           w10, w01, w11, fc[2]);
                    pixels =
                        _mm256_or_si256(_mm256_or_si256(r, _mm256_slli_epi32(g, 8)),
                                        _mm256_or_si256(_mm256_slli_epi32(b, 16),
                                                        _mm256_set1_epi32(static_cast<int>(0xFF000000u))));
                } else {
                    _mm256_store_si256(reinterpret_cast<__m256i*>(xi), col);
                    _mm256_store_si256(reinterpret_cast<__m256i*>(yi), y0);
                }
            } else {
                _mm256_store_si256(reinterpret_cast<__m256i*>(xi), x0);
                _mm256_store_si256(reinterpret_cast<__m256i*>(yi), y0);
            }
            if (!planar) {
                __m256i px[4];
                for (int k = 0; k < 4; ++k) {
                    // Samples 2k and 2k + 1, each with its weights on its own half.
                    const __m256i pick = PairPick(k);
                    const float* p[2];
                    for (int e = 0; e < 2; ++e) {
                        const int s = 2 * k + e;
                        const size_t column = I == Index::Repeat
                                                  ? static_cast<size_t>(FramedIndex<I>(xi[s], w))
                                                  : static_cast<size_t>(xi[s]);
                        p[e] = texels + static_cast<size_t>(FramedIndex<I>(yi[s], h)) * stride + column * 4;
                    }
                    const __m256 sum = PairSum(p[0], p[1], stride, pick, w00, w10, w01, w11);
                    // OpaqueSink's bytes.
                    __m256 v = _mm256_mul_ps(_mm256_mul_ps(sum, kv), f);
                    if constexpr (!Unit) v = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), one);
                    px[k] = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(v, k255), half));
                }
                // The packs work within halves: bytes come out as samples 0 2 4 6 | 1 3 5 7.
                const __m256i bytes =
                    _mm256_packus_epi16(_mm256_packs_epi32(px[0], px[1]), _mm256_packs_epi32(px[2], px[3]));
                pixels = _mm256_or_si256(
                    _mm256_permutevar8x32_epi32(bytes, _mm256_set_epi32(7, 3, 6, 2, 5, 1, 4, 0)),
                    _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
            }
            if (n - q >= 8) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + q), pixels);
            } else {
                const __m256i keep =
                    _mm256_cmpgt_epi32(_mm256_set1_epi32(n - q), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
                _mm256_maskstore_epi32(reinterpret_cast<int*>(out + q), keep, pixels);
            }
        }
    }
}

// Where eight samples' bilinear corners start: their framed columns and rows into xi and yi
// (Repeat, which has no eight-lane index, keeps the raw ones for TexelAt to wrap) and their four
// weights, as texel4v's callers work them out.
template <Index I>
__attribute__((target("avx2"), always_inline)) inline void Corners8(__m256i x0, __m256i y0, __m256 tx, __m256 ty,
                                                                    int w, int h, int* xi, int* yi, __m256* wt) {
    if constexpr (I == Index::Repeat) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(xi), x0);
        _mm256_store_si256(reinterpret_cast<__m256i*>(yi), y0);
    } else {
        _mm256_store_si256(reinterpret_cast<__m256i*>(xi), FramedIndex8<I>(x0, w));
        _mm256_store_si256(reinterpret_cast<__m256i*>(yi), FramedIndex8<I>(y0, h));
    }
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 ux = _mm256_sub_ps(one, tx), uy = _mm256_sub_ps(one, ty);
    wt[0] = _mm256_mul_ps(ux, uy);
    wt[1] = _mm256_mul_ps(tx, uy);
    wt[2] = _mm256_mul_ps(ux, ty);
    wt[3] = _mm256_mul_ps(tx, ty);
}

// The first of a sample's four texels, from Corners8's column and row.
template <Index I>
inline const float* TexelAt(const float* texels, size_t stride, int x, int y, int w, int h) {
    const size_t row = I == Index::Repeat ? static_cast<size_t>(FramedIndex<I>(y, h)) : static_cast<size_t>(y);
    const size_t col = I == Index::Repeat ? static_cast<size_t>(FramedIndex<I>(x, w)) : static_cast<size_t>(x);
    return texels + row * stride + col * 4;
}

// FramedBilinearAt eight UVs at a time on AVX2, two samples a register as in the opaque stores:
// the same operations on every lane, so the same colours.
template <Index I>
__attribute__((target("avx2"))) void FramedBilinearAtWide(const float* texels, int w, int h, float alpha,
                                                           const Vec2* uv, int n, Color* out) {
    const size_t stride = static_cast<size_t>(w + 2) * 4;
    const __m256 fwv = _mm256_set1_ps(static_cast<float>(w)), fhv = _mm256_set1_ps(static_cast<float>(h)),
                 half = _mm256_set1_ps(0.5f), one = _mm256_set1_ps(1.0f), kv = _mm256_set1_ps(1.0f / 255.0f);
    const __m256 a = _mm256_set_ps(alpha * (1.0f / 255.0f), 0, 0, 0, alpha * (1.0f / 255.0f), 0, 0, 0);
    alignas(32) int xi[8], yi[8];
    alignas(32) Vec2 last[8] = {};
    alignas(32) Color rest[8];
    for (int q = 0; q < n; q += 8) {
        const int m = std::min(8, n - q);
        const Vec2* src = uv + q;
        if (m < 8) {
            std::copy(src, src + m, last);
            src = last;
        }
        // u and v of the eight UVs, each in order.
        const __m256 lo = _mm256_loadu_ps(&src[0].x), hi = _mm256_loadu_ps(&src[4].x);
        const __m256 us = _mm256_castpd_ps(
            _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0))), 0xD8));
        const __m256 vs = _mm256_castpd_ps(
            _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))), 0xD8));
        __m256 tx, ty;
        const __m256i x0 = Floor8(_mm256_sub_ps(_mm256_mul_ps(us, fwv), half), tx);
        const __m256i y0 = Floor8(_mm256_sub_ps(_mm256_mul_ps(_mm256_sub_ps(one, vs), fhv), half), ty);
        __m256 wt[4];
        Corners8<I>(x0, y0, tx, ty, w, h, xi, yi, wt);
        const __m256 w00 = wt[0], w10 = wt[1], w01 = wt[2], w11 = wt[3];
        Color* dst = m < 8 ? rest : out + q;
        for (int k = 0; k < 4; ++k) {
            const __m256i pick = PairPick(k);
            const float* p[2];
            for (int e = 0; e < 2; ++e) {
                const int s = 2 * k + e;
                p[e] = TexelAt<I>(texels, stride, xi[s], yi[s], w, h);
            }
            const __m256 sum = PairSum(p[0], p[1], stride, pick, w00, w10, w01, w11);
            _mm256_storeu_ps(&dst[2 * k].r, _mm256_or_ps(_mm256_mul_ps(sum, kv), a));
        }
        if (m < 8) std::copy(rest, rest + m, out + q);
    }
}

// FramedBilinear's samples of a texture of mixed alpha, eight at a time on AVX2, two a register
// as in the gathers: where a sample's four texels share one alpha, texel4v's weighted sum on its
// half; else texel4v's alpha-weighted sum, one sample at a time in the same scalar and four-lane
// operations. So the same colours.
template <Index I, bool FixedY>
__attribute__((target("avx2"))) void FramedBilinearMixedWide(const float* texels, int w, int h, Vec2 uv, Vec2 step,
                                                              int n, Color* out) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const size_t stride = static_cast<size_t>(w + 2) * 4;
    const __m256 uvx = _mm256_set1_ps(uv.x), uvy = _mm256_set1_ps(uv.y), sx = _mm256_set1_ps(step.x),
                 sy = _mm256_set1_ps(step.y), fwv = _mm256_set1_ps(fw), fhv = _mm256_set1_ps(fh),
                 half = _mm256_set1_ps(0.5f), one = _mm256_set1_ps(1.0f), kv = _mm256_set1_ps(1.0f / 255.0f),
                 lanes = _mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256 rgb = _mm256_castsi256_ps(_mm256_set_epi32(0, -1, -1, -1, 0, -1, -1, -1));
    const float yFixed = (1.0f - uv.y) * fh - 0.5f;
    const int y0Fixed = FastFloor(yFixed);
    const __m256 tyFixed = _mm256_set1_ps(yFixed - static_cast<float>(y0Fixed));
    alignas(32) int xi[8], yi[8];
    alignas(32) float ws[4][8];
    alignas(32) Color rest[8];
    for (int q = 0; q < n; q += 8) {
        const __m256 qf = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(q)), lanes);
        __m256 tx, ty = tyFixed;
        const __m256i x0 = Floor8(_mm256_sub_ps(_mm256_mul_ps(_mm256_add_ps(uvx, _mm256_mul_ps(sx, qf)), fwv), half), tx);
        __m256i y0 = _mm256_set1_epi32(y0Fixed);
        if constexpr (!FixedY) {
            const __m256 y =
                _mm256_sub_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_add_ps(uvy, _mm256_mul_ps(sy, qf))), fhv), half);
            y0 = Floor8(y, ty);
        }
        __m256 wt[4];
        Corners8<I>(x0, y0, tx, ty, w, h, xi, yi, wt);
        const __m256 w00 = wt[0], w10 = wt[1], w01 = wt[2], w11 = wt[3];
        _mm256_store_ps(ws[0], w00);
        _mm256_store_ps(ws[1], w10);
        _mm256_store_ps(ws[2], w01);
        _mm256_store_ps(ws[3], w11);
        Color* dst = n - q < 8 ? rest : out + q;
        for (int k = 0; k < 4; ++k) {
            const float* p[2];
            for (int e = 0; e < 2; ++e) {
                const int s = 2 * k + e;
                p[e] = TexelAt<I>(texels, stride, xi[s], yi[s], w, h);
            }
            // The four texels of each sample, one sample a half; bits 3 and 7 of the mask say
            // whether each sample's four alphas are one.
            const __m256 t00 = _mm256_loadu2_m128(p[1], p[0]), t10 = _mm256_loadu2_m128(p[1] + 4, p[0] + 4);
            const __m256 t01 = _mm256_loadu2_m128(p[1] + stride, p[0] + stride);
            const __m256 t11 = _mm256_loadu2_m128(p[1] + stride + 4, p[0] + stride + 4);
            const int eq = _mm256_movemask_ps(_mm256_and_ps(
                _mm256_and_ps(_mm256_cmp_ps(t00, t10, _CMP_EQ_OQ), _mm256_cmp_ps(t00, t01, _CMP_EQ_OQ)),
                _mm256_cmp_ps(t00, t11, _CMP_EQ_OQ)));
            const bool same[2] = {(eq & 0x08) != 0, (eq & 0x80) != 0};
            if (same[0] && same[1]) {
                const __m256 sum = PairSum(t00, t10, t01, t11, PairPick(k), w00, w10, w01, w11);
                _mm256_storeu_ps(&dst[2 * k].r, _mm256_or_ps(_mm256_and_ps(_mm256_mul_ps(sum, kv), rgb),
                                                             _mm256_andnot_ps(rgb, _mm256_mul_ps(t00, kv))));
                continue;
            }
            for (int e = 0; e < 2; ++e) {
                const int s = 2 * k + e;
                _mm_storeu_ps(&dst[s].r, MixedTexel(p[e], stride, _mm_set1_ps(ws[0][s]), _mm_set1_ps(ws[1][s]),
                                                    _mm_set1_ps(ws[2][s]), _mm_set1_ps(ws[3][s])));
            }
        }
        if (n - q < 8) std::copy(rest, rest + (n - q), out + q);
    }
}

std::atomic<bool>& WideFlag() {
    static std::atomic<bool> wide{__builtin_cpu_supports("avx2") != 0};
    return wide;
}
bool WideSamples() {
    return WideFlag().load(std::memory_order_relaxed);
}
#endif

// The opaque stores with every choice made, for a batch of spans: OpaqueSink's on the four-wide
// spans, and on AVX2 the eight-wide ones. One signature, so a draw picks one once.
template <Index I, bool FixedY, bool Unit>
void FramedBilinearOpaque(const float* texels, const float*, int w, int h, float alpha, Vec2 step, const Color& factor,
                          const Texture::OpaqueStore::Span* spans, size_t count) {
    for (size_t k = 0; k < count; ++k)
        FramedBilinearOpaqueFour<I, FixedY, Unit>(texels, w, h, alpha, spans[k].uv, step, spans[k].n, factor,
                                                  spans[k].out);
}

// Samples at n UVs of their own, each the first sample of a span from it: FramedBilinear's lanes
// with the UVs for uv + step x q, for a texture of one alpha. Every UV must be tame.
template <Index I>
void FramedBilinearAt(const float* texels, int w, int h, float alpha, const Vec2* uv, int n, Color* out) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const size_t stride = static_cast<size_t>(w + 2) * 4;
    const __m128 kv = _mm_set1_ps(1.0f / 255.0f);
    const __m128 a = _mm_set_ps(alpha * (1.0f / 255.0f), 0, 0, 0);
    const __m128 fwv = _mm_set1_ps(fw), fhv = _mm_set1_ps(fh), half = _mm_set1_ps(0.5f), one = _mm_set1_ps(1.0f);
    alignas(16) int xi[4], yi[4];
    alignas(16) float w00[4], w10[4], w01[4], w11[4];
    for (int q = 0; q < n; q += 4) {
        const int m = std::min(4, n - q);
        alignas(16) float us[4] = {}, vs[4] = {};
        for (int k = 0; k < m; ++k) us[k] = uv[q + k].x, vs[k] = uv[q + k].y;
        __m128 tx, ty;
        _mm_store_si128(reinterpret_cast<__m128i*>(xi), Floor4(_mm_sub_ps(_mm_mul_ps(_mm_load_ps(us), fwv), half), tx));
        _mm_store_si128(reinterpret_cast<__m128i*>(yi),
                        Floor4(_mm_sub_ps(_mm_mul_ps(_mm_sub_ps(one, _mm_load_ps(vs)), fhv), half), ty));
        const __m128 ux = _mm_sub_ps(one, tx), uy = _mm_sub_ps(one, ty);
        _mm_store_ps(w00, _mm_mul_ps(ux, uy));
        _mm_store_ps(w10, _mm_mul_ps(tx, uy));
        _mm_store_ps(w01, _mm_mul_ps(ux, ty));
        _mm_store_ps(w11, _mm_mul_ps(tx, ty));
        for (int k = 0; k < m; ++k) {
            const float* p0 = texels + static_cast<size_t>(FramedIndex<I>(yi[k], h)) * stride +
                              static_cast<size_t>(FramedIndex<I>(xi[k], w)) * 4;
            const float* p1 = p0 + stride;
            __m128 sum = _mm_mul_ps(_mm_loadu_ps(p0), _mm_set1_ps(w00[k]));
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(p0 + 4), _mm_set1_ps(w10[k])));
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(p1), _mm_set1_ps(w01[k])));
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(p1 + 4), _mm_set1_ps(w11[k])));
            _mm_storeu_ps(&out[q + k].r, _mm_or_ps(_mm_mul_ps(sum, kv), a));
        }
    }
}
#endif

}  // namespace

bool Texture::WideSampling() {
#ifdef VELMO_WIDE_SAMPLES
    return WideSamples();
#else
    return false;
#endif
}

bool Texture::SetWideSampling(bool on) {
#ifdef VELMO_WIDE_SAMPLES
    if (on && !__builtin_cpu_supports("avx2")) return false;
    WideFlag().store(on);
    return true;
#else
    return !on;
#endif
}

void Texture::RebuildSampling() const {
    spanRevision_ = revision_.value();
    spanWrap_ = wrap_;
    spanTexels_.clear();
    spanPlanes_.clear();
#if defined(__SSE2__)
    const int w = image_.width(), h = image_.height();
    if (w == 0 || h == 0 || static_cast<int64_t>(w) * h > kMaxSpanTexels) return;
    const uint8_t alpha = image_.At(0, 0).a;
    bool mixed = false;
    for (int y = 0; y < h && !mixed; ++y) {
        const Color32* row = image_.Row(y);
        for (int x = 0; x < w && !mixed; ++x) mixed = row[x].a != alpha;
    }
    // Index -1 and n of the frame hold what the wrap mode reads there.
    auto source = [&](int i, int n) {
        if (wrap_ == WrapMode::Repeat) return WrapIndex(i, n, WrapMode::Repeat);
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    };
    spanTexels_.resize(static_cast<size_t>(w + 2) * (h + 2) * 4);
    float* d = spanTexels_.data();
    for (int y = -1; y <= h; ++y) {
        const Color32* row = image_.Row(source(y, h));
        for (int x = -1; x <= w; ++x, d += 4) {
            const Color32& p = row[source(x, w)];
            d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = mixed ? p.a : 0;
        }
    }
    spanAlpha_ = alpha;
    spanMixed_ = mixed;
#ifdef VELMO_WIDE_SAMPLES
    // The opaque stores' planes: each channel of the copy on its own, and a row's worth of floats
    // past the end for loads of eight that start near it.
    if (!mixed && WideSamples()) {
        const size_t texels = static_cast<size_t>(w + 2) * (h + 2);
        spanPlanes_.assign(texels * 3 + 8, 0.0f);
        for (size_t i = 0; i < texels; ++i)
            for (size_t c = 0; c < 3; ++c) spanPlanes_[texels * c + i] = spanTexels_[i * 4 + c];
    }
#endif
#endif
}

int Texture::FramedKind() const {
#if defined(__SSE2__)
    if (filter_ != FilterMode::Bilinear || spanTexels_.empty() || spanRevision_ != revision_.value() ||
        spanWrap_ != wrap_)
        return -1;
    const int w = image_.width(), h = image_.height();
    return wrap_ == WrapMode::Clamp ? 2 : ((w & (w - 1)) == 0 && (h & (h - 1)) == 0) ? 0 : 1;
#else
    return -1;
#endif
}

void Texture::SampleSpan(Vec2 uv, Vec2 step, int n, Color* out) const {
    if (n <= 0) return;
    if (image_.width() == 0) {
        std::fill(out, out + n, Color::White());
        return;
    }
    const Vec2 end{uv.x + step.x * (n - 1), uv.y + step.y * (n - 1)};
    if (filter_ == FilterMode::Bilinear && TameUv(uv) && TameUv(end)) {
        const bool fixedY = step.y == 0;
#if defined(__SSE2__)
        if (const int kind = FramedKind(); kind >= 0) {
            using Fn = void (*)(const float*, int, int, float, Vec2, Vec2, int, Color*);
            static constexpr Fn kFramed[2][3][2] = {
                {{FramedBilinearSpan<Index::RepeatPow2, false, false>, FramedBilinearSpan<Index::RepeatPow2, true, false>},
                 {FramedBilinearSpan<Index::Repeat, false, false>, FramedBilinearSpan<Index::Repeat, true, false>},
                 {FramedBilinearSpan<Index::Clamp, false, false>, FramedBilinearSpan<Index::Clamp, true, false>}},
                {{FramedBilinearSpan<Index::RepeatPow2, false, true>, FramedBilinearSpan<Index::RepeatPow2, true, true>},
                 {FramedBilinearSpan<Index::Repeat, false, true>, FramedBilinearSpan<Index::Repeat, true, true>},
                 {FramedBilinearSpan<Index::Clamp, false, true>, FramedBilinearSpan<Index::Clamp, true, true>}}};
#ifdef VELMO_WIDE_SAMPLES
            if (spanMixed_ && n < (1 << 24) && WideSamples()) {
                using WideFn = void (*)(const float*, int, int, Vec2, Vec2, int, Color*);
                static constexpr WideFn kMixedWide[3][2] = {
                    {FramedBilinearMixedWide<Index::RepeatPow2, false>, FramedBilinearMixedWide<Index::RepeatPow2, true>},
                    {FramedBilinearMixedWide<Index::Repeat, false>, FramedBilinearMixedWide<Index::Repeat, true>},
                    {FramedBilinearMixedWide<Index::Clamp, false>, FramedBilinearMixedWide<Index::Clamp, true>}};
                kMixedWide[kind][fixedY](spanTexels_.data(), image_.width(), image_.height(), uv, step, n, out);
                return;
            }
#endif
            kFramed[spanMixed_][kind][fixedY](spanTexels_.data(), image_.width(), image_.height(), spanAlpha_, uv, step,
                                              n, out);
            return;
        }
#endif
        const bool fetch = std::fabs(step.x) * static_cast<float>(image_.width()) +
                               std::fabs(step.y) * static_cast<float>(image_.height()) >
                           0.25f;
        using Fn = void (*)(const Image&, Vec2, Vec2, int, Color*);
        static constexpr Fn kSpans[2][2][2] = {
            {{BilinearSpan<WrapMode::Clamp, false, false>, BilinearSpan<WrapMode::Clamp, false, true>},
             {BilinearSpan<WrapMode::Clamp, true, false>, BilinearSpan<WrapMode::Clamp, true, true>}},
            {{BilinearSpan<WrapMode::Repeat, false, false>, BilinearSpan<WrapMode::Repeat, false, true>},
             {BilinearSpan<WrapMode::Repeat, true, false>, BilinearSpan<WrapMode::Repeat, true, true>}}};
        kSpans[wrap_ == WrapMode::Clamp ? 0 : 1][fixedY][fetch](image_, uv, step, n, out);
        return;
    }
    for (int q = 0; q < n; ++q)
        out[q] = SampleImage(image_, wrap_, filter_, {uv.x + step.x * q, uv.y + step.y * q});
}

void Texture::SampleAt(const Vec2* uv, int n, Color* out) const {
#if defined(__SSE2__)
    if (const int kind = FramedKind(); kind >= 0 && !spanMixed_) {
        // Runs of tame UVs from the copy; the others one by one.
        using Fn = void (*)(const float*, int, int, float, const Vec2*, int, Color*);
        static constexpr Fn kAt[3] = {FramedBilinearAt<Index::RepeatPow2>, FramedBilinearAt<Index::Repeat>,
                                      FramedBilinearAt<Index::Clamp>};
#ifdef VELMO_WIDE_SAMPLES
        static constexpr Fn kAtWide[3] = {FramedBilinearAtWide<Index::RepeatPow2>, FramedBilinearAtWide<Index::Repeat>,
                                          FramedBilinearAtWide<Index::Clamp>};
        const Fn at = WideSamples() ? kAtWide[kind] : kAt[kind];
#else
        const Fn at = kAt[kind];
#endif
        // TameUv on two UVs a register (a NaN fails the compare as it fails TameUv's).
        static_assert(sizeof(Vec2) == 2 * sizeof(float), "UVs are read as packed floats");
        const __m128 limit = _mm_set1_ps(1.0e6f), sign = _mm_set1_ps(-0.0f);
        for (int q = 0; q < n;) {
            int e = q;
            while (e + 2 <= n &&
                   _mm_movemask_ps(_mm_cmple_ps(_mm_andnot_ps(sign, _mm_loadu_ps(&uv[e].x)), limit)) == 0xF)
                e += 2;
            while (e < n && TameUv(uv[e])) ++e;
            if (e > q) at(spanTexels_.data(), image_.width(), image_.height(), spanAlpha_, uv + q, e - q, out + q);
            for (q = e; q < n && !TameUv(uv[q]); ++q) out[q] = Sample(uv[q]);
        }
        return;
    }
#endif
    for (int q = 0; q < n; ++q) SampleSpan(uv[q], {0, 0}, 1, out + q);
}

Texture::OpaqueStore Texture::PrepareOpaqueStore(Vec2 step, const Color& factor) const {
    OpaqueStore store;
#if defined(__SSE2__)
    const int kind = FramedKind();
    if (kind < 0 || spanMixed_) return store;
    // The alpha every sample times the factor's: SampleSpan's alpha lane times the factor's.
    if (!(spanAlpha_ * (1.0f / 255.0f) * factor.a >= 254.5f / 255.0f)) return store;
    // Unit: every factor in [0, 1], where the stores need no limits (see OpaqueSink).
    auto unit = [](float f) { return f >= 0.0f && f <= 1.0f; };
    const bool inUnit = unit(factor.r) && unit(factor.g) && unit(factor.b) && unit(factor.a);
    const bool fixedY = step.y == 0;
    using Fn = OpaqueStore::Fn;
#define VELMO_OPAQUE_KINDS(F)                                                              \
    {{{F<Index::RepeatPow2, false, false>, F<Index::RepeatPow2, false, true>},             \
      {F<Index::RepeatPow2, true, false>, F<Index::RepeatPow2, true, true>}},              \
     {{F<Index::Repeat, false, false>, F<Index::Repeat, false, true>},                     \
      {F<Index::Repeat, true, false>, F<Index::Repeat, true, true>}},                      \
     {{F<Index::Clamp, false, false>, F<Index::Clamp, false, true>},                       \
      {F<Index::Clamp, true, false>, F<Index::Clamp, true, true>}}}
    static constexpr Fn kFour[3][2][2] = VELMO_OPAQUE_KINDS(FramedBilinearOpaque);
    store.fn_ = kFour[kind][fixedY][inUnit];
#ifdef VELMO_WIDE_SAMPLES
    static constexpr Fn kEight[3][2][2] = VELMO_OPAQUE_KINDS(FramedBilinearOpaqueWide);
    if (WideSamples()) store.fn_ = kEight[kind][fixedY][inUnit];
#endif
#undef VELMO_OPAQUE_KINDS
    store.texels_ = spanTexels_.data();
    store.planes_ = spanPlanes_.empty() ? nullptr : spanPlanes_.data();
    store.w_ = image_.width();
    store.h_ = image_.height();
    store.alpha_ = spanAlpha_;
    store.step_ = step;
    store.factor_ = factor;
#else
    (void)step, (void)factor;
#endif
    return store;
}

bool Texture::StoreOpaqueSpan(Vec2 uv, Vec2 step, int n, const Color& factor, Color32* out) const {
    return n > 0 && PrepareOpaqueStore(step, factor).Store(uv, n, out);
}

}  // namespace engine
