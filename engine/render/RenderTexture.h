#pragma once
// A texture that cameras draw into. Its pixels can be read back or sampled by other materials.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height);

    // Sizes are kept while released, so Create brings the buffer back at the same size.
    int width() const { return width_; }
    int height() const { return height_; }
    bool isCreated() const { return !image().empty(); }
    void Create();
    void Release();
    void Resize(int width, int height);

    // The buffer a camera draws into; created on first use.
    Image& Target();

    void ReadRGBA8(std::vector<uint8_t>& out) const { image().ReadRGBA8(out); }
    void ReadRGB8(std::vector<uint8_t>& out) const { image().ReadRGB8(out); }

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
