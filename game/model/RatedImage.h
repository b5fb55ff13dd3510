#pragma once
#include <string>

#include "engine/platform/Fields.h"

namespace game::model {

// A community picture this player has liked or disliked.
struct RatedImage {
    std::string pictureId;
    std::string fileName;
    bool isOstrel3DImage = false;
    bool isQuabel3DImage = false;

    VELMO_FIELDS(RatedImage, pictureId, fileName, isOstrel3DImage, isQuabel3DImage)

    bool operator==(const RatedImage&) const = default;
};

}  // namespace game::model
