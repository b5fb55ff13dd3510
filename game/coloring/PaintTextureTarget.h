#pragma once
// What the paint-texture files need of a layer's painter (the brush's PaintManager derives from it):
// its layer and a way to show a texture read from disk.
//
// Loads finish later than they start, so each load takes a ticket of its layer and is shown only
// while that ticket is still the newest. Whatever else changes what the layer shows (a dispose
// after a fill, a new stroke) takes a ticket too, which drops every load still under way.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace game::coloring {

class PaintTextureTarget : public engine::Component {
public:
    virtual int layerId() const = 0;
    // The texture becomes the layer's current paint (the base of its next stroke).
    virtual void SetLoadedTexture(std::shared_ptr<engine::Texture> texture) = 0;

    uint64_t TakeTextureTicket() { return ++textureTicket_; }
    bool IsNewestTextureTicket(uint64_t ticket) const { return ticket == textureTicket_; }

private:
    uint64_t textureTicket_ = 0;
};

}  // namespace game::coloring
