/*
 * Builds each frame in one screen-sized image: the renderer's picture, then the UI, then the
 * desktop ads if there are any. Later layers cover earlier ones, so the order matters. The result
 * becomes the source for screen captures, and SavePng writes the same image.
 */
#include "engine/backend/FrameBuffer.h"

#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/DesktopAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void FrameBuffer::Prepare() {
    if (screen_.width() != Screen::Width() || screen_.height() != Screen::Height())
        screen_.Resize(Screen::Width(), Screen::Height(), Color32(0, 0, 0, 255));
}

void FrameBuffer::Compose() {
    Prepare();
    Renderer::RenderFrame(screen_);
    ui::UiRenderer::Composite(screen_);
    if (auto* ads = Services::DesktopAds()) ads->Draw(screen_);
    ScreenCapture::SetSource(&screen_);
}

bool FrameBuffer::SavePng(const std::string& path, std::string& error) {
    // A mistyped folder should fail the step, not grow a new tree from wherever it points.
    const std::string folder = Files::Parent(path);
    // A bare file name has no parent and skips the check.
    if (!folder.empty() && !Files::IsFolder(folder)) {
        error = "no folder '" + folder + "' for " + path;
        return false;
    }
    Prepare();
    return ImageFile::SavePng(screen_, path, false, true, &error);
}

}  // namespace engine
