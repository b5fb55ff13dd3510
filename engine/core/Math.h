/*
 * Provides plain float value types and helpers that the scene code builds positions and matrices
 * from. Points pass through Affine2, whose products put the transform to be applied first on the
 * right; TransformBounds turns a transformed rectangle back into an axis-aligned one. Angles are
 * in degrees at the interface and become radians only inside Rotate. The types hold no shared
 * state, and their equality operators compare exactly, so use math::Approximately for computed
 * floats.
 */
#pragma once
// Small value types shared by every module: vectors, rectangles and a 2D affine matrix.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies component by component, as for combining scales; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    // A vector too short to have a usable direction gives zero instead of dividing by almost
    // nothing.
    Vec2 Normalized() const { float l = Length(); return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{}; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z part of the 3D cross product. The sign tells the turn from a to b: (1, 0) and (0, 1)
    // give 1, swapped they give -1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped here, unlike in math::Lerp, so values outside 0 to 1 extrapolate.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts to a Vec3 by itself, with z as 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    // Minimum edges are inside and maximum edges outside, so a point on the border of two
    // adjoining rectangles belongs to just one. A zero or negative size contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only touch do not overlap. With x from 0 to 2 and
        // from 2 to 4, the test 2 < 2 fails.
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    // Does not sort the corners: x1 below x0 gives a negative width.
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty].
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine2 Identity() { return {}; }
    static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        // Positive angles turn the x axis toward the y axis: 90 degrees takes (1, 0) to (0, 1).
        return {cs, sn, -sn, cs, 0, 0};
    }
    // TRS: scale first, then rotate, then translate.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        Affine2 m = Rotate(degrees);
        // Scaling the columns equals Rotate * Scale without a full product: a and b are the image
        // of the x axis, c and d that of the y axis.
        m.a *= s.x; m.b *= s.x; m.c *= s.y; m.d *= s.y;
        m.tx = t.x; m.ty = t.y;
        return m;
    }
    // this * o : apply o first, then this.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, for directions and offsets that must not move with the origin.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        float det = Determinant();
        // A collapsed matrix, such as one with a zero scale, has no inverse; callers get the
        // identity and no error.
        if (std::fabs(det) < 1e-20f) return {};
        float id = 1.0f / det;
        Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
        // The inverse shift is the old shift sent through the inverted linear part, so r.a to r.d
        // must be set first. With a = 2, d = 4, tx = 6, ty = 8, the result has a = 0.5, d = 0.25,
        // tx = -3, ty = -2.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

// The axis-aligned bounds of a rectangle after a transform.
inline Rect TransformBounds(const Affine2& m, const Rect& r) {
    // All four corners are needed, since after a rotation any of them can be an extreme. A square
    // from -1 to 1 turned by 45 degrees reaches about 1.414 on each side.
    Vec2 c[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                 m.Apply({r.xMax(), r.yMin()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

namespace math {
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 rather than a division by zero. Descending ranges work too: from 20 to 10, the
// value 15 gives -5 / -10 = 0.5.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, but never falls below 0.000008: near 1000 it is
    // about 0.001, and below 8 the fixed floor applies.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
// Rounds halves to the nearest even integer, as banker's rounding does.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Landing exactly on target prevents overshoot: from 0 to 10 in steps of 4 the values are 4,
    // 8, 10. A negative maxDelta moves away from target.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
}  // namespace math

}  // namespace engine
