#pragma once
// The device's photo gallery: permission, and saving images and videos into an album.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class GalleryMedia { Image, Video };

class Gallery {
public:
    // ok, and the saved file's path.
    using Callback = std::function<void(bool ok, const std::string& path)>;
    virtual ~Gallery() = default;
    virtual bool HasPermission(GalleryMedia media) const = 0;
    virtual void SaveImage(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName, Callback done) = 0;
    virtual void SaveVideo(const std::string& existingFile, const std::string& album, const std::string& fileName, Callback done) = 0;
    // A file name as the gallery stores it: its last path part, with nothing that climbs out of
    // the album ("" for a name that is nothing else).
    static std::string SafeName(const std::string& name);
};

}  // namespace engine
