/*
 * Saves the composited frame as a PNG in two stages, encoding in memory and then writing, so a
 * failed encoding returns before the target file is touched.
 */
#include "engine/backend/Screenshot.h"

#include "engine/platform/Files.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ImageFile.h"

namespace engine {

bool Screenshot::Save(const std::string& path, std::string& error) {
    FrameBuffer::Prepare();
    auto bytes = ImageFile::EncodePng(FrameBuffer::Screen(), false, true);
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
