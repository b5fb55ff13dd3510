#pragma once
#include <vector>

#include "engine/platform/Fields.h"
#include "game/model/PublishedImage.h"

namespace game::model {

struct PublishedImagesData {
    std::vector<PublishedImage> files;

    VELMO_FIELDS(PublishedImagesData, files)
};

}  // namespace game::model
