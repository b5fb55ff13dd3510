#pragma once
#include <vector>

#include "engine/platform/Fields.h"
#include "game/model/RatedImage.h"

namespace game::model {

struct RatedImagesData {
    std::vector<RatedImage> images;

    VELMO_FIELDS(RatedImagesData, images)
};

}  // namespace game::model
