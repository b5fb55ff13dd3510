/*
 * Holds two switches, permission and result, and the list of saves, so a test can drive code that
 * exports media. The switches are independent: with permission off, a save is still recorded and
 * reports the set result, so checking permission is up to the caller.
 */
#pragma once
// A gallery for tests: scripted permission and result; saves are recorded, nothing is written.
#include <string>
#include <vector>

#include "engine/services/Gallery.h"

namespace engine {

class ScriptedGallery : public Gallery {
public:
    // source is filled for videos only and bytes for images only.
    struct Save {
        GalleryMedia media;
        std::string album, fileName, source;
        size_t bytes = 0;
    };
    bool HasPermission(GalleryMedia) const override { return permission_; }
    void SaveImage(const std::vector<uint8_t>& png, const std::string& album, const std::string& fileName, Callback done) override;
    void SaveVideo(const std::string& existingFile, const std::string& album, const std::string& fileName, Callback done) override;

    void SetPermission(bool on) { permission_ = on; }
    void SetResult(bool ok) { ok_ = ok; }
    const std::vector<Save>& saves() const { return saves_; }

private:
    void Finish(const std::string& album, const std::string& fileName, Callback done);
    bool permission_ = true, ok_ = true;
    std::vector<Save> saves_;
};

}  // namespace engine
