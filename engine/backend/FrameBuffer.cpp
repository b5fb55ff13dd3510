#include "engine/backend/FrameBuffer.h"

#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/platform/Png.h"

namespace engine {

void FrameBuffer::Prepare() {
    if (screen_.width() != Screen::Width() || screen_.height() != Screen::Height())
        screen_.Resize(Screen::Width(), Screen::Height(), Color32(0, 0, 0, 255));
}

bool FrameBuffer::SavePng(const std::string& path, std::string& error) {
    Prepare();
    std::vector<uint8_t> rgb;
    screen_.ReadRGB8(rgb);
    auto bytes = Png::Encode(screen_.width(), screen_.height(), 3, rgb, true);
    if (bytes.empty()) {
        error = "PNG encoding failed";
        return false;
    }
    if (!Files::WriteBytes(path, bytes)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
