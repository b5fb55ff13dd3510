/*
 * Feeds contours to a GLU tessellator and gathers indexed triangles from its callbacks. Input
 * points are appended to the output vertices as they are submitted, and each travels through GLU
 * as an encoded index that comes back when a triangle uses it. Points that GLU creates at
 * intersections are appended to the same array. The callbacks share one context per call, which
 * must outlive gluTessEndPolygon. Any failure leaves the output empty and a message in error_.
 */
#include "engine/vector/Tessellator.h"

#include <GL/glu.h>

#include <cmath>
#include <deque>

namespace engine {

namespace {

// GLU keeps pointers to the coordinates until the polygon ends, so they live in a deque.
struct VertexRef {
    GLdouble xyz[3];
};

// Passed to GLU as polygon data and handed back to the _DATA callbacks as their user pointer; it
// borrows the caller's result vectors.
struct CallbackContext {
    std::vector<uint32_t>* triangles = nullptr;
    std::vector<Vec2>* vertices = nullptr;
    GLenum error = 0;
    bool badPrimitive = false;
};

// Vertex data handed to GLU is the vertex index plus one, so no vertex is a null pointer.
void* DataOf(uint32_t index) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(index) + 1);
}
uint32_t IndexOf(void* data) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data) - 1);
}

void OnBegin(GLenum type, void* user) {
    // The edge-flag callback forces plain triangles; anything else would be a GLU surprise.
    if (type != GL_TRIANGLES) static_cast<CallbackContext*>(user)->badPrimitive = true;
}

// The body has nothing to do: having the callback registered is what makes GLU emit separate
// triangles instead of fans and strips.
void OnEdgeFlag(GLboolean, void*) {}

void OnVertex(void* data, void* user) {
    auto* c = static_cast<CallbackContext*>(user);
    c->triangles->push_back(IndexOf(data));
}

// GLU calls this where edges cross or points merge. The new vertex takes the next free index; the
// weights go unused because a vertex carries only a position.
void OnCombine(GLdouble coords[3], void* neighbours[4], GLfloat weights[4], void** outData, void* user) {
    auto* c = static_cast<CallbackContext*>(user);
    uint32_t index = static_cast<uint32_t>(c->vertices->size());
    c->vertices->push_back({static_cast<float>(coords[0]), static_cast<float>(coords[1])});
    *outData = DataOf(index);
}

void OnError(GLenum err, void* user) {
    auto* c = static_cast<CallbackContext*>(user);
    // Keeps the first error, since later ones may just follow from it.
    if (c->error == 0) c->error = err;
}

}  // namespace

Tessellator::Tessellator() {
    tess_ = gluNewTess();
    if (!tess_) return;
    gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&OnBegin));
    gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&OnEdgeFlag));
    gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&OnVertex));
    gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&OnCombine));
    gluTessCallback(tess_, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&OnError));
    // Fixes the plane normal to +z, so GLU need not derive one from the points and the winding
    // does not depend on the input.
    gluTessNormal(tess_, 0, 0, 1);
}

Tessellator::~Tessellator() {
    if (tess_) gluDeleteTess(tess_);
}

double Tessellator::SignedArea2(Vec2 a, Vec2 b, Vec2 c) {
    // Widening to double before subtracting keeps precision that float differences and products
    // would lose on thin triangles.
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

double Tessellator::Area(const Result& r) {
    double sum = 0;
    for (size_t i = 0; i + 2 < r.triangles.size(); i += 3)
        sum += std::fabs(SignedArea2(r.vertices[r.triangles[i]], r.vertices[r.triangles[i + 1]],
                                     r.vertices[r.triangles[i + 2]]));
    return sum * 0.5;
}

bool Tessellator::Tessellate(const std::vector<Contour>& contours, FillRule rule, Result& out) {
    out.vertices.clear();
    out.triangles.clear();
    error_.clear();
    if (!tess_) {
        error_ = "no GLU tessellator";
        return false;
    }
    // Checked for every contour before a polygon is opened, so this early return never leaves GLU
    // in the middle of one.
    for (const Contour& contour : contours)
        for (Vec2 p : contour)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                error_ = "point is not finite";
                return false;
            }

    CallbackContext ctx;
    ctx.triangles = &out.triangles;
    ctx.vertices = &out.vertices;
    // Set on every call, because the tessellator object is reused and would otherwise keep the
    // previous rule.
    gluTessProperty(tess_, GLU_TESS_WINDING_RULE,
                    rule == FillRule::EvenOdd ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    std::deque<VertexRef> coords;
    gluTessBeginPolygon(tess_, &ctx);
    for (const Contour& contour : contours) {
        // Drop repeated points, including a closing point equal to the first.
        size_t n = contour.size();
        while (n > 1 && contour[n - 1] == contour[0]) --n;
        // Counts points that differ from their predecessor. For A, A, B, C, A the closing A is
        // trimmed, n becomes 4 and distinct is 3, so the contour is kept.
        size_t distinct = 0;
        for (size_t i = 0; i < n; ++i)
            if (i == 0 || !(contour[i] == contour[i - 1])) ++distinct;
        if (distinct < 3) continue;
        gluTessBeginContour(tess_);
        for (size_t i = 0; i < n; ++i) {
            if (i > 0 && contour[i] == contour[i - 1]) continue;
            uint32_t index = static_cast<uint32_t>(out.vertices.size());
            out.vertices.push_back(contour[i]);
            // Appending to a deque does not move its existing elements, so the pointers GLU
            // already holds stay valid; a growing vector would break them.
            coords.push_back({{contour[i].x, contour[i].y, 0.0}});
            gluTessVertex(tess_, coords.back().xyz, DataOf(index));
        }
        gluTessEndContour(tess_);
    }
    gluTessEndPolygon(tess_);

    if (ctx.error != 0 || ctx.badPrimitive || out.triangles.size() % 3 != 0) {
        const GLubyte* msg = ctx.error ? gluErrorString(ctx.error) : nullptr;
        error_ = msg ? reinterpret_cast<const char*>(msg) : "tessellation failed";
        out.vertices.clear();
        out.triangles.clear();
        return false;
    }
    // GLU already emits counter-clockwise triangles for the +z normal; make sure of it so every
    // consumer can rely on one winding.
    for (size_t i = 0; i < out.triangles.size(); i += 3) {
        // For (0,0), (0,1), (1,0) the value is -1, and swapping the last two indices makes it +1.
        // Zero-area triangles are left alone.
        if (SignedArea2(out.vertices[out.triangles[i]], out.vertices[out.triangles[i + 1]],
                        out.vertices[out.triangles[i + 2]]) < 0)
            std::swap(out.triangles[i + 1], out.triangles[i + 2]);
    }
    return true;
}

}  // namespace engine
