#pragma once
// The desktop's gallery: the user's pictures folder (or DeviceServicesConfig "galleryFolder"),
// one sub-folder per album. Permission is always there. Shared files are copied there too.
#include <string>

#include "engine/services/Gallery.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class DesktopGallery : public Gallery {
public:
    explicit DesktopGallery(const ServicesSettings& settings);
    bool HasPermission(GalleryMedia) const override { return true; }
    void SaveImage(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName, Callback done) override;
    void SaveVideo(const std::string& existingFile, const std::string& album, const std::string& fileName, Callback done) override;
    const std::string& folder() const { return folder_; }
    // The path a file of the album gets; empty when the names are unusable.
    std::string PathFor(const std::string& album, const std::string& fileName) const;

    // The user's pictures folder: $XDG_PICTURES_DIR, else ~/Pictures, else the data folder's "Gallery".
    static std::string DefaultFolder();

private:
    std::string folder_;
};

}  // namespace engine
