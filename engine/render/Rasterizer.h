#pragma once
// Rasteriser with coverage anti-aliasing.
//
// Coverage: 16 samples per pixel on a rook pattern (one sample in each of 16 sub-rows and 16
// sub-columns), vertices snapped to 1/256 pixel. A draw is filled from the edges of its
// triangles, each made counter-clockwise: every sub-row of samples is crossed by the edges, and a
// sample is covered as often as the triangles that hold it, which the crossings to its left count.
// Edges that two triangles share cancel, so a mesh's interior edges leave no seam and no double
// blend, and a caller that hands over only the outline (Vertices::outline) pays for its length
// alone. Coverage above full (overlapping triangles) counts as full. Each pixel of a draw is
// written once: fully covered pixels take the fragment, partly covered ones blend it by coverage.
//
// Shading: the uniform shaders fill flat spans; shaders that read UVs or vertex colours get them
// from one plane over the draw when the mesh's attributes are affine in its positions (a quad, a
// projected texture, a linear gradient), evaluated at pixel centres; other meshes are drawn
// triangle by triangle, shaded at the centroid of each partial pixel's covered samples. The
// engine's own textured and vertex-colour shaders run as span loops; any other shader is called
// per pixel through its fragment function.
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
#include "engine/render/Texture.h"

namespace engine {

class Material;
class Mesh;

// One a render worker, each on cache lines of its own: a draw writes the scratch vectors' ends,
// and two workers writing one line would pass it between their cores on every draw.
class alignas(64) Rasterizer {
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
        // Optional: the triangles' boundary as directed edges (pairs of vertex indices), from
        // Mesh::Outline. Covers the same samples as the triangles, at the cost of the outline only.
        const uint32_t* outline = nullptr;
        size_t outlineCount = 0;  // indices, two per edge
    };

    void Draw(Image& target, const Vertices& vertices, const Material& material, const Options& options);
    void Draw(Image& target, const Vertices& vertices, const Material& material);
    // Mesh positions go through toPixels (their z is ignored); the mesh's outline is used when it
    // has been prepared (Mesh::PrepareOutline).
    void DrawMesh(Image& target, const Mesh& mesh, const Affine2& toPixels, const Material& material,
                  const Options& options);
    void DrawMesh(Image& target, const Mesh& mesh, const Affine2& toPixels, const Material& material);

    // Blends a straight-alpha colour over a pixel.
    static void Blend(Color32& dst, const Color& src);

    // Directed boundary edges of counter-clockwise-made triangles (interior edges cancelled), as
    // pairs of vertex indices into positions; triangles with an index out of range are skipped.
    static void BuildOutline(const Vec2* positions, size_t count, const uint32_t* indices, size_t indexCount,
                             std::vector<uint32_t>& out);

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
    struct Edge {
        int32_t top, bottom;  // sample rows in 1/256 pixel: the edge holds top <= y < bottom
        int32_t firstRow;     // first and last pixel rows with a sample on the edge, clipped
        int32_t lastRow;
        int32_t dir;          // +1 down, -1 up
        double x, y, slope;   // a point (pixels) and dx/dy
    };
    struct DrawState;
    struct Plane;

    // Coverage from edges, row by row; every run of equal coverage goes to shade(j, x0, x1,
    // coverage), one instance a kind of shading so each inlines its own.
    template <class Shade>
    void FillEdges(DrawState& s, Shade shade);
    void ShadeRun(DrawState& s, int j, int x0, int x1, int coverage);
    void ShadeFlat(DrawState& s, int j, int x0, int x1, int coverage);
    struct TexturedRuns;
    // A run of the textured shader; false where ShadeRun is needed.
    bool ShadeTextured(DrawState& s, const TexturedRuns& t, int j, int x0, int x1, int coverage);
    // The partly covered pixels of a textured draw, sampled together once its edges are walked.
    void ShadePartial(DrawState& s);
    // The per-triangle path for attributes that are not one plane.
    void BeginDraw(const Image& target, int y0, int y1);
    void Triangle(DrawState& s, int i0, int i1, int i2);
    void Accumulate(uint32_t pixel, float coverage, const Color& c);
    void Resolve(Image& target);

    std::vector<Vec2> scratch_;
    std::vector<int32_t> snapped_;  // x, y per vertex in 1/256 pixel; INT32_MIN when not finite
    std::vector<uint32_t> outline_;
    std::vector<Edge> edges_;
    std::vector<uint32_t> active_;
    std::vector<int32_t> delta_;    // coverage change at each column of the current row
    std::vector<uint64_t> touched_;  // bit per column with a change
    std::vector<Color> span_;
    struct PartialPixel {
        Color32* pixel;
        float coverage;  // 0..1
    };
    // ShadePartial's blends two at a time where the CPU can; returns how many it did.
    static size_t BlendPartialPairs(const Color* out, const Color& tinted, const PartialPixel* partial, size_t n);
    // A textured draw's partly covered pixels and their UVs: the first partialCount_ (the vectors
    // only grow, as opaqueSpans_).
    std::vector<PartialPixel> partial_;
    std::vector<Vec2> partialUv_;
    size_t partialCount_ = 0;
    // A textured draw's whole-pixel runs: the first opaqueCount_ (the vector only grows, so adding
    // one is a store).
    std::vector<Texture::OpaqueStore::Span> opaqueSpans_;
    size_t opaqueCount_ = 0;
    std::vector<PixelSlot> slots_;
    std::vector<Entry> entries_;
    size_t slotBase_ = 0;
    uint32_t stamp_ = 0;
};

}  // namespace engine
