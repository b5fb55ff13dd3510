/*
 * Stores images and videos as ordinary files and reports each attempt twice: a device record at
 * once, and the callback later through ServiceQueue. Both saves get their target from PathFor and
 * treat an empty path as failure.
 */
#include "engine/services/DesktopGallery.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/services/DeviceRecords.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

DesktopGallery::DesktopGallery(const ServicesSettings& s)
    : folder_(s.galleryFolder.empty() ? DefaultFolder() : s.galleryFolder) {}

std::string DesktopGallery::DefaultFolder() {
    // A variable that is set but empty counts as missing.
    if (const char* p = std::getenv("XDG_PICTURES_DIR"); p && *p) return p;
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/Pictures";
    return Files::InData("Gallery");
}

// An unusable album name puts the file directly in folder_, but an unusable file name refuses the
// save.
std::string DesktopGallery::PathFor(const std::string& album, const std::string& fileName) const {
    const std::string a = SafeName(album), f = SafeName(fileName);
    if (f.empty()) return "";
    return a.empty() ? Files::Join(folder_, f) : Files::Join(Files::Join(folder_, a), f);
}

void DesktopGallery::SaveImage(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName,
                               Callback done) {
    const std::string path = PathFor(album, fileName);
    const bool ok = !path.empty() && Files::WriteBytes(path, png);
    DeviceRecords::Write("gallery", "save image", {{"path", path}, {"ok", ok}});
    // Posted, so the caller's code does not run inside the save call. On failure the callback
    // still gets the path, which may be empty.
    ServiceQueue::Post([ok, path, done = std::move(done)] {
        if (done) done(ok, path);
    });
}

void DesktopGallery::SaveVideo(const std::string& existingFile, const std::string& album, const std::string& fileName,
                               Callback done) {
    const std::string path = PathFor(album, fileName);
    // The checks run in order, so nothing is copied without a valid target and an existing source,
    // and the source stays where it is.
    const bool ok = !path.empty() && Files::IsFile(existingFile) && Files::Copy(existingFile, path);
    DeviceRecords::Write("gallery", "save video", {{"from", existingFile}, {"path", path}, {"ok", ok}});
    ServiceQueue::Post([ok, path, done = std::move(done)] {
        if (done) done(ok, path);
    });
}

}  // namespace engine
