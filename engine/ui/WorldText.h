#pragma once
// A line of text drawn in the world by the cameras, not inside a canvas: centred on its node and
// fitted into a box of boxSize local units, so it grows and shrinks with the node's scale and the
// camera's zoom. The em size is fontScale times the box height, made smaller when the line would
// be wider than the box; the glyphs' ink is centred on the node. The text stays upright.
//
// The glyphs are rendered at the pass's pixel size on the main thread (PreparePass); Draw only
// blends that coverage, clipped to the box, so render workers share nothing mutable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/Drawable.h"

namespace engine::ui {

class Font;

class WorldText : public Drawable {
public:
    WorldText() = default;
    WorldText(const WorldText& o);
    VELMO_CLONEABLE(WorldText)

    std::string text;  // UTF-8, one line
    Vec2 boxSize{1, 1};
    Color32 color{0, 0, 0, 255};
    float fontScale = 1.0f;
    bool bold = false;
    // A halo of outlineShare times the pixel size (at least a pixel) in outlineColor around the
    // glyphs, inside the box too, so a label reads on any colour; 0 draws none.
    float outlineShare = 0;
    Color32 outlineColor{255, 255, 255, 160};
    // Null: the default (or bold) font.
    std::shared_ptr<Font> font;
    // Below this many pixels a text is left out: it could not be read.
    int minPixelSize = 3;

    // The pixel size of the last pass that drew it; 0 when it was left out.
    int lastPixelSize() const { return pixelSize_; }

    bool WorldBounds(Rect& out) const override;
    uint64_t ContentKey() const override;
    void PreparePass(const Affine2& worldToPixels) override;
    void Draw(DrawContext& ctx) const override;

private:
    std::shared_ptr<Font> UsedFont() const;

    // The rendered line: coverage rows top-down, its top-left pixel and the box's pixel clip.
    std::vector<uint8_t> coverage_, haloCoverage_;
    int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    int pixelSize_ = 0;
    // What the coverage was rendered from, so an unchanged text at the same zoom is not rendered again.
    std::string renderedText_;
    const void* renderedFont_ = nullptr;
    int renderedStart_ = 0, renderedBoxW_ = 0, renderedBoxH_ = 0;
    float renderedOutline_ = 0;
    int renderedSize_ = 0;
    std::vector<uint8_t> glyphs_, halo_;  // the coverage relative to the ink's top-left
    int inkW_ = 0, inkH_ = 0;
};

}  // namespace engine::ui
