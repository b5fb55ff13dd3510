#include "engine/backend/FrameBuffer.h"

#include "engine/core/Screen.h"
#include "engine/render/ImageFile.h"

namespace engine {

void FrameBuffer::Prepare() {
    if (screen_.width() != Screen::Width() || screen_.height() != Screen::Height())
        screen_.Resize(Screen::Width(), Screen::Height(), Color32(0, 0, 0, 255));
}

bool FrameBuffer::SavePng(const std::string& path, std::string& error) {
    Prepare();
    return ImageFile::SavePng(screen_, path, false, true, &error);
}

}  // namespace engine
