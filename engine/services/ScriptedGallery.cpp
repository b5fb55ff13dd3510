/*
 * Records each save request and reports the preset result with a made-up path through
 * ServiceQueue.
 */
#include "engine/services/ScriptedGallery.h"

#include "engine/services/ServiceQueue.h"

namespace engine {

void ScriptedGallery::Finish(const std::string& album, const std::string& fileName, Callback done) {
    // The result is copied at the time of the call, and the path is passed even when that result
    // is false. Only the path uses SafeName; the recorded save keeps the names as given.
    ServiceQueue::Post([ok = ok_, path = "gallery/" + SafeName(album) + "/" + SafeName(fileName), done = std::move(done)] {
        if (done) done(ok, path);
    });
}

void ScriptedGallery::SaveImage(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName,
                                Callback done) {
    saves_.push_back({GalleryMedia::Image, album, fileName, "", png.size()});
    Finish(album, fileName, std::move(done));
}

void ScriptedGallery::SaveVideo(const std::string& existingFile, const std::string& album, const std::string& fileName,
                                Callback done) {
    // The source file is not opened, so a video's size is recorded as 0.
    saves_.push_back({GalleryMedia::Video, album, fileName, existingFile, 0});
    Finish(album, fileName, std::move(done));
}

}  // namespace engine
