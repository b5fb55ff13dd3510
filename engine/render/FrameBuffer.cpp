/*
 * Resizes the shared frame, clearing it to opaque black, when the screen's size changes; otherwise
 * its pixels stay.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/core/Screen.h"

namespace engine {

void FrameBuffer::Prepare() {
    if (screen_.width() != Screen::Width() || screen_.height() != Screen::Height())
        screen_.Resize(Screen::Width(), Screen::Height(), Color32(0, 0, 0, 255));
}

}  // namespace engine
