#pragma once
#include <string>

#include "engine/platform/Fields.h"

namespace game::model {

// One of the player's own publications: the address the upload returned.
struct PublishedImage {
    std::string url;

    VELMO_FIELDS(PublishedImage, url)

    // The last path segment that contains "_color", else "".
    std::string GetPictureId() const;
    // The last path segment that contains ".png", cut before its first ".", else "".
    std::string GetFileName() const;
};

}  // namespace game::model
