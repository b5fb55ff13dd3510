#pragma once
// Triangle rasteriser with coverage anti-aliasing.
//
// Coverage: 16 samples per pixel on a rook pattern, vertices snapped to 1/256 pixel and edge
// functions evaluated exactly in 64-bit integers with the top-left rule. Every sample therefore
// belongs to exactly one of two triangles that share an edge. Within one draw, partly covered
// pixels are accumulated (coverage and colour) and blended once when the draw ends, so the
// interior edges of a mesh sum to full coverage: no seam, no double blend. Fully covered pixels
// are written straight away, with a plain store when the fragment is opaque.
//
// Blending is src-over with straight alpha in 8-bit gamma space. Target coordinates are pixels,
// x right, y down; pixel (i, j) covers [i, i+1) x [j, j+1).
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"

namespace engine {

class Material;
class Mesh;

class Rasterizer {
public:
    static constexpr int kSamples = 16;

    // Half-open pixel rectangle the draw is limited to (in addition to the target's bounds).
    struct Clip {
        int x0 = INT_MIN, y0 = INT_MIN, x1 = INT_MAX, y1 = INT_MAX;
    };
    struct Options {
        Clip clip;
        Color tint = Color::White();  // multiplies every fragment (for example a group alpha)
    };
    // Vertex streams of one draw; positions are target pixels. uvs and colors may be null.
    struct Vertices {
        const Vec2* positions = nullptr;
        const Vec2* uvs = nullptr;
        const Color* colors = nullptr;
        size_t count = 0;
        const uint32_t* indices = nullptr;
        size_t indexCount = 0;
    };

    void Draw(Image& target, const Vertices& vertices, const Material& material, const Options& options);
    void Draw(Image& target, const Vertices& vertices, const Material& material);
    // Mesh positions go through toPixels (their z is ignored).
    void DrawMesh(Image& target, const Mesh& mesh, const Affine2& toPixels, const Material& material,
                  const Options& options);
    void DrawMesh(Image& target, const Mesh& mesh, const Affine2& toPixels, const Material& material);

    // Blends a straight-alpha colour over a pixel.
    static void Blend(Color32& dst, const Color& src);

private:
    struct Entry {
        uint32_t pixel;
        float coverage;
        float r, g, b, a;  // sums of colour x alpha x coverage, and alpha x coverage
    };
    struct PixelSlot {
        uint32_t stamp;
        uint32_t entry;
    };
    struct DrawState;

    void BeginDraw(const Image& target, int y0, int y1);
    void Triangle(DrawState& s, int i0, int i1, int i2);
    void Accumulate(uint32_t pixel, float coverage, const Color& c);
    void Resolve(Image& target);

    std::vector<Vec2> scratch_;
    std::vector<PixelSlot> slots_;
    std::vector<Entry> entries_;
    size_t slotBase_ = 0;
    uint32_t stamp_ = 0;
};

}  // namespace engine
