#pragma once
// Base of everything a camera draws: a draw layer 0-31 that culling masks select, a world depth
// for the far-to-near sort and a content key that tells the renderer when it must redraw.
// Every drawable is listed from construction to destruction; the renderer reads the list.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Drawable : public Component {
public:
    Drawable();
    Drawable(const Drawable& o);
    Drawable& operator=(const Drawable&) = delete;
    ~Drawable() override;

    int layer() const { return layer_; }
    // Clamped to 0..31.
    void SetLayer(int layer);

    // Creation order, the tie-break of the depth sort.
    uint64_t sequence() const { return sequence_; }

    // World z the sort uses; larger is farther and drawn first.
    virtual float SortDepth() const;
    // World bounding rectangle; false when unknown (never culled by position).
    virtual bool WorldBounds(Rect& out) const { return false; }
    // The renderer may call these two on render workers, for different drawables at once, while
    // the node's world matrix is cached: they read only, or write what is this drawable's alone.
    // Changes whenever what Draw would produce changes, apart from the node's transform.
    virtual uint64_t ContentKey() const = 0;
    // Runs on the main thread before a pass; the place to resolve and cache what Draw reads.
    virtual void PrepareDraw() {}
    // The same with the pass's world-to-pixels matrix, for content whose detail follows the zoom
    // (text rendered at its pixel size); by default PrepareDraw(). Cameras pass one after another,
    // so what it caches serves the Draw calls of this pass only.
    virtual void PreparePass(const Affine2& worldToPixels) {
        (void)worldToPixels;
        PrepareDraw();
    }
    // PrepareDraw's work where nothing shared needs building, for any pass: the renderer may call
    // it as SortDepth and WorldBounds (on render workers), and then calls no PreparePass for the
    // camera it gathers for. False leaves the preparing to PreparePass.
    virtual bool PrepareConcurrently() { return false; }
    // Runs on render workers, concurrently for separate bands of one target: read only. What it
    // draws stays inside WorldBounds (when it gives them) and goes through ctx.worldToPixels, since
    // the renderer redraws only changed bounds and shifts kept pixels when a camera pans.
    virtual void Draw(DrawContext& ctx) const = 0;

    static const std::vector<Drawable*>& All() { return List(); }

protected:
    // The world rectangle around local bounds under the node's transform (false without a node).
    bool LocalToWorldBounds(const Bounds& local, Rect& out) const;

private:
    // Never destroyed, so objects that outlive static destruction can still unlist themselves.
    static std::vector<Drawable*>& List() {
        static auto* list = new std::vector<Drawable*>();
        return *list;
    }
    size_t index_ = 0;
    uint64_t sequence_ = 0;
    int layer_ = 0;
};

}  // namespace engine
